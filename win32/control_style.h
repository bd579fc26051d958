#pragma once
// How a control's design place, colours and alignment become Win32's.

#include <windows.h>

#include "ui/ui.h"

namespace win {

// A control's place, in the designs' pixels, in the screen's (FrontEnd::scaled).
RECT designRect(const ui::Control& control);

// 0x00BBGGRR as a GDI colour; the system colours (ui::isSystemColor) are the button face.
COLORREF colorOf(ui::Color color);

// DrawText's flag for a horizontal alignment.
UINT alignmentOf(ui::Align align);

}  // namespace win
