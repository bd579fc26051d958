/*
 * Converts between the windows' Windows-1252 bytes and Qt strings through UTF-8, swaps "\r\n" and
 * "\n" for multi-line boxes, and maps a Qt key press to a Windows virtual-key code.
 */
#include "qt/text_conversion.h"

#include <QKeyEvent>

#include "common/code_page.h"

namespace front {

QString toQ(const std::string& bytes) {
  return QString::fromStdString(common::cp1252ToUtf8(bytes));
}

std::string fromQ(const QString& text) { return common::utf8ToCp1252(text.toStdString()); }

std::u16string_view utf16(const QString& text) {
  // The view points into text's own buffer, so it stays valid only while text lives unchanged.
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QString shownText(const std::string& bytes) { return toQ(ui::shownText(bytes)); }

QString toQLines(const std::string& bytes) {
  QString text = toQ(bytes);
  text.replace("\r\n", "\n");
  // "\r\n" is replaced first, because the other way round would turn it into two breaks; a lone
  // '\r' then counts as a break as well.
  text.replace('\r', '\n');
  return text;
}

std::string fromQLines(QString text) {
  text.replace('\n', "\r\n");
  return fromQ(text);
}

int virtualKey(const QKeyEvent& event) {
  const int key = event.key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return 13;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    // Keypad digits take the codes 96 to 105, so keypad 7 gives 96 + 7 = 103; the other digit keys
    // keep Qt's code, which is ASCII 48 to 57.
    if (event.modifiers() & Qt::KeypadModifier) return 96 + (key - Qt::Key_0);  // numeric pad
    return key;
  }
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;  // Qt's codes are upper-case ASCII
  // F1 is 112, so F5 gives 112 + 4 = 116.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return 112 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
      return 9;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    default:
      // Any other key, F13 and above included, gives 0.
      return 0;
  }
}

}  // namespace front
