/*
 * Builds, once, the list of controls of the four-digit filter window: a tab control of ten pages,
 * the banker panel, the digit panels, the pattern panels and the result column on the right. Each
 * add function appends ControlSpecs to the one vector of the layout. page() hangs a spec on a tab
 * page by its index in the tab list, while a spec whose parent is a picture box or shape lies
 * inside that parent. Rows of copied cells list only their template cell, which lies under the
 * first copy. Once every add has run, bindFilterPanel ties the rows of fourDigitFilterPanel to
 * this list.
 */
#include <string>
#include <vector>

#include "filters/FilterLayout.h"
#include "filters/FourDigitFilterWindow.h"

namespace {

using ui::ControlSpec;
using ui::Kind;

// Window size handed to filterWindowLayout; the result column (left 955, width 192) ends at 1147,
// inside this width.
constexpr int kWidth = 1156;
constexpr int kHeight = 652;
// Name of the tab control; page() passes it to onPage as the parent of every paged control.
const char* const kTabs = "高级选择夹1";

// Control names follow the patterns 标签N and 按钮N: label(401) gives "标签401", button(17) gives
// "按钮17".
std::string label(int n) { return "标签" + std::to_string(n); }
std::string button(int n) { return "按钮" + std::to_string(n); }

// A template box under its first copy: the copy hides it whole.
ControlSpec opaque(ControlSpec c) {
  c.backColor = 0xFFFFFF;
  return c;
}

// Puts c on the page at `index` of the tab control, counted from 0 in the order of tabs.tabs, so
// page(c, 6) is 杀和值.
ControlSpec page(ControlSpec c, int index) { return onPage(std::move(c), kTabs, index); }

ControlSpec multiLineBox(std::string name, int index, int left, int top, int width, int height) {
  return page(filterEditBox(std::move(name), "", left, top, width, height, true), index);
}

// Row name, the template under the first copy, and the row's 全 and 清.
void addDigitRow(std::vector<ControlSpec>& out, const std::string& parent, int nameLabel, const char* name, int templ,
                 int top, int all, int clear, int buttonsLeft) {
  // All four controls share one top: the title at left 3, the template cell at 86, 全 at
  // buttonsLeft and 清 29 further right, e.g. 346 and 375.
  out.push_back(filterTitle(label(nameLabel), parent, 3, top, 61, 24, name));
  out.push_back(filterCell(label(templ), parent, 86, top, 24, 24, "0"));
  out.push_back(filterButton(button(all), parent, buttonsLeft, top, 24, 24, "全"));
  out.push_back(filterButton(button(clear), parent, buttonsLeft + 29, top, 24, 24, "清"));
}

void addTabPages(std::vector<ControlSpec>& out) {
  // The tab control spans lefts 1 to 952; its ten captions fix the page indices used below, 0 for
  // 大底号 through 9 for 形态个数.
  ControlSpec tabs = placed(kTabs, Kind::TabControl, "", 1, 1, 951, 131);
  tabs.tabs = {"大底号"_gbk, "杀直选"_gbk, "杀垃圾复式"_gbk, "杀二码/比出二码"_gbk, "杀三码/必出三码"_gbk,
               "定位杀"_gbk, "杀和值"_gbk, "杀特殊形态"_gbk, "二码跨/二码合/三码合"_gbk, "形态个数"_gbk};
  tabs.fontName = "微软雅黑"_gbk;
  tabs.fontHeight = 13;
  out.push_back(tabs);

  // 0 大底号 and 1 杀直选: a box of numbers, its name, a count and two buttons of no use.
  const struct {
    const char* box;
    int nameLabel, countLabel, paste, clear;
    const char* name;
  } numberPages[] = {{"编辑框17", 332, 331, 61, 62, "大底号"}, {"编辑框1", 109, 108, 63, 64, "杀直选"}};
  // The page index is the array index, so 编辑框17 lands on page 0 and 编辑框1 on page 1, both pages
  // using the same positions.
  for (int i = 0; i < 2; ++i) {
    const auto& p = numberPages[i];
    out.push_back(multiLineBox(p.box, i, 9, 29, 777, 93));
    out.push_back(page(filterLabel(label(p.nameLabel), "", 819, 32, 88, 24, p.name), i));
    out.push_back(page(filterLabel(label(p.countLabel), "", 819, 59, 88, 24, "0 注"), i));
    out.push_back(page(filterButton(button(p.paste), "", 811, 92, 40, 28, "贴"), i));
    out.push_back(page(filterButton(button(p.clear), "", 875, 92, 40, 28, "清"), i));
  }

  out.push_back(multiLineBox("编辑框2", 2, 8, 32, 824, 92));
  out.push_back(page(filterLabel(label(110), "", 850, 41, 89, 75, "垃圾复式\r\n一行一组\r\n *-*-*-* \r\n双击清空"), 2));

  const struct {
    int index, leftLabel, rightLabel;
    const char *leftBox, *rightBox, *leftCaption, *rightCaption;
  } searchPages[] = {{3, 112, 113, "编辑框4", "编辑框5", "杀二码组合（格式** **）", "必出二码组合（格式** **）"},
                     {4, 115, 114, "编辑框7", "编辑框6", "杀三码组合（格式*** ***）", "必出三码组合（格式*** ***）"}};
  // Pages 3 and 4 each get a 杀 box on the left and a 必出 box on the right, each under its caption;
  // on page 4 the left caption is 标签115 and the right one 标签114.
  for (const auto& p : searchPages) {
    out.push_back(page(filterLabel(label(p.leftLabel), "", 24, 30, 392, 24, p.leftCaption), p.index));
    out.push_back(multiLineBox(p.leftBox, p.index, 10, 55, 414, 69));
    out.push_back(page(filterLabel(label(p.rightLabel), "", 502, 30, 392, 24, p.rightCaption), p.index));
    out.push_back(multiLineBox(p.rightBox, p.index, 488, 55, 414, 69));
  }

  // Page 5 takes one box built with false as the last filterEditBox argument, where the boxes of
  // pages 0 to 4 pass true through multiLineBox.
  out.push_back(page(filterEditBox("编辑框3", "", 8, 32, 824, 92, false), 5));
  out.push_back(page(filterLabel(label(111), "", 846, 46, 77, 68, "输入格式：\r\n12** 5*67\r\n空格隔开"), 5));

  // 6 杀和值: the sum cells go into the picture box.
  ControlSpec sums = page(placed("图片框1", Kind::PictureBox, "", 43, 34, 744, 88), 6);
  out.push_back(sums);
  // The sum template is not passed through page(): its parent is 图片框1, which page 6 already holds.
  out.push_back(filterCell(label(31), "图片框1", 6, 6, 32, 32, "00"));
  out.push_back(page(filterButton(button(1), "", 819, 67, 40, 28, "全"), 6));
  out.push_back(page(filterButton(button(2), "", 883, 67, 40, 28, "清"), 6));

  // 7 杀特殊形态: three rows of tag boxes.
  const struct {
    int box, left, width;
    const char* caption;
    int top;
  } tagBoxes[] = {{5, 72, 48, "不连", 35},     {6, 133, 48, "二连", 35},     {7, 199, 48, "三连", 35},
                  {8, 267, 48, "四连", 35},    {143, 72, 48, "散号", 65},    {144, 133, 60, "对子号", 65},
                  {145, 199, 60, "三同号", 65}, {146, 267, 75, "两个对子", 65}, {147, 348, 48, "豹子", 65},
                  {10, 72, 48, "上山", 96},    {11, 133, 48, "下山", 96},    {12, 199, 48, "凸型", 96},
                  {13, 267, 48, "凹型", 96},   {9, 329, 48, "N型", 96},      {148, 389, 78, "反N型", 96}};
  // Box numbers do not follow the layout: the third row runs 10, 11, 12, 13, 9, 148.
  for (const auto& b : tagBoxes) {
    out.push_back(page(filterBox("选择框" + std::to_string(b.box), "", b.left, b.top, b.width, 24, b.caption), 7));
  }
  const struct {
    int all, clear, top;
  } tagButtons[] = {{37, 38, 33}, {39, 40, 64}, {41, 42, 95}};
  // One 全 and 清 pair per tag row, at tops 33, 64 and 95, one or two pixels above the rows' 35, 65
  // and 96.
  for (const auto& b : tagButtons) {
    out.push_back(page(filterButton(button(b.all), "", 521, b.top, 24, 24, "全"), 7));
    out.push_back(page(filterButton(button(b.clear), "", 550, b.top, 24, 24, "清"), 7));
  }

  // 8 二码跨/二码合/三码合: value cells in the picture box, count cells beside.
  out.push_back(page(placed("图片框4", Kind::PictureBox, "", 95, 31, 336, 95), 8));
  // templ is the row's value template inside 图片框4 at valueTop, counts are the count cells beside
  // it, captioned from 0 up, and weigh is the number of its 计重 box.
  const struct {
    int nameLabel;
    const char* name;
    int top, templ, valueTop, all, clear, weigh;
    std::vector<int> counts;
  } keepRows[] = {{162, "二码跨保留", 33, 61, 1, 43, 44, 2, {168, 169, 170, 171, 116, 117, 118}},
                  {119, "二码合保留", 63, 18, 31, 45, 46, 1, {132, 133, 134, 135, 136, 137, 138}},
                  {151, "三码合保留", 94, 19, 61, 47, 48, 4, {165, 166, 167, 172, 173}}};
  // Lefts of count cells 0 to 6, about 33 apart; a row with five counts, as 三码合保留, uses the first
  // five.
  const int countLefts[] = {541, 574, 607, 640, 672, 705, 738};
  for (const auto& r : keepRows) {
    out.push_back(page(filterTitle(label(r.nameLabel), "", 3, r.top, 79, 27, r.name), 8));
    // The value template goes into 图片框4, which is itself on page 8, so it needs no page().
    out.push_back(filterCell(label(r.templ), "图片框4", 2, r.valueTop, 30, 30, "0"));
    for (std::size_t k = 0; k < r.counts.size(); ++k) {
      out.push_back(page(filterCell(label(r.counts[k]), "", countLefts[k], r.top, 30, 30, std::to_string(k)), 8));
    }
    out.push_back(page(filterButton(button(r.all), "", 456, r.top, 30, 30, "全"), 8));
    out.push_back(page(filterButton(button(r.clear), "", 490, r.top, 30, 30, "清"), 8));
    out.push_back(page(filterBox("选择框" + std::to_string(r.weigh), "", 817, r.top, 50, 30, "计重"), 8));
  }

  // 9 形态个数: six rows of count cells.
  const struct {
    int nameLabel;
    const char* name;
    int nameLeft, nameTop, nameWidth, top, cellsLeft, all, buttonsLeft;
    std::vector<int> cells;
  } countRows[] = {{267, "大号数", 17, 30, 61, 31, 92, 49, 349, {251, 252, 253, 254, 255}},
                   {182, "单号数", 17, 63, 61, 63, 92, 51, 349, {183, 184, 185, 186, 187}},
                   {198, "质号数", 17, 95, 61, 95, 92, 53, 349, {199, 200, 201, 202, 203}},
                   {264, "0 路个数", 484, 30, 73, 30, 570, 55, 826, {257, 258, 259, 260, 261}},
                   {190, "1 路个数", 484, 62, 73, 62, 570, 57, 826, {191, 192, 193, 194, 195}},
                   {206, "2 路个数", 484, 94, 73, 94, 570, 59, 826, {207, 230, 231, 232, 233}}};
  for (const auto& r : countRows) {
    out.push_back(page(filterTitle(label(r.nameLabel), "", r.nameLeft, r.nameTop, r.nameWidth, 30, r.name), 9));
    for (std::size_t k = 0; k < r.cells.size(); ++k) {
      // Cells 48 wide side by side from cellsLeft, the fifth one pixel further left: with
      // cellsLeft 92 the lefts are 92, 140, 188, 236 and 283.
      const int left = r.cellsLeft + static_cast<int>(k) * 48 - (k == 4 ? 1 : 0);
      out.push_back(page(filterCell(label(r.cells[k]), "", left, r.top, 48, 30, std::to_string(k)), 9));
    }
    out.push_back(page(filterButton(button(r.all), "", r.buttonsLeft, r.top, 48, 30, "全"), 9));
    // 清 takes the next button number after 全 and sits 52 to its right, e.g. 按钮49 at 349 and 按钮50
    // at 401.
    out.push_back(page(filterButton(button(r.all + 1), "", r.buttonsLeft + 52, r.top, 48, 30, "清"), 9));
  }
}

// Banker panel 外形框4 below the tab control: a title line with the 胆码计重 box and a 容错 range of two
// combos, then four banker rows 27 apart from top 39.
void addBankerPanel(std::vector<ControlSpec>& out) {
  out.push_back(filterPanel("外形框4", 1, 136, 413, 150));
  out.push_back(filterTitle(label(502), "外形框4", 2, 2, 409, 31, "  胆码组"));
  out.push_back(filterBox("选择框3", "外形框4", 71, 2, 80, 31, "胆码计重"));
  out.push_back(filterTitle(label(503), "外形框4", 192, 2, 57, 31, "【容错】"));
  out.push_back(numberCombo("组合框6", "外形框4", 258, 4, 57, 28, 4));
  out.push_back(filterTitle(label(504), "外形框4", 317, 2, 25, 31, "至"));
  out.push_back(numberCombo("组合框7", "外形框4", 349, 4, 57, 28, 4));
  const struct {
    int templ, top, all, clear;
    std::vector<int> counts;
  } rows[] = {{442, 39, 9, 10, {453, 454, 455, 456, 1}},
              {457, 66, 12, 11, {468, 469, 470, 471, 2}},
              {472, 93, 14, 13, {483, 484, 485, 486, 3}},
              {487, 120, 16, 15, {498, 499, 500, 501, 4}}};
  // Lefts of count cells 0 to 4 in each banker row, right of the 全 and 清 buttons at 240 and 265.
  const int countLefts[] = {296, 317, 338, 359, 381};
  for (const auto& r : rows) {
    // Each row gets a template at left 8, then 全, 清 and five count cells captioned 0 to 4; the
    // four rows differ only in names and top.
    out.push_back(filterCell(label(r.templ), "外形框4", 8, r.top, 21, 26, "0"));
    out.push_back(filterButton(button(r.all), "外形框4", 240, r.top, 24, 26, "全"));
    out.push_back(filterButton(button(r.clear), "外形框4", 265, r.top, 24, 26, "清"));
    for (std::size_t k = 0; k < r.counts.size(); ++k) {
      out.push_back(filterCell(label(r.counts[k]), "外形框4", countLefts[k], r.top, 21, 26, std::to_string(k)));
    }
  }
}

// Digit panels in the left column under the banker panel: 外形框3 (定位杀 with a 容错 range and rows 千位 to
// 个位) at top 291, 外形框1 with four 杀 rows at 431, and 外形框2 with 最大号 and 最小号 at 548.
void addDigitPanels(std::vector<ControlSpec>& out) {
  out.push_back(filterPanel("外形框3", 1, 291, 413, 135));
  out.push_back(filterTitle(label(439), "外形框3", 2, 3, 410, 25, "   定位杀                    "));
  out.push_back(filterTitle(label(5), "外形框3", 192, 3, 57, 25, "【容错】"));
  out.push_back(numberCombo("组合框1", "外形框3", 259, 3, 57, 28, 4));
  out.push_back(filterTitle(label(6), "外形框3", 322, 3, 25, 25, "至"));
  out.push_back(numberCombo("组合框2", "外形框3", 350, 3, 57, 28, 4));
  addDigitRow(out, "外形框3", 400, "千位", 401, 30, 17, 18, 346);
  addDigitRow(out, "外形框3", 413, "百位", 414, 56, 19, 20, 346);
  addDigitRow(out, "外形框3", 426, "十位", 427, 81, 21, 22, 346);
  addDigitRow(out, "外形框3", 7, "个位", 8, 106, 23, 24, 346);

  out.push_back(filterPanel("外形框1", 1, 431, 413, 112));
  addDigitRow(out, "外形框1", 36, "杀和尾", 37, 6, 31, 32, 346);
  addDigitRow(out, "外形框1", 49, "杀跨度", 50, 32, 30, 29, 346);
  addDigitRow(out, "外形框1", 62, "杀合值", 63, 57, 27, 28, 346);
  addDigitRow(out, "外形框1", 20, "通杀码", 21, 82, 26, 25, 346);

  out.push_back(filterPanel("外形框2", 1, 548, 413, 73));
  // In this panel the buttons start at 344 rather than 346.
  addDigitRow(out, "外形框2", 28, "最大号", 29, 8, 34, 35, 344);
  addDigitRow(out, "外形框2", 82, "最小号", 83, 37, 33, 36, 344);
}

// Pattern panels right of the left column: three panels 173 wide at lefts 418, 599 and 779 for
// 杀大小, 杀单双 and 杀质合, then 外形框8 for 杀 012 路 below them. Each holds its title, 全 and 清, and one
// opaque template box captioned with its first pattern.
void addPatternPanels(std::vector<ControlSpec>& out) {
  const struct {
    const char* shape;
    int left, top, height, title;
    const char* name;
    int all, buttonsLeft;
    const char *templ, *first;
  } panels[] = {{"外形框5", 418, 137, 242, 95, "杀大小", 3, 81, "选择框14", "大大大大"},
                {"外形框6", 599, 136, 243, 96, "杀单双", 5, 79, "选择框30", "单单单单"},
                {"外形框7", 779, 136, 242, 97, "杀质合", 7, 79, "选择框46", "质质质质"}};
  for (const auto& p : panels) {
    out.push_back(filterPanel(p.shape, p.left, p.top, 173, p.height));
    out.push_back(filterTitle(label(p.title), p.shape, 4, 4, 61, 21, p.name));
    // 全 is button `all` and 清 is all + 1, 42 to the right: 按钮3 and 按钮4 in 杀大小.
    out.push_back(filterButton(button(p.all), p.shape, p.buttonsLeft, 4, 40, 22, "全"));
    out.push_back(filterButton(button(p.all + 1), p.shape, p.buttonsLeft + 42, 4, 40, 22, "清"));
    out.push_back(opaque(filterBox(p.templ, p.shape, 5, 35, 80, 24, p.first)));
  }
  out.push_back(filterPanel("外形框8", 418, 383, 534, 238));
  out.push_back(filterTitle(label(346), "外形框8", 1, 1, 532, 25, "【杀 012 路】"));
  out.push_back(opaque(filterBox("选择框62", "外形框8", 8, 28, 53, 22, "0000")));
}

// Result column 外形框9 at left 955, right of the tab control, which ends at 952: the result box, the
// total 容错 range, three action buttons and the prize query.
void addResultColumn(std::vector<ControlSpec>& out) {
  out.push_back(filterPanel("外形框9", 955, 1, 192, 620));
  ControlSpec result = placed("超级编辑框1", Kind::RichEditBox, "外形框9", 5, 5, 182, 405);
  result.multiLine = true;
  result.fontName = "微软雅黑"_gbk;
  result.fontHeight = 13;
  out.push_back(result);
  out.push_back(filterTitle(label(566), "外形框9", 3, 413, 185, 26, "【条件总容错】"));
  out.push_back(numberCombo("组合框8", "外形框9", 9, 442, 63, 20, 20));
  out.push_back(filterLabel(label(567), "外形框9", 84, 442, 20, 26, "至"));
  out.push_back(numberCombo("组合框9", "外形框9", 114, 442, 63, 20, 20));
  ControlSpec run = actionImageButton("超级按钮1", "外形框9", 10, 473, 172, 28, "开始缩水");
  // Only these two buttons and the query box get handlers in this layout, each one of the
  // functions declared in the window header.
  run.on.clicked = runFourDigitFilter;
  out.push_back(run);
  ControlSpec group = actionImageButton("超级按钮2", "外形框9", 10, 502, 172, 28, "转为组选");
  group.on.clicked = convertFourDigitToGroupSelection;
  out.push_back(group);
  out.push_back(actionImageButton("超级按钮3", "外形框9", 10, 532, 172, 28, "清空条件"));
  ControlSpec prize = filterCell(label(571), "外形框9", 3, 562, 185, 26, "【中奖查询】");
  out.push_back(prize);
  ControlSpec query = filterEditBox("编辑框19", "外形框9", 3, 590, 185, 26, false);
  // Every edit of 编辑框19 calls checkFourDigitPrizeNumber.
  query.on.textChanged = checkFourDigitPrizeNumber;
  out.push_back(query);
}

}  // namespace

const ui::WindowLayout& fourDigitFilterWindowLayout() {
  // Built on the first call only, as a function-local static; every later call returns the same
  // layout.
  static const ui::WindowLayout layout = [] {
    ui::WindowLayout l = filterWindowLayout("四星缩水"_gbk, kWidth, kHeight, buildFourDigitFilterControls);
    addTabPages(l.controls);
    addBankerPanel(l.controls);
    addDigitPanels(l.controls);
    addPatternPanels(l.controls);
    addResultColumn(l.controls);
    // Runs last, so it sees every control added above.
    bindFilterPanel<fourDigitFilterPanel>(l.controls);
    return l;
  }();
  return layout;
}
