#pragma once
// The toolkit every window's handlers call: windows loaded from layout tables,
// controls by reference, grids, tab controls, message boxes and the clipboard.
//
// Every operation may be called from any thread and returns at once: the model sits
// behind one leaf mutex that is never held while a handler runs or a lock of the
// program is taken. Handlers run on the dispatcher thread (the window thread).
// A stale reference is harmless: writes are passed over, reads give "", 0 or -1.
// An operation on a control of the wrong kind is the internal error.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Text.h"

namespace ui {

enum class Kind {
  None,  // a stale or empty reference
  Window,
  Label,
  Button,
  ImageButton,
  CheckBox,
  EditBox,
  RichEditBox,
  ComboBox,
  PictureBox,
  ShapeBox,
  TransparentLabel,
  BalloonTip,
  Grid,
  TabControl,
};

// A control's identity. Ids are never reused; 0 is no control.
struct ControlRef {
  std::uint64_t id = 0;
  friend bool operator==(ControlRef, ControlRef) = default;
};

// Handlers are plain routines; eventSource() names the control that raised the event.
using Handler = void (*)();

struct Handlers {
  Handler clicked = nullptr;
  Handler pressed = nullptr;  // left button pressed (labels)
  Handler itemSelected = nullptr;
  Handler textChanged = nullptr;
  Handler doubleClicked = nullptr;
  Handler tabChanged = nullptr;
  Handler created = nullptr;  // windows
  Handler closing = nullptr;  // windows: about to be destroyed
};

enum class InputFilter { Any, Integer, Decimal };

// Default colour values: -1 means "the toolkit's default".
inline constexpr int kDefaultColor = -1;

// One row of a window's layout table.
struct ControlSpec {
  std::string name;    // designed name, unique in its window, e.g. "超级按钮44"
  Kind kind = Kind::Label;
  std::string parent;  // designed name of the container; "" = the window's client area
  int parentPage = -1; // for a TabControl parent: the page index; -1 = laid over strip and pages
  int left = 0, top = 0, width = 0, height = 0;
  Text caption;        // Label / Button / ImageButton / CheckBox caption; EditBox initial text
  std::vector<Text> items;  // ComboBox items
  int selectedIndex = -1;
  std::vector<Text> tabs;   // TabControl tab captions
  int tag = 0;
  bool visible = true;
  bool enabled = true;
  int checked = 0;
  Text fontName;
  int fontHeight = 0;  // pixels; 0 = default
  bool bold = false;
  int textColor = kDefaultColor;
  int backColor = kDefaultColor;  // kDefaultColor = transparent / system
  int alignment = 0;              // 0 left, 1 right, 2 centre
  Bytes picture;                  // PictureBox picture; ImageButton normal face
  Bytes pressedPicture;           // ImageButton pressed face
  // EditBox / RichEditBox
  bool multiLine = false;
  bool readOnly = false;
  InputFilter inputFilter = InputFilter::Any;
  // Grid
  int rows = 1, columns = 1, fixedRows = 1, fixedColumns = 0;
  std::vector<int> columnWidths;
  int rowHeight = 24;
  int cellBackColor = kDefaultColor;
  int fixedBackColor = kDefaultColor;
  Handlers on;
};

struct WindowLayout {
  Text title;  // also the window's name for the script driver
  int left = 0, top = 0, width = 0, height = 0;
  bool drawsOwnTitleBand = false;  // frameless; else a normal framed window
  int backColor = kDefaultColor;
  Bytes icon;
  std::vector<ControlSpec> controls;
  Handlers on;  // created, closing
};

class Control {
 public:
  Control() = default;
  explicit Control(ControlRef ref) : ref_(ref) {}
  ControlRef ref() const { return ref_; }
  bool exists() const;
  Kind kind() const;
  friend bool operator==(const Control& a, const Control& b) { return a.ref_ == b.ref_; }

  // ---- every control
  int left() const;
  int top() const;
  int width() const;
  int height() const;
  void setLeft(int v);
  void setTop(int v);
  void setWidth(int v);  // may be negative
  void setHeight(int v);
  void move(int left, int top, int width, int height);
  bool visible() const;
  void setVisible(bool v);
  bool enabled() const;
  void setEnabled(bool v);
  int backColor() const;
  void setBackColor(int color);
  int textColor() const;
  void setTextColor(int color);
  Text fontName() const;
  void setFontName(const Text& name);
  int fontHeight() const;
  void setFontHeight(int pixels);
  int tag() const;
  void setTag(int tag);
  std::string designedName() const;  // the layout name this control (or its template) had
  Control parent() const;            // the container, or the window for top-level controls
  Control window() const;            // the window this control belongs to

  // Label / Button / ImageButton / CheckBox / Window (title)
  Text caption() const;
  void setCaption(const Text& caption);
  // EditBox / RichEditBox / ComboBox (the shown item's text)
  Text text() const;
  void setText(const Text& text);
  // CheckBox: 1 ticked, 0 not
  int checked() const;
  void setChecked(int checked);
  // PictureBox / ImageButton
  void setPicture(const Bytes& picture);
  Bytes picture() const;

  // ---- ComboBox
  void addItem(const Text& item);
  void clearItems();  // removes every item and the selection
  int itemCount() const;
  Text itemText(int index) const;
  int selectedIndex() const;  // from 0; -1 none
  void setSelectedIndex(int index);

  // ---- structure
  Control clone() const;  // same kind, properties and handlers; same parent; on top
  void setParent(const Control& container, int page = -1);
  void bringToFront();
  void destroy();  // a window closes after the running handler returns

  // ---- Window
  int position() const;  // 0 normal, 2 minimised
  void setPosition(int position);  // 2 minimise; 1 restore, centre and raise

  // ---- TabControl (tabs from 0)
  int addTab(const Text& caption);  // returns the new tab's index
  void removeTab(int index);
  void hideTab(int index, bool hidden = true);  // its page and strip entry; the user cannot pick it
  bool tabHidden(int index) const;
  int tabCount() const;
  Text tabCaption(int index) const;
  void setTabCaption(int index, const Text& caption);
  int currentTab() const;
  // Writing another index selects it and raises tabChanged before returning. Written from
  // another thread than the window thread, the handler is queued there and not waited for.
  void setCurrentTab(int index);

  // ---- Grid (rows and columns from 0; row 0 is the header row where fixedRows is 1)
  int rowCount() const;
  void setRowCount(int rows);  // writing 1 keeps only row 0
  int columnCount() const;
  void setColumnCount(int columns);
  int fixedRows() const;
  void setFixedRows(int rows);
  int fixedColumns() const;
  void setFixedColumns(int columns);
  // Empties every cell; drops per-cell colours, fonts, alignment, merges, check marks;
  // keeps counts and widths; the outside colour goes back to white.
  void clear();
  // Inserts a row at index with text in column 0, or appends at or past the end.
  void insertRow(int index, const Text& column0 = Text());
  void deleteRow(int index);
  void setCellText(int row, int column, const Text& text);  // outside the grid: ignored
  Text cellValue(int row, int column) const;
  int columnWidth(int column) const;
  void setColumnWidth(int column, int width);  // 0 hides the column
  void setColumnWidths(const std::vector<int>& widths);
  void setAllColumnWidths(int width);  // every column, however many there are
  int rowHeight() const;
  void setRowHeight(int height);
  void setCellBackColor(int color);    // every normal cell
  void setFixedBackColor(int color);   // the header cells
  void setGridBackColor(int color);    // the area outside the cells
  int gridBackColor() const;
  int cellBackColor() const;
  int fixedBackColor() const;
  // Per-cell attributes over the rectangle [row1..row2] x [column1..column2]; they win over
  // the grid-wide colours, fixed cells included.
  void setCellTextColor(int row1, int column1, int row2, int column2, int color);
  void setCellColor(int row1, int column1, int row2, int column2, int color);  // background
  void setAlignment(int row1, int column1, int row2, int column2, int alignment);  // 2 centre
  void setCellFontName(int row1, int column1, int row2, int column2, const Text& name);
  void setCellFontHeight(int row1, int column1, int row2, int column2, int height);
  void setCellBold(int row1, int column1, int row2, int column2, bool bold);
  // Per-cell reads give what was set on that cell (-1, "" or 0 when nothing was), or the same
  // defaults outside the grid.
  int cellTextColor(int row, int column) const;
  int cellColor(int row, int column) const;
  int cellAlignment(int row, int column) const;
  Text cellFontName(int row, int column) const;
  int cellFontHeight(int row, int column) const;
  bool cellBold(int row, int column) const;
  bool cellReadOnly(int row, int column) const;
  void mergeCells(int row1, int column1, int row2, int column2);
  void setCheckColumn(int column, bool isCheckColumn = true);
  bool isCheckColumn(int column) const;
  // Column types by number: 5 makes check-box cells, any other number plain text cells.
  void setColumnType(int column, int type);
  void setCellChecked(int row, int column, int checked);
  int cellChecked(int row, int column) const;
  void setReadOnly(int row1, int column1, int row2, int column2, bool readOnly = true);
  void setCurrentCell(int row, int column);  // and brings it into view
  int currentRow() const;
  int currentColumn() const;

 private:
  ControlRef ref_;
};

// ---- windows and the program
// Window.load: creates and shows the window and runs its created handler before
// returning; a window already open is restored or activated and not created twice.
Control loadWindow(const WindowLayout& layout);
Control findWindow(const Text& title);
std::vector<Control> openWindows();
// A control of a window by designed name; copy selects the N-th living copy (1 = the first
// in creation order, the template itself when it still lives).
Control controlByName(const Control& window, std::string_view designedName, int copy = 1);
Control findByTag(const Control& window, int tag);  // nested containers included
Control eventSource();  // the control that raised the event being handled (window thread only)

void loadStartupWindow(const WindowLayout& layout);
int runMessageLoop();  // until no window is left or endProgram
// Runs the atProgramEnd routines, then ends the process with exitCode (headless mode and
// the script driver make the end observable instead: the message loop stops).
[[noreturn]] void endProgram(int exitCode);
// Runs before the process ends, after every other thread stopped; registered at start.
void atProgramEnd(void (*routine)());

// ---- services
void messageBox(const Text& text, const Text& title = Text());
bool setClipboardText(const Text& text);
Text clipboardText();

}  // namespace ui
