#pragma once
// A text laid out in lines in a font, and drawn exactly as laid out: every character where the
// measure put it. (Drawn by the system's own text drawing, a line can come out a few pixels wider
// than the system measured it, and a control sized by the measure cuts its end off.)

#include <windows.h>

#include <string>
#include <vector>

namespace win {

struct TextLines {
  std::vector<std::wstring> lines;
  int width = 0;       // of the widest line
  int height = 0;      // of all the lines
  int lineHeight = 0;  // of one line
};

// The text's lines in the font: one for each of its line breaks ("\r\n", or a lone "\r" or "\n")
// and, for a width above 0, as many more as wrapping it at that width takes: a line breaks after
// its last blank that fits, or, for a word longer than the line, after its last character that
// fits. Blanks at the end of a wrapped line take no room. Tabs count as blanks.
TextLines layOutText(HFONT font, const std::wstring& text, int width);

// Draws the lines from the top left corner `at`, in the DC's text colour, on no background.
void drawLines(HDC dc, HFONT font, const TextLines& text, POINT at);

}  // namespace win
