/*
 * Finds the size a caption is drawn at by stepping its pixel size down one at a time, trying it
 * unbroken and then broken at each size, until it fits or reaches 6 pt.
 */
#include "ui/caption_fit.h"

#include <algorithm>

namespace ui {

// Rounds to the nearest pixel: 8 pt gives (768 + 36) / 72 = 11.
int pointsToPixels(int points) { return (points * 96 + 36) / 72; }

int fontPixels(const Control& control) {
  return control.fontSize() > 0 ? pointsToPixels(control.fontSize()) : 11;
}

int smallestCaptionPixels() { return pointsToPixels(6); }

CaptionFit fitCaption(int pixels, const std::function<bool(int pixels, bool broken)>& fits,
                      const std::function<bool(int pixels)>& holdsTwoLines) {
  // A caption already below 6 pt is tried only at its own size.
  const int smallest = std::min(pixels, smallestCaptionPixels());
  for (int size = pixels;; --size) {
    if (fits(size, false)) return {size, false};
    if (fits(size, true)) return {size, true};
    if (size <= smallest) return {size, holdsTwoLines(size)};
  }
}

}  // namespace ui
