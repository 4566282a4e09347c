#pragma once
// Headless mode: the toolkit with no view. Message boxes are recorded and answered at
// once, the clipboard lives in memory, and endProgram is observable instead of ending
// the process. Tests drive windows in-process: act as the user, then read properties.
//
//   ui::headless::reset();                       // fresh toolkit, this thread is the window thread
//   ui::Control w = ui::loadWindow(layout);      // created handler has run
//   ui::headless::click(ui::controlByName(w, "超级按钮1"));  // posts and runs the handlers
//   EXPECT_EQ(ui::controlByName(w, "标签1").caption(), "..."_gbk);
//   EXPECT_EQ(ui::headless::takeMessages().size(), 1u);

#include <optional>
#include <vector>

#include "ui/Model.h"
#include "ui/Ui.h"

namespace ui::headless {

struct MessageRecord {
  Text text;
  Text title;
  friend bool operator==(const MessageRecord&, const MessageRecord&) = default;
};

// Drops every window, queued handler, record and atProgramEnd routine (ids keep growing),
// installs the headless services and makes the calling thread the window thread.
void reset();

// The message boxes shown since the last call, oldest first (recorded with a view too).
std::vector<MessageRecord> takeMessages();

// From now on message boxes are recorded and answered at once while the view installed
// serves the rest: a script run under a view would otherwise wait on a modal box.
void answerMessageBoxes();

// The clipboard: what the program put there, or what a test puts there as the user.
Text clipboard();
void setClipboard(const Text& text);
void setClipboardFails(bool fails);  // setClipboardText then reports failure and keeps the old text

// Runs on the calling thread everything queued for the window thread, and whatever that
// queues in turn, until nothing is left.
void pump();

// Posts a user action and pumps; false when the action was dropped (missing, hidden or
// disabled control, index out of range).
bool act(const model::Action& action);
bool click(const Control& c);
bool press(const Control& c);
bool tick(const Control& c);
bool selectItem(const Control& c, int index);
bool type(const Control& c, const Text& text);  // the box's whole new text
bool doubleClick(const Control& c);
bool clickCell(const Control& grid, int row, int column);
bool doubleClickCell(const Control& grid, int row, int column);
bool editCell(const Control& grid, int row, int column, const Text& text);
bool selectTab(const Control& tabs, int index);
bool closeWindow(const Control& window);  // the close button

// The code endProgram was called with, once it was.
std::optional<int> programExitCode();

}  // namespace ui::headless
