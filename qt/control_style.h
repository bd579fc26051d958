#pragma once
// How a control's colours and alignment are set on a widget.

#include <QColor>
#include <QPalette>
#include <QWidget>

#include "ui/ui.h"

namespace front {

// The horizontal part of a widget's alignment.
Qt::Alignment horizontal(ui::Align align);

// 0x00BBGGRR as a colour; the system colours (ui::isSystemColor) are the palette's button colour.
QColor toQColor(ui::Color color);

// The palette of a widget with the given roles set from the control's colours; ui::noColor
// keeps the widget's own colour.
void setColors(QWidget* widget, QPalette::ColorRole backRole, ui::Color back,
               QPalette::ColorRole foreRole, ui::Color fore);

}  // namespace front
