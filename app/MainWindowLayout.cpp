/*
 * Builds MainWindow's layout table once: a frameless 1200 by 720 window whose controls are listed
 * in the order they are added. That order is title band, latest-draw panel, banner and lottery
 * panels, history grid, the home tab with its plan and tool buttons, the hidden page that plan
 * tabs copy, and the plan tabs' close button. Small helpers each take a ControlSpec by value, set
 * a few fields and return it, so they nest: withFont(label(...)) places a label and then sets its
 * font. Handlers from the plan, draw and splice code are attached to their buttons here.
 */
#include <string>

#include "app/MainWindow.h"
#include "app/ToolWindowFrame.h"
#include "app/ToolWindows.h"
#include "assets/Assets.h"
#include "draw/LotterySwitch.h"
#include "plan/PlanTabButtons.h"
#include "plan/PlanTabPages.h"
#include "plan/PlayCode.h"
#include "splice/SpliceServices.h"

namespace {

using ui::ControlSpec;
using ui::Kind;

// Colours keep red in the low byte, as the note shows: 0xD76900 is red 0x00, green 0x69 = 105,
// blue 0xD7 = 215.
constexpr int kBandBlue = 0xD76900;  // rgb(0, 105, 215)
const int kPageBack = rgbColor(238, 243, 251);

// Parent "" puts the control on the window itself.
ControlSpec place(std::string name, Kind kind, std::string parent, int left, int top, int width, int height) {
  return placedControl(name, kind, parent, left, top, width, height);
}

// Page 0 of "高级选择夹1" is the home tab, the only tab this layout declares; any parent given earlier
// is replaced.
ControlSpec onHomeTab(ControlSpec c) {
  c.parent = "高级选择夹1";
  c.parentPage = 0;
  return c;
}

// bold defaults to false, so a call without it also clears an earlier bold.
ControlSpec withFont(ControlSpec c, int height, bool bold = false) {
  c.fontName = "微软雅黑"_gbk;
  c.fontHeight = height;
  c.bold = bold;
  return c;
}

// Looks up two assets, the face and its "-pressed" variant, e.g. "close" and "close-pressed".
ControlSpec picture(ControlSpec c, std::string_view face) {
  c.picture = asset(face);
  c.pressedPicture = asset(std::string(face) + "-pressed");
  return c;
}

ControlSpec label(std::string name, std::string parent, int left, int top, int width, int height, Text caption) {
  ControlSpec c = place(std::move(name), Kind::Label, std::move(parent), left, top, width, height);
  c.caption = std::move(caption);
  return c;
}

ControlSpec imageButton(std::string name, std::string parent, int left, int top, int width, int height,
                        std::string_view face, Text caption = Text()) {
  ControlSpec c = picture(place(std::move(name), Kind::ImageButton, std::move(parent), left, top, width, height), face);
  c.caption = std::move(caption);
  return c;
}

// With the empty default the box starts without a picture, as "图片框1" does until
// fetchBannerPictures sets one.
ControlSpec pictureBox(std::string name, std::string parent, int left, int top, int width, int height,
                       const Bytes& bytes = Bytes()) {
  ControlSpec c = place(std::move(name), Kind::PictureBox, std::move(parent), left, top, width, height);
  c.picture = bytes;
  return c;
}

ControlSpec shape(std::string name, std::string parent, int left, int top, int width, int height) {
  return place(std::move(name), Kind::ShapeBox, std::move(parent), left, top, width, height);
}

// A heading on the home tab between two thin lines.
void addHeading(std::vector<ControlSpec>& out, std::string labelName, Text caption, int top, std::string leftLine,
                std::string rightLine) {
  // Each line is 400 wide: the left one spans 6 to 406 and the right one 493 to 893, leaving 410
  // to 490 for the 80-wide heading. Both sit 12 below the heading's top, so a heading at 45 has
  // its lines at 57.
  for (auto [name, left] : {std::pair{leftLine, 6}, std::pair{rightLine, 493}}) {
    ControlSpec line = onHomeTab(shape(name, "", left, top + 12, 400, 10));
    line.backColor = kBandBlue;
    out.push_back(line);
  }
  ControlSpec heading = onHomeTab(withFont(label(std::move(labelName), "", 410, top, 80, 26, std::move(caption)), 17, true));
  heading.alignment = 2;
  out.push_back(heading);
}

void addTitleBand(std::vector<ControlSpec>& out) {
  // The band and three 3-pixel edges frame the 1200 by 720 window: the left edge at 0, the right
  // at 1197 and the bottom at 717, each ending exactly at the window's size.
  ControlSpec band = place("标签1", Kind::Label, "", 0, 0, 1200, 50);
  band.backColor = kBandBlue;
  out.push_back(band);
  for (auto [name, left, top, width, height] :
       {std::tuple{"标签2", 0, 0, 3, 720}, std::tuple{"标签3", 0, 717, 1200, 3}, std::tuple{"标签4", 1197, 0, 3, 720}}) {
    ControlSpec line = place(name, Kind::Label, "", left, top, width, height);
    line.backColor = kBandBlue;
    out.push_back(line);
  }
  out.push_back(pictureBox("图片框8", "", 5, 5, 40, 40, asset("logo")));
  out.push_back(pictureBox("图片框10", "", 50, 7, 150, 34, asset("title")));
  ControlSpec minimise = imageButton("超级按钮28", "", 1109, 13, 30, 30, "minimise");
  minimise.on.clicked = minimiseMainWindow;
  out.push_back(minimise);
  ControlSpec close = imageButton("超级按钮29", "", 1153, 13, 30, 30, "close");
  close.on.clicked = closeMainWindow;
  out.push_back(close);
}

void addLatestDrawPanel(std::vector<ControlSpec>& out) {
  out.push_back(shape("外形框3", "", 6, 53, 349, 126));
  out.push_back(withFont(label("标签7", "外形框3", 2, 9, 185, 26, "第201910101120期 开奖"_gbk), 15, true));
  out.push_back(withFont(label("标签8", "外形框3", 191, 9, 105, 26, "下期开出时间："_gbk), 15));
  ControlSpec countdown = withFont(label("标签9", "外形框3", 296, 9, 50, 26, "······"_gbk), 17, true);
  countdown.textColor = 255;
  out.push_back(countdown);
  const char* balls[] = {"图片框3", "图片框4", "图片框5", "图片框6", "图片框7"};
  // Balls start at 16 and step 64 while 60 wide, so they sit at 16, 80, 144, 208 and 272 with
  // 4-pixel gaps; the names follow main_window::digitBallBox's order, position 1 first.
  for (int k = 0; k < 5; ++k) out.push_back(pictureBox(balls[k], "外形框3", 16 + 64 * k, 55, 60, 60));
}

void addBannerAndLotteryPanels(std::vector<ControlSpec>& out) {
  out.push_back(shape("外形框1", "", 359, 53, 835, 126));
  // Three-pixel margin all round: 829 by 120 inside the 835 by 126 frame.
  out.push_back(pictureBox("图片框1", "外形框1", 3, 3, 829, 120));

  out.push_back(shape("外形框2", "", 6, 182, 349, 35));
  out.push_back(withFont(label("标签14", "外形框2", 8, 4, 70, 28, "彩种选择"_gbk), 15));
  out.push_back(withFont(place("组合框3", Kind::ComboBox, "外形框2", 84, 4, 166, 28), 15));
  ControlSpec switchButton = withFont(imageButton("超级按钮44", "外形框2", 262, 4, 75, 26, "button-switch", "彩种切换"_gbk), 15);
  switchButton.on.clicked = switchLottery;
  out.push_back(switchButton);

  out.push_back(shape("外形框13", "", 359, 182, 835, 35));
  out.push_back(pictureBox("图片框2", "外形框13", 3, 2, 50, 30, asset("megaphone")));
  out.push_back(pictureBox("图片框9", "外形框13", 55, 2, 777, 30));
  // Starts 70 wide; showAnnouncement later sets its width and left from the announcement text,
  // inside the 777-wide "图片框9".
  ControlSpec marquee = withFont(label("标签15", "图片框9", 1, 1, 70, 28, Text()), 16);
  marquee.textColor = 255;
  out.push_back(marquee);
}

void addHistoryGrid(std::vector<ControlSpec>& out) {
  ControlSpec grid = place("高级表格1", Kind::Grid, "", 6, 220, 275, 493);
  grid.rows = 1;
  grid.columns = 2;
  grid.fixedRows = 1;
  grid.fixedColumns = 0;
  // One width for each of the two columns; the single row is the fixed header.
  grid.columnWidths = {135, 80};
  grid.backColor = kPageBack;
  out.push_back(grid);
}

void addHomeTab(std::vector<ControlSpec>& out) {
  out.push_back(shape("外形框6", "", 285, 220, 909, 493));
  ControlSpec tabs = withFont(place("高级选择夹1", Kind::TabControl, "外形框6", 4, 5, 899, 485), 15);
  // Only the home tab is declared here; onPlanTabChanged runs when the selected tab changes.
  tabs.tabs = {" 首页功能区 "_gbk};
  tabs.on.tabChanged = onPlanTabChanged;
  out.push_back(tabs);

  addHeading(out, "标签5", "计划出号"_gbk, 45, "外形框7", "外形框8");
  // Each plan button's name is planButtons()' formName converted to UTF-8, and every one opens a
  // plan tab through openPlanTab.
  for (const PlanButton& b : planButtons()) {
    ControlSpec button =
        onHomeTab(withFont(imageButton(toUtf8(b.formName), "", b.left, b.top, 90, 30, "button-plan", b.playName), 15));
    button.on.clicked = openPlanTab;
    out.push_back(button);
  }
  addHeading(out, "标签6", "综合功能"_gbk, 314, "外形框9", "外形框10");
  for (const ToolButton& b : toolButtons()) {
    ControlSpec button = onHomeTab(withFont(
        imageButton(std::string(b.name), "", b.left, b.top, 90, 30, "button-tool", fromUtf8(b.caption)), 15));
    // Each tool button gets the opener paired with it in toolButtons().
    button.on.clicked = b.open;
    out.push_back(button);
  }
  // Last, so it lies over every button of the home tab until the first lottery switch.
  out.push_back(onHomeTab(place("透明标签1", Kind::TransparentLabel, "", 7, 63, 880, 376)));
}

// The page every plan tab copies; hidden, never changed.
void addTemplatePage(std::vector<ControlSpec>& out) {
  ControlSpec panel = shape("外形框11", "高级选择夹1", 6, 468, 889, 445);
  panel.visible = false;
  panel.backColor = kPageBack;
  out.push_back(panel);

  // Fifteen controls follow, each parented to this panel by onPage.
  auto onPage = [&](ControlSpec c) {
    c.parent = "外形框11";
    // Image buttons keep their own look, and any control already given a colour, such as the blue
    // divider, keeps it; the rest take the page colour.
    if (c.kind != Kind::ImageButton && c.backColor == ui::kDefaultColor) c.backColor = kPageBack;
    out.push_back(std::move(c));
  };
  onPage(withFont(label("标签12", "", 5, 5, 50, 28, "方案"_gbk), 15));
  ControlSpec scheme = withFont(place("组合框1", Kind::ComboBox, "", 57, 5, 120, 20), 15);
  scheme.items = {"默认方案"_gbk};
  scheme.selectedIndex = 0;
  onPage(scheme);
  onPage(withFont(label("标签10", "", 189, 5, 70, 28, "定码个数"_gbk), 15));
  ControlSpec codeCount = withFont(place("组合框2", Kind::ComboBox, "", 265, 5, 70, 28), 15);
  // Items run "1码" to "9码"; index 4 selects "5码".
  for (int n = 1; n <= 9; ++n) codeCount.items.push_back(toText(n) + "码"_gbk);
  codeCount.selectedIndex = 4;
  onPage(codeCount);
  onPage(withFont(label("标签11", "", 349, 5, 70, 28, "计划周期"_gbk), 15));
  ControlSpec cycle = withFont(place("编辑框3", Kind::EditBox, "", 421, 5, 40, 28), 16);
  cycle.caption = "3";
  onPage(cycle);
  ControlSpec reverse = withFont(place("选择框2", Kind::CheckBox, "", 490, 5, 85, 28), 15);
  reverse.caption = "号码反集"_gbk;
  onPage(reverse);
  ControlSpec start = withFont(imageButton("超级按钮30", "", 612, 5, 90, 30, "button-action", "开始计划"_gbk), 15);
  start.on.clicked = startPlan;
  onPage(start);
  ControlSpec search = withFont(imageButton("超级按钮32", "", 751, 5, 100, 30, "button-action", "方案搜索筛选"_gbk), 15);
  search.on.clicked = openSchemeSearchForTab;
  onPage(search);
  ControlSpec grid = place("高级表格2", Kind::Grid, "", 5, 45, 673, 328);
  grid.rows = 1;
  grid.columns = 6;
  grid.fixedRows = 1;
  grid.fixedColumns = 0;
  onPage(grid);
  ControlSpec bets = place("超级编辑框1", Kind::RichEditBox, "", 681, 45, 202, 295);
  bets.multiLine = true;
  onPage(bets);
  ControlSpec handOff = withFont(place("选择框3", Kind::CheckBox, "", 688, 344, 85, 28), 15);
  handOff.caption = "交集调用"_gbk;
  handOff.on.clicked = onSpliceHandOffToggled;
  onPage(handOff);
  ControlSpec copy = withFont(imageButton("超级按钮33", "", 790, 342, 90, 30, "button-action", "复制号码"_gbk), 15);
  copy.on.clicked = copyPlanNumbers;
  onPage(copy);
  onPage(withFont(label("标签13", "", 5, 375, 878, 67, Text()), 16, true));
  // A 2-pixel line at 39, just below the top row, whose tallest controls end at 5 + 30 = 35.
  ControlSpec divider = shape("外形框12", "", 5, 39, 878, 2);
  divider.backColor = kBandBlue;
  onPage(divider);
}

void addCloseTabButton(std::vector<ControlSpec>& out) {
  // Hidden at load and placed on the tab control at (102, 5); clicks go to closePlanTab.
  ControlSpec close = imageButton("超级按钮34", "高级选择夹1", 102, 5, 23, 23, "close");
  close.visible = false;
  close.on.clicked = closePlanTab;
  out.push_back(close);
}

}  // namespace

const ui::WindowLayout& mainWindowLayout() {
  // Built on the first call and kept in a function-local static, which C++ initialises once even
  // with several callers.
  static const ui::WindowLayout layout = [] {
    ui::WindowLayout l;
    l.title = "Vorlix智能系统"_gbk;
    l.left = 50;
    l.top = 50;
    l.width = 1200;
    l.height = 720;
    l.drawsOwnTitleBand = true;
    l.backColor = rgbColor(255, 255, 255);
    l.icon = asset("icon-32");
    l.on.created = onMainWindowCreated;
    l.on.closing = onMainWindowClosing;
    // Appended in this order, so the tab control comes before the home-tab buttons, template page
    // and close button that name it as parent.
    addTitleBand(l.controls);
    addLatestDrawPanel(l.controls);
    addBannerAndLotteryPanels(l.controls);
    addHistoryGrid(l.controls);
    addHomeTab(l.controls);
    addTemplatePage(l.controls);
    addCloseTabButton(l.controls);
    return l;
  }();
  return layout;
}
