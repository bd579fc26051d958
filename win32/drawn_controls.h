#pragma once
// What the form's window draws itself, over its backdrop: labels, lines and shapes, the words of a
// picture box that shows no picture, and which label a click on the window is on. Captions are
// fitted to their boxes as ui::fitCaption decides.

#include <windows.h>

#include <string>
#include <vector>

#include "ui/ui.h"

namespace win {

// Draws a control that is no window of its own (label, line or shape) over the backdrop.
void drawDecoration(HDC dc, const ui::Control& control);
// Why a picture box shows no picture: the text in the window's font, in the middle of the box.
void drawPictureText(HDC dc, const ui::ImageBox& image, const std::string& text);
// The label at a point of its window, the topmost that takes a click; nullptr when none.
ui::Label* labelAt(const std::vector<ui::Control*>& controls, POINT designPoint);

// The caption drawn whole in a box, as ui::fitCaption decides, measured in the windows' font:
// its pixel size, and whether it is drawn on lines (broken at spaces, or its own line breaks).
struct FittedCaption {
  int pixels = 11;
  bool wrap = false;
};
FittedCaption fitCaption(const std::wstring& caption, int pixels, bool bold, SIZE room, UINT flags);

}  // namespace win
