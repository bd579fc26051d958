#pragma once
// How a control's design place, colours and alignment become Win32's.

#include <windows.h>

#include "ui/ui.h"

namespace win {

// A place in the designs' pixels, in the screen's (FrontEnd::scaled).
RECT designRect(int left, int top, int width, int height);

// 0x00BBGGRR as a GDI colour; the system colours (ui::isSystemColor) are the button face.
COLORREF colorOf(ui::Color color);

// DrawText's flag for a horizontal alignment.
UINT alignmentOf(ui::Align align);

}  // namespace win
