#pragma once
// How model values look on screen: GBK texts as QStrings, the model's 0xBBGGRR colours,
// and the layouts' font names mapped to an installed CJK font.

#include <QColor>
#include <QFont>
#include <QString>

#include "platform/Text.h"

namespace ui::view {

QString qs(const Text& text);
Text gbk(const QString& text);
// Line breaks: the model keeps "\r\n", Qt's text boxes "\n".
QString qsLines(const Text& text);
Text gbkLines(const QString& text);

// kDefaultColor (or any negative value) gives an invalid colour: "use the default".
QColor modelColor(int color);

// The installed CJK family every layout font maps to.
QString cjkFamily();
// A font of the given pixel height (0: the default height).
QFont modelFont(const Text& name, int pixelHeight, bool bold);
QFont defaultFont();

}  // namespace ui::view
