#include "qt/control_style.h"

#include <QApplication>

namespace front {

Qt::Alignment horizontal(ui::Align align) {
  switch (align) {
    case ui::Align::Center:
      return Qt::AlignHCenter;
    case ui::Align::Right:
      return Qt::AlignRight;
    case ui::Align::Left:
      break;
  }
  return Qt::AlignLeft;
}

QColor toQColor(ui::Color color) {
  if (ui::isSystemColor(color)) return QApplication::palette().color(QPalette::Button);
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

void setColors(QWidget* widget, QPalette::ColorRole backRole, ui::Color back,
               QPalette::ColorRole foreRole, ui::Color fore) {
  QPalette palette = QApplication::palette(widget);
  if (back != ui::noColor) palette.setColor(backRole, toQColor(back));
  // The text colour holds while the control is usable; a disabled control keeps the style's grey
  // text, so the user can tell that it does nothing.
  if (fore != ui::noColor) {
    palette.setColor(QPalette::Active, foreRole, toQColor(fore));
    palette.setColor(QPalette::Inactive, foreRole, toQColor(fore));
  }
  widget->setPalette(palette);
}

}  // namespace front
