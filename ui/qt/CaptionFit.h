#pragma once
// How a label's caption is laid into its box. The layouts were measured with the designed
// fonts, which are narrower and set tighter than the CJK font that stands in for them here,
// so a caption that would overflow is set with tighter lines, then condensed, then smaller,
// until every line fits whole.

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

namespace ui::view {

struct CaptionFit {
  QFont font;
  QStringList lines;  // as drawn, top to bottom; together they hold the whole caption
  int lineStep = 0;   // from the top of one line to the top of the next
};

// caption: lines separated by "\n". A single line that is too wide is wrapped when the box
// has room for two lines, else set on one line.
CaptionFit fitCaption(const QFont& font, const QString& caption, QSize box);

}  // namespace ui::view
