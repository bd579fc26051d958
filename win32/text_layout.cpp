#include "win32/text_layout.h"

#include <algorithm>

namespace win {

namespace {

// Where each character of a line ends, from its start, in the DC's font.
std::vector<int> advances(HDC dc, const std::wstring& line) {
  std::vector<int> ends(line.size());
  if (line.empty()) return ends;
  int fit = 0;
  SIZE size{};
  GetTextExtentExPointW(dc, line.c_str(), static_cast<int>(line.size()), 0x7FFFFFFF, &fit,
                        ends.data(), &size);
  return ends;
}

bool blank(wchar_t c) { return c == L' ' || c == L'\t'; }

// A break between these two characters would split a character in two.
bool splits(const std::wstring& text, std::size_t at) {
  return at > 0 && at < text.size() && text[at] >= 0xDC00 && text[at] <= 0xDFFF &&
         text[at - 1] >= 0xD800 && text[at - 1] <= 0xDBFF;
}

// Wraps one paragraph (no line breaks in it) at a width.
void wrap(HDC dc, std::wstring paragraph, int width, std::vector<std::wstring>& lines) {
  std::replace(paragraph.begin(), paragraph.end(), L'\t', L' ');
  if (width <= 0) {
    lines.push_back(std::move(paragraph));
    return;
  }
  std::size_t start = 0;
  do {
    const std::wstring rest = paragraph.substr(start);
    const std::vector<int> ends = advances(dc, rest);
    // The characters that fit; blanks past the width are no reason to break.
    std::size_t fit = 0;
    while (fit < rest.size() && (ends[fit] <= width || blank(rest[fit]))) ++fit;
    if (fit == rest.size()) {
      lines.push_back(rest);
      break;
    }
    // After the last blank that fits, or else (one long word) after the last character that fits,
    // and at least one character.
    std::size_t cut = fit;
    while (cut > 0 && !blank(rest[cut - 1])) --cut;
    if (cut == 0) {
      cut = std::max<std::size_t>(fit, 1);
      if (splits(rest, cut)) cut = cut > 1 ? cut - 1 : cut + 1;
    }
    std::wstring line = rest.substr(0, cut);
    while (!line.empty() && blank(line.back())) line.pop_back();
    lines.push_back(std::move(line));
    start += cut;
    while (start < paragraph.size() && blank(paragraph[start])) ++start;
  } while (start < paragraph.size());
}

// Selects a font into a DC for as long as it lives.
class Selected {
 public:
  Selected(HDC dc, HFONT font) : dc_(dc), old_(SelectObject(dc, font)) {}
  ~Selected() { SelectObject(dc_, old_); }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

}  // namespace

TextLines layOutText(HFONT font, const std::wstring& text, int width) {
  TextLines laid;
  HDC dc = GetDC(nullptr);
  {
    Selected selected(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    laid.lineHeight = metrics.tmHeight;
    std::size_t start = 0;
    for (;;) {
      const std::size_t end = text.find_first_of(L"\r\n", start);
      wrap(dc, text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start),
           width, laid.lines);
      if (end == std::wstring::npos) break;
      start = end + (text.compare(end, 2, L"\r\n") == 0 ? 2 : 1);
    }
    for (const std::wstring& line : laid.lines) {
      const std::vector<int> ends = advances(dc, line);
      laid.width = std::max(laid.width, ends.empty() ? 0 : ends.back());
    }
  }
  ReleaseDC(nullptr, dc);
  laid.height = static_cast<int>(laid.lines.size()) * laid.lineHeight;
  return laid;
}

void drawLines(HDC dc, HFONT font, const TextLines& text, POINT at) {
  Selected selected(dc, font);
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  int y = at.y;
  for (const std::wstring& line : text.lines) {
    std::vector<int> steps = advances(dc, line);
    for (std::size_t i = steps.size(); i-- > 1;) steps[i] -= steps[i - 1];
    // Each character placed by the measure's own advances.
    ExtTextOutW(dc, at.x, y, 0, nullptr, line.c_str(), static_cast<UINT>(line.size()),
                steps.empty() ? nullptr : steps.data());
    y += text.lineHeight;
  }
  SetBkMode(dc, oldMode);
}

}  // namespace win
