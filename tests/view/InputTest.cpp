// What the user does to the widgets reaches the model as actions, and what the program
// writes reaches the widgets: mouse and keys go through Qt's own event delivery.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "tests/ui/Fixtures.h"
#include "tests/view/ViewHost.h"
#include "ui/Model.h"
#include "ui/Ui.h"
#include "ui/qt/Look.h"
#include "ui/qt/TabWidget.h"

namespace {

QWidget* shownWindow(const QString& title) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->windowTitle() == title && w->isVisible()) return w;
  }
  return nullptr;
}

// Waits for the handlers while still serving the program's requests (clipboard, boxes):
// the view thread must never simply block on the program.
void settle() {
  for (int i = 0; i < 3000 && !ui::model::waitUntilIdle(10); ++i) QCoreApplication::processEvents();
}

bool sawEvent(const std::string& event) {
  settle();
  return std::find(fixture::events.begin(), fixture::events.end(), event) != fixture::events.end();
}

void click(QWidget* top, QPoint at) {
  QWidget* target = top->childAt(at);
  ASSERT_NE(target, nullptr) << at.x() << "," << at.y();
  QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(top, at));
}

struct Clipboard {
  bool setChinese = false, setEmpty = false;
  std::string readBack, readAfterEmpty;
};

TEST(ViewInput, UserInputBecomesActionsAndModelWritesShow) {
  fixture::events.clear();
  Clipboard clip;
  ui::Control window;
  QTimer::singleShot(0, [&] {
    QWidget* top = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (top = shownWindow(QStringLiteral("测试窗口"))) != nullptr; }, 10000));
    auto control = [&](const char* name) { return ui::controlByName(window, name); };

    click(top, {140, 22});
    EXPECT_TRUE(sawEvent("clicked:按钮1"));

    click(top, {30, 20});
    EXPECT_TRUE(sawEvent("pressed:标签1"));
    EXPECT_TRUE(sawEvent("clicked:标签1"));

    click(top, {247, 20});
    settle();
    EXPECT_EQ(control("选择框1").checked(), 1);

    // The integer filter: a letter never reaches the box.
    QWidget* edit = top->childAt(50, 52);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, "2a3");
    settle();
    EXPECT_EQ(control("编辑框1").text(), Text("123"));
    EXPECT_TRUE(sawEvent("textChanged:编辑框1"));

    QWidget* combo = top->childAt(250, 82);
    ASSERT_NE(combo, nullptr);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    settle();
    EXPECT_EQ(control("组合框1").selectedIndex(), 0);
    EXPECT_TRUE(sawEvent("itemSelected:组合框1"));

    // Grid: 1-pixel frame, header row of 24, columns 50 60 70.
    const QPoint cell11(400 + 1 + 50 + 30, 100 + 1 + 24 + 12);
    click(top, cell11);
    settle();
    EXPECT_EQ(control("高级表格1").currentRow(), 1);
    EXPECT_EQ(control("高级表格1").currentColumn(), 1);
    QWidget* viewport = top->childAt(cell11);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, viewport->mapFrom(top, cell11));
    EXPECT_TRUE(sawEvent("doubleClicked:高级表格1"));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "x9");
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    EXPECT_EQ(control("高级表格1").cellValue(1, 1), Text("x9"));

    // Tab 乙 shows the label on its page.
    const ui::view::TabStrip strip =
        ui::view::layoutTabStrip({{"甲"_gbk, false}, {"乙"_gbk, false}, {"丙"_gbk, false}}, 0, ui::view::defaultFont());
    const QPoint tab1 = QPoint(10, 420) + strip.tabs[1].center();
    EXPECT_EQ(top->childAt(10 + 15, 420 + 40), top->childAt(10 + 200, 420 + 100));  // 标签4 not shown yet
    click(top, tab1);
    EXPECT_TRUE(sawEvent("tabChanged:选择夹1"));
    EXPECT_EQ(control("选择夹1").currentTab(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return top->childAt(10 + 15, 420 + 40) != top->childAt(10 + 200, 420 + 100); }, 5000));

    // A transparent label shown by the program takes the click meant for the button under it.
    control("透明标签1").setVisible(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return top->childAt(440, 22) && top->childAt(440, 22)->width() == 200; }, 5000));
    fixture::events.clear();
    click(top, {440, 22});
    EXPECT_TRUE(sawEvent("clicked:透明标签1"));
    EXPECT_FALSE(sawEvent("clicked:按钮2"));

    // A program write shows without anything else happening.
    control("按钮1").setLeft(600);
    EXPECT_TRUE(QTest::qWaitFor([&] { return qobject_cast<QPushButton*>(top->childAt(640, 22)) != nullptr; }, 5000));

    // The window manager's close button is the window's close.
    top->close();
  });
  const int result = viewHost().run([&] {
    ui::loadStartupWindow(fixture::everyKindWindow());
    window = ui::findWindow("测试窗口"_gbk);
    clip.setChinese = ui::setClipboardText("中文"_gbk);
    clip.readBack = toUtf8(ui::clipboardText());
    clip.setEmpty = ui::setClipboardText(Text());
    clip.readAfterEmpty = toUtf8(ui::clipboardText());
    return ui::runMessageLoop();
  });
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(std::find(fixture::events.begin(), fixture::events.end(), "closing:") != fixture::events.end() ||
              std::find(fixture::events.begin(), fixture::events.end(), "closing:测试窗口") != fixture::events.end());
  EXPECT_TRUE(ui::openWindows().empty());
  EXPECT_TRUE(clip.setChinese);
  EXPECT_EQ(clip.readBack, "中文");
  EXPECT_TRUE(clip.setEmpty);
  EXPECT_EQ(clip.readAfterEmpty, "");
}

// A one-line box and a grid cell's editor are line edits, which keep 32767 characters unless
// told otherwise: a longer text must show whole and come back whole, edited or not.
TEST(ViewInput, LongTextsShowWholeAndComeBackWhole) {
  const std::string longDigits(40000, '7');
  const std::string pastedDigits(50000, '3');
  ui::Control window;
  QTimer::singleShot(0, [&] {
    QWidget* top = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (top = shownWindow(QStringLiteral("测试窗口"))) != nullptr; }, 10000));
    ui::Control box = ui::controlByName(window, "编辑框1");
    ui::Control grid = ui::controlByName(window, "高级表格1");
    auto* edit = qobject_cast<QLineEdit*>(top->childAt(50, 52));
    ASSERT_NE(edit, nullptr);

    box.setText(Text::fromBytes(longDigits));
    EXPECT_TRUE(QTest::qWaitFor([&] { return edit->text().size() == 40000; }, 5000)) << edit->text().size();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_5);
    settle();
    EXPECT_EQ(box.text().size(), longDigits.size() + 1);
    EXPECT_TRUE(box.text().bytes() == longDigits + "5");

    QGuiApplication::clipboard()->setText(QString::fromStdString(pastedDigits));
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    settle();
    EXPECT_EQ(box.text().size(), pastedDigits.size());
    EXPECT_TRUE(box.text().bytes() == pastedDigits);

    // Grid: 1-pixel frame, header row of 24, columns 50 60 70.
    // The box written after the cell shows only once the view has the cell's text too.
    grid.setCellText(1, 1, Text::fromBytes(longDigits));
    box.setText("1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->text() == QStringLiteral("1"); }, 5000));
    const QPoint cell11(400 + 1 + 50 + 30, 100 + 1 + 24 + 12);
    QWidget* viewport = top->childAt(cell11);
    ASSERT_NE(viewport, nullptr);
    for (const char* typed : {"", "9"}) {
      QTest::mouseDClick(viewport, Qt::LeftButton, {}, viewport->mapFrom(top, cell11));
      settle();
      QWidget* editor = QApplication::focusWidget();
      ASSERT_NE(qobject_cast<QLineEdit*>(editor), nullptr);
      QTest::keyClicks(editor, typed);
      QTest::keyClick(editor, Qt::Key_Return);
      settle();
      EXPECT_TRUE(grid.cellValue(1, 1).bytes() == longDigits + typed) << typed << ": " << grid.cellValue(1, 1).size();
    }
    top->close();
  });
  viewHost().run([&] {
    ui::loadStartupWindow(fixture::everyKindWindow());
    window = ui::findWindow("测试窗口"_gbk);
    return ui::runMessageLoop();
  });
}

// A window that draws its own title band moves with a drag on the band, and the model
// learns where it went; a drag below the band moves nothing.
TEST(ViewInput, FramelessWindowMovesWithItsBand) {
  ui::WindowLayout layout;
  layout.title = "带标题窗口"_gbk;
  layout.left = 100;
  layout.top = 80;
  layout.width = 400;
  layout.height = 300;
  layout.drawsOwnTitleBand = true;
  ui::ControlSpec band;
  band.name = "标签1";
  band.kind = ui::Kind::Label;
  band.width = 400;
  band.height = 50;
  band.backColor = 0xD76900;
  layout.controls.push_back(band);
  ui::Control window;
  QTimer::singleShot(0, [&] {
    QWidget* top = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (top = shownWindow(QStringLiteral("带标题窗口"))) != nullptr; }, 10000));
    EXPECT_TRUE(top->windowFlags() & Qt::FramelessWindowHint);
    auto drag = [&](QPoint from, QPoint by) {
      QWidget* target = top->childAt(from) ? top->childAt(from) : top;
      const QPoint local = target->mapFrom(top, from);
      QTest::mousePress(target, Qt::LeftButton, {}, local);
      // One move: QTest places events relative to where the window is now.
      QTest::mouseMove(target, local + by);
      QTest::mouseRelease(target, Qt::LeftButton, {}, local + by);
      settle();
    };
    drag({200, 25}, {40, 30});
    EXPECT_EQ(window.left(), 140);
    EXPECT_EQ(window.top(), 110);
    drag({200, 200}, {40, 30});
    EXPECT_EQ(window.left(), 140);
    EXPECT_EQ(window.top(), 110);
    top->close();
  });
  viewHost().run([&] {
    ui::loadStartupWindow(layout);
    window = ui::findWindow(layout.title);
    return ui::runMessageLoop();
  });
}

}  // namespace
