/*
 * Tests the control model directly: stale references, destroying containers, id allocation,
 * wrong-kind calls, cloning and copy numbers, reparenting and tab pages, code writes against user
 * actions, long texts, hidden or disabled controls, change notification, snapshots, and headless
 * message boxes and clipboard. The Model fixture resets the toolkit, installs an internal-error
 * handler that throws InternalErrorRaised so a wrong-kind call can be caught, loads
 * everyKindWindow and empties the event log; TearDown removes the handler again. named looks a
 * control up by designed name and copy number, 1 being the first.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/InternalError.h"
#include "tests/ui/Fixtures.h"
#include "ui/Model.h"

namespace {

using fixture::events;

// Carries the error code so a test can compare it with internal_error_codes.
struct InternalErrorRaised : std::runtime_error {
  int code;
  InternalErrorRaised(int c, const std::string& m) : std::runtime_error(m), code(c) {}
};

class Model : public testing::Test {
 protected:
  void SetUp() override {
    ui::headless::reset();
    // The throw leaves the model call and reaches the test's catch.
    setInternalErrorHandler([](int code, const std::string& message) { throw InternalErrorRaised(code, message); });
    window = ui::loadWindow(fixture::everyKindWindow());
    events.clear();
  }
  void TearDown() override { setInternalErrorHandler(nullptr); }
  // copy picks among clones sharing a designed name; 1 is the first.
  ui::Control named(const char* name, int copy = 1) { return ui::controlByName(window, name, copy); }
  ui::Control window;
};

TEST_F(Model, StaleReferenceIsPassedOverAndReadsEmpty) {
  ui::Control grid = named("高级表格1");
  ui::Control label = named("标签1");
  ui::Control combo = named("组合框1");
  ui::Control tabs = named("选择夹1");
  grid.destroy();
  label.destroy();
  combo.destroy();
  tabs.destroy();
  // Writes to destroyed controls are ignored; reads give empty text, 0, -1 or Kind::None.
  label.setCaption("x");
  grid.setCellText(0, 0, "x");
  grid.insertRow(1, "x");
  EXPECT_FALSE(label.exists());
  EXPECT_EQ(label.kind(), ui::Kind::None);
  EXPECT_EQ(label.caption(), Text());
  EXPECT_EQ(label.left(), 0);
  EXPECT_EQ(grid.rowCount(), 0);
  EXPECT_EQ(grid.cellValue(0, 0), Text());
  EXPECT_EQ(grid.currentRow(), -1);
  EXPECT_EQ(combo.selectedIndex(), -1);
  EXPECT_EQ(tabs.currentTab(), -1);
  // A clone of a stale reference is stale too, and a user click on it is refused.
  EXPECT_FALSE(label.clone().exists());
  EXPECT_FALSE(ui::headless::click(label));
}

TEST_F(Model, DestroyingAContainerTakesItsChildren) {
  ui::Control inner = named("标签3");
  // Destroying the outer box also removes 标签3, two levels down, so the lookup by its tag 7 finds
  // nothing.
  named("外形框1").destroy();
  EXPECT_FALSE(inner.exists());
  EXPECT_FALSE(ui::findByTag(window, 7).exists());
}

TEST_F(Model, IdsAreNeverReused) {
  ui::Control label = named("标签1");
  // Id of the destroyed label; the clone made after it gets a larger id.
  const auto old = label.ref().id;
  label.destroy();
  ui::Control copy = named("按钮1").clone();
  EXPECT_GT(copy.ref().id, old);
}

TEST_F(Model, WrongKindIsTheInternalError) {
  struct Case {
    const char* control;
    std::function<void(ui::Control)> operation;
  };
  // Each case calls an operation the control's kind lacks, for example text() on a label, which
  // has a caption.
  const Case cases[] = {
      {"标签1", [](ui::Control c) { c.setCellText(0, 0, "x"); }},
      {"标签1", [](ui::Control c) { (void)c.rowCount(); }},
      {"高级表格1", [](ui::Control c) { c.setCurrentTab(1); }},
      {"按钮1", [](ui::Control c) { (void)c.selectedIndex(); }},
      {"编辑框1", [](ui::Control c) { c.setChecked(1); }},
      {"组合框1", [](ui::Control c) { c.setPosition(2); }},
      {"标签1", [](ui::Control c) { (void)c.text(); }},
  };
  for (const Case& test : cases) {
    try {
      test.operation(named(test.control));
      // Reached only when the operation raised nothing.
      ADD_FAILURE() << "no internal error for " << test.control;
    } catch (const InternalErrorRaised& e) {
      EXPECT_EQ(e.code, internal_error_codes::kWrongControlKind);
    }
  }
  // The model stays usable afterwards: the mutex was not held when the error was raised.
  named("标签1").setCaption("ok");
  EXPECT_EQ(named("标签1").caption(), Text("ok"));
}

TEST_F(Model, WrongKindContainerForSetParentIsTheInternalError) {
  // A button cannot hold children, so making it a parent is the internal error.
  EXPECT_THROW(named("标签2").setParent(named("按钮1")), InternalErrorRaised);
}

TEST_F(Model, CloneKeepsKindPropertiesAndHandlerAndEventSourceNamesTheCopy) {
  ui::Control label = named("标签2");  // inside the picture box
  label.setCaption("源"_gbk);
  label.setTag(42);
  ui::Control copy = label.clone();
  EXPECT_EQ(copy.kind(), ui::Kind::Label);
  EXPECT_EQ(copy.caption(), "源"_gbk);
  EXPECT_EQ(copy.parent(), named("图片框1"));
  // The clone keeps the designed name and is copy 2 of it.
  EXPECT_EQ(copy.designedName(), "标签2");
  EXPECT_EQ(named("标签2", 2), copy);
  copy.setLeft(77);
  // The original keeps its layout left of 5; the copy's setLeft does not touch it.
  EXPECT_EQ(label.left(), 5);
  // On top: last among the parent's children.
  EXPECT_EQ(ui::model::snapshotControl(named("图片框1").ref())->children.back(), copy.ref());

  // Static so the handler lambda, which captures nothing, can write them.
  static ui::Control seen;
  static ui::Kind seenKind;
  // Drops the fixture window; the rest of this test uses its own window.
  ui::headless::reset();  // a handler that records the source itself
  ui::WindowLayout l;
  l.title = "c";
  ui::ControlSpec s;
  s.name = "格1";
  s.kind = ui::Kind::Label;
  s.on.pressed = [] {
    seen = ui::eventSource();
    seenKind = seen.kind();
  };
  l.controls.push_back(s);
  ui::Control w = ui::loadWindow(l);
  ui::Control original = ui::controlByName(w, "格1");
  ui::Control second = original.clone();
  ui::Control third = original.clone();
  EXPECT_TRUE(ui::headless::press(second));
  EXPECT_EQ(seen, second);
  EXPECT_EQ(seenKind, ui::Kind::Label);
  original.destroy();
  // With the original gone, copy numbers move down: the second clone is now copy 1, the third copy
  // 2, and copy 3 does not exist.
  EXPECT_EQ(ui::controlByName(w, "格1", 1), second);
  EXPECT_EQ(ui::controlByName(w, "格1", 2), third);
  EXPECT_FALSE(ui::controlByName(w, "格1", 3).exists());
}

TEST_F(Model, SetParentMovesOnTopAndIntoATabPage) {
  ui::Control label = named("标签1");
  ui::Control tabs = named("选择夹1");
  // Page 2 is the third tab, 丙.
  label.setParent(tabs, 2);
  auto state = ui::model::snapshotControl(label.ref());
  EXPECT_EQ(state->parent, tabs.ref());
  EXPECT_EQ(state->page, 2);
  // Removing a tab takes its page's children and moves later pages down.
  ui::Control onPage1 = named("标签4");
  // Removing tab 1 destroys 标签4, moves the label from page 2 to page 1 and leaves tabs 甲 and 丙.
  tabs.removeTab(1);
  EXPECT_FALSE(onPage1.exists());
  EXPECT_EQ(ui::model::snapshotControl(label.ref())->page, 1);
  EXPECT_EQ(tabs.tabCount(), 2);
  EXPECT_EQ(tabs.tabCaption(1), "丙"_gbk);
}

TEST_F(Model, FindByTagLooksIntoNestedContainers) {
  EXPECT_EQ(ui::findByTag(window, 7), named("标签3"));
  EXPECT_FALSE(ui::findByTag(window, 12345).exists());
}

TEST_F(Model, CodeWritesRaiseNothing) {
  // Code writes raise no handler, not even after the pump; the combo's text still follows index 1,
  // 乙.
  named("编辑框1").setText("12");
  named("选择框1").setChecked(1);
  named("组合框1").setSelectedIndex(1);
  named("高级表格1").setCurrentCell(1, 1);
  named("标签1").setCaption("x");
  ui::headless::pump();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(named("组合框1").text(), "乙"_gbk);
}

TEST_F(Model, CurrentTabWriteRaisesOnceAndOnlyOnAChange) {
  ui::Control tabs = named("选择夹1");
  // A write that changes the tab raises once, synchronously; the same value, 7 past the end and -1
  // raise nothing and leave tab 2.
  tabs.setCurrentTab(2);
  EXPECT_EQ(events, (std::vector<std::string>{"tabChanged:选择夹1"}));  // before the write returned
  tabs.setCurrentTab(2);
  tabs.setCurrentTab(7);
  tabs.setCurrentTab(-1);
  ui::headless::pump();
  EXPECT_EQ(events.size(), 1u);
  EXPECT_EQ(tabs.currentTab(), 2);
  EXPECT_TRUE(ui::headless::selectTab(tabs, 2));  // the user picks the current tab: nothing
  EXPECT_TRUE(ui::headless::selectTab(tabs, 0));
  EXPECT_EQ(events.size(), 2u);
  tabs.hideTab(1);
  // A hidden tab cannot be picked by the user.
  EXPECT_FALSE(ui::headless::selectTab(tabs, 1));
}

TEST_F(Model, HiddenTabReadsHiddenAndComesBackWhenShown) {
  ui::Control tabs = named("选择夹1");
  tabs.hideTab(1);
  EXPECT_TRUE(tabs.tabHidden(1));
  EXPECT_FALSE(tabs.tabHidden(0));
  // Tab 3 does not exist and reads as not hidden.
  EXPECT_FALSE(tabs.tabHidden(3));
  EXPECT_EQ(tabs.tabCount(), 3);  // hidden, not removed
  EXPECT_FALSE(ui::headless::selectTab(tabs, 1));
  tabs.hideTab(1, false);
  EXPECT_FALSE(tabs.tabHidden(1));
  EXPECT_TRUE(ui::headless::selectTab(tabs, 1));
  EXPECT_EQ(tabs.currentTab(), 1);
}

// A box keeps the whole of a text however long, typed by the user or written by the program:
// a cut at some size (once 1 MB) would leave the end of a number list out, or a number or a
// double-byte character in halves.
TEST_F(Model, LongTextsAreKeptWhole) {
  constexpr std::size_t kOldLimit = 1 << 20;
  const std::string wide = "\xB5\xDA";  // one double-byte character
  std::string numbers, digits;
  // Appends "12 " until past the limit, then "3456"; digits holds the same without spaces, which
  // is what the integer filter keeps.
  while (numbers.size() <= kOldLimit) {
    numbers += "12 ";
    digits += "12";
  }
  numbers += "3456";
  digits += "3456";
  struct Case {
    const char* what;
    const char* box;
    std::string text;
    std::string typedKept;  // what typing it leaves in the box
  };
  const Case cases[] = {
      {"digits past the old limit", "富文本框1", std::string(kOldLimit, '7') + "8", std::string(kOldLimit, '7') + "8"},
      {"a character across the old limit", "富文本框1", std::string(kOldLimit - 1, '7') + wide + wide,
       std::string(kOldLimit - 1, '7') + wide + wide},
      {"a list of numbers", "富文本框1", numbers, numbers},
      {"eight megabytes", "富文本框1", std::string(8 * kOldLimit, '5') + wide, std::string(8 * kOldLimit, '5') + wide},
      {"through the integer filter", "编辑框1", numbers, digits},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui::Control box = named(c.box);
    events.clear();
    // Typing raises textChanged once for the box.
    ASSERT_TRUE(ui::headless::type(box, Text::fromBytes(c.text)));
    // Compared as a flag: a failure would print megabytes.
    EXPECT_EQ(box.text().size(), c.typedKept.size());
    EXPECT_TRUE(box.text().bytes() == c.typedKept);
    EXPECT_EQ(events, std::vector<std::string>{"textChanged:" + std::string(c.box)});
    box.setText(Text());
    // Written by code, the text reads back exactly as given, spaces too, so the integer filter
    // applies to typing only.
    box.setText(Text::fromBytes(c.text));
    EXPECT_TRUE(box.text().bytes() == c.text);
  }
}

TEST_F(Model, UserActionsChangeStateBeforeTheirHandlers) {
  // Static so the capture-less handlers can write them; -1 and -2 mark that they never ran.
  static int checkedSeen = -1;
  static int indexSeen = -2;
  static Text textSeen;
  ui::headless::reset();
  ui::WindowLayout l;
  l.title = "s";
  ui::ControlSpec box;
  box.name = "c";
  box.kind = ui::Kind::CheckBox;
  box.on.clicked = [] { checkedSeen = ui::eventSource().checked(); };
  ui::ControlSpec combo;
  combo.name = "k";
  combo.kind = ui::Kind::ComboBox;
  combo.items = {"a", "b"};
  combo.on.itemSelected = [] { indexSeen = ui::eventSource().selectedIndex(); };
  ui::ControlSpec edit;
  edit.name = "e";
  edit.kind = ui::Kind::EditBox;
  edit.inputFilter = ui::InputFilter::Decimal;
  edit.on.textChanged = [] { textSeen = ui::eventSource().text(); };
  l.controls = {box, combo, edit};
  ui::Control w = ui::loadWindow(l);
  // Two ticks: the handler sees the new state each time, 1 then 0.
  EXPECT_TRUE(ui::headless::tick(ui::controlByName(w, "c")));
  EXPECT_EQ(checkedSeen, 1);
  EXPECT_TRUE(ui::headless::tick(ui::controlByName(w, "c")));
  EXPECT_EQ(checkedSeen, 0);
  EXPECT_TRUE(ui::headless::selectItem(ui::controlByName(w, "k"), 1));
  EXPECT_EQ(indexSeen, 1);
  EXPECT_EQ(ui::controlByName(w, "k").text(), Text("b"));
  // Index 2 is outside the two items, so the selection is refused.
  EXPECT_FALSE(ui::headless::selectItem(ui::controlByName(w, "k"), 2));
  // Typed text is in the model at once, before the queued handler runs.
  ui::model::Action typing;
  typing.type = ui::model::ActionType::TypeText;
  typing.target = ui::controlByName(w, "e").ref();
  // The decimal filter drops the 'x', leaving "-1.52" in the model at post time; the handler only
  // sees it once the pump runs it.
  typing.text = "-1.5x2";
  EXPECT_TRUE(ui::model::post(typing));
  EXPECT_EQ(ui::controlByName(w, "e").text(), Text("-1.52"));
  EXPECT_EQ(textSeen, Text());
  ui::headless::pump();
  EXPECT_EQ(textSeen, Text("-1.52"));
}

TEST_F(Model, HiddenOrDisabledControlsTakeNoUserAction) {
  // A disabled button, a label inside a hidden box and a label on tab page 1 while tab 0 is
  // current all refuse clicks.
  named("按钮1").setEnabled(false);
  EXPECT_FALSE(ui::headless::click(named("按钮1")));
  named("外形框1").setVisible(false);
  EXPECT_FALSE(ui::headless::click(named("标签3")));
  EXPECT_FALSE(ui::headless::click(named("标签4")));  // on a tab page not shown
  named("选择夹1").setCurrentTab(1);
  events.clear();
  // Tab 1 is now current, so 标签4 takes clicks; the log was cleared after setCurrentTab because
  // that write raises tabChanged.
  EXPECT_TRUE(ui::headless::click(named("标签4")));
  EXPECT_EQ(events, (std::vector<std::string>{"clicked:标签4"}));
}

TEST_F(Model, ShownTransparentLabelTakesTheClicksOnWhatLiesUnder) {
  // While the transparent label is hidden the click reaches 按钮2; once shown it lies on top and
  // takes the click instead.
  EXPECT_TRUE(ui::headless::click(named("按钮2")));
  named("透明标签1").setVisible(true);
  EXPECT_TRUE(ui::headless::click(named("按钮2")));
  EXPECT_EQ(events, (std::vector<std::string>{"clicked:按钮2", "clicked:透明标签1"}));
}

TEST_F(Model, ChangeListenerFiresOnceUntilChangesAreTaken) {
  static int calls = 0;
  calls = 0;
  // Drains pending changes first so the listener's first call comes from the writes below.
  ui::model::takeChanges();
  ui::model::setChangeListener([] { ++calls; });
  named("标签1").setCaption("a");
  named("标签1").setCaption("b");
  // Two writes, one call: the listener is not called again until takeChanges has been called.
  EXPECT_EQ(calls, 1);
  auto changes = ui::model::takeChanges();
  EXPECT_EQ(changes.changedWindows, (std::vector<ui::ControlRef>{window.ref()}));
  const auto count = ui::model::changeCount(window.ref());
  // The caption is already "b", so nothing changes and no call is made.
  named("标签1").setCaption("b");  // no change, no signal
  EXPECT_EQ(calls, 1);
  named("高级表格1").setCellText(1, 1, "x");
  EXPECT_EQ(calls, 2);
  EXPECT_GT(ui::model::changeCount(window.ref()), count);
  // Cleared so later tests do not call into this test's listener.
  ui::model::setChangeListener(nullptr);
}

TEST_F(Model, SnapshotListsParentsBeforeChildrenInZOrder) {
  auto shot = ui::model::snapshot(window.ref());
  ASSERT_TRUE(shot);
  // The window comes first, and each other control's parent appears before it.
  EXPECT_EQ(shot->controls.front().ref, window.ref());
  std::vector<ui::ControlRef> seen;
  for (const auto& c : shot->controls) {
    if (c.kind != ui::Kind::Window) {
      EXPECT_NE(std::find(seen.begin(), seen.end(), c.parent), seen.end()) << c.name;
    }
    seen.push_back(c.ref);
  }
  // One entry per layout control plus one for the window.
  EXPECT_EQ(shot->controls.size(), fixture::everyKindWindow().controls.size() + 1);
}

TEST_F(Model, MessageBoxesAndClipboardAreRecordedHeadless) {
  ui::messageBox("请选择"_gbk, "提示"_gbk);
  // takeMessages hands back the recorded boxes and empties the record.
  EXPECT_EQ(ui::headless::takeMessages(), (std::vector<ui::headless::MessageRecord>{{"请选择"_gbk, "提示"_gbk}}));
  EXPECT_TRUE(ui::headless::takeMessages().empty());
  EXPECT_TRUE(ui::setClipboardText("01 02"));
  EXPECT_EQ(ui::clipboardText(), Text("01 02"));
  ui::headless::setClipboardFails(true);
  // A failing write returns false and leaves the earlier clipboard text in place.
  EXPECT_FALSE(ui::setClipboardText("x"));
  EXPECT_EQ(ui::headless::clipboard(), Text("01 02"));
  EXPECT_FALSE(ui::setClipboardText(""));  // still failing
  ui::headless::setClipboardFails(false);
  EXPECT_TRUE(ui::setClipboardText(""));
  EXPECT_EQ(ui::clipboardText(), Text());
}

}  // namespace
