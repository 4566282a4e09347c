/*
 * Converts between the model's GBK Text and Qt strings through UTF-8, turns the model's packed
 * colours into QColor, and picks one installed CJK font family for every layout font. The
 * line-break helpers wrap the plain conversions so Qt text boxes see "\n" and the model gets
 * "\r\n" back.
 */
#include "ui/qt/Look.h"

#include <QFontDatabase>
#include <QStringList>

namespace ui::view {

QString qs(const Text& text) { return QString::fromStdString(toUtf8(text)); }

Text gbk(const QString& text) { return fromUtf8(text.toStdString()); }

QString qsLines(const Text& text) {
  QString s = qs(text);
  // "\r\n" must be replaced before a lone "\r", otherwise "a\r\nb" would become "a\n\nb" instead
  // of "a\nb".
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

Text gbkLines(const QString& text) {
  QString s = text;
  s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return gbk(s);
}

QColor modelColor(int color) {
  if (color < 0) return QColor();
  // The low byte is red, the next green, the third blue: 0x0000FF gives QColor(255, 0, 0).
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QString cjkFamily() {
  // Computed once, on the first call: the first candidate found installed, in list order, wins,
  // else the default QFont family.
  static const QString family = [] {
    const QStringList installed = QFontDatabase::families();
    for (const char* candidate : {"Noto Sans CJK SC", "WenQuanYi Micro Hei", "Noto Sans CJK JP", "Droid Sans Fallback"}) {
      if (installed.contains(QString::fromLatin1(candidate))) return QString::fromLatin1(candidate);
    }
    return QFont().family();
  }();
  return family;
}

QFont modelFont(const Text&, int pixelHeight, bool bold) {
  // The layouts name Windows fonts ("微软雅黑", "宋体"); the CJK family stands in for all of them
  // so every Chinese caption has its glyphs.
  QFont font(cjkFamily());
  // A height of zero or less falls back to 12 pixels, so defaultFont() is a 12-pixel regular font.
  font.setPixelSize(pixelHeight > 0 ? pixelHeight : 12);
  font.setBold(bold);
  return font;
}

QFont defaultFont() { return modelFont(Text(), 0, false); }

}  // namespace ui::view
