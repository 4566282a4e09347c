/*
 * Builds the control list of the three-digit filter window once. A tab control with thirteen
 * condition pages runs across the top. Panels of kill, banker, sum, shape and exclusion conditions
 * sit below it, and a result column sits on the right. Each add function appends specs, in order,
 * to one vector. Controls on tab pages are placed within the tab control, and the rest are placed
 * within their named panels. Unnamed labels draw their names from one counter, so the order of the
 * add calls decides those names. The nine listed boxes get the double-click handler once every
 * spec is in the list.
 */
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "filters/FilterLayout.h"
#include "filters/ThreeDigitFilterWindow.h"

namespace {

using ui::ControlSpec;

// This one name serves both as the tab control's own name and as the parent that onTab places page
// controls on.
constexpr const char* kTabs = "高级选择夹1";
// The condition boxes that a double click empties; those of 大底号, 杀直选 and 位置 keep their text.
constexpr std::array<std::string_view, 9> kEmptiedOnDoubleClick{"编辑框15", "编辑框13", "编辑框14", "编辑框8", "编辑框9",
                                                                 "编辑框10", "编辑框3",  "编辑框4",  "编辑框5"};

// The labels the design left unnamed get names of their own, numbered past the designed ones.
std::string unnamedLabel() {
  // The counter keeps running across calls. Because the layout is built only once, each unnamed
  // label gets a distinct name in call order. For example, the first call, for the 大底号 name label
  // on page 0, yields 标签601, and the next, its "0 注" label, yields 标签602.
  static int next = 601;
  return "标签" + std::to_string(next++);
}

// The index is a zero-based position in the tab caption list. For example, 2 places the control on
// 杀垃圾复式 and 7 places it on 断组.
ControlSpec onTab(ControlSpec c, int index) { return onPage(std::move(c), kTabs, index); }

// Titles and row names are white on blue; these few green.
ControlSpec greenOnBlue(ControlSpec c) {
  c.textColor = rgbColor(0, 255, 0);
  return c;
}

ControlSpec whiteOnGreen(ControlSpec c) {
  c.backColor = rgbColor(0, 128, 0);
  return c;
}

// A green auto-named title, used for the "点击有说明" hints and the 保留 row titles.
ControlSpec hint(std::string parent, int left, int top, int width, int height, std::string_view caption) {
  return greenOnBlue(filterTitle(unnamedLabel(), std::move(parent), left, top, width, height, caption));
}

// An auto-named title with its caption centred. Row names and the panel headings of 外形框7 and 外形框8
// use it.
ControlSpec heading(std::string parent, int left, int top, int width, int height, std::string_view caption) {
  return centredCaption(filterTitle(unnamedLabel(), std::move(parent), left, top, width, height, caption));
}

// A row of copied cells: its template, its name where it has one, its 全 and 清.
struct CellRow {
  // Only this template is emitted as a spec. The cells that copy it are not listed in this file.
  const char* cellTemplate;
  const char* container;
  int left, top, width, height;
  // An empty string, not null, marks a missing button. addCellRow reads the first character, so a
  // null here could not be used.
  const char* all;    // "" where the row's 全 is shared or missing
  const char* clear;
  // For a row on a tab page, these positions are within the tab control, not within the row's
  // container.
  int allLeft, clearLeft, buttonTop, buttonWidth, buttonHeight;
};

// A row's template stays in sight under its first copy, with that copy's caption.
ControlSpec shownTemplate(std::string name, std::string container, int left, int top, int width, int height,
                          std::string_view caption = "0") {
  return filterCell(std::move(name), std::move(container), left, top, width, height, caption);
}

// With the default page of -1, the row lives in a panel and both buttons take the container as
// parent. With a page index, the template still goes into its picture box, while the buttons go
// onto that tab page with no parent. For example, the 百位 row of 杀垃圾复式 puts 标签12 at (2, 1) in 图片框1,
// and puts 按钮5 at (850, 32) on page 2.
void addCellRow(std::vector<ControlSpec>& out, const CellRow& r, int page = -1) {
  out.push_back(shownTemplate(r.cellTemplate, r.container, r.left, r.top, r.width, r.height));
  const auto place = [&](ControlSpec c) { out.push_back(page >= 0 ? onTab(std::move(c), page) : std::move(c)); };
  if (*r.all) place(filterButton(r.all, page >= 0 ? "" : r.container, r.allLeft, r.buttonTop, r.buttonWidth, r.buttonHeight, "全"));
  if (*r.clear) {
    place(filterButton(r.clear, page >= 0 ? "" : r.container, r.clearLeft, r.buttonTop, r.buttonWidth, r.buttonHeight, "清"));
  }
}

// Every row name is 24 high. Only the width varies: 66 in the kill panels, 60 otherwise.
void addRowName(std::vector<ControlSpec>& out, const std::string& parent, int left, int top, const char* utf8,
                int width = 60) {
  out.push_back(heading(parent, left, top, width, 24, utf8));
}

// A panel title centred by blanks in the part of its band that the controls on it leave free.
ControlSpec blankCentredTitle(std::string parent, int width, int height, int top, std::string_view word, int blanks) {
  // The title always starts at left 2 across the given width. The leading blanks push the word
  // past the controls at the band's left. For example, "排除复式" is preceded by 30 blanks.
  return filterTitle(unnamedLabel(), std::move(parent), 2, top, width, height, std::string(blanks, ' ') + std::string(word));
}

void addKillPanels(std::vector<ControlSpec>& out) {
  // The panels take window positions starting at top 136, just below the tab control, which ends
  // at 133.
  out.push_back(filterPanel("外形框1", 2, 136, 386, 62));
  addRowName(out, "外形框1", 4, 7, "杀和尾", 66);
  addCellRow(out, {"标签334", "外形框1", 77, 7, 24, 24, "按钮49", "按钮50", 330, 357, 7, 24, 24});
  addRowName(out, "外形框1", 4, 33, "杀跨度", 66);
  addCellRow(out, {"标签347", "外形框1", 77, 33, 24, 24, "按钮51", "按钮52", 330, 357, 33, 24, 24});

  out.push_back(filterPanel("外形框2", 2, 200, 386, 116));
  out.push_back(blankCentredTitle("外形框2", 382, 24, 1, "排除复式", 30));
  out.push_back(hint("外形框2", 288, 1, 80, 24, "点击有说明"));
  out.push_back(placed("气球提示框1", ui::Kind::BalloonTip, "外形框2", 218, 3, 40, 24));
  const std::array<const char*, 3> places{"百位", "十位", "个位"};
  // These tops are shared by the 排除复式 rows and the 定位杀 rows below, so the two panels line up row
  // for row.
  const std::array<int, 3> excludeTops{30, 59, 87};
  const std::array<std::array<const char*, 3>, 3> exclude{
      {{"标签360", "按钮53", "按钮54"}, {"标签373", "按钮55", "按钮56"}, {"标签386", "按钮57", "按钮58"}}};
  // There is one row per place, 百位 to 个位, each with its own template and its own 全 and 清 buttons
  // at 330 and 357.
  for (std::size_t i = 0; i < 3; ++i) {
    addRowName(out, "外形框2", 3, excludeTops[i], places[i], 66);
    addCellRow(out, {exclude[i][0], "外形框2", 76, excludeTops[i], 24, 24, exclude[i][1], exclude[i][2], 330, 357,
                     excludeTops[i], 24, 24});
  }

  out.push_back(filterPanel("外形框3", 2, 317, 386, 121));
  out.push_back(blankCentredTitle("外形框3", 382, 26, 2, "定位杀", 18));
  out.push_back(filterTitle(unnamedLabel(), "外形框3", 176, 3, 60, 22, "【容错】"));
  // 组合框4 and 组合框5 bound the 容错 range, with the "至" label between them.
  out.push_back(numberCombo("组合框4", "外形框3", 240, 2, 56, 20, 3));
  out.push_back(centredCaption(filterTitle(unnamedLabel(), "外形框3", 296, 3, 22, 22, "至")));
  out.push_back(numberCombo("组合框5", "外形框3", 320, 2, 56, 20, 3));
  const std::array<std::array<const char*, 3>, 3> kill{
      {{"标签401", "按钮59", "按钮60"}, {"标签414", "按钮61", "按钮62"}, {"标签427", "按钮63", "按钮64"}}};
  for (std::size_t i = 0; i < 3; ++i) {
    addRowName(out, "外形框3", 3, excludeTops[i], places[i], 66);
    addCellRow(out, {kill[i][0], "外形框3", 76, excludeTops[i], 24, 24, kill[i][1], kill[i][2], 330, 357,
                     excludeTops[i], 24, 24});
  }
}

void addBankerPanel(std::vector<ControlSpec>& out) {
  out.push_back(filterPanel("外形框4", 2, 441, 386, 189));
  out.push_back(blankCentredTitle("外形框4", 382, 27, 2, "胆码组", 32));
  ControlSpec weighted = filterBox("选择框3", "外形框4", 185, 2, 80, 27, "胆码计重");
  weighted.visible = false;
  out.push_back(weighted);
  out.push_back(hint("外形框4", 288, 2, 80, 27, "点击有说明"));
  struct Row {
    const char* cellTemplate;
    const char* all;
    const char* clear;
    int firstCount;  // the four count labels are numbered on from here
    int top;
  };
  // Each row's template sits at left 8, and its 全 and 清 buttons sit at 240 and 267. The four count
  // cells of each row start from firstCount.
  const std::array<Row, 4> rows{{{"标签442", "按钮65", "按钮66", 453, 39},
                                 {"标签457", "按钮67", "按钮68", 468, 69},
                                 {"标签472", "按钮69", "按钮70", 483, 99},
                                 {"标签487", "按钮71", "按钮72", 498, 129}}};
  for (const Row& r : rows) {
    addCellRow(out, {r.cellTemplate, "外形框4", 8, r.top, 21, 26, r.all, r.clear, 240, 267, r.top, 24, 26});
    // Count cells are captioned 0 to 3 and named on from firstCount. For example, the first row
    // gives 标签453 to 标签456 at lefts 296, 317, 338 and 359.
    for (int k = 0; k < 4; ++k) {
      out.push_back(filterCell("标签" + std::to_string(r.firstCount + k), "外形框4", 296 + 21 * k, r.top, 21, 26, std::to_string(k)));
    }
  }
  out.push_back(filterLabel(unnamedLabel(), "外形框4", 85, 160, 62, 25, "【容错】"));
  out.push_back(numberCombo("组合框6", "外形框4", 151, 160, 57, 25, 4));
  out.push_back(filterLabel(unnamedLabel(), "外形框4", 212, 160, 24, 25, "至"));
  out.push_back(numberCombo("组合框7", "外形框4", 242, 160, 57, 25, 4));
}

void addSumAndShapePanels(std::vector<ControlSpec>& out) {
  out.push_back(filterPanel("外形框5", 391, 136, 421, 65));
  out.push_back(filterTitle(unnamedLabel(), "外形框5", 1, 7, 52, 23, "杀和值"));
  // The 杀和值 template is created directly, not through addCellRow, because its 全 and 清 buttons sit
  // on a lower line (top 32) than the cell (top 6).
  out.push_back(shownTemplate("标签514", "外形框5", 55, 6, 24, 24, "00"));
  out.push_back(filterButton("按钮73", "外形框5", 333, 32, 40, 24, "全"));
  out.push_back(filterButton("按钮74", "外形框5", 376, 32, 40, 24, "清"));

  out.push_back(filterPanel("外形框6", 391, 204, 421, 199));
  const std::array<std::array<const char*, 6>, 4> shapes{{
      {"大大大", "小小小", "单单单", "双双双", "质质质", "合合合"},
      {"大大小", "小小大", "单单双", "双双单", "质质合", "合合质"},
      {"大小大", "小大小", "单双单", "双单双", "质合质", "合质合"},
      {"小大大", "大小小", "双单单", "单双双", "合质质", "质合合"},
  }};
  const std::array<int, 4> columns{8, 75, 142, 208};
  // Box names run column by column from 选择框10, so column c, row r is 选择框(10 + 6c + r). For
  // example, 大小大 (c = 2, r = 0) is 选择框22, and the last box is 选择框33.
  int box = 10;
  for (std::size_t c = 0; c < 4; ++c) {
    for (std::size_t r = 0; r < 6; ++r) {
      // Row tops step by 30 from 6, so each column ends with its sixth box at top 156.
      out.push_back(filterBox("选择框" + std::to_string(box++), "外形框6", columns[c], 6 + 30 * static_cast<int>(r), 60, 29,
                             shapes[c][r]));
    }
  }

  out.push_back(filterPanel("外形框9", 666, 208, 146, 191));
  const std::array<const char*, 3> keep{"保留大号个数", "保留奇号个数", "保留质号个数"};
  const std::array<int, 3> titleTops{2, 53, 108};
  const std::array<int, 3> cellTops{25, 79, 134};
  // Each keep row names its four cells on from here. For example, 保留奇号个数 uses 标签549 to 标签552. One
  // 全 and 清 pair below serves all three rows.
  const std::array<int, 3> firstCells{543, 549, 554};
  for (std::size_t i = 0; i < 3; ++i) {
    out.push_back(hint("外形框9", 2, titleTops[i], 142, 20, keep[i]));
    for (int k = 0; k < 4; ++k) {
      out.push_back(filterCell("标签" + std::to_string(firstCells[i] + k), "外形框9", std::array{12, 45, 77, 109}[k],
                         cellTops[i], 28, 24, std::to_string(k)));
    }
  }
  out.push_back(filterButton("按钮75", "外形框9", 24, 162, 40, 24, "全"));
  out.push_back(filterButton("按钮76", "外形框9", 84, 162, 40, 24, "清"));

  out.push_back(filterPanel("外形框7", 391, 407, 421, 130));
  // 外形框7 and 外形框8 head their panels with a green band instead of a blue title.
  out.push_back(whiteOnGreen(heading("外形框7", 1, 1, 419, 24, "012 路排除")));
  // Under its first copy; a box draws no background, so in sight it would show through.
  ControlSpec roads = filterBox("选择框34", "外形框7", 5, 31, 41, 24, "000");
  roads.visible = false;
  out.push_back(roads);
  // This single 清除 button is tall (24 by 45) and stands at the panel's right edge.
  out.push_back(filterButton("按钮78", "外形框7", 392, 52, 24, 45, "清除"));

  out.push_back(filterPanel("外形框8", 391, 541, 421, 89));
  out.push_back(whiteOnGreen(heading("外形框8", 2, 2, 419, 24, "特别排除")));
  struct Box {
    const char* name;
    const char* caption;
    int left, top, width;
  };
  // The boxes form two rows of five, at tops 30 and 56. Widths alternate between 56 and 57 to fill
  // the band.
  const std::array<Box, 10> special{{{"选择框65", "豹子", 8, 30, 56},
                                     {"选择框66", "组三", 78, 30, 56},
                                     {"选择框67", "组六", 148, 30, 57},
                                     {"选择框68", "不连", 219, 30, 56},
                                     {"选择框69", "二连", 290, 30, 56},
                                     {"选择框61", "上山", 8, 56, 56},
                                     {"选择框62", "下山", 78, 56, 56},
                                     {"选择框63", "凸型", 148, 56, 57},
                                     {"选择框64", "凹型", 219, 56, 56},
                                     {"选择框70", "三连", 290, 56, 56}}};
  // Every special box is 24 high.
  for (const Box& b : special) out.push_back(filterBox(b.name, "外形框8", b.left, b.top, b.width, 24, b.caption));
  out.push_back(filterButton("按钮80", "外形框8", 379, 34, 24, 45, "清除"));
}

void addResultColumn(std::vector<ControlSpec>& out) {
  out.push_back(filterPanel("外形框10", 816, 136, 195, 493));
  // This is the multi-line result box that the window's kResultTools names. 转为组选 and 中奖查询 work on
  // it.
  out.push_back(filterEditBox("编辑框18", "外形框10", 3, 3, 188, 288, true));
  out.push_back(filterLabel(unnamedLabel(), "外形框10", 2, 295, 190, 24, "【条件总容错】"));
  out.push_back(numberCombo("组合框8", "外形框10", 11, 322, 68, 20, 20));
  out.push_back(filterLabel(unnamedLabel(), "外形框10", 86, 322, 24, 20, "至"));
  out.push_back(numberCombo("组合框9", "外形框10", 116, 322, 68, 20, 20));
  out.push_back(actionImageButton("超级按钮1", "外形框10", 10, 351, 172, 28, "开始缩水"));  // acts on nothing
  ControlSpec groups = actionImageButton("超级按钮2", "外形框10", 10, 380, 172, 28, "转为组选");
  // The click handler is set on the spec itself, so it travels with the control into the finished
  // layout.
  groups.on.clicked = convertThreeDigitResultToGroups;
  out.push_back(groups);
  ControlSpec clearAll = actionImageButton("超级按钮3", "外形框10", 10, 410, 172, 28, "清空条件");
  clearAll.on.clicked = clearThreeDigitConditions;
  out.push_back(clearAll);
  // This is a cell, not a label, and it is named again in kResultTools alongside the query box
  // below.
  out.push_back(filterCell("标签571", "外形框10", 2, 441, 190, 24, "【中奖查询】"));
  ControlSpec query = filterEditBox("编辑框19", "外形框10", 3, 465, 188, 24, false);
  // The prize check runs on every change of the query text.
  query.on.textChanged = checkThreeDigitPrizeNumber;
  out.push_back(query);
}

// ---- the tab pages; places are within the tab control

void addNumberPages(std::vector<ControlSpec>& out) {
  struct Page {
    const char* box;
    const char* name;
    const char* paste;
    const char* clear;
    int buttonLeft;
  };
  // The loop index p is also the tab index, so these two entries must stay in the order of 大底号 and
  // 杀直选 in the caption list.
  const std::array<Page, 2> pages{{{"编辑框17", "大底号", "按钮11", "按钮12", 915}, {"编辑框16", "杀直选", "按钮13", "按钮14", 916}}};
  for (int p = 0; p < 2; ++p) {
    const Page& page = pages[static_cast<std::size_t>(p)];
    out.push_back(onTab(filterEditBox(page.box, "", 6, 29, 896, 96, true), p));
    out.push_back(onTab(filterLabel(unnamedLabel(), "", 913, 31, 80, 22, page.name), p));
    out.push_back(onTab(filterLabel(unnamedLabel(), "", 913, 56, 80, 22, "0 注"), p));
    ControlSpec paste = filterButton(page.paste, "", page.buttonLeft, 88, 35, 35, "粘贴");
    // pasteClipboardIntoBox finds its box through the paste table in ThreeDigitFilterWindow.cpp. A
    // name changed here must be changed there too. The same holds for the clear buttons.
    paste.on.clicked = pasteClipboardIntoBox;
    out.push_back(onTab(paste, p));
    ControlSpec clear = filterButton(page.clear, "", page.buttonLeft + 48, 88, 35, 35, "清除");
    clear.on.clicked = clearTextBox;
    out.push_back(onTab(clear, p));
  }

  // 编辑框15 on 杀垃圾复式 is one of the boxes that a double click empties.
  out.push_back(onTab(filterEditBox("编辑框15", "", 8, 30, 455, 96, true), 2));
  out.push_back(onTab(filterLabel(unnamedLabel(), "", 531, 115, 300, 16, "垃圾复式 一行一组 *-*-* 双击清空"), 2));
  out.push_back(onTab(placed("图片框1", ui::Kind::PictureBox, "", 569, 32, 248, 80), 2));
  const std::array<const char*, 3> places{"百位", "十位", "个位"};
  const std::array<std::array<const char*, 3>, 3> rows{
      {{"标签12", "按钮5", "按钮10"}, {"标签13", "按钮6", "按钮9"}, {"标签25", "按钮7", "按钮8"}}};
  for (std::size_t i = 0; i < 3; ++i) {
    // Titles fall at tops 32, 59 and 86, while their templates sit at 1, 28 and 55 inside 图片框1,
    // which starts at 32.
    const int top = 32 + 27 * static_cast<int>(i);
    out.push_back(onTab(filterTitle(unnamedLabel(), "", 486, top, 60, 24, places[i]), 2));
    addCellRow(out, {rows[i][0], "图片框1", 2, 1 + 27 * static_cast<int>(i), 24, 24, rows[i][1], rows[i][2], 850, 879,
                     top, 24, 24},
               2);
  }
  out.push_back(onTab(filterButton("按钮4", "", 930, 35, 55, 30, "清除"), 2));
  out.push_back(onTab(filterButton("按钮3", "", 930, 75, 55, 30, "添加"), 2));
}

void addPairPages(std::vector<ControlSpec>& out) {
  // The CRLF splits the hint into two lines within its 40-high label.
  const char* twoLineHint = "输入格式 05 16 27\r\n空格隔开 双击清空";
  out.push_back(onTab(filterLabel(unnamedLabel(), "", 8, 30, 200, 22, "【杀】二码"), 3));
  out.push_back(onTab(filterLabel(unnamedLabel(), "", 429, 30, 200, 22, "【出】二码"), 3));
  out.push_back(onTab(filterEditBox("编辑框13", "", 8, 53, 400, 75, true), 3));
  out.push_back(onTab(filterEditBox("编辑框14", "", 429, 53, 400, 75, true), 3));
  out.push_back(onTab(filterLabel(unnamedLabel(), "", 847, 64, 150, 40, twoLineHint), 3));

  struct PositionPage {
    int page;
    int boxTop;
    std::array<const char*, 3> boxes;
    std::array<const char*, 3> captions;
    std::array<const char*, 2> tolerance;
  };
  // Entry 4 is 定杀二码 and entry 5 is 定出二码. The box tops differ by one, and every other position on
  // each page is taken from its boxTop.
  const std::array<PositionPage, 2> pages{{
      {4, 53, {"编辑框8", "编辑框9", "编辑框10"}, {"【杀】 百 十", "【杀】 百 个", "【杀】 十 个"}, {"编辑框11", "编辑框12"}},
      {5, 54, {"编辑框3", "编辑框4", "编辑框5"}, {"【出】 百 十", "【出】 百 个", "【出】 十 个"}, {"编辑框6", "编辑框7"}},
  }};
  for (const PositionPage& p : pages) {
    for (std::size_t i = 0; i < 3; ++i) {
      // The three boxes, each 260 wide, sit at lefts 8, 280 and 553, each with its caption 23
      // above.
      const int left = std::array{8, 280, 553}[i];
      out.push_back(onTab(filterLabel(unnamedLabel(), "", left, p.boxTop - 23, 200, 22, p.captions[i]), p.page));
      out.push_back(onTab(filterEditBox(p.boxes[i], "", left, p.boxTop, 260, 75, true), p.page));
    }
    out.push_back(onTab(filterLabel(unnamedLabel(), "", 841, p.boxTop - 9, 150, 40, twoLineHint), p.page));
    // The 容错 row sits 43 below the box tops. On 定杀二码 that is 96.
    const int top = p.boxTop + 43;
    out.push_back(onTab(filterLabel(unnamedLabel(), "", 836, top, 38, 22, "容错"), p.page));
    for (std::size_t i = 0; i < 2; ++i) {
      // The two tolerance boxes sit at 876 and 950, with the "至" label at 928 between them.
      ControlSpec box = filterEditBox(p.tolerance[i], "", i == 0 ? 876 : 950, top, 40, 22, false);
      // Each tolerance box starts with the text " 0".
      box.caption = " 0";
      out.push_back(onTab(box, p.page));
    }
    out.push_back(onTab(filterLabel(unnamedLabel(), "", 928, top, 20, 22, "至"), p.page));
  }
}

void addPlacePages(std::vector<ControlSpec>& out) {
  out.push_back(onTab(filterEditBox("编辑框2", "", 8, 30, 577, 96, true), 6));
  ControlSpec first = numberCombo("组合框1", "", 628, 40, 88, 20, 0);
  // The items are stored encoded, through the _gbk literal, rather than as UTF-8.
  first.items = {"百"_gbk, "个"_gbk, "十"_gbk};
  ControlSpec relation = numberCombo("组合框2", "", 757, 40, 88, 20, 0);
  relation.items = {"大于"_gbk, "小于"_gbk, "等于"_gbk, "大于等于"_gbk, "小于等于"_gbk, "不等于"_gbk};
  ControlSpec second = numberCombo("组合框3", "", 882, 40, 88, 20, 0);
  second.items = {"百"_gbk, "十"_gbk, "个"_gbk};
  // The second place list starts on its second item, 十.
  second.selectedIndex = 1;
  // Each spec is copied into onTab, so the three locals are left untouched.
  for (ControlSpec c : {first, relation, second}) out.push_back(onTab(std::move(c), 6));
  out.push_back(onTab(filterButton("按钮1", "", 766, 88, 90, 27, "添加"), 6));
  out.push_back(onTab(filterButton("按钮2", "", 864, 88, 90, 27, "删除"), 6));
  out.push_back(onTab(filterLabel(unnamedLabel(), "", 598, 78, 160, 40, "输入此条件表示号码将\r\n从此条件的范围内开出"), 6));

  // 断组: designed, then hidden when the window is created; none of it acts.
  out.push_back(onTab(filterEditBox("编辑框1", "", 6, 28, 306, 96, true), 7));
  const std::array<const char*, 3> lines{"断一", "断二", "断三"};
  for (std::size_t i = 0; i < 3; ++i) {
    const int top = std::array{32, 61, 89}[i];
    out.push_back(onTab(filterTitle(unnamedLabel(), "", 329, top, 60, 24, lines[i]), 7));
    // The ten digit cells run from left 402 in steps of 24 to 618. The 全 and 清 cells follow at 645
    // and 669. All of them draw unnamed-label names.
    for (int d = 0; d < 10; ++d) out.push_back(onTab(filterCell(unnamedLabel(), "", 402 + 24 * d, top, 24, 24, std::to_string(d)), 7));
    out.push_back(onTab(filterCell(unnamedLabel(), "", 645, top, 24, 24, "全"), 7));
    out.push_back(onTab(filterCell(unnamedLabel(), "", 669, top, 24, 24, "清"), 7));
  }
  out.push_back(onTab(filterTitle(unnamedLabel(), "", 723, 47, 96, 24, "十位"), 7));
  // The four 十位 cells are captioned 0 to 3, at lefts 724 to 796.
  for (int d = 0; d < 4; ++d) out.push_back(onTab(filterCell(unnamedLabel(), "", 724 + 24 * d, 79, 24, 24, std::to_string(d)), 7));
  out.push_back(onTab(filterCell(unnamedLabel(), "", 848, 43, 48, 24, "添加"), 7));
  out.push_back(onTab(filterCell(unnamedLabel(), "", 848, 83, 48, 24, "清除"), 7));
}

void addPairSumPage(std::vector<ControlSpec>& out) {
  // 二码合跨 is page 8. Both row templates sit in this picture box, at tops 1 and 38.
  out.push_back(onTab(placed("图片框2", ui::Kind::PictureBox, "", 200, 43, 303, 70), 8));
  struct Row {
    const char* name;
    const char* cellTemplate;
    const char* all;
    const char* clear;
    int firstCount;
    const char* weighted;
    int top;
  };
  const std::array<Row, 2> rows{{{"二码跨保留", "标签26", "按钮15", "按钮18", 168, "选择框2", 44},
                                 {"二码合保留", "标签37", "按钮16", "按钮17", 157, "选择框1", 82}}};
  for (std::size_t i = 0; i < 2; ++i) {
    const Row& r = rows[i];
    out.push_back(onTab(filterTitle(unnamedLabel(), "", 113, r.top, 84, 27, r.name), 8));
    // The buttons sit on the tab page at 523 and 552, level with the row title, while the template
    // stays inside 图片框2.
    addCellRow(out, {r.cellTemplate, "图片框2", 2, 1 + 37 * static_cast<int>(i), 27, 27, r.all, r.clear, 523, 552, r.top, 27, 27},
               8);
    for (int k = 0; k < 4; ++k) {
      // The count cells are named on from firstCount. For example, 二码跨保留 uses 标签168 to 标签171, at
      // lefts 592 to 682.
      out.push_back(onTab(filterCell("标签" + std::to_string(r.firstCount + k), "", 592 + 30 * k, r.top, 27, 27, std::to_string(k)), 8));
    }
    out.push_back(onTab(filterBox(r.weighted, "", 726, r.top, 60, 27, "计重"), 8));
  }
}

// 定位胆 is page 9. Its three place rows have no 全 and 清 of their own; the one pair at the end serves
// the page.
void addPlaceBankerPage(std::vector<ControlSpec>& out) {
  out.push_back(onTab(placed("图片框3", ui::Kind::PictureBox, "", 150, 32, 317, 95), 9));
  const std::array<const char*, 3> places{"百位", "十位", "个位"};
  const std::array<const char*, 3> templates{"标签38", "标签49", "标签50"};
  for (std::size_t i = 0; i < 3; ++i) {
    // The titles fall at tops 33, 65 and 98. The third gets one extra pixel beyond the 32 step.
    out.push_back(onTab(filterTitle(unnamedLabel(), "", 81, 33 + 32 * static_cast<int>(i) + (i == 2 ? 1 : 0), 60, 27,
                                 places[i]),
                         9));
    out.push_back(shownTemplate(templates[i], "图片框3", 2, std::array{1, 33, 66}[i], 27, 27));
  }
  out.push_back(onTab(filterTitle(unnamedLabel(), "", 486, 33, 64, 27, " 出几个"), 9));
  struct Count {
    const char* name;
    int left, top;
  };
  // The four count cells form a 2 by 2 grid captioned 0 to 3 in order: the top row holds 0 and 1,
  // the lower row holds 2 and 3.
  const std::array<Count, 4> counts{{{"标签115", 489, 65}, {"标签116", 523, 65}, {"标签129", 489, 98}, {"标签130", 523, 98}}};
  for (int k = 0; k < 4; ++k) {
    const Count& c = counts[static_cast<std::size_t>(k)];
    out.push_back(onTab(filterCell(c.name, "", c.left, c.top, 27, 27, std::to_string(k)), 9));
  }
  out.push_back(onTab(filterButton("按钮19", "", 568, 48, 27, 27, "全"), 9));
  out.push_back(onTab(filterButton("按钮20", "", 568, 86, 27, 27, "清"), 9));
}

void addPositionPairPages(std::vector<ControlSpec>& out) {
  struct Group {
    const char* box;
    int boxLeft;
    int labelLeft;
    int allLeft;
    std::array<const char*, 3> names;
    std::array<std::array<const char*, 3>, 3> rows;  // template, 全, 清
  };
  // Each group puts its templates in its own picture box on page 10, with 合 on the left and 跨 on
  // the right.
  const std::array<Group, 2> groups{{
      {"图片框4", 75, 8, 343, {"百十合", "百个合", "十个合"},
       {{{"标签61", "按钮25", "按钮26"}, {"标签62", "按钮24", "按钮23"}, {"标签67", "按钮22", "按钮21"}}}},
      {"图片框5", 558, 489, 820, {"百十跨", "百个跨", "十个跨"},
       {{{"标签15", "按钮31", "按钮32"}, {"标签16", "按钮30", "按钮29"}, {"标签17", "按钮28", "按钮27"}}}},
  }};
  for (const Group& g : groups) {
    out.push_back(onTab(placed(g.box, ui::Kind::PictureBox, "", g.boxLeft, 31, 248, 85), 10));
    for (std::size_t i = 0; i < 3; ++i) {
      const int top = std::array{32, 61, 91}[i];
      out.push_back(onTab(filterTitle(unnamedLabel(), "", g.labelLeft, top, 60, 24, g.names[i]), 10));
      // The 清 button always sits 29 right of the group's 全, at 372 for 合 and at 849 for 跨.
      addCellRow(out, {g.rows[i][0], g.box, 2, std::array{1, 30, 60}[i], 24, 24, g.rows[i][1], g.rows[i][2], g.allLeft,
                       g.allLeft + 29, top, 24, 24},
                 10);
    }
  }

  // 最大号/最小号 is page 11, with two rows 29 high at tops 44 and 83.
  out.push_back(onTab(placed("图片框6", ui::Kind::PictureBox, "", 283, 43, 310, 70), 11));
  const std::array<std::array<const char*, 4>, 2> extremes{
      {{"最大号", "标签18", "按钮33", "按钮35"}, {"最小号", "标签19", "按钮34", "按钮36"}}};
  for (std::size_t i = 0; i < 2; ++i) {
    const int top = i == 0 ? 44 : 83;
    out.push_back(onTab(filterTitle(unnamedLabel(), "", 197, top, 80, 29, extremes[i][0]), 11));
    addCellRow(out, {extremes[i][1], "图片框6", 2, i == 0 ? 1 : 40, 27, 29, extremes[i][2], extremes[i][3], 624, 655, top,
                     27, 29},
               11);
  }
}

void addCountPage(std::vector<ControlSpec>& out) {
  struct Row {
    const char* name;
    int labelLeft;
    int top;
    std::array<const char*, 4> cells;
    std::array<const char*, 4> captions;
    int cellLeft;
    const char* all;
    const char* clear;
    int buttonLeft;
  };
  const std::array<const char*, 4> ratios{"0:3", "1:2", "2:1", "3:0"};
  const std::array<const char*, 4> counts{"0", "1", "2", "3"};
  // Names within a row need not rise left to right. In 单双比, 标签184 takes the leftmost place and the
  // caption 0:3.
  const std::array<Row, 6> rows{{
      {"大小比", 98, 30, {"标签173", "标签174", "标签175", "标签176"}, ratios, 193, "按钮37", "按钮40", 393},
      {"单双比", 98, 64, {"标签184", "标签183", "标签182", "标签181"}, ratios, 193, "按钮38", "按钮41", 393},
      {"质合比", 98, 99, {"标签191", "标签190", "标签189", "标签188"}, ratios, 193, "按钮39", "按钮42", 393},
      {"0 路个数", 600, 30, {"标签194", "标签195", "标签196", "标签197"}, counts, 675, "按钮48", "按钮43", 875},
      {"1 路个数", 600, 64, {"标签201", "标签202", "标签203", "标签204"}, counts, 675, "按钮47", "按钮44", 875},
      {"2 路个数", 600, 99, {"标签208", "标签209", "标签210", "标签211"}, counts, 675, "按钮46", "按钮45", 875},
  }};
  for (const Row& r : rows) {
    out.push_back(onTab(filterTitle(unnamedLabel(), "", r.labelLeft, r.top - 1, 80, 27, r.name), 12));
    for (std::size_t k = 0; k < 4; ++k) {
      // Cells step by 48 with width 46, leaving a 2-pixel gap. For example, the four 大小比 cells
      // start at 193, 241, 289 and 337.
      ControlSpec c = filterCell(r.cells[k], "", r.cellLeft + 48 * static_cast<int>(k), r.top, 46, 27, r.captions[k]);
      c.backColor = ui::kDefaultColor;  // these show the page's colour until selected
      out.push_back(onTab(c, 12));
    }
    out.push_back(onTab(filterButton(r.all, "", r.buttonLeft, r.top, 38, 28, "全"), 12));
    out.push_back(onTab(filterButton(r.clear, "", r.buttonLeft + 41, r.top, 38, 28, "清"), 12));
  }
}

}  // namespace

const ui::WindowLayout& threeDigitFilterWindowLayout() {
  // The static local builds the layout on the first call only. Every later call returns the same
  // object, which is why the unnamed-label counter runs only once.
  static const ui::WindowLayout layout = [] {
    ui::WindowLayout l = filterWindowLayout("三星缩水"_gbk, 1020, 660, onThreeDigitFilterWindowCreated);
    ControlSpec tabs = placed(kTabs, ui::Kind::TabControl, "", 1, 1, 1010, 132);
    // This order fixes every page index used by onTab in this file and by kHiddenPage. Inserting a
    // caption would shift all the pages after it.
    for (const char* caption : {"大底号", "杀直选", "杀垃圾复式", "杀/出二码", "定杀二码", "定出二码", "位置", "断组", "二码合跨",
                                "定位胆", "杀位合/位跨", "最大号/最小号", "形态个数"}) {
      tabs.tabs.push_back(fromUtf8(caption));
    }
    l.controls.push_back(tabs);
    // The add calls also fix the unnamed-label names in this order. Moving a call renumbers every
    // unnamed label created after it.
    addNumberPages(l.controls);
    addPairPages(l.controls);
    addPlacePages(l.controls);
    addPairSumPage(l.controls);
    addPlaceBankerPage(l.controls);
    addPositionPairPages(l.controls);
    addCountPage(l.controls);
    addKillPanels(l.controls);
    addBankerPanel(l.controls);
    addSumAndShapePanels(l.controls);
    addResultColumn(l.controls);
    bindFilterPanel<threeDigitFilterPanel>(l.controls);
    // The match is by name over every spec. A box not listed in kEmptiedOnDoubleClick keeps its
    // text on a double click.
    for (ControlSpec& c : l.controls) {
      if (std::find(kEmptiedOnDoubleClick.begin(), kEmptiedOnDoubleClick.end(), c.name) != kEmptiedOnDoubleClick.end()) {
        c.on.doubleClicked = emptyTextBoxOnDoubleClick;
      }
    }
    return l;
  }();
  return layout;
}
