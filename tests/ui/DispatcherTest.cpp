/*
 * Checks how the toolkit runs window events through its queue, headless: the created event on
 * load, loading the same layout twice, a destroy requested inside a handler or queued twice,
 * position writes, program end and the message loop's exit. SetUp resets the toolkit and empties
 * fixture::events before each test. Each test then drives the window by posting model actions or
 * calling headless helpers, pumps where needed, and compares the handler log or the window state
 * with what it expects.
 */
#include <gtest/gtest.h>

#include "tests/ui/Fixtures.h"
#include "ui/Model.h"

namespace {

using fixture::events;
using Events = std::vector<std::string>;

// Fixture only; gives every test in this suite a reset toolkit and an empty event log.
class Dispatcher : public testing::Test {
 protected:
  void SetUp() override {
    ui::headless::reset();
    events.clear();
  }
};

TEST_F(Dispatcher, LoadRunsCreatedBeforeReturningAndNeverMakesASecondWindow) {
  ui::Control first = ui::loadWindow(fixture::closingWindow());
  EXPECT_EQ(events, (Events{"created:"}));
  first.setPosition(2);
  // A second load of the same layout gives back the open window, puts its position back to 0 and
  // raises no second created event.
  ui::Control again = ui::loadWindow(fixture::closingWindow());
  EXPECT_EQ(again, first);
  EXPECT_EQ(first.position(), 0);  // restored
  EXPECT_EQ(ui::openWindows().size(), 1u);
  EXPECT_EQ(events.size(), 1u);
  // findWindow looks the window up by its title, so the single window is found under the layout's
  // title.
  EXPECT_EQ(ui::findWindow("第二窗口"_gbk), first);
}

TEST_F(Dispatcher, WindowDestroyedInAHandlerClosesAfterTheHandlerReturns) {
  ui::Control w = ui::loadWindow(fixture::closingWindow());
  events.clear();
  // The click handler asks its own window to be destroyed and then logs; "destroy-asked" coming
  // before "closing" shows the window closes only after the handler returned.
  EXPECT_TRUE(ui::headless::click(ui::controlByName(w, "按钮1")));
  EXPECT_EQ(events, (Events{"destroy-asked:按钮1", "closing:"}));
  EXPECT_FALSE(w.exists());
  EXPECT_TRUE(ui::openWindows().empty());
}

TEST_F(Dispatcher, CloseButtonRunsClosingOnceThenRemovesTheWindow) {
  ui::Control w = ui::loadWindow(fixture::closingWindow());
  events.clear();
  ui::model::Action close;
  close.type = ui::model::ActionType::CloseWindow;
  close.target = w.ref();
  EXPECT_TRUE(ui::model::post(close));
  // A second destroy request for the same window, queued before the first ran; the log shows
  // closing ran once.
  w.destroy();  // a second request before the first ran
  ui::headless::pump();
  EXPECT_EQ(events, (Events{"closing:"}));
  EXPECT_FALSE(w.exists());
}

TEST_F(Dispatcher, WindowPositionRequestsReachTheSnapshot) {
  ui::Control w = ui::loadWindow(fixture::closingWindow());
  const auto before = *ui::model::snapshotControl(w.ref());
  w.setPosition(2);
  EXPECT_EQ(w.position(), 2);
  // By the assertions below, position 1 is not kept: the snapshot reads 0, and both the centre and
  // activate serials have grown since the earlier snapshot.
  w.setPosition(1);
  const auto after = *ui::model::snapshotControl(w.ref());
  EXPECT_EQ(after.position, 0);
  EXPECT_GT(after.centreSerial, before.centreSerial);
  EXPECT_GT(after.activateSerial, before.activateSerial);
}

// File-level counter incremented by the end routines; each test that registers one resets it
// first.
int endRoutineRuns = 0;

TEST_F(Dispatcher, EndProgramRunsTheEndRoutinesAndIsObservable) {
  endRoutineRuns = 0;
  ui::atProgramEnd([] { ++endRoutineRuns; });
  ui::WindowLayout l;
  l.title = "main";
  l.on.closing = [] { ui::endProgram(3); };
  ui::Control w = ui::loadWindow(l);
  // The closing handler calls endProgram(3); headless, the exit code is recorded and the
  // registered end routine has run exactly once.
  EXPECT_TRUE(ui::headless::closeWindow(w));
  EXPECT_EQ(ui::headless::programExitCode(), 3);
  EXPECT_EQ(endRoutineRuns, 1);
}

TEST_F(Dispatcher, MessageLoopEndsWhenNoWindowIsLeft) {
  endRoutineRuns = 0;
  ui::atProgramEnd([] { ++endRoutineRuns; });
  ui::WindowLayout splash;
  splash.title = "splash";
  // The splash loads the second window and goes, as the program's start does.
  splash.on.created = [] {
    ui::loadWindow(fixture::closingWindow());
    ui::eventSource().destroy();
  };
  // The splash's created handler loads the closing window and destroys the splash, so one window
  // is left when this returns.
  ui::loadStartupWindow(splash);
  EXPECT_EQ(ui::openWindows().size(), 1u);
  ui::model::Action click;
  click.target = ui::controlByName(ui::findWindow("第二窗口"_gbk), "按钮1").ref();
  EXPECT_TRUE(ui::model::post(click));
  // The loop runs the queued click, whose handler destroys the last window; the loop then returns
  // 0 and the end routine runs once.
  EXPECT_EQ(ui::runMessageLoop(), 0);
  EXPECT_TRUE(ui::openWindows().empty());
  EXPECT_EQ(endRoutineRuns, 1);
}

TEST_F(Dispatcher, ActionForAControlDestroyedMeanwhileRunsNothing) {
  ui::Control w = ui::loadWindow(fixture::everyKindWindow());
  events.clear();
  ui::model::Action click;
  click.target = ui::controlByName(w, "按钮1").ref();
  EXPECT_TRUE(ui::model::post(click));
  // Destroyed after the click was posted but before the pump, so the queued action finds no
  // control and no handler logs anything.
  ui::controlByName(w, "按钮1").destroy();
  ui::headless::pump();
  EXPECT_TRUE(events.empty());
}

}  // namespace
