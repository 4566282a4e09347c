// The model under several threads: a thread holding the program's lock never waits for
// the window thread, and concurrent grid writers and row inserts stay consistent.
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Threads.h"
#include "ui/Headless.h"
#include "ui/Model.h"
#include "ui/Ui.h"

namespace {

// Set by the test before the window loads; the button's handler dereferences it, so it must point
// at a live Lock before any click is posted.
Lock* uiLock = nullptr;
// Set by the handler just before it blocks on uiLock; the test thread spins on it, which tells it
// the window thread is inside the handler.
std::atomic<bool> handlerWaiting{false};
// Incremented on the window thread and read on the test thread, hence atomic.
std::atomic<int> tabChanges{0};

ui::WindowLayout lockingWindow() {
  ui::WindowLayout l;
  l.title = "lock";
  ui::ControlSpec button;
  button.name = "b";
  button.kind = ui::Kind::Button;
  // Runs on the window thread: it raises the flag, then blocks until the test thread has left both
  // of its holds, and only then writes the label, which is why the label reads "handler" at the
  // end.
  button.on.clicked = [] {
    handlerWaiting = true;
    LockHold hold(*uiLock);
    ui::controlByName(ui::eventSource().window(), "l").setCaption("handler");
  };
  ui::ControlSpec label;
  label.name = "l";
  label.kind = ui::Kind::Label;
  ui::ControlSpec grid;
  grid.name = "g";
  grid.kind = ui::Kind::Grid;
  grid.rows = 3;
  grid.columns = 2;
  ui::ControlSpec tabs;
  tabs.name = "t";
  tabs.kind = ui::Kind::TabControl;
  tabs.tabs = {"a", "b"};
  tabs.on.tabChanged = [] { ++tabChanges; };
  l.controls = {button, label, grid, tabs};
  return l;
}

TEST(Concurrency, ThreadHoldingTheLockUsesControlsWhileTheWindowThreadWaitsForIt) {
  ui::headless::reset();
  Lock lock;
  uiLock = &lock;
  handlerWaiting = false;
  tabChanges = 0;
  ui::Control w = ui::loadWindow(lockingWindow());
  ui::Control grid = ui::controlByName(w, "g");
  ui::Control label = ui::controlByName(w, "l");
  ui::Control tabs = ui::controlByName(w, "t");

  // Taken before the window thread starts, so the handler is certain to block on it.
  lock.enter();
  // runMessageLoop returns once no window is left, so the join below completes only after w's
  // destroy has been processed.
  std::thread windowThread([] { ui::runMessageLoop(); });
  ui::model::Action click;
  click.target = ui::controlByName(w, "b").ref();
  // Only a target is set; the test relies on this action running the button's clicked handler.
  ASSERT_TRUE(ui::model::post(click));
  while (!handlerWaiting) std::this_thread::yield();

  // The window thread is in the handler, blocked on the lock this thread holds.
  lock.enter();  // re-entrant
  // Each write and read from here to the leave calls has to finish while the window thread is
  // blocked in the handler; one that waited for the window thread would hang the test.
  label.setCaption("worker");
  grid.insertRow(1, "new");
  grid.setCellText(1, 1, "x");
  EXPECT_EQ(grid.cellValue(1, 0), Text("new"));
  EXPECT_EQ(label.caption(), Text("worker"));
  tabs.setCurrentTab(1);  // queued for the window thread, not waited for
  EXPECT_EQ(tabs.currentTab(), 1);
  ui::Control copy = label.clone();
  copy.destroy();
  w.setPosition(2);
  ui::messageBox("from the worker");
  lock.leave();
  lock.leave();

  // After both holds are left the handler finishes, so its caption write lands after "worker", and
  // the queued tab change has raised tabChanged exactly once.
  EXPECT_TRUE(ui::model::waitUntilIdle());
  EXPECT_EQ(label.caption(), Text("handler"));
  EXPECT_EQ(tabChanges.load(), 1);
  w.destroy();  // from this thread: queued, and the loop ends with the last window
  windowThread.join();
  EXPECT_TRUE(ui::openWindows().empty());
}

TEST(Concurrency, ThreeThreadsFillGridsWhileAFourthInsertsRows) {
  ui::headless::reset();
  ui::WindowLayout l;
  l.title = "fill";
  for (const char* name : {"g1", "g2", "g3"}) {
    ui::ControlSpec g;
    g.name = name;
    g.kind = ui::Kind::Grid;
    g.rows = 50;
    g.columns = 4;
    l.controls.push_back(g);
  }
  ui::Control w = ui::loadWindow(l);
  std::vector<ui::Control> grids = {ui::controlByName(w, "g1"), ui::controlByName(w, "g2"), ui::controlByName(w, "g3")};
  std::atomic<int> ready{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 3; ++t) {
    // Thread t writes column t of every grid and reads column t+1, so the three writers never
    // write the same cell.
    threads.emplace_back([&, t] {
      // Start barrier: each of the four threads counts itself in and spins until all four have
      // arrived, so their work overlaps.
      ++ready;
      while (ready < 4) std::this_thread::yield();
      for (int round = 0; round < 200; ++round) {
        for (ui::Control& g : grids) {
          // round % 50 stays in 0..49; the inserter adds a row to every grid before any delete, so
          // no grid drops below 50 rows and these rows always exist.
          g.setCellText(round % 50, t, toText(round));
          (void)g.cellValue(round % 50, (t + 1) % 4);
          // Colours the whole row, columns 0 to 3, with the thread's number as colour.
          g.setCellColor(round % 50, 0, round % 50, 3, t);
        }
        (void)ui::model::snapshot(w.ref());
      }
    });
  }
  threads.emplace_back([&] {
    ++ready;
    while (ready < 4) std::this_thread::yield();
    for (int i = 0; i < 100; ++i) {
      for (ui::Control& g : grids) g.insertRow(1, "ins");
      // Runs for i = 0, 10, ..., 90; i % 3 then gives grids 0,1,2,0,1,2,0,1,2,0, so grid 0 loses
      // four rows and grids 1 and 2 lose three each.
      if (i % 10 == 0) grids[i % 3].deleteRow(2);
    }
  });
  for (auto& t : threads) t.join();
  for (int i = 0; i < 3; ++i) {
    // Worked: grid 0 ends with 50 + 100 - 4 = 146 rows, the other two with 147.
    const int deletes = i == 0 ? 4 : 3;
    EXPECT_EQ(grids[i].rowCount(), 50 + 100 - deletes);
    EXPECT_EQ(grids[i].columnCount(), 4);
  }
}

}  // namespace
