#pragma once
// The control model as a view sees it: consistent snapshots of a window's control tree,
// a change signal, user input posted as actions, and the services a view serves
// (message boxes, clipboard, internal-error box). Window code uses ui/Ui.h instead.
//
// Threads: every function here may be called from any thread. The model's mutex is a
// leaf: nothing here calls out (listener, services, handlers) while holding it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Ui.h"

namespace ui::model {

// ---------------------------------------------------------------- state

// Per-cell attributes; kDefaultColor / -1 / "" / 0 mean "use the grid-wide value".
struct CellStyle {
  int textColor = kDefaultColor;
  int backColor = kDefaultColor;  // wins over cell, fixed and outside colours
  int alignment = -1;             // -1 grid default (left), 0 left, 1 right, 2 centre
  Text fontName;
  int fontHeight = 0;
  int bold = -1;  // -1 default, 0 no, 1 yes
  bool readOnly = false;
};

struct Cell {
  Text text;
  int checked = 0;  // only shown in check-box columns
  CellStyle style;
};

// One grid row. Rows are shared between the model and the snapshots it hands out and
// never change once shared (the model copies a row before writing to it).
using Row = std::vector<Cell>;

struct CellRange {
  int row1 = 0, column1 = 0, row2 = 0, column2 = 0;  // inclusive
  friend bool operator==(const CellRange&, const CellRange&) = default;
};

struct GridState {
  int columns = 1;
  int fixedRows = 1;
  int fixedColumns = 0;
  std::vector<std::shared_ptr<const Row>> rows;  // rows.size() is the row count
  std::vector<int> columnWidths;                 // one per column; 0 hides it
  std::vector<bool> checkColumns;                // one per column
  int rowHeight = 24;
  int cellBackColor = kDefaultColor;
  int fixedBackColor = kDefaultColor;
  int gridBackColor = 0xFFFFFF;  // outside the cells
  std::vector<CellRange> merges;
  int currentRow = -1;
  int currentColumn = -1;
  std::uint64_t scrollSerial = 0;  // grows when code asks to bring the current cell into view
};

struct TabState {
  Text caption;
  bool hidden = false;
};

// Everything about one control or window. A snapshot is a copy of these.
struct ControlState {
  ControlRef ref;
  Kind kind = Kind::None;
  ControlRef window;         // the window it belongs to (itself for a window)
  ControlRef parent;         // the container; the window for top-level controls; none for a window
  int page = -1;             // page of a TabControl parent; -1 over the strip and pages
  std::string name;          // designed name (a copy keeps its template's name)
  std::vector<ControlRef> children;  // bottom to top

  int left = 0, top = 0, width = 0, height = 0;
  bool visible = true;
  bool enabled = true;
  Text caption;  // windows: the title
  Text text;     // EditBox / RichEditBox; ComboBox: the shown item
  int checked = 0;
  int backColor = kDefaultColor;
  int textColor = kDefaultColor;
  Text fontName;
  int fontHeight = 0;
  bool bold = false;
  int alignment = 0;
  int tag = 0;
  std::shared_ptr<const Bytes> picture;         // PictureBox, ImageButton; window icon
  std::shared_ptr<const Bytes> pressedPicture;  // ImageButton
  bool multiLine = false;
  bool readOnly = false;
  InputFilter inputFilter = InputFilter::Any;
  std::vector<Text> items;  // ComboBox
  int selectedIndex = -1;
  std::vector<TabState> tabs;  // TabControl
  int currentTab = -1;
  GridState grid;  // Grid only
  Handlers on;

  // Windows only.
  int position = 0;                   // 0 normal, 2 minimised
  bool drawsOwnTitleBand = false;     // frameless
  std::uint64_t activateSerial = 0;   // grows when the window must be raised and activated
  std::uint64_t centreSerial = 0;     // grows when the window must be restored and centred

  std::uint64_t version = 0;  // grows on every change of this control
};

// One window with every control it holds, read under the model mutex in one go.
// controls[0] is the window; then every container is followed by its children, bottom
// to top, depth first (a parent always comes before its children).
struct WindowSnapshot {
  std::uint64_t changeCount = 0;
  std::vector<ControlState> controls;
};

// The open windows, in the order they were loaded.
std::vector<ControlRef> windows();
// Nothing when the window no longer exists.
std::optional<WindowSnapshot> snapshot(ControlRef window);
// A single control (cheaper than a whole window).
std::optional<ControlState> snapshotControl(ControlRef control);
// Grows on every change to the window or any control in it; 0 for no window.
std::uint64_t changeCount(ControlRef window);

// ---------------------------------------------------------------- change signal

// Called after a change, on the thread that made it, never with the model mutex held.
// It is called once and then not again until the view calls takeChanges(), so it may
// simply post one "repaint" event to the view's thread. Keep it quick; it must not block.
using ChangeListener = std::function<void()>;
void setChangeListener(ChangeListener listener);

struct Changes {
  std::vector<ControlRef> changedWindows;  // changed, opened or closed since the last take
  bool windowListChanged = false;          // a window opened or closed
};
// Re-arms the listener and returns what changed since the previous call.
Changes takeChanges();

// ---------------------------------------------------------------- user input

enum class ActionType {
  Click,            // Button, ImageButton, Label, PictureBox, TransparentLabel...: clicked
  Press,            // left button pressed on a label: pressed
  Tick,             // CheckBox: checked toggles, then clicked
  SelectItem,       // ComboBox: index; selectedIndex and text change, then itemSelected
  TypeText,         // EditBox / RichEditBox: text is the box's whole new text; it is stored at once and
                    // whole, however long (filtered by the input filter), then textChanged is queued
  DoubleClick,      // EditBox: doubleClicked
  ClickCell,        // Grid: row, column become current (a check cell toggles), then clicked
  DoubleClickCell,  // Grid: row, column become current, then doubleClicked
  EditCell,         // Grid: the cell's text becomes text (ignored when read-only); no event
  SelectTab,        // TabControl: index becomes current, then tabChanged
  CloseWindow,      // the window's close button: closing, then the window goes
  MoveWindow,       // the user moved the window to left, top; no event
  MinimiseWindow,   // position 2; no event
  RestoreWindow,    // position 0; no event
};

struct Action {
  ActionType type = ActionType::Click;
  ControlRef target;
  int row = -1;
  int column = -1;
  int index = -1;
  int left = 0, top = 0;
  Text text;
};

// The state change is applied at once (so the next snapshot shows it); the handler, if
// any, is queued for the window thread. Actions on a missing, hidden or disabled control
// are dropped. Returns false when dropped.
bool post(const Action& action);

// Blocks until the window thread has run everything queued before the call and every
// handler that those queued in turn, or the time limit passed (false). On the window
// thread it runs the queue itself. Never call it while holding a lock a handler may take.
bool waitUntilIdle(int timeLimitMs = 30000);

// ---------------------------------------------------------------- services

// Filled by the view (or by headless mode). Each one blocks the asking thread until it is
// served; the view serves them on its own thread, which never waits for the program.
struct Services {
  std::function<void(const Text& text, const Text& title)> messageBox;  // modal, one OK button
  std::function<bool(const Text& text)> setClipboard;                    // false on failure
  std::function<Text()> clipboard;
  // Optional: "错误" / "运行时出错!" with the code and the message. The program's own
  // internal-error handler shows the box through messageBox; this is for a view that
  // wants to show it differently (the process ends after it returns).
  std::function<void(int code, const std::string& message)> internalErrorBox;
};
// Missing services fall back to an in-memory clipboard and boxes printed on stderr.
void setServices(Services services);

// ---------------------------------------------------------------- hosting a view

// The Qt view implements this; the script driver uses it when linked with the view.
class ViewHost {
 public:
  virtual ~ViewHost() = default;
  // Runs the view's event loop on the calling thread (the process's main thread) and
  // programThread on a new thread; returns when programThread has returned, with its result.
  virtual int run(std::function<int()> programThread) = 0;
  // Saves the window as shown as a PNG file; false when it cannot.
  virtual bool screenshot(ControlRef window, const std::string& pngPath) = 0;
};

// The view cannot go on (its display is gone): queues endProgram(exitCode) for the window
// thread, so the program ends in its usual order. Any thread may call it.
void endProgramForView(int exitCode);

// The view host the program runs under, if any (set by the script driver).
void setViewHost(ViewHost* host);
ViewHost* viewHost();

// Defined by the Qt view's library (target vx_view, ui/qt/); platform is the Qt platform
// plugin to use ("offscreen", "xcb"), "" for Qt's default.
std::unique_ptr<ViewHost> makeQtViewHost(int& argc, char** argv, const std::string& platform);

}  // namespace ui::model
