/*
 * Builds, once, the FilterPanel of the three-digit window: where its condition strings and cell
 * arrays live in globals, one row per condition string, and the buttons that select or clear rows.
 * Rows 0 to 29 are copied rows described by kCellRows, each made of runs of copies of a template
 * cell. Rows 30 to 46 are fixed rows over designed cells, in FixedRow order. Every row gets its
 * index plus one as its number, and buttons name rows by index, so one button may cover a copied
 * row and a fixed row together.
 */
#include <array>

#include "app/Globals.h"
#include "filters/ThreeDigitFilterWindow.h"

namespace {

// A row of ten digit cells in one line.
struct DigitRow {
  const char* cellTemplate;
  const char* container;
  // left, top and step go to cellLines to place the row's cells; width and height are the cell
  // size handed to copiedRow.
  int left, top, step, width, height;
  const char* all;  // "" where the row's 全 and 清 cover more rows
  // Set without `all` where the row has a 清 but no 全, as 012 路排除.
  const char* clear;
};

// The thirty rows of copied cells in the order they are built; rows 13 (杀和值) and 14
// (012 路排除) are not digit rows and are set apart below.
constexpr std::array<DigitRow, 30> kCellRows{{
    {"标签334", "外形框1", 77, 7, 24, 24, 24, "按钮49", "按钮50"},   // 杀和尾
    {"标签347", "外形框1", 77, 33, 24, 24, 24, "按钮51", "按钮52"},  // 杀跨度
    {"标签360", "外形框2", 76, 30, 24, 24, 24, "按钮53", "按钮54"},  // 排除复式 百位
    {"标签373", "外形框2", 76, 59, 24, 24, 24, "按钮55", "按钮56"},  // 十位
    {"标签386", "外形框2", 76, 87, 24, 24, 24, "按钮57", "按钮58"},  // 个位
    {"标签401", "外形框3", 76, 30, 24, 24, 24, "按钮59", "按钮60"},  // 定位杀 百位
    {"标签414", "外形框3", 76, 59, 24, 24, 24, "按钮61", "按钮62"},  // 十位
    {"标签427", "外形框3", 76, 87, 24, 24, 24, "按钮63", "按钮64"},  // 个位
    {"标签442", "外形框4", 8, 39, 22, 21, 26, "", ""},               // 胆码组 1 to 4
    {"标签457", "外形框4", 8, 69, 22, 21, 26, "", ""},
    {"标签472", "外形框4", 8, 99, 22, 21, 26, "", ""},
    {"标签487", "外形框4", 8, 129, 22, 21, 26, "", ""},
    {"标签514", "外形框5", 0, 0, 0, 24, 24, "按钮73", "按钮74"},    // 杀和值
    {"选择框34", "外形框7", 0, 0, 0, 41, 24, "", "按钮78"},         // 012 路排除
    {"标签12", "图片框1", 2, 1, 24, 24, 24, "按钮5", "按钮10"},      // 杀垃圾复式 百位
    {"标签13", "图片框1", 2, 28, 24, 24, 24, "按钮6", "按钮9"},      // 十位
    {"标签25", "图片框1", 2, 55, 24, 24, 24, "按钮7", "按钮8"},      // 个位
    {"标签26", "图片框2", 2, 1, 27, 27, 27, "", ""},                 // 二码跨保留
    {"标签37", "图片框2", 2, 38, 27, 27, 27, "", ""},                // 二码合保留
    {"标签38", "图片框3", 2, 1, 31, 27, 27, "", ""},                 // 定位胆 百位
    {"标签49", "图片框3", 2, 33, 31, 27, 27, "", ""},                // 十位
    {"标签50", "图片框3", 2, 66, 31, 27, 27, "", ""},                // 个位
    {"标签61", "图片框4", 2, 1, 24, 24, 24, "按钮25", "按钮26"},     // 百十合
    {"标签62", "图片框4", 2, 30, 24, 24, 24, "按钮24", "按钮23"},    // 百个合
    {"标签67", "图片框4", 2, 60, 24, 24, 24, "按钮22", "按钮21"},    // 十个合
    {"标签15", "图片框5", 2, 1, 24, 24, 24, "按钮31", "按钮32"},     // 百十跨
    {"标签16", "图片框5", 2, 30, 24, 24, 24, "按钮30", "按钮29"},    // 百个跨
    {"标签17", "图片框5", 2, 60, 24, 24, 24, "按钮28", "按钮27"},    // 十个跨
    {"标签18", "图片框6", 2, 1, 31, 27, 29, "按钮33", "按钮35"},     // 最大号
    {"标签19", "图片框6", 2, 40, 31, 27, 29, "按钮34", "按钮36"},    // 最小号
}};
// Indices into kCellRows of the two rows with their own runs and captions; they must stay at the
// 杀和值 and 012 路排除 entries.
constexpr int kSumRow = 12;
constexpr int kRoadsRow = 13;

// The rows of designed cells, after the copied ones: their ConditionStrings follow those of
// the copied rows in this order, the 特别排除 string last.
enum FixedRow {
  // Starting at 30, just after the 30 copied rows, these values are also indices into p.rows, and
  // kRowCount is 47.
  kKeepBig = 30,
  kKeepOdd,
  kKeepPrime,
  kBankerCounts1,
  kBankerCounts2,
  kBankerCounts3,
  kBankerCounts4,
  kPairSpanCounts,
  kPairSumCounts,
  kPlaceBankerCounts,
  kBigSmallRatio,
  kOddEvenRatio,
  kPrimeCompositeRatio,
  kRoad0Count,
  kRoad1Count,
  kRoad2Count,
  kSpecial,
  kRowCount
};

// labelRun(543) gives 标签543 to 标签546.
std::vector<std::string> labelRun(int first) {
  std::vector<std::string> names;
  for (int k = 0; k < 4; ++k) names.push_back("标签" + std::to_string(first + k));
  return names;
}

std::vector<CellRun> runsOf(int row) {
  // The sum row's two runs have 15 and 13 as first fields, together the 28 sum captions; the roads
  // row passes 27 and the digit rows 10, matching their caption counts.
  if (row == kSumRow) return {{15, 55, 6, 24, 0}, {13, 4, 33, 24, 0}};
  if (row == kRoadsRow) return cellLines(27, 9, 5, 31, 42, 32);
  const DigitRow& r = kCellRows[static_cast<std::size_t>(row)];
  return cellLines(10, 10, r.left, r.top, r.step, 0);
}

}  // namespace

const FilterPanel& threeDigitFilterPanel() {
  static const FilterPanel panel = [] {
    FilterPanel p;
    // Both return references into globals(), so the panel works on the shared lists rather than on
    // lists of its own.
    p.conditions = []() -> List<Text>& { return globals().threeDigitConditions; };
    p.cellArrays = []() -> List<CellArray>& { return globals().threeDigitCellArrays; };
    // Sized first, so copied and fixed rows can be set by index in any order.
    p.rows.resize(kRowCount);
    using A = RowButton::Action;
    for (int row = 0; row < static_cast<int>(kCellRows.size()); ++row) {
      const DigitRow& r = kCellRows[static_cast<std::size_t>(row)];
      std::vector<Text> captions = indexCaptions(10);
      if (row == kSumRow) captions = paddedIndexCaptions(28);
      if (row == kRoadsRow) {
        // All 27 three-digit patterns of roads 0, 1 and 2, counting up from 000 to 222.
        captions = listCaptions("000,001,002,010,011,012,020,021,022,100,101,102,110,111,112,120,121,122,200,201,202,"
                                "210,211,212,220,221,222");
      }
      const bool withComma = row == kSumRow || row == kRoadsRow;
      p.rows[static_cast<std::size_t>(row)] =
          copiedRow(row + 1, withComma, std::move(captions), {row + 1, r.cellTemplate, r.container, runsOf(row), r.width, r.height});
      // An empty name adds no button; rows 8 to 11 and 17 to 21 get their buttons below, together
      // with their count rows.
      if (*r.all) p.buttons.push_back({r.all, A::SelectAll, {row}});
      if (*r.clear) p.buttons.push_back({r.clear, A::Clear, {row}});
    }

    // Fixed rows are numbered like copied ones, index plus one; click is true only for the three
    // keep rows.
    const auto fixed = [&](int row, bool withComma, std::vector<Text> captions, std::vector<std::string> cells,
                           bool click = false) {
      p.rows[static_cast<std::size_t>(row)] = fixedRow(row + 1, withComma, std::move(captions), std::move(cells), click);
    };
    fixed(kKeepBig, false, indexCaptions(4), labelRun(543), true);
    fixed(kKeepOdd, false, indexCaptions(4), labelRun(549), true);
    fixed(kKeepPrime, false, indexCaptions(4), labelRun(554), true);
    fixed(kBankerCounts1, false, indexCaptions(4), labelRun(453));
    fixed(kBankerCounts2, false, indexCaptions(4), labelRun(468));
    fixed(kBankerCounts3, false, indexCaptions(4), labelRun(483));
    fixed(kBankerCounts4, false, indexCaptions(4), labelRun(498));
    fixed(kPairSpanCounts, false, indexCaptions(4), labelRun(168));
    fixed(kPairSumCounts, false, indexCaptions(4), labelRun(157));
    fixed(kPlaceBankerCounts, false, indexCaptions(4), {"标签115", "标签116", "标签129", "标签130"});
    // One caption list serves the three ratio rows; the odd-even and prime rows list their cells
    // from the highest label down, so 0:3 goes to 标签184 and to 标签191.
    const std::vector<Text> ratios = listCaptions("0:3,1:2,2:1,3:0");
    fixed(kBigSmallRatio, true, ratios, {"标签173", "标签174", "标签175", "标签176"});
    fixed(kOddEvenRatio, true, ratios, {"标签184", "标签183", "标签182", "标签181"});
    fixed(kPrimeCompositeRatio, true, ratios, {"标签191", "标签190", "标签189", "标签188"});
    fixed(kRoad0Count, false, indexCaptions(4), labelRun(194));
    fixed(kRoad1Count, false, indexCaptions(4), labelRun(201));
    fixed(kRoad2Count, false, indexCaptions(4), labelRun(208));
    // Ticking these boxes writes nothing: only their 清除 and 清空条件 reach the string.
    fixed(kSpecial, true, listCaptions("豹子,组三,组六,不连,二连,上山,下山,凸型,凹型,三连"),
          {"选择框65", "选择框66", "选择框67", "选择框68", "选择框69", "选择框61", "选择框62", "选择框63", "选择框64",
           "选择框70"});

    const std::array<std::array<const char*, 2>, 4> banker{
        {{"按钮65", "按钮66"}, {"按钮67", "按钮68"}, {"按钮69", "按钮70"}, {"按钮71", "按钮72"}}};
    for (int i = 0; i < 4; ++i) {
      // Each banker pair covers copied row 8 + i and its count row, so row 8 goes with
      // kBankerCounts1.
      const std::vector<int> rows{8 + i, kBankerCounts1 + i};
      p.buttons.push_back({banker[static_cast<std::size_t>(i)][0], A::SelectAll, rows});
      p.buttons.push_back({banker[static_cast<std::size_t>(i)][1], A::Clear, rows});
    }
    // Rows 14 to 16 are the 杀垃圾复式 rows, 17 and 18 二码跨 and 二码合保留, and 19 to 21 the 定位胆 rows; each
    // of 17 to 21 goes with the fixed row of its counts.
    const std::vector<RowButton> more{
        {"按钮4", A::Clear, {14, 15, 16}},  // 清除 of the page 杀垃圾复式; its lines stay
        {"按钮15", A::SelectAll, {17, kPairSpanCounts}},
        {"按钮18", A::Clear, {17, kPairSpanCounts}},
        {"按钮16", A::SelectAll, {18, kPairSumCounts}},
        {"按钮17", A::Clear, {18, kPairSumCounts}},
        {"按钮19", A::SelectAll, {19, 20, 21, kPlaceBankerCounts}},
        {"按钮20", A::Clear, {19, 20, 21, kPlaceBankerCounts}},
        {"按钮75", A::SelectAll, {kKeepBig, kKeepOdd, kKeepPrime}},
        {"按钮76", A::Clear, {kKeepBig, kKeepOdd, kKeepPrime}},
        {"按钮37", A::SelectAll, {kBigSmallRatio}},
        {"按钮40", A::Clear, {kBigSmallRatio}},
        {"按钮38", A::SelectAll, {kOddEvenRatio}},
        {"按钮41", A::Clear, {kOddEvenRatio}},
        {"按钮39", A::SelectAll, {kPrimeCompositeRatio}},
        {"按钮42", A::Clear, {kPrimeCompositeRatio}},
        {"按钮48", A::SelectAll, {kRoad0Count}},
        {"按钮43", A::Clear, {kRoad0Count}},
        {"按钮47", A::SelectAll, {kRoad1Count}},
        {"按钮44", A::Clear, {kRoad1Count}},
        {"按钮46", A::SelectAll, {kRoad2Count}},
        {"按钮45", A::Clear, {kRoad2Count}},
        {"按钮80", A::Clear, {kSpecial}},
    };
    p.buttons.insert(p.buttons.end(), more.begin(), more.end());
    // "清空条件" is the window's own handler: it clears the panel, then answers the emptied query.
    p.clearedBoxes = {"编辑框13", "编辑框14", "编辑框15", "编辑框16", "编辑框17", "编辑框8",  "编辑框9",
                      "编辑框10", "编辑框3",  "编辑框4",  "编辑框5",  "编辑框2",  "编辑框18", "编辑框19"};
    return p;
  }();
  return panel;
}
