/*
 * Runs the toolkit without a display. reset empties the control store, restarts the dispatcher
 * with an observable program end, and installs services that answer message boxes at once and keep
 * the clipboard in memory. Each simulated user action builds a model::Action aimed at a control
 * and posts it. It then pumps the window thread's queue on the calling thread until the queue is
 * empty, so handlers and deferred closes have finished when the call returns. The clipboard text
 * and its failure switch are shared under one mutex by the test calls and the installed clipboard
 * services.
 */
#include "ui/Headless.h"

#include <mutex>

#include "ui/Dispatcher.h"
#include "ui/Store.h"

namespace ui::detail {
std::vector<headless::MessageRecord> takeShownMessages();
model::Services installedServices();
}

namespace ui::headless {

namespace {
// Guards the in-memory clipboard and its failure switch, which both the installed services and the
// test calls use.
std::mutex recordMutex;
Text memoryClipboard;
bool clipboardFails = false;

// messageBox itself records each box; the service only has to answer it.
void answerAtOnce(const Text&, const Text&) {}

// Fills only type and target; the other fields keep their defaults.
model::Action actionOn(const Control& c, model::ActionType type) {
  model::Action a;
  a.type = type;
  a.target = c.ref();
  return a;
}
}  // namespace

// The store is emptied under its own lock before the dispatcher resets, so the two locks are not
// held together.
void reset() {
  auto& s = detail::store();
  {
    std::lock_guard<std::mutex> hold(s.mutex);
    s.controls.clear();
    s.windows.clear();
    s.closingWindows.clear();
    s.windowChanges.clear();
    s.dirtyWindows.clear();
    s.windowListChanged = false;
    s.listenerArmed = true;
  }
  detail::resetDispatcher();
  detail::takeShownMessages();
  {
    std::lock_guard<std::mutex> hold(recordMutex);
    memoryClipboard = Text();
    clipboardFails = false;
  }
  model::Services services;
  services.messageBox = answerAtOnce;
  services.setClipboard = [](const Text& text) {
    std::lock_guard<std::mutex> hold(recordMutex);
    // With the failure switch on, the copy is refused and the held text stays.
    if (clipboardFails) return false;
    memoryClipboard = Text::fromBytes(text.bytes());
    return true;
  };
  services.clipboard = [] {
    std::lock_guard<std::mutex> hold(recordMutex);
    return memoryClipboard;
  };
  model::setServices(std::move(services));
}

std::vector<MessageRecord> takeMessages() { return detail::takeShownMessages(); }

// Keeps the other installed services and replaces only the message box answer.
void answerMessageBoxes() {
  model::Services services = detail::installedServices();
  services.messageBox = answerAtOnce;
  model::setServices(std::move(services));
}

Text clipboard() {
  std::lock_guard<std::mutex> hold(recordMutex);
  return memoryClipboard;
}

void setClipboard(const Text& text) {
  std::lock_guard<std::mutex> hold(recordMutex);
  memoryClipboard = Text::fromBytes(text.bytes());
}

void setClipboardFails(bool fails) {
  std::lock_guard<std::mutex> hold(recordMutex);
  clipboardFails = fails;
}

void pump() { detail::pumpUntilIdle(); }

// Returns whether post took the action. The queue is pumped either way, so work posted earlier
// also runs.
bool act(const model::Action& action) {
  const bool taken = model::post(action);
  pump();
  return taken;
}

bool click(const Control& c) { return act(actionOn(c, model::ActionType::Click)); }
bool press(const Control& c) { return act(actionOn(c, model::ActionType::Press)); }
bool tick(const Control& c) { return act(actionOn(c, model::ActionType::Tick)); }
bool doubleClick(const Control& c) { return act(actionOn(c, model::ActionType::DoubleClick)); }
bool closeWindow(const Control& window) { return act(actionOn(window, model::ActionType::CloseWindow)); }

bool selectItem(const Control& c, int index) {
  auto a = actionOn(c, model::ActionType::SelectItem);
  a.index = index;
  return act(a);
}

bool type(const Control& c, const Text& text) {
  auto a = actionOn(c, model::ActionType::TypeText);
  a.text = text;
  return act(a);
}

namespace {
// Click actions pass an empty text; only editCell supplies one.
bool cellAction(const Control& grid, model::ActionType type, int row, int column, const Text& text = Text()) {
  auto a = actionOn(grid, type);
  a.row = row;
  a.column = column;
  a.text = text;
  return act(a);
}
}  // namespace

bool clickCell(const Control& grid, int row, int column) {
  return cellAction(grid, model::ActionType::ClickCell, row, column);
}
bool doubleClickCell(const Control& grid, int row, int column) {
  return cellAction(grid, model::ActionType::DoubleClickCell, row, column);
}
bool editCell(const Control& grid, int row, int column, const Text& text) {
  return cellAction(grid, model::ActionType::EditCell, row, column, text);
}

bool selectTab(const Control& tabs, int index) {
  auto a = actionOn(tabs, model::ActionType::SelectTab);
  a.index = index;
  return act(a);
}

std::optional<int> programExitCode() { return detail::programExitCode(); }

}  // namespace ui::headless
