// The main window's labels and a plan page's report show their texts whole in the boxes the
// layout gives them, with the font that stands in for the designed one.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "plan/StreakReport.h"
#include "ui/Ui.h"
#include "ui/qt/CaptionFit.h"
#include "ui/qt/Look.h"

namespace {

using ui::view::CaptionFit;

// A designed label's name and a caption the program may write into it at run time.
struct Shown {
  std::string label;
  Text caption;
};

// Texts the program writes into designed labels at run time, at their widest.
std::vector<Shown> runTimeCaptions() {
  // Every figure set to 99999 puts five-digit numbers throughout the report; the default figures
  // give the other report checked.
  StreakFigures most;
  most.total = most.hits = most.misses = 99999;
  most.longestHitRun = most.longestMissRun = most.currentHitRun = most.currentMissRun = 99999;
  return {
      {"标签9", "45"},
      {"标签9", "开奖中"_gbk},
      {"标签7", "第20261214120期"_gbk},
      {"标签13", streakReport(StreakFigures{})},
      {"标签13", streakReport(most)},
  };
}

void expectFits(const ui::ControlSpec& design, const Text& caption) {
  const QString text = ui::view::qsLines(caption);
  SCOPED_TRACE(design.name + ": " + text.toStdString());
  // The font the view builds from the design's font name, height and boldness.
  const QFont designed = ui::view::modelFont(design.fontName, design.fontHeight, design.bold);
  const CaptionFit fit = ui::view::fitCaption(designed, text, QSize(design.width, design.height));
  const QFontMetrics fm(fit.font);

  // fitCaption may break a line anywhere; joined again, and with the caption's own line breaks
  // removed, the lines must equal the caption, so no character is dropped or added.
  QString rejoined = fit.lines.join(QString());
  QString whole = text;
  whole.remove(QLatin1Char('\n'));
  EXPECT_EQ(rejoined.toStdString(), whole.toStdString()) << "nothing left out";
  for (const QString& line : fit.lines) {
    EXPECT_LE(fm.horizontalAdvance(line), design.width) << line.toStdString();
  }
  // The step between lines times the line count must fit the box height, and the step must be at
  // least the pixel size so lines do not overlap.
  EXPECT_LE(fit.lineStep * fit.lines.size(), design.height) << "every line within the box";
  EXPECT_GE(fit.lineStep, fit.font.pixelSize()) << "lines apart";
  EXPECT_GE(fit.font.pixelSize(), 9) << "legible";
}

TEST(CaptionFit, MainWindowLabelsAndThePlanReportFitTheirBoxes) {
  int checked = 0;
  for (const ui::ControlSpec& design : mainWindowLayout().controls) {
    // The marquee runs past its box by design.
    if (design.kind != ui::Kind::Label || design.caption.empty() || design.name == "标签15") continue;
    expectFits(design, design.caption);
    ++checked;
  }
  // Fails if the filter skipped every control, which would otherwise pass with nothing checked.
  EXPECT_GT(checked, 0);
  for (const Shown& shown : runTimeCaptions()) {
    for (const ui::ControlSpec& design : mainWindowLayout().controls) {
      // The run-time caption is checked against the box of the label it is written into.
      if (design.name == shown.label) expectFits(design, shown.caption);
    }
  }
}

TEST(CaptionFit, TooWideLineInAOneLineBoxIsCondensedThenMadeSmaller) {
  const QFont font = ui::view::modelFont(Text(), 17, true);
  // At 17 pixels two lines need at least 34 pixels of height, more than 26, so the dots must fit
  // on one line no wider than 50.
  const CaptionFit fit = ui::view::fitCaption(font, QStringLiteral("······"), QSize(50, 26));
  ASSERT_EQ(fit.lines.size(), 1);
  EXPECT_LE(QFontMetrics(fit.font).horizontalAdvance(fit.lines[0]), 50);

  const CaptionFit roomy = ui::view::fitCaption(font, QStringLiteral("45"), QSize(50, 26));
  // A caption that already fits keeps both its pixel size and its stretch.
  EXPECT_EQ(roomy.font.pixelSize(), 17) << "a caption that fits keeps its font";
  EXPECT_EQ(roomy.font.stretch(), font.stretch());
}

TEST(CaptionFit, LongLineWrapsAtBlanksWhenTheBoxHasRoomForTwo) {
  const QFont font = ui::view::modelFont(Text(), 12, false);
  // A 60-pixel box holds several 12-pixel lines, so the text wraps. The first line keeps its
  // trailing blank, which is why joining the lines gives the text back exactly.
  const CaptionFit fit = ui::view::fitCaption(font, QStringLiteral("alpha beta gamma delta"), QSize(80, 60));
  ASSERT_GE(fit.lines.size(), 2);
  EXPECT_TRUE(fit.lines[0].endsWith(QLatin1Char(' '))) << fit.lines[0].toStdString();
  EXPECT_EQ(fit.lines.join(QString()).toStdString(), "alpha beta gamma delta");
}

}  // namespace
