/*
 * Builds the test windows shared by the ui tests and the handlers that log into fixture::events.
 * Each layout is built once, on the first call, into a function-local static, so every test that
 * loads it gets the same spec. Each control made by controlSpec carries all six control handlers,
 * and the windows carry created and closing handlers; all of them append the event name and
 * eventSource()'s designed name, so the log shows what fired and on which control. The window's
 * own entries come out as "created:" with nothing after the colon.
 */
#include "tests/ui/Fixtures.h"

namespace fixture {

std::vector<std::string> events;

namespace {
// Format "<event>:<designed name>", the form the tests compare against.
void record(const char* event) { events.push_back(std::string(event) + ":" + ui::eventSource().designedName()); }
void onClicked() { record("clicked"); }
void onPressed() { record("pressed"); }
void onItemSelected() { record("itemSelected"); }
void onTextChanged() { record("textChanged"); }
void onDoubleClicked() { record("doubleClicked"); }
void onTabChanged() { record("tabChanged"); }
void onCreated() { record("created"); }
void onClosing() { record("closing"); }

// The destroy is asked for first and the log written second; the dispatcher test sees
// "destroy-asked" before "closing", so the window goes only after this handler returns.
void destroyOwnWindow() {
  ui::eventSource().window().destroy();
  record("destroy-asked");
}

// The six control handlers; created and closing are set on the window layouts, not here.
ui::Handlers every() {
  ui::Handlers h;
  h.clicked = onClicked;
  h.pressed = onPressed;
  h.itemSelected = onItemSelected;
  h.textChanged = onTextChanged;
  h.doubleClicked = onDoubleClicked;
  h.tabChanged = onTabChanged;
  return h;
}

// Every control spec gets a name, kind, bounds and all handlers from every(); callers then set
// kind-specific fields through c.back().
ui::ControlSpec controlSpec(const char* name, ui::Kind kind, int left, int top, int width, int height) {
  ui::ControlSpec s;
  s.name = name;
  s.kind = kind;
  s.left = left;
  s.top = top;
  s.width = width;
  s.height = height;
  s.on = every();
  return s;
}
}  // namespace

// Controls are pushed in layout order, and every parent name refers to a control pushed earlier.
const ui::WindowLayout& everyKindWindow() {
  static const ui::WindowLayout layout = [] {
    using ui::Kind;
    ui::WindowLayout l;
    l.title = "测试窗口"_gbk;
    l.width = 800;
    l.height = 600;
    l.on.created = onCreated;
    l.on.closing = onClosing;
    auto& c = l.controls;
    c.push_back(controlSpec("标签1", Kind::Label, 10, 10, 80, 20));
    c.back().caption = "标签"_gbk;
    c.push_back(controlSpec("按钮1", Kind::Button, 100, 10, 80, 24));
    c.back().caption = "确定"_gbk;
    c.push_back(controlSpec("图片按钮1", Kind::ImageButton, 190, 10, 40, 40));
    c.back().picture = "PNGBYTES";
    c.push_back(controlSpec("选择框1", Kind::CheckBox, 240, 10, 80, 20));
    c.push_back(controlSpec("编辑框1", Kind::EditBox, 10, 40, 80, 24));
    c.back().inputFilter = ui::InputFilter::Integer;
    c.back().caption = "1";
    c.push_back(controlSpec("富文本框1", Kind::RichEditBox, 10, 70, 200, 100));
    c.back().multiLine = true;
    c.push_back(controlSpec("组合框1", Kind::ComboBox, 220, 70, 80, 24));
    c.back().items = {"甲"_gbk, "乙"_gbk, "丙"_gbk};
    c.push_back(controlSpec("图片框1", Kind::PictureBox, 10, 200, 100, 100));
    c.push_back(controlSpec("标签2", Kind::Label, 5, 5, 50, 20));
    c.back().parent = "图片框1";
    c.push_back(controlSpec("外形框1", Kind::ShapeBox, 120, 200, 200, 200));
    // 外形框2 inside 外形框1, and 标签3 inside 外形框2, give two levels of nesting for the parent, window,
    // destroy and tag lookups.
    c.push_back(controlSpec("外形框2", Kind::ShapeBox, 10, 10, 150, 150));
    c.back().parent = "外形框1";
    c.push_back(controlSpec("标签3", Kind::Label, 10, 10, 50, 20));
    c.back().parent = "外形框2";
    c.back().tag = 7;
    c.push_back(controlSpec("按钮2", Kind::Button, 400, 10, 80, 24));
    // Spans x 390 to 590 and y 0 to 50, which covers 按钮2 at x 400 to 480, y 10 to 34; hidden, it
    // lets clicks through to the button.
    c.push_back(controlSpec("透明标签1", Kind::TransparentLabel, 390, 0, 200, 50));
    c.back().visible = false;
    c.push_back(controlSpec("气泡1", Kind::BalloonTip, 0, 0, 0, 0));
    c.push_back(controlSpec("高级表格1", Kind::Grid, 400, 100, 300, 200));
    c.back().rows = 3;
    c.back().columns = 3;
    // Widths for columns 0, 1 and 2.
    c.back().columnWidths = {50, 60, 70};
    c.push_back(controlSpec("选择夹1", Kind::TabControl, 10, 420, 400, 150));
    c.back().tabs = {"甲"_gbk, "乙"_gbk, "丙"_gbk};
    c.push_back(controlSpec("标签4", Kind::Label, 10, 30, 50, 20));
    c.back().parent = "选择夹1";
    // Page 1 is the second tab, so 标签4 takes clicks only while tab 1 is current.
    c.back().parentPage = 1;
    return l;
  }();
  return layout;
}

const ui::WindowLayout& closingWindow() {
  static const ui::WindowLayout layout = [] {
    ui::WindowLayout l;
    l.title = "第二窗口"_gbk;
    l.width = 200;
    l.height = 100;
    l.on.created = onCreated;
    l.on.closing = onClosing;
    l.controls.push_back(controlSpec("按钮1", ui::Kind::Button, 10, 10, 80, 24));
    // The only button; its click asks for its own window's destroy.
    l.controls.back().on.clicked = destroyOwnWindow;
    return l;
  }();
  return layout;
}

std::string utf8(const Text& t) { return toUtf8(t); }

// For the fresh 3 x 3 grid this gives "h0|h1|h2\na||\nb||": an empty cell leaves nothing between
// its separators.
std::string dump(const ui::Control& grid) {
  std::string out;
  for (int r = 0; r < grid.rowCount(); ++r) {
    if (r > 0) out += "\n";
    for (int c = 0; c < grid.columnCount(); ++c) {
      if (c > 0) out += "|";
      out += utf8(grid.cellValue(r, c));
    }
  }
  return out;
}

}  // namespace fixture
