#pragma once
// The views of what the designs draw on the window itself: labels, pictures, lines and shapes.
// They lie under the other controls (ControlView::lightweight).

#include <QWidget>
#include <memory>

#include "qt/control_views.h"

namespace front {

// The view for a label, picture box, line or shape, its widget made as a child of parent; nullptr
// for any other kind of control.
std::unique_ptr<ControlView> makeDrawnView(FrontEnd& front, ui::Control& control, QWidget* parent);

}  // namespace front
