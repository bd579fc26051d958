#pragma once
// How both front ends fit a message box or a text prompt to its text and its title, and where a
// dialog goes on the screen: one rule, in the screen's pixels, whatever draws the dialog.

#include <functional>

namespace ui {

// What the title bar needs beside the title itself: its icon and its buttons.
inline constexpr int titleBarRoom = 140;
// The width a prompt's text wraps at, at least, however narrow its window.
inline constexpr int readingWidth = 360;
// The width a message's long sentence wraps at, at most: a comfortable line to read.
inline constexpr int messageWidth = 500;

// What a dialog's text is fitted to, in pixels.
struct DialogRoom {
  int naturalWidth = 0;  // the text's longest line, unwrapped
  int titleWidth = 0;    // the whole title as the title bar draws it, with titleBarRoom
  int ownerWidth = 0;    // the window the dialog belongs to; 0 for none
  int screenWidth = 0;   // the screen's work area
  int frameWidth = 0;    // what the dialog puts beside its text: margins, borders, an icon
};

// The width a prompt's text is laid out in: its natural width, wrapped at the width of the window
// the prompt belongs to (at least readingWidth) or, with none, at two thirds of the screen; wide
// enough for the whole title; never so wide that the dialog leaves the screen. At least 1.
int promptTextWidth(const DialogRoom& room);

// The width a message box's text is laid out in: its natural width, a long one wrapped at
// messageWidth (or half the screen, when that is less); wide enough for the whole title; never so
// wide that the box leaves the screen. A text that would then be taller than `heightRoom` is laid
// out wider, as narrow as lets it fit (heightAt gives its height at a width), up to the screen's
// width. At least 1.
int messageTextWidth(const DialogRoom& room, int heightRoom,
                     const std::function<int(int width)>& heightAt);

// A place on the screen, in pixels.
struct ScreenBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Where a dialog of a size goes: over the middle of the window it belongs to (of the area, for
// none), moved onto the area where it would leave it; one larger than the area lies at its top
// left corner, so its title bar stays in reach.
ScreenBox dialogPlace(const ScreenBox& owner, int width, int height, const ScreenBox& area);

}  // namespace ui
