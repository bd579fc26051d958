#include "qt/editor_font.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

// The editor's font is compiled into this library; a static library must register it itself.
// Returns the font's family, which every window and dialog draws its texts in.
static QString registerEditorFont() {
  Q_INIT_RESOURCE(fonts);
  QString family = "Liberation Sans";
  for (const char* face :
       {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"}) {
    const QStringList families =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(face));
    if (!families.isEmpty()) family = families.front();
  }
  return family;
}

namespace front {

QFont baseFont() {
  static const QString family = registerEditorFont();
  QFont font(family);
  font.setPixelSize(11);
  return font;
}

}  // namespace front
