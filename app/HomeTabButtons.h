#pragma once
// The buttons of MainWindow's home tab: the 27 plan buttons (each with its play code) and
// the nine tool buttons, as the layout places them. The plan-tab code reads the play code
// of a clicked plan button from here by the button's designed name.

#include <array>
#include <string_view>

struct PlanButtonPlace {
  std::string_view name;      // designed name, e.g. "超级按钮48"
  std::string_view caption;   // UTF-8 source text of the play's name
  std::string_view playCode;  // e.g. "3-8-d"
  int left, top;
};

struct ToolButtonPlace {
  std::string_view name;
  std::string_view caption;  // UTF-8 source text
  int left, top;
};

inline constexpr std::array<PlanButtonPlace, 27> kPlanButtons{{
    {"超级按钮1", "万位定码", "1-1-d", 15, 80},
    {"超级按钮2", "千位定码", "1-2-d", 125, 80},
    {"超级按钮4", "百位定码", "1-3-d", 235, 80},
    {"超级按钮3", "十位定码", "1-4-d", 345, 80},
    {"超级按钮6", "个位定码", "1-5-d", 455, 80},
    {"超级按钮5", "前二直选", "2-1-d", 565, 80},
    {"超级按钮39", "万百直选", "2-2-d", 675, 80},
    {"超级按钮40", "万十直选", "2-3-d", 785, 80},
    {"超级按钮41", "万个直选", "2-4-d", 15, 135},
    {"超级按钮31", "千百直选", "2-5-d", 125, 135},
    {"超级按钮35", "千十直选", "2-6-d", 235, 135},
    {"超级按钮37", "千个直选", "2-7-d", 345, 135},
    {"超级按钮36", "百十直选", "2-8-d", 455, 135},
    {"超级按钮38", "百个直选", "2-9-d", 565, 135},
    {"超级按钮8", "后二直选", "2-10-d", 675, 135},
    {"超级按钮10", "前三直选", "3-1-d", 785, 136},
    {"超级按钮42", "万千十直", "3-2-d", 15, 193},
    {"超级按钮43", "万千个直", "3-3-d", 125, 193},
    {"超级按钮45", "万百十直", "3-4-d", 235, 193},
    {"超级按钮46", "万百个直", "3-5-d", 345, 193},
    {"超级按钮47", "万十个直", "3-6-d", 455, 194},
    {"超级按钮11", "中三直选", "3-7-d", 565, 194},
    {"超级按钮48", "千百个直", "3-8-d", 675, 194},
    {"超级按钮49", "千十个直", "3-9-d", 785, 194},
    {"超级按钮12", "后三直选", "3-10-d", 15, 250},
    {"超级按钮16", "前四直选", "4-1-d", 125, 252},
    {"超级按钮17", "后四直选", "4-5-d", 235, 252},
}};

inline constexpr std::array<ToolButtonPlace, 9> kToolButtons{{
    {"超级按钮19", "拼接交集", 15, 350},
    {"超级按钮20", "倍投计算", 126, 350},
    {"超级按钮21", "高级倍投", 237, 350},
    {"超级按钮7", "号码走势", 348, 350},
    {"超级按钮9", "综合计划", 459, 350},
    {"超级按钮13", "直推计划", 573, 350},
    {"超级按钮14", "二星缩水", 15, 398},
    {"超级按钮15", "三星缩水", 126, 398},
    {"超级按钮18", "四星缩水", 240, 398},
}};
