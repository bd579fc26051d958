/*
 * Turns a control's design-space place, colour and horizontal alignment into Win32's scaled RECT,
 * GDI COLORREF and DrawText flag.
 */
#include "win32/control_style.h"

#include "win32/front_end.h"

namespace win {

RECT designRect(const ui::Control& control) {
  // Right and bottom are scaled from the summed edge, so a control ending where another starts
  // gets the same scaled edge.
  return {FrontEnd::scaled(control.left()), FrontEnd::scaled(control.top()),
          FrontEnd::scaled(control.left() + control.width()),
          FrontEnd::scaled(control.top() + control.height())};
}

COLORREF colorOf(ui::Color color) {
  if (ui::isSystemColor(color)) return GetSysColor(COLOR_BTNFACE);
  return static_cast<COLORREF>(color & 0xFFFFFF);  // both are 0x00BBGGRR
}

UINT alignmentOf(ui::Align align) {
  switch (align) {
    case ui::Align::Center:
      return DT_CENTER;
    case ui::Align::Right:
      return DT_RIGHT;
    case ui::Align::Left:
      break;
  }
  // Left, and any value outside the three cases, falls through to DT_LEFT.
  return DT_LEFT;
}

}  // namespace win
