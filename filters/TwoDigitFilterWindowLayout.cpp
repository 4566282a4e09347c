/*
 * Declares the two-digit window's controls as data: condition panels on the left (banker digits,
 * sums, kill rows, shapes and roads, special exclusions) and a result column on the right. Each
 * copied row gets only a hidden template cell, placed where its first copy goes. Fixed rows get
 * their labels here along with their captions. The panel description names these same controls and
 * repeats their positions, so a control moved or renamed here must change there too. The layout is
 * assembled once, then the panel is bound to it.
 */
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "filters/FilterLayout.h"
#include "filters/TwoDigitFilterWindow.h"

namespace {

using ui::ControlSpec;

// A copied row's template: hidden, where its first copy goes.
ControlSpec hiddenTemplate(std::string name, std::string parent, int left, int top, int width, int height) {
  // The template is built as an ordinary cell with an empty caption and then hidden, so only its
  // position and size matter.
  ControlSpec c = filterCell(std::move(name), std::move(parent), left, top, width, height, "");
  c.visible = false;
  return c;
}

ControlSpec heading(std::string name, std::string parent, int left, int top, int width, int height,
                    std::string_view caption) {
  return centredCaption(filterTitle(std::move(name), std::move(parent), left, top, width, height, caption));
}

// This is a label at a fixed place; each name appears in one of the panel's fixed rows, whose
// caption list gives the same text in the same order.
struct Fixed {
  const char* name;
  const char* caption;  // UTF-8
  int left, top;
};

void addBankerPanel(std::vector<ControlSpec>& out) {
  out.push_back(filterPanel("外形框1", 3, 1, 378, 106));
  out.push_back(heading("标签33", "外形框1", 1, 1, 376, 25, "胆码组"));
  out.push_back(filterBox("选择框1", "外形框1", 255, 6, 88, 16, "胆码计重"));
  struct Row {
    const char* cellTemplate;
    const char* clear;
    std::array<const char*, 3> counts;
    int top;
  };
  const std::array<Row, 3> rows{{{"标签50", "按钮1", {"标签29", "标签34", "标签35"}, 29},
                                 {"标签3", "按钮2", {"标签14", "标签15", "标签27"}, 54},
                                 {"标签16", "按钮3", {"标签30", "标签31", "标签32"}, 79}}};
  // The three rows lie 25 pixels apart at tops 29, 54 and 79, the same tops the panel's digitLine
  // calls use; each row has a 清 at x 264 but no 全.
  for (const Row& row : rows) {
    out.push_back(hiddenTemplate(row.cellTemplate, "外形框1", 8, row.top, 24, 24));
    out.push_back(filterButton(row.clear, "外形框1", 264, row.top, 24, 24, "清"));
    // The count cells are captioned 0, 1 and 2 and sit at x 300, 324 and 348, matching the panel's
    // indexCaptions(3) for this row.
    for (int k = 0; k < 3; ++k) {
      out.push_back(filterCell(row.counts[static_cast<std::size_t>(k)], "外形框1", 300 + 24 * k, row.top, 24, 24, std::to_string(k)));
    }
  }
}

void addSumPanel(std::vector<ControlSpec>& out) {
  out.push_back(filterPanel("外形框2", 3, 108, 378, 65));
  out.push_back(heading("标签118", "外形框2", 8, 16, 60, 30, "杀和值"));
  // Only the template is declared for the nineteen sum cells; its corner, x 86 and y 7, is the
  // origin the panel gives for their cell lines.
  out.push_back(hiddenTemplate("标签104", "外形框2", 86, 7, 24, 24));
  out.push_back(filterButton("按钮5", "外形框2", 335, 8, 37, 24, "全"));
  out.push_back(filterButton("按钮4", "外形框2", 335, 34, 37, 24, "清"));
}

// Rows of ten digit cells from x 81 under a heading, each with its name, 全 and 清.
struct DigitRow {
  const char* label;
  const char* caption;  // UTF-8
  const char* cellTemplate;
  const char* all;
  const char* clear;
  int top;
};

// Each row puts its heading at x 8 and its template at x 81, where the panel starts the row's ten
// cells. 全 goes at x 324 and 清 at clearLeft, which is 350 in the kill panel and 349 in 定位杀.
void addDigitRows(std::vector<ControlSpec>& out, const std::string& parent, int clearLeft,
                  const std::vector<DigitRow>& rows) {
  for (const DigitRow& row : rows) {
    out.push_back(heading(row.label, parent, 8, row.top, 60, 24, row.caption));
    out.push_back(hiddenTemplate(row.cellTemplate, parent, 81, row.top, 24, 24));
    out.push_back(filterButton(row.all, parent, 324, row.top, 24, 24, "全"));
    out.push_back(filterButton(row.clear, parent, clearLeft, row.top, 24, 24, "清"));
  }
}

// These two panels stack at y 177 and 290, below the banker panel (y 1) and the sum panel (y 108);
// the rows inside each are 25 pixels apart.
void addKillPanels(std::vector<ControlSpec>& out) {
  out.push_back(filterPanel("外形框4", 3, 177, 378, 108));
  out.push_back(heading("标签72", "外形框4", 1, 0, 377, 26, "杀跨度、和尾、合值"));
  addDigitRows(out, "外形框4", 350,
               {{"标签255", "杀跨度", "标签36", "按钮8", "按钮11", 28},
                {"标签38", "杀和尾", "标签39", "按钮9", "按钮12", 53},
                {"标签59", "杀合值", "标签60", "按钮10", "按钮13", 78}});

  out.push_back(filterPanel("外形框5", 3, 290, 378, 81));
  out.push_back(heading("标签77", "外形框5", 1, 0, 377, 26, "定位杀"));
  addDigitRows(out, "外形框5", 349,
               {{"标签91", "十位", "标签92", "按钮18", "按钮16", 28}, {"标签78", "个位", "标签79", "按钮19", "按钮17", 53}});
}

void addShapePanel(std::vector<ControlSpec>& out) {
  out.push_back(filterPanel("外形框6", 3, 374, 378, 146));
  out.push_back(heading("标签150", "外形框6", 0, 1, 377, 26, "杀形态"));
  // The shapes form three two-by-two blocks: 大小 at x 8 and 54, 单双 at 115 and 161, and 质合 at 224
  // and 270, with rows at y 30 and 55. Within a block the order is top left, top right, bottom
  // left, bottom right, the order of the panel's captions.
  const std::array<Fixed, 12> shapes{{{"标签122", "大大", 8, 30},
                                      {"标签124", "大小", 54, 30},
                                      {"标签149", "小大", 8, 55},
                                      {"标签123", "小小", 54, 55},
                                      {"标签125", "单单", 115, 30},
                                      {"标签126", "单双", 161, 30},
                                      {"标签128", "双单", 115, 55},
                                      {"标签127", "双双", 161, 55},
                                      {"标签131", "质质", 224, 30},
                                      {"标签132", "质合", 270, 30},
                                      {"标签134", "合质", 224, 55},
                                      {"标签133", "合合", 270, 55}}};
  for (const Fixed& f : shapes) out.push_back(filterCell(f.name, "外形框6", f.left, f.top, 44, 23, f.caption));
  out.push_back(filterButton("按钮6", "外形框6", 340, 30, 33, 23, "全"));
  out.push_back(filterButton("按钮7", "外形框6", 340, 55, 33, 23, "清"));
  out.push_back(heading("标签137", "外形框6", 0, 83, 377, 26, "杀 012 路"));
  // The road template is 28 by 27, the cell size and 28-pixel spacing the panel uses for its nine
  // road cells.
  out.push_back(hiddenTemplate("标签138", "外形框6", 8, 114, 28, 27));
  out.push_back(filterButton("按钮14", "外形框6", 323, 114, 24, 27, "全"));
  out.push_back(filterButton("按钮15", "外形框6", 350, 114, 24, 27, "清"));
}

void addSpecialPanel(std::vector<ControlSpec>& out) {
  out.push_back(filterPanel("外形框7", 2, 523, 378, 59));
  out.push_back(heading("标签157", "外形框7", 0, 1, 377, 26, "特别排除"));
  const std::array<Fixed, 6> special{{{"标签156", "杀对子", 7, 29},
                                      {"标签151", "杀连号", 66, 29},
                                      {"标签152", "杀杂号", 125, 29},
                                      {"标签153", "十 > 个", 199, 29},
                                      {"标签154", "十 = 个", 258, 29},
                                      {"标签155", "十 < 个", 317, 29}}};
  for (const Fixed& f : special) out.push_back(filterCell(f.name, "外形框7", f.left, f.top, 56, 27, f.caption));
}

// The column starts at x 384, just right of the condition panels, which span x 3 to 381.
void addResultColumn(std::vector<ControlSpec>& out) {
  out.push_back(filterPanel("外形框8", 384, 1, 176, 581));
  out.push_back(heading("标签164", "外形框8", 0, 1, 175, 32, "垃圾号码"));
  out.push_back(filterEditBox("编辑框1", "外形框8", 1, 33, 171, 105, true));
  out.push_back(heading("标签162", "外形框8", 0, 139, 175, 34, "大底号码"));
  out.push_back(filterEditBox("编辑框2", "外形框8", 1, 173, 171, 105, true));
  out.push_back(heading("标签158", "外形框8", 0, 278, 175, 34, "组号结果"));
  out.push_back(filterEditBox("编辑框3", "外形框8", 1, 312, 171, 105, true));
  out.push_back(filterLabel("标签159", "外形框8", 5, 419, 164, 26, "【条件容错】"));
  // The two combos give the least and the most failures allowed; runTwoDigitFilter reads their
  // selected indexes.
  out.push_back(numberCombo("组合框1", "外形框8", 13, 450, 55, 20, 15));
  out.push_back(filterLabel("标签160", "外形框8", 80, 450, 13, 24, "至"));
  out.push_back(numberCombo("组合框2", "外形框8", 103, 450, 55, 20, 15));
  ControlSpec run = actionImageButton("超级按钮1", "外形框8", 8, 482, 160, 30, "开始缩水");
  run.on.clicked = runTwoDigitFilter;
  out.push_back(run);
  ControlSpec groups = actionImageButton("超级按钮2", "外形框8", 8, 515, 160, 30, "转为组选");
  groups.on.clicked = convertTwoDigitResultToGroups;
  out.push_back(groups);
  // 超级按钮3 gets no handler here; the panel names it as its clear-all button.
  out.push_back(actionImageButton("超级按钮3", "外形框8", 8, 548, 160, 30, "清空条件"));
}

}  // namespace

// The layout is built on the first call and kept; the panel is bound last, once the list holds
// every control its rows and buttons name.
const ui::WindowLayout& twoDigitFilterWindowLayout() {
  static const ui::WindowLayout layout = [] {
    ui::WindowLayout l = filterWindowLayout("二星缩水"_gbk, 568, 613, onTwoDigitFilterWindowCreated);
    addBankerPanel(l.controls);
    addSumPanel(l.controls);
    addKillPanels(l.controls);
    addShapePanel(l.controls);
    addSpecialPanel(l.controls);
    addResultColumn(l.controls);
    bindFilterPanel<twoDigitFilterPanel>(l.controls);
    return l;
  }();
  return layout;
}
