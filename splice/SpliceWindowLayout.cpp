/*
 * Builds the splice window's layout once: the shared tool-window frame with its minimise and close
 * handlers, then the condition panel with ten slot panels and the result and target area, then the
 * verification panel. The names given here are the ones SpliceWindow looks controls up by. The
 * tags k, k + 10 and k + 20 on a slot's position box, number box and count label are how
 * splice_window::slot finds them.
 */
#include <string>
#include <utility>
#include <vector>

#include "app/ToolWindowFrame.h"
#include "assets/Assets.h"
#include "splice/SpliceWindow.h"
#include "splice/SpliceWindowSlots.h"

namespace {

using ui::ControlSpec;
using ui::Kind;

constexpr int kWidth = 1130;
constexpr int kHeight = 633;
const int kPageBack = toolPageColor();

// Labels, check boxes and combo boxes share the font and the page colour.
ControlSpec styled(ControlSpec c) {
  // Buttons do not use this: they carry pictures and a larger font.
  c.fontName = "微软雅黑"_gbk;
  c.fontHeight = 13;
  c.backColor = kPageBack;
  return c;
}

ControlSpec label(std::string_view name, std::string_view parent, int left, int top, int width, int height,
                  Text caption) {
  ControlSpec c = styled(placedControl(name, Kind::Label, parent, left, top, width, height));
  c.caption = std::move(caption);
  return c;
}

ControlSpec check(std::string_view name, std::string_view parent, int left, int top, int width, int height,
                  Text caption, int checked, ui::Handler clicked) {
  ControlSpec c = styled(placedControl(name, Kind::CheckBox, parent, left, top, width, height));
  c.caption = std::move(caption);
  c.checked = checked;
  c.on.clicked = clicked;
  return c;
}

ControlSpec combo(std::string_view name, std::string_view parent, int left, int top, int width,
                  std::vector<Text> items, int selected, ui::Handler itemSelected) {
  ControlSpec c = styled(placedControl(name, Kind::ComboBox, parent, left, top, width, 25));
  c.items = std::move(items);
  c.selectedIndex = selected;
  c.on.itemSelected = itemSelected;
  return c;
}

ControlSpec button(std::string_view name, std::string_view parent, int left, int top, int width, Text caption,
                   ui::Handler clicked) {
  ControlSpec c = placedControl(name, Kind::ImageButton, parent, left, top, width, 26);
  c.fontName = "微软雅黑"_gbk;
  c.fontHeight = 14;
  c.caption = std::move(caption);
  c.picture = asset("button-action");
  c.pressedPicture = asset("button-action-pressed");
  c.on.clicked = clicked;
  return c;
}

ControlSpec shape(std::string_view name, std::string_view parent, int left, int top, int width, int height) {
  return placedControl(name, Kind::ShapeBox, parent, left, top, width, height);
}

std::vector<Text> positionList() {
  const auto& items = positionItems();
  // Each position combo gets its own copy of the 36 item texts, in the order decodePositionItem
  // reads them.
  return {items.begin(), items.end()};
}

std::vector<Text> missList() {
  std::vector<Text> items;
  // Item n reads n, so a miss box's selected index is the number it shows.
  for (int n = 0; n <= 10; ++n) items.push_back(toText(n));
  return items;
}

void addSlot(std::vector<ControlSpec>& out, const SpliceSlotDesign& s, int k) {
  // Slot panels sit inside 外形框1 at the design's own offsets; every control below is placed
  // relative to its slot panel.
  out.push_back(shape(s.panel, "外形框1", s.left, s.top, 142, 204));
  out.push_back(label(s.positionLabel, s.panel, 4, 5, 35, 26, "位置"_gbk));
  // No item is selected at first, so a slot takes no part until a position is chosen.
  ControlSpec position = combo(s.position, s.panel, 40, 5, 95, positionList(), -1, selectSlotPosition);
  position.tag = k;
  out.push_back(position);
  // 留 starts ticked and 杀 unticked, the one-ticked state that toggleKeepKill keeps.
  out.push_back(check(s.keep, s.panel, 5, 35, 35, 24, "留"_gbk, 1, toggleKeepKill));
  out.push_back(check(s.kill, s.panel, 47, 35, 35, 24, "杀"_gbk, 0, toggleKeepKill));
  // 容错 has no handler; its state is read only when the splice runs.
  out.push_back(check(s.tolerance, s.panel, 89, 35, 45, 24, "容错"_gbk, 1, nullptr));
  ControlSpec numbers = placedControl(s.numbers, Kind::RichEditBox, s.panel, 4, 62, 133, 110);
  numbers.multiLine = true;
  numbers.tag = k + 10;
  out.push_back(numbers);
  out.push_back(button(s.clear, s.panel, 1, 175, 45, "清除"_gbk, clearSpliceCondition));
  ControlSpec count = label(s.count, s.panel, 47, 175, 47, 26, Text());
  count.alignment = 2;
  count.tag = k + 20;
  out.push_back(count);
  out.push_back(button(s.paste, s.panel, 95, 175, 45, "粘贴"_gbk, pasteSpliceCondition));
}

void addConditionPanel(std::vector<ControlSpec>& out) {
  // An empty parent places the panel on the window itself.
  out.push_back(shape("外形框1", "", 6, 43, 736, 584));
  for (int k = 1; k <= kSpliceSlotCount; ++k) addSlot(out, kSpliceSlots[static_cast<std::size_t>(k - 1)], k);

  const std::string_view panel = "外形框27";
  out.push_back(shape(panel, "外形框1", 5, 420, 727, 160));
  ControlSpec result = placedControl("超级编辑框13", Kind::RichEditBox, panel, 5, 5, 520, 150);
  result.multiLine = true;
  out.push_back(result);
  out.push_back(label("标签15", panel, 530, 12, 88, 26, "拼接/交集位置"_gbk));
  out.push_back(combo("组合框13", panel, 624, 12, 100, positionList(), -1, selectTargetPosition));
  out.push_back(label("标签16", panel, 530, 46, 88, 26, "拼接/交集容错"_gbk));
  // Both miss boxes start at 0, so by default only numbers with no misses remain.
  out.push_back(combo("组合框14", panel, 624, 46, 45, missList(), 0, nullptr));
  out.push_back(label("标签17", panel, 671, 46, 6, 26, "─"_gbk));
  out.push_back(combo("组合框12", panel, 679, 46, 45, missList(), 0, nullptr));
  out.push_back(check("选择框38", panel, 533, 83, 50, 26, "反集"_gbk, 0, nullptr));
  // runSplice also rewrites this button's caption with the result count.
  out.push_back(button("超级按钮43", panel, 590, 83, 132, "拼接/交集"_gbk, runSplice));
  out.push_back(button("超级按钮42", panel, 544, 126, 65, "全部清除"_gbk, clearAllSpliceConditions));
  out.push_back(button("超级按钮44", panel, 650, 126, 65, "复制号码"_gbk, copySpliceResult));
}

void addVerificationPanel(std::vector<ControlSpec>& out) {
  const std::string_view panel = "外形框2";
  out.push_back(shape(panel, "", 745, 43, 378, 584));
  ControlSpec grid = placedControl("高级表格1", Kind::Grid, panel, 5, 5, 368, 536);
  // The single fixed row is the header row that headSpliceVerifyGrid fills.
  grid.rows = 1;
  grid.columns = 5;
  grid.fixedRows = 1;
  grid.fixedColumns = 0;
  out.push_back(grid);
  out.push_back(label("标签18", panel, 6, 548, 70, 28, "计划周期"_gbk));
  ControlSpec cycle = placedControl("编辑框3", Kind::EditBox, panel, 78, 548, 40, 28);
  // The cycle: scoreSplicePlan scores a row as a miss once this many draws have passed without a
  // hit.
  cycle.caption = "3";
  cycle.alignment = 2;
  out.push_back(cycle);
  // Ticking it runs the splice and opens the first verification row when a target is chosen and
  // the result is not empty; unticking clears the grid back to its header.
  out.push_back(check("选择框1", panel, 147, 548, 223, 28, "调用计划自动拼接/交集并验证"_gbk, 0,
                      toggleSpliceVerification));
}

}  // namespace

const ui::WindowLayout& spliceWindowLayout() {
  // Built on the first call and kept; each later call returns the same layout.
  static const ui::WindowLayout layout = [] {
    ui::WindowLayout l = toolWindowLayout(
        "Vorlix-万能拼接"_gbk, kWidth, kHeight,
        {.minimiseLeft = 1049, .closeLeft = 1093, .minimise = minimiseSpliceWindow, .close = closeSpliceWindow});
    l.on.created = onSpliceWindowCreated;
    l.on.closing = onSpliceWindowClosing;
    // This window's side edges run from below the title band to the bottom edge.
    for (ControlSpec& c : l.controls) {
      // 标签2 and 标签4 come from the frame; here they span from 40 down to 633.
      if (c.name == "标签2" || c.name == "标签4") {
        c.top = 40;
        c.height = kHeight - 40;
      }
    }
    addConditionPanel(l.controls);
    addVerificationPanel(l.controls);
    return l;
  }();
  return layout;
}
