/*
 * Runs a line-command script against the live program: run reads each line, splitFields breaks it
 * into fields, and Driver turns each command into a posted model action or a read of control state
 * printed to out. Every action is followed by a wait until the window thread is idle, so the next
 * line sees the handlers' effects. Two pieces of state are shared with other threads: a draw
 * counter bumped by notifyDrawProcessed and awaited by the draw command, and the program lock
 * pointer that whole holds during reads. Any error is thrown as a Failure carrying exit status 2
 * or 3 (or the program's exit code) and caught in run, which reports it with its line number.
 */
#include "ui/ScriptDriver.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <istream>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <thread>

#include "platform/Threads.h"
#include "ui/Headless.h"
#include "ui/Model.h"
#include "ui/Ui.h"

namespace ui {

namespace {
// drawsProcessed only ever grows; waitForDraw takes its value at the start of the command and
// waits for it to change, so a draw counts only if it is processed after the draw command began.
std::mutex drawMutex;
std::condition_variable drawDone;
std::uint64_t drawsProcessed = 0;

std::mutex programLockMutex;  // a leaf: held only to copy the pointer
std::shared_ptr<Lock> programLock;
}  // namespace

// A read already inside whole keeps its own copy of the old lock, so replacing or clearing the
// lock here cannot pull it away from that read.
void setProgramLock(std::shared_ptr<Lock> lock) {
  std::lock_guard<std::mutex> hold(programLockMutex);
  programLock = std::move(lock);
}

// The counter is raised under drawMutex and the notify comes after the mutex is released;
// waitForDraw's predicate reads the counter under the same mutex, so no increment is missed.
void notifyDrawProcessed() {
  {
    std::lock_guard<std::mutex> hold(drawMutex);
    ++drawsProcessed;
  }
  drawDone.notify_all();
}

namespace script {

// A quote toggles quoting and may sit mid-field, so a"b c"d gives the one field ab cd; an empty
// pair "" still yields an empty field because it sets inField. An unclosed quote takes the rest of
// the line into the field.
std::vector<std::string> splitFields(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  bool inField = false;
  bool quoted = false;
  for (char ch : line) {
    if (quoted) {
      if (ch == '"') {
        quoted = false;
      } else {
        field.push_back(ch);
      }
    } else if (ch == '"') {
      quoted = true;
      inField = true;
    } else if (ch == ' ' || ch == '\t' || ch == '\r') {
      if (inField) fields.push_back(std::move(field));
      field.clear();
      inField = false;
    } else {
      field.push_back(ch);
      inField = true;
    }
  }
  if (inField) fields.push_back(std::move(field));
  return fields;
}

namespace {

struct Failure {
  int status;
  std::string message;
};

// The whole field must be consumed: "12x" stops after two characters and fails, as do "" and
// out-of-range values, whose exceptions are caught and turned into status 2.
int toInt(const std::string& field) {
  try {
    std::size_t used = 0;
    int v = std::stoi(field, &used);
    if (used == field.size()) return v;
  } catch (...) {
  }
  throw Failure{2, "not a number: " + field};
}

std::string utf8(const Text& t) { return toUtf8(t); }

// Line breaks of a text shown on one output line.
std::string oneLine(const Text& t) {
  std::string out;
  for (char ch : utf8(t)) {
    if (ch == '\r') {
      out += "\\r";
    } else if (ch == '\n') {
      out += "\\n";
    } else {
      out.push_back(ch);
    }
  }
  return out;
}

// Tab-separated; an empty sequence gives an empty string.
template <class Values, class F>
std::string joined(const Values& values, F&& show) {
  std::string all;
  bool first = true;
  for (const auto& value : values) {
    if (!first) all += '\t';
    first = false;
    all += show(value);
  }
  return all;
}

// A read of the program's state that sees no change half made: it holds the program's
// lock, which the program holds over each change of several controls. The copy keeps the
// lock alive if the program ends meanwhile. Nothing that waits for the window thread may
// run in it: a handler there may be waiting for the lock.
template <class F>
auto whole(F&& read) {
  std::shared_ptr<Lock> lock;
  {
    std::lock_guard<std::mutex> hold(programLockMutex);
    lock = programLock;
  }
  // Before setProgramLock has run, reads go without a lock.
  if (!lock) return read();
  LockHold hold(*lock);
  return read();
}

class Driver {
 public:
  Driver(std::ostream& out, const Options& options) : out_(out), options_(options) {}

  // run never passes an empty field list, so f[0] exists. need counts the command name too, hence
  // the message reports count - 1.
  void command(const std::vector<std::string>& f) {
    const std::string& name = f[0];
    auto need = [&](std::size_t count) {
      if (f.size() != count) throw Failure{2, name + ": expects " + std::to_string(count - 1) + " fields"};
    };
    using model::ActionType;
    if (name == "click" || name == "press" || name == "tick" || name == "dblclick") {
      need(3);
      act(name == "click" ? ActionType::Click
          : name == "press" ? ActionType::Press
          : name == "tick" ? ActionType::Tick
                           : ActionType::DoubleClick,
          control(f[1], f[2]));
    } else if (name == "select" || name == "tab") {
      need(4);
      // The index is not checked here; model::post drops an out-of-range index and post then fails
      // with status 2.
      model::Action a = action(name == "select" ? ActionType::SelectItem : ActionType::SelectTab, control(f[1], f[2]));
      a.index = toInt(f[3]);
      post(a);
    } else if (name == "type") {
      need(4);
      model::Action a = action(ActionType::TypeText, control(f[1], f[2]));
      a.text = fromUtf8(f[3]);
      post(a);
    } else if (name == "cell" || name == "dblcell") {
      need(5);
      model::Action a = action(name == "cell" ? ActionType::ClickCell : ActionType::DoubleClickCell, control(f[1], f[2]));
      a.row = toInt(f[3]);
      a.column = toInt(f[4]);
      post(a);
    } else if (name == "editcell") {
      need(6);
      model::Action a = action(ActionType::EditCell, control(f[1], f[2]));
      a.row = toInt(f[3]);
      a.column = toInt(f[4]);
      a.text = fromUtf8(f[5]);
      post(a);
    } else if (name == "close") {
      need(2);
      post(action(ActionType::CloseWindow, window(f[1])));
    } else if (name == "draw") {
      need(1);
      waitForDraw();
    } else if (name == "wait") {
      // Sleeps first and then waits for idle, so handlers queued by timers during the sleep have
      // also returned.
      need(2);
      std::this_thread::sleep_for(std::chrono::milliseconds(toInt(f[1])));
      idle();
    } else if (name == "get") {
      need(4);
      // The control lookup runs inside whole too, so the name is resolved against the same state
      // the property is read from.
      out_ << whole([&] { return property(control(f[1], f[2]), f[3]); }) << "\n";
    } else if (name == "grid") {
      need(3);
      out_ << whole([&] { return gridText(control(f[1], f[2])); });
    } else if (name == "windows") {
      need(1);
      for (const Control& w : openWindows()) out_ << oneLine(w.caption()) << "\n";
    } else if (name == "messages") {
      need(1);
      // takeMessages empties the record, so each box is printed by one messages command only.
      for (const auto& m : headless::takeMessages()) out_ << oneLine(m.title) << ": " << oneLine(m.text) << "\n";
    } else if (name == "clipboard") {
      need(1);
      out_ << oneLine(clipboardText()) << "\n";
    } else if (name == "screenshot") {
      need(3);
      // The window is resolved before the view check, so an unknown window reports status 2 even
      // without a view.
      Control w = window(f[1]);
      if (!model::viewHost()) throw Failure{3, "screenshot: no view (run with --view offscreen or xcb)"};
      if (!model::viewHost()->screenshot(w.ref(), f[2])) throw Failure{3, "screenshot: could not save " + f[2]};
    } else {
      throw Failure{2, "unknown command: " + name};
    }
    out_.flush();
  }

  // Each pass closes the newest open window and waits for idle; if a closing handler keeps its
  // window open, the loop posts again until the deadline. An ended program stops the loop even
  // with windows still open.
  void quit() {
    // As the user would: the close button of every window, newest first.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(options_.quitTimeLimitMs);
    while (!openWindows().empty() && !headless::programExitCode()) {
      if (std::chrono::steady_clock::now() > deadline) throw Failure{3, "quit: the program did not end"};
      post(action(model::ActionType::CloseWindow, openWindows().back()));
    }
  }

 private:
  static model::Action action(model::ActionType type, const Control& target) {
    model::Action a;
    a.type = type;
    a.target = target.ref();
    return a;
  }

  void act(model::ActionType type, const Control& target) { post(action(type, target)); }

  // Every posted action is followed by a wait for idle, so a command returns only after the
  // handlers it triggered.
  void post(const model::Action& a) {
    if (!model::post(a)) throw Failure{2, "the control takes no such action now (hidden, disabled or out of range)"};
    idle();
  }

  void idle() {
    if (!model::waitUntilIdle(options_.idleTimeLimitMs)) throw Failure{3, "the handlers did not return in time"};
  }

  // The starting count is read under drawMutex, and the mutex is released before idle so
  // notifyDrawProcessed is not blocked during that wait.
  void waitForDraw() {
    std::unique_lock<std::mutex> hold(drawMutex);
    const std::uint64_t seen = drawsProcessed;
    if (!drawDone.wait_for(hold, std::chrono::milliseconds(options_.drawTimeLimitMs),
                           [&] { return drawsProcessed != seen; })) {
      throw Failure{3, "draw: no new draw in time"};
    }
    hold.unlock();
    idle();
  }

  Control window(const std::string& title) {
    Control w = findWindow(fromUtf8(title));
    if (!w.exists()) throw Failure{2, "unknown window: " + title};
    return w;
  }

  // "-" names the window itself.
  Control control(const std::string& title, const std::string& designed) {
    Control w = window(title);
    if (designed == "-") return w;
    std::string name = designed;
    int copy = 1;
    if (auto hash = designed.rfind('#'); hash != std::string::npos && hash > 0) {
      name = designed.substr(0, hash);
      copy = toInt(designed.substr(hash + 1));
    }
    Control c = controlByName(w, name, copy);
    if (!c.exists()) throw Failure{2, "unknown control: " + designed + " in " + title};
    return c;
  }

  static void requireKind(const Control& c, Kind kind, const std::string& what) {
    if (c.kind() != kind) throw Failure{2, what + ": " + c.designedName() + " has no such property"};
  }

  // Several values of one control, copied in one go.
  static model::ControlState state(const Control& c) {
    std::optional<model::ControlState> copy = model::snapshotControl(c.ref());
    if (!copy) throw Failure{2, "unknown control: " + c.designedName() + " is gone"};
    return std::move(*copy);
  }

  // Prints every row, fixed ones included, with grid.columns fields each; cells past a row's size
  // print as empty fields between the tabs.
  static std::string gridText(const Control& g) {
    requireKind(g, Kind::Grid, "grid");
    const model::GridState grid = state(g).grid;
    std::string all;
    for (const auto& row : grid.rows) {
      for (int c = 0; c < grid.columns; ++c) {
        if (c > 0) all += '\t';
        if (static_cast<std::size_t>(c) < row->size()) all += oneLine((*row)[static_cast<std::size_t>(c)].text);
      }
      all += '\n';
    }
    return all;
  }

  // The position, size, colour, font, tag and parent properties are served for every kind; the
  // rest only for the listed kinds, and anything else is an unknown property (status 2). Booleans
  // print as 1 or 0.
  std::string property(const Control& c, const std::string& p) {
    const Kind k = c.kind();
    auto is = [&](std::initializer_list<Kind> kinds) {
      for (Kind each : kinds) {
        if (each == k) return true;
      }
      return false;
    };
    auto number = [](long long v) { return std::to_string(v); };
    if (p == "left") return number(c.left());
    if (p == "top") return number(c.top());
    if (p == "width") return number(c.width());
    if (p == "height") return number(c.height());
    if (p == "visible") return number(c.visible());
    if (p == "enabled") return number(c.enabled());
    if (p == "tag") return number(c.tag());
    if (p == "backColor") return number(c.backColor());
    if (p == "textColor") return number(c.textColor());
    if (p == "fontName") return utf8(c.fontName());
    if (p == "fontHeight") return number(c.fontHeight());
    if (p == "parent") return c.parent().designedName();
    if (p == "caption" && is({Kind::Window, Kind::Label, Kind::Button, Kind::ImageButton, Kind::CheckBox,
                              Kind::TransparentLabel, Kind::BalloonTip})) {
      return oneLine(c.caption());
    }
    if (p == "text" && is({Kind::EditBox, Kind::RichEditBox, Kind::ComboBox})) return oneLine(c.text());
    if (p == "checked" && k == Kind::CheckBox) return number(c.checked());
    // The size in bytes of the picture data.
    if (p == "pictureSize" && is({Kind::PictureBox, Kind::ImageButton, Kind::Window})) return number(c.picture().size());
    if (k == Kind::ComboBox) {
      if (p == "selectedIndex") return number(c.selectedIndex());
      if (p == "itemCount") return number(c.itemCount());
      if (p == "items") return joined(state(c).items, oneLine);
    }
    if (k == Kind::TabControl) {
      if (p == "currentTab") return number(c.currentTab());
      if (p == "tabCount") return number(c.tabCount());
      if (p == "tabs") return joined(state(c).tabs, [](const model::TabState& t) { return oneLine(t.caption); });
    }
    if (k == Kind::Grid) {
      if (p == "rowCount") return number(c.rowCount());
      if (p == "columnCount") return number(c.columnCount());
      if (p == "currentRow") return number(c.currentRow());
      if (p == "currentColumn") return number(c.currentColumn());
      if (p == "gridBackColor") return number(c.gridBackColor());
      if (p == "columnWidths") return joined(state(c).grid.columnWidths, number);
    }
    if (k == Kind::Window && p == "position") return number(c.position());
    throw Failure{2, "unknown property " + p + " of " + c.designedName()};
  }

  std::ostream& out_;
  const Options& options_;
};

}  // namespace

// The exit check comes before quit too, so quitting after the program has ended also reports the
// end. quit returns 0 without reading the lines after it.
int run(std::istream& script, std::ostream& out, std::ostream& err, const Options& options) {
  Driver driver(out, options);
  std::string line;
  int lineNumber = 0;
  try {
    while (std::getline(script, line)) {
      ++lineNumber;
      auto fields = splitFields(line);
      // A first field starting with '#' marks a comment, with or without space after it, and
      // leading blanks are allowed since splitFields drops them.
      if (fields.empty() || fields[0].starts_with("#")) continue;
      if (const std::optional<int> ended = headless::programExitCode()) {
        throw Failure{*ended, "the program has ended (exit status " + std::to_string(*ended) + "); " + fields[0] +
                                  " and what follows were not run"};
      }
      if (fields[0] == "quit") {
        driver.quit();
        return 0;
      }
      driver.command(fields);
    }
  } catch (const Failure& failure) {
    // out is flushed before the message goes to err, so printed results come first when both
    // streams share a terminal.
    out.flush();
    err << "line " << lineNumber << ": " << failure.message << "\n";
    return failure.status;
  }
  return 0;
}

}  // namespace script
}  // namespace ui
