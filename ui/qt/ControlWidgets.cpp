/*
 * Builds one Qt widget per model control and keeps it in step with the model. makeControlView
 * picks the widget class from the control's kind, apply() copies a ControlState into it, and user
 * input becomes model::Action values handed to model::post. The hand-drawn controls share
 * PassiveControl, which posts Press and Click. For labels, pictures and shapes it also lets
 * BandDrag move a frameless window by its top band. The editors compare the incoming state with
 * what they already show before setting it, so an unchanged state does not reset them or cause an
 * action to be posted.
 */
#include "ui/qt/ControlWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <algorithm>
#include <limits>
#include <vector>

#include "ui/qt/CaptionFit.h"
#include "ui/qt/GridWidget.h"
#include "ui/qt/Look.h"
#include "ui/qt/PictureFace.h"
#include "ui/qt/TabWidget.h"

namespace ui::view {

using model::ActionType;
using model::ControlState;

// Only the type and target are set; every other field of the action keeps its default.
void postAction(ActionType type, ControlRef target) {
  model::Action a;
  a.type = type;
  a.target = target;
  model::post(a);
}

// The ref is stored as a dynamic property. A null widget, or one that never had the property set,
// yields id 0.
ControlRef windowRefOf(const QWidget* topLevel) {
  return ControlRef{topLevel ? topLevel->property("vxWindowRef").toULongLong() : 0};
}

void setWindowRefOf(QWidget* topLevel, ControlRef ref) {
  topLevel->setProperty("vxWindowRef", QVariant::fromValue<qulonglong>(ref.id));
}

// ---------------------------------------------------------------- band drag

bool BandDrag::press(QWidget* source, QMouseEvent* event) {
  // The flags are cleared first, so a refused press leaves no earlier drag for move() or release()
  // to act on.
  active_ = false;
  moved_ = false;
  QWidget* top = source->window();
  if (event->button() != Qt::LeftButton || !(top->windowFlags() & Qt::FramelessWindowHint)) return false;
  // The band is measured from the top of the window, not of the source. Example: a press 25 px
  // into a label placed at y 30 lies at 55, below the 50 px band, so no drag starts.
  if (source->mapTo(top, event->position().toPoint()).y() >= kBandHeight) return false;
  window_ = top;
  active_ = true;
  pressGlobal_ = event->globalPosition().toPoint();
  windowStart_ = top->pos();
  return true;
}

void BandDrag::move(QMouseEvent* event) {
  if (!active_) return;
  const QPoint delta = event->globalPosition().toPoint() - pressGlobal_;
  // Moves shorter than 4 px in Manhattan length are ignored, so a slightly shaky press still
  // counts as a click. Once the drag has started, the window follows every move.
  if (!moved_ && delta.manhattanLength() < 4) return;
  moved_ = true;
  window_->move(windowStart_ + delta);
}

bool BandDrag::release(QMouseEvent*) {
  if (!active_) return false;
  active_ = false;
  // A press that never moved posts nothing and returns false, so the caller treats it as a click.
  if (!moved_) return false;
  model::Action a;
  a.type = ActionType::MoveWindow;
  a.target = windowRefOf(window_);
  a.left = window_->x();
  a.top = window_->y();
  model::post(a);
  return true;
}

namespace {

// Model alignment 1 is right and 2 is centre; any other value means left.
int horizontalFlag(int alignment) {
  return alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
}

// An invalid model colour leaves its palette roles untouched, so the widget keeps the style's
// colours there.
void setTextColors(QWidget* w, const ControlState& s) {
  QPalette p = w->palette();
  const QColor text = modelColor(s.textColor);
  const QColor back = modelColor(s.backColor);
  if (text.isValid()) {
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::ButtonText, text);
  }
  if (back.isValid()) {
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Button, back);
  }
  w->setPalette(p);
}

// Labels, pictures, shapes, transparent labels and image buttons: drawn by hand, pressed
// and clicked as a whole.
class PassiveControl : public QWidget, public ControlView {
 public:
  PassiveControl(QWidget* parent, ControlRef ref, bool dragsWindow) : QWidget(parent), ref_(ref), dragsWindow_(dragsWindow) {}
  QWidget* widget() override { return this; }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    // The event is accepted so that it does not reach the parent widget.
    e->accept();
    if (e->button() != Qt::LeftButton) return;
    down_ = true;
    if (dragsWindow_) drag_.press(this, e);
    // Press is posted even when the same press goes on to drag the window.
    postAction(ActionType::Press, ref_);
    pressedChanged();
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    e->accept();
    drag_.move(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    e->accept();
    // A release with no matching left press on this widget is ignored.
    if (e->button() != Qt::LeftButton || !down_) return;
    down_ = false;
    pressedChanged();
    // A release that ends a drag posts no Click.
    if (drag_.release(e)) return;
    // Click is posted only when the button goes up inside the widget.
    if (rect().contains(e->position().toPoint())) postAction(ActionType::Click, ref_);
  }
  // A double click is handled as another press, so with its following release it posts a second
  // Press and Click.
  void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }
  virtual void pressedChanged() {}
  bool down() const { return down_; }

  ControlRef ref_;

 private:
  bool dragsWindow_;
  bool down_ = false;
  BandDrag drag_;
};

class LabelWidget : public PassiveControl {
 public:
  LabelWidget(QWidget* parent, ControlRef ref) : PassiveControl(parent, ref, true) {}
  void apply(const ControlState& s) override {
    caption_ = qsLines(s.caption);
    back_ = modelColor(s.backColor);
    text_ = modelColor(s.textColor);
    alignment_ = s.alignment;
    setFont(modelFont(s.fontName, s.fontHeight, s.bold));
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (back_.isValid()) p.fillRect(rect(), back_);
    if (caption_.isEmpty()) return;
    p.setPen(text_.isValid() ? text_ : QColor(Qt::black));
    // The fit is computed again on every paint from the current widget size, so resizing refits
    // the caption.
    const CaptionFit fit = fitCaption(font(), caption_, size());
    p.setFont(fit.font);
    // One line sits in the middle of its box; several start at the top.
    for (int i = 0; i < fit.lines.size(); ++i) {
      // Each line gets a band one step high. For a single line the step is the whole height, so
      // that line is centred.
      const QRect line(0, i * fit.lineStep, width(), fit.lineStep);
      p.drawText(line, horizontalFlag(alignment_) | Qt::AlignVCenter, fit.lines[i]);
    }
  }

 private:
  QString caption_;
  QColor back_, text_;
  int alignment_ = 0;
};

class PictureWidget : public PassiveControl {
 public:
  PictureWidget(QWidget* parent, ControlRef ref) : PassiveControl(parent, ref, true) {}
  void apply(const ControlState& s) override {
    back_ = modelColor(s.backColor);
    face_.set(s.picture, this);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (back_.isValid()) p.fillRect(rect(), back_);
    face_.paint(p, rect());
  }

 private:
  QColor back_;
  PictureFace face_;
};

class ShapeWidget : public PassiveControl {
 public:
  ShapeWidget(QWidget* parent, ControlRef ref) : PassiveControl(parent, ref, true) {}
  void apply(const ControlState& s) override {
    back_ = modelColor(s.backColor);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (back_.isValid()) {
      p.fillRect(rect(), back_);
    } else {
      // An unfilled shape is a frame around the controls it holds.
      p.setPen(QColor(0xA8, 0xBC, 0xD8));
      // The rect is shrunk by one pixel so the 1 px pen's right and bottom edges stay inside the
      // widget.
      p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  }

 private:
  QColor back_;
};

// Draws nothing; takes the clicks meant for what lies under it.
class TransparentWidget : public PassiveControl {
 public:
  TransparentWidget(QWidget* parent, ControlRef ref) : PassiveControl(parent, ref, false) {
    // Without a system background, whatever lies under the widget stays visible.
    setAttribute(Qt::WA_NoSystemBackground);
  }
  void apply(const ControlState&) override {}

 protected:
  void paintEvent(QPaintEvent*) override {}
};

class ImageButtonWidget : public PassiveControl {
 public:
  ImageButtonWidget(QWidget* parent, ControlRef ref) : PassiveControl(parent, ref, false) {
    setCursor(Qt::PointingHandCursor);
  }
  void apply(const ControlState& s) override {
    caption_ = qsLines(s.caption);
    text_ = modelColor(s.textColor);
    setFont(modelFont(s.fontName, s.fontHeight, s.bold));
    face_.set(s.picture, this);
    pressedFace_.set(s.pressedPicture, this);
    update();
  }

 protected:
  void pressedChanged() override { update(); }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The pressed picture is used only while the button is down and a pressed picture was given.
    const PictureFace& face = down() && !pressedFace_.empty() ? pressedFace_ : face_;
    face.paint(p, rect());
    if (caption_.isEmpty()) return;
    p.setPen(text_.isValid() ? text_ : QColor(Qt::black));
    // While pressed, the caption shifts one pixel right and down.
    p.drawText(rect().translated(down() ? 1 : 0, down() ? 1 : 0), Qt::AlignCenter | Qt::TextWordWrap, caption_);
  }

 private:
  QString caption_;
  QColor text_;
  PictureFace face_, pressedFace_;
};

// A balloon tip has nothing of its own to draw.
class BalloonWidget : public QWidget, public ControlView {
 public:
  // The widget passes mouse events through to whatever lies under it.
  explicit BalloonWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
  QWidget* widget() override { return this; }
  void apply(const ControlState&) override {}
};

class ButtonWidget : public QPushButton, public ControlView {
 public:
  ButtonWidget(QWidget* parent, ControlRef ref) : QPushButton(parent) {
    connect(this, &QPushButton::clicked, this, [ref] { postAction(ActionType::Click, ref); });
  }
  QWidget* widget() override { return this; }
  void apply(const ControlState& s) override {
    setText(qs(s.caption));
    setFont(modelFont(s.fontName, s.fontHeight, s.bold));
    setTextColors(this, s);
  }
};

class CheckWidget : public QCheckBox, public ControlView {
 public:
  CheckWidget(QWidget* parent, ControlRef ref) : QCheckBox(parent) {
    connect(this, &QCheckBox::clicked, this, [ref] { postAction(ActionType::Tick, ref); });
  }
  QWidget* widget() override { return this; }
  void apply(const ControlState& s) override {
    setText(qs(s.caption));
    setFont(modelFont(s.fontName, s.fontHeight, s.bold));
    setTextColors(this, s);
    setAutoFillBackground(modelColor(s.backColor).isValid());
    // The box is set only when the model's value differs from the one shown.
    if (isChecked() != (s.checked != 0)) setChecked(s.checked != 0);
  }
};

void postText(ControlRef ref, const Text& text) {
  model::Action a;
  a.type = ActionType::TypeText;
  a.target = ref;
  a.text = text;
  model::post(a);
}

class LineEditWidget : public QLineEdit, public ControlView {
 public:
  LineEditWidget(QWidget* parent, ControlRef ref) : QLineEdit(parent), ref_(ref) {
    // Qt's default of 32767 characters would show a longer text cut and post the cut back.
    setMaxLength(std::numeric_limits<int>::max());
    // textEdited is emitted only for user edits, not for setText in apply(), so the model's own
    // text is not posted back.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { postText(ref_, gbk(text)); });
  }
  QWidget* widget() override { return this; }
  void apply(const ControlState& s) override {
    setFont(modelFont(s.fontName, s.fontHeight, s.bold));
    setTextColors(this, s);
    setReadOnly(s.readOnly);
    setAlignment(Qt::Alignment(horizontalFlag(s.alignment)) | Qt::AlignVCenter);
    // The validator is rebuilt only when the filter changes. Integer allows digits and minus
    // signs, Decimal also allows dots, and any other filter removes the validator.
    if (s.inputFilter != filter_) {
      filter_ = s.inputFilter;
      const char* pattern = filter_ == InputFilter::Integer ? "[-0-9]*" : filter_ == InputFilter::Decimal ? "[-0-9.]*" : nullptr;
      setValidator(pattern ? new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(pattern)), this) : nullptr);
    }
    const QString shown = qs(s.text);
    // Setting only changed text keeps the cursor position and undo history through repeated
    // applies.
    if (shown != text()) setText(shown);
  }

 protected:
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    QLineEdit::mouseDoubleClickEvent(e);
    postAction(ActionType::DoubleClick, ref_);
  }

 private:
  ControlRef ref_;
  InputFilter filter_ = InputFilter::Any;
};

class TextEditWidget : public QPlainTextEdit, public ControlView {
 public:
  TextEditWidget(QWidget* parent, ControlRef ref) : QPlainTextEdit(parent), ref_(ref) {
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
      // textChanged also fires for setPlainText, so the applying_ flag stops apply() from posting
      // the model's own text back.
      if (!applying_) postText(ref_, gbkLines(toPlainText()));
    });
  }
  QWidget* widget() override { return this; }
  void apply(const ControlState& s) override {
    setFont(modelFont(s.fontName, s.fontHeight, s.bold));
    setTextColors(this, s);
    setReadOnly(s.readOnly);
    const QString shown = qsLines(s.text);
    if (shown != toPlainText()) {
      applying_ = true;
      setPlainText(shown);
      applying_ = false;
    }
  }

 protected:
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    QPlainTextEdit::mouseDoubleClickEvent(e);
    postAction(ActionType::DoubleClick, ref_);
  }

 private:
  ControlRef ref_;
  bool applying_ = false;
};

class ComboWidget : public QComboBox, public ControlView {
 public:
  ComboWidget(QWidget* parent, ControlRef ref) : QComboBox(parent) {
    connect(this, &QComboBox::activated, this, [ref](int index) {
      model::Action a;
      a.type = ActionType::SelectItem;
      a.target = ref;
      a.index = index;
      model::post(a);
    });
  }
  QWidget* widget() override { return this; }
  void apply(const ControlState& s) override {
    setFont(modelFont(s.fontName, s.fontHeight, s.bold));
    setTextColors(this, s);
    // Signals stay blocked until apply() returns, so clearing, refilling and setting the index
    // emit nothing.
    const QSignalBlocker quiet(this);
    // The list is rebuilt only when the items differ, which keeps an open popup and the current
    // index intact.
    if (s.items != items_) {
      items_ = s.items;
      clear();
      for (const Text& item : items_) addItem(qs(item));
    }
    // The control's text shows as placeholder text only while no item is selected (index below 0).
    setPlaceholderText(s.selectedIndex < 0 ? qs(s.text) : QString());
    if (currentIndex() != s.selectedIndex) setCurrentIndex(s.selectedIndex);
  }

 private:
  std::vector<Text> items_;
};

}  // namespace

ControlView* makeControlView(const ControlState& state, QWidget* parent) {
  const ControlRef ref = state.ref;
  // Edit boxes choose between the single-line and multi-line widget by the multiLine flag. Rich
  // edit boxes always get the multi-line one.
  switch (state.kind) {
    case Kind::Label:
      return new LabelWidget(parent, ref);
    case Kind::Button:
      return new ButtonWidget(parent, ref);
    case Kind::ImageButton:
      return new ImageButtonWidget(parent, ref);
    case Kind::CheckBox:
      return new CheckWidget(parent, ref);
    case Kind::EditBox:
      if (state.multiLine) return new TextEditWidget(parent, ref);
      return new LineEditWidget(parent, ref);
    case Kind::RichEditBox:
      return new TextEditWidget(parent, ref);
    case Kind::ComboBox:
      return new ComboWidget(parent, ref);
    case Kind::PictureBox:
      return new PictureWidget(parent, ref);
    case Kind::ShapeBox:
      return new ShapeWidget(parent, ref);
    case Kind::TransparentLabel:
      return new TransparentWidget(parent, ref);
    case Kind::Grid:
      return makeGridView(parent, ref);
    case Kind::TabControl:
      return makeTabView(parent, ref);
    case Kind::BalloonTip:
    case Kind::Window:
    case Kind::None:
      break;
  }
  // Balloon tips, windows, None and any kind not listed above get an empty widget that lets the
  // mouse through.
  return new BalloonWidget(parent);
}

}  // namespace ui::view
