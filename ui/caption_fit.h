#pragma once
// What a caption does that does not fit its box, decided once for every front end. The windows
// size their labels and buttons for narrower fonts than the one drawn, so a caption that does not
// fit its box at the control's font is drawn at a smaller size of the same font, the largest at
// which it fits, but never below 6 pt. At each size the caption is first tried on its own lines,
// then broken at spaces into more, so a box tall enough for several lines keeps the font and
// shrinks only when the broken caption is still too big. The boxes keep their sizes.

#include <functional>

#include "ui/form.h"

namespace ui {

// Pixels of a point size, at the 96 dots an inch the designs are drawn at.
int pointsToPixels(int points);

// The pixel size of a control's font: its own point size, or the windows' 11 pixels.
int fontPixels(const Control& control);

// The smallest size a caption is drawn at: 6 pt.
int smallestCaptionPixels();

struct CaptionFit {
  int pixels = 0;
  bool broken = false;  // broken at spaces into lines as the box is wide
  bool operator==(const CaptionFit&) const = default;
};

// The size and form a caption is drawn in. `fits(pixels, broken)` measures it in the front end's
// font: true when the caption, on its own lines or also broken at spaces, fits the box at that
// size; `holdsTwoLines(pixels)` tells whether the box is tall enough for two lines. A caption that
// does not fit even at 6 pt is drawn at 6 pt, broken into lines when the box holds two.
CaptionFit fitCaption(int pixels, const std::function<bool(int pixels, bool broken)>& fits,
                      const std::function<bool(int pixels)>& holdsTwoLines);

}  // namespace ui
