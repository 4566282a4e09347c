/*
 * Lays a caption into a box by trying the font at smaller and smaller pixel sizes. Each pass may
 * wrap a single overlong line, tighten the line step and narrow the font's stretch. It returns at
 * the first size where every line fits, or once the size reaches kSmallestPixels, even if nothing
 * fits then.
 */
#include "ui/qt/CaptionFit.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace ui::view {

namespace {

constexpr int kNarrowestStretch = 70;  // condensed further, CJK glyphs run together
constexpr int kSmallestPixels = 6;

// The tightest line step that still keeps a CJK glyph's ink apart from the next line's.
int tightStep(const QFont& font) { return static_cast<int>(std::ceil(font.pixelSize() * 1.1)); }

// Greedy wrap: after the last blank that fits, or anywhere when a line has no blank.
QStringList wrapLine(const QString& line, const QFontMetrics& fm, int width) {
  QStringList out;
  QString rest = line;
  while (!rest.isEmpty() && fm.horizontalAdvance(rest) > width) {
    int fits = 1;
    while (fits < rest.size() && fm.horizontalAdvance(rest.left(fits + 1)) <= width) ++fits;
    const int blank = rest.left(fits + 1).lastIndexOf(QLatin1Char(' '));
    // A blank at index 0 is not used as a break point, so the line is cut at the last character
    // that fits and no empty line is produced.
    const int cut = blank > 0 ? blank + 1 : fits;
    out << rest.left(cut);
    rest = rest.mid(cut);
  }
  // An empty caption still gives one empty line, so callers always get at least one line.
  if (!rest.isEmpty() || out.isEmpty()) out << rest;
  return out;
}

int widest(const QStringList& lines, const QFontMetrics& fm) {
  int most = 0;
  for (const QString& line : lines) most = std::max(most, fm.horizontalAdvance(line));
  return most;
}

}  // namespace

CaptionFit fitCaption(const QFont& designed, const QString& caption, QSize box) {
  const QStringList given = caption.split(QLatin1Char('\n'));
  QFont font = designed;
  for (;;) {
    QFont set = font;
    QFontMetrics fm(set);
    QStringList lines = given;
    // Only a caption with no explicit line breaks is wrapped, and only when the box is tall enough
    // for two tightly stepped lines.
    if (given.size() == 1 && fm.horizontalAdvance(caption) > box.width() && box.height() >= 2 * tightStep(set)) {
      lines = wrapLine(caption, fm, box.width());
    }
    const int count = static_cast<int>(lines.size());
    int step = fm.lineSpacing();
    // Example: pixel size 20 gives a tight step of 22; three lines at spacing 26 need 78, so in a
    // 60-high box the step becomes max(20, 22) = 22, and 66 still fails the height test.
    if (count * step > box.height()) step = std::max(box.height() / count, tightStep(set));
    const int wide = widest(lines, fm);
    if (wide > box.width() && box.width() > 0) {
      set.setStretch(std::max(kNarrowestStretch, 100 * box.width() / wide));
      fm = QFontMetrics(set);
    }
    const bool fits = widest(lines, fm) <= box.width() && (count == 1 || count * step <= box.height());
    // A single line gets the whole box height as its step, so the caller centres it vertically.
    if (fits || font.pixelSize() <= kSmallestPixels) return CaptionFit{set, lines, count == 1 ? box.height() : step};
    font.setPixelSize(font.pixelSize() - 1);
  }
}

}  // namespace ui::view
