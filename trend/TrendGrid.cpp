/*
 * Three specs in one static array, indexed by the TrendGrid value, so the enum's order must match
 * the rows.
 */
#include "trend/TrendGrid.h"

const TrendGridSpec& trendGridSpec(TrendGrid grid) {
  static const std::array<TrendGridSpec, 3> specs{{
      {1, " 号码走势-前三 ", "高级表格1", "前三", "万位", "百位", &Globals::frontTrendReady},
      {2, " 号码走势-中三 ", "高级表格7", "中三", "千位", "十位", &Globals::middleTrendReady},
      {3, " 号码走势-后三 ", "高级表格8", "后三", "百位", "个位", &Globals::backTrendReady},
  }};
  return specs[static_cast<std::size_t>(grid)];
}
