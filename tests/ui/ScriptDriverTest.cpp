/*
 * Tests the text script driver: each test feeds ui::script::run a script through a string stream,
 * then checks the exit status, the text written to out and err, and the events the fixture
 * window's handlers record in fixture::events. Before each test the ScriptDriver fixture resets
 * the headless UI, loads the fixture window with every kind of control, writes two grid cells and
 * clears the event list. Expected output therefore starts from that state. runScript sets a
 * one-millisecond draw limit, and the draw test calls run itself with default options while a
 * thread reports draws.
 */
#include <atomic>
#include <chrono>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "tests/ui/Fixtures.h"
#include "ui/ScriptDriver.h"

namespace {

// One run's result: the exit status and everything written to the out and err streams.
struct ScriptRun {
  int status;
  std::string out;
  std::string err;
};

ScriptRun runScript(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  ui::script::Options options;
  // Nothing reports draws through runScript, so a draw command gives up after 1 ms; the error
  // table expects status 3 from that.
  options.drawTimeLimitMs = 1;
  const int status = ui::script::run(in, out, err, options);
  return {status, out.str(), err.str()};
}

class ScriptDriver : public testing::Test {
 protected:
  void SetUp() override {
    // Runs before loading, so each test starts from a fresh headless UI whatever earlier tests
    // left behind.
    ui::headless::reset();
    window = ui::loadWindow(fixture::everyKindWindow());
    ui::Control grid = ui::controlByName(window, "高级表格1");
    // The grid dump expects row 0 and row 1 of column 0 to hold known text; the blank in "a b"
    // shows that cells are joined by tabs, not blanks.
    grid.setCellText(0, 0, "期号"_gbk);
    grid.setCellText(1, 0, "a b");
    // Loading and the cell writes may record events; clearing last leaves only what the script
    // causes.
    fixture::events.clear();
  }
  ui::Control window;
};

// Runs of blanks separate fields, quotes keep blanks and may give an empty field, a trailing
// carriage return is dropped, and a blank-only line gives no fields.
TEST(ScriptFields, SplitAtBlanksAndKeepQuotedBlanks) {
  EXPECT_EQ(ui::script::splitFields("type  测试窗口 \"编辑框1\" \"1 2\""),
            (std::vector<std::string>{"type", "测试窗口", "编辑框1", "1 2"}));
  EXPECT_EQ(ui::script::splitFields("get w \"\" x\r"), (std::vector<std::string>{"get", "w", "", "x"}));
  EXPECT_TRUE(ui::script::splitFields("   ").empty());
}

TEST_F(ScriptDriver, DrivesAndReadsEveryKind) {
  ui::Control original = ui::controlByName(window, "标签1");
  ui::Control copy = original.clone();
  copy.setCaption("副本"_gbk);
  // "标签1#2" names the second control called 标签1, here the clone captioned 副本. The comment line and
  // the empty line produce no output.
  const ScriptRun run = runScript(
      "# comment\n"
      "click 测试窗口 按钮1\n"
      "press 测试窗口 标签1#2\n"
      "tick 测试窗口 选择框1\n"
      "select 测试窗口 组合框1 1\n"
      "type 测试窗口 编辑框1 \"4 5\"\n"
      "tab 测试窗口 选择夹1 2\n"
      "cell 测试窗口 高级表格1 2 1\n"
      "dblcell 测试窗口 高级表格1 1 0\n"
      "editcell 测试窗口 高级表格1 2 2 \"x y\"\n"
      "\n"
      "get 测试窗口 选择框1 checked\n"
      "get 测试窗口 组合框1 text\n"
      "get 测试窗口 编辑框1 text\n"
      "get 测试窗口 选择夹1 currentTab\n"
      "get 测试窗口 高级表格1 currentRow\n"
      "get 测试窗口 标签1#2 caption\n"
      "grid 测试窗口 高级表格1\n"
      "windows\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // Traced: tick sets checked to 1, item 1 of the combo reads 乙, the box keeps only digits so "4
  // 5" reads 45, and the tab is 2. The current row is 1 because dblcell 1 0 came after cell 2 1.
  // The grid then prints three tab-joined columns per row, with "x y" at row 2 column 2, followed
  // by the one open window's title.
  EXPECT_EQ(run.out,
            "1\n乙\n45\n2\n1\n副本\n"
            "期号\t\t\na b\t\t\n\t\tx y\n"
            "测试窗口\n");
  // editcell records no event, and pressing the clone records the control's name 标签1 without the
  // instance suffix.
  EXPECT_EQ(fixture::events,
            (std::vector<std::string>{"clicked:按钮1", "pressed:标签1", "clicked:选择框1", "itemSelected:组合框1",
                                      "textChanged:编辑框1", "tabChanged:选择夹1", "clicked:高级表格1",
                                      "doubleClicked:高级表格1"}));
}

TEST_F(ScriptDriver, PrintsMessagesAndClipboard) {
  ui::messageBox("没有号码\r\n请重试"_gbk, "提示"_gbk);
  ui::setClipboardText("01 02");
  const ScriptRun run = runScript("messages\nmessages\nclipboard\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // CR and LF are printed as \r and \n escapes, so a message stays on one line. The second
  // messages prints nothing, so each message is printed once.
  EXPECT_EQ(run.out, "提示: 没有号码\\r\\n请重试\n01 02\n");
}

// The driver's "type" hands the box the whole field, however long.
TEST_F(ScriptDriver, TypesALongListWhole) {
  std::string numbers;
  while (numbers.size() <= (1u << 20)) numbers += "0042 ";
  numbers += "9999";
  const ScriptRun run = runScript("type 测试窗口 富文本框1 \"" + numbers + "\"\nget 测试窗口 富文本框1 text\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // EXPECT_TRUE keeps a megabyte-long string out of the failure message; only the output size is
  // printed.
  EXPECT_TRUE(run.out == numbers + "\n") << run.out.size() << " bytes out";
}

TEST_F(ScriptDriver, StopsWithAnErrorOnUnknownNames) {
  // Status 2 is for a bad line: an unknown window, control, instance, command, property for the
  // kind, or item index, or too few fields. Status 3 is for draw and screenshot. Out stays empty,
  // so nothing after the failing line runs.
  const std::pair<const char*, int> cases[] = {
      {"click 无此窗口 按钮1\nwindows\n", 2},
      {"click 测试窗口 无此控件\n", 2},
      {"click 测试窗口 按钮1#2\n", 2},
      {"fly 测试窗口\n", 2},
      {"get 测试窗口 标签1 text\n", 2},
      {"select 测试窗口 组合框1 9\n", 2},
      {"click 测试窗口\n", 2},
      {"draw\n", 3},
      {"screenshot 测试窗口 /tmp/x.png\n", 3},
  };
  for (const auto& [script, status] : cases) {
    const ScriptRun run = runScript(script);
    EXPECT_EQ(run.status, status) << script;
    EXPECT_EQ(run.out, "") << script;
    EXPECT_NE(run.err, "") << script;
  }
}

TEST_F(ScriptDriver, DrawReturnsOnceADrawIsProcessedAfterItStarted) {
  // Only a draw reported after the draw command starts ends its wait.
  ui::notifyDrawProcessed();  // before the command: does not count
  std::atomic<bool> done{false};
  // Pauses between draws, so that the script's thread gets the draw counter's lock between
  // them whatever the scheduler does; the script's own time limit ends the wait.
  std::thread worker([&] {
    while (!done) {
      ui::notifyDrawProcessed();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  std::istringstream in("draw\nget 测试窗口 选择框1 checked\n");
  std::ostringstream out, err;
  // Default options, so the wait ends on the worker's reports rather than on the 1 ms limit
  // runScript sets.
  const int status = ui::script::run(in, out, err);
  // The worker stops only after run returns, so draws keep being reported for the whole wait.
  done = true;
  worker.join();
  EXPECT_EQ(status, 0) << err.str();
  // 0 shows the get ran after draw returned, with the check box still unticked from SetUp.
  EXPECT_EQ(out.str(), "0\n");
}

TEST_F(ScriptDriver, ReadsAWindowAsItself) {
  // "-" in place of a control name reads the window itself.
  const ScriptRun run = runScript(
      "get 测试窗口 - position\n"
      "get 测试窗口 - caption\n"
      "get 测试窗口 - width\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, std::to_string(window.position()) + "\n测试窗口\n" + std::to_string(window.width()) + "\n");
}

// A second window whose only button ends the program with status 7, built once in a function-local
// static.
const ui::WindowLayout& endingWindow() {
  static const ui::WindowLayout layout = [] {
    ui::WindowLayout l;
    l.title = "结束窗口"_gbk;
    l.width = 200;
    l.height = 100;
    ui::ControlSpec button;
    button.name = "按钮1";
    button.kind = ui::Kind::Button;
    button.width = 80;
    button.height = 24;
    button.on.clicked = [] { ui::endProgram(7); };
    l.controls.push_back(button);
    return l;
  }();
  return layout;
}

TEST_F(ScriptDriver, CommandsAfterTheProgramEndedFailWithItsExitStatus) {
  ui::loadWindow(endingWindow());
  const ScriptRun run = runScript(
      "click 结束窗口 按钮1\n"
      "get 测试窗口 - position\n"
      "windows\n");
  EXPECT_EQ(run.status, 7);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("line 2: the program has ended (exit status 7)"), std::string::npos) << run.err;
}

TEST_F(ScriptDriver, QuitClosesEveryWindow) {
  // quit records one closing: event with an empty name and closes every window; the click after it
  // records nothing and the status stays 0.
  const ScriptRun run = runScript("quit\nclick 测试窗口 按钮1\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(ui::openWindows().empty());
  EXPECT_EQ(fixture::events, (std::vector<std::string>{"closing:"}));
}

}  // namespace
