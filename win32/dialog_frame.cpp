/*
 * Builds in-memory dialog templates and supplies what the editor's dialogs share when they open,
 * lay themselves out and draw their text: the 11-pixel editor font and the icon, measures taken in
 * that font, the title bar's needed width, and a place over the owner inside the work area.
 * DialogTemplate appends 16-bit words to one vector, and each item() raises the header's item
 * count in place. get() points into that vector, so it stays good only while no more items are
 * added.
 */
#include "win32/dialog_frame.h"

#include <algorithm>

#include "ui/dialog_layout.h"
#include "win32/front_end.h"

namespace win {

// The header in DLGTEMPLATE order: style, extended style, item count, x, y, cx and cy (a 10 by 10
// placeholder, since the dialog sizes itself), menu, class, then the title.
DialogTemplate::DialogTemplate(const std::wstring& title, DWORD style) {
  align();
  dword(DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | style);
  dword(0);  // extended style
  // The index of the item-count word, which item() increments; an index survives the vector
  // growing, where a pointer would not.
  countAt_ = words_.size();
  word(0);  // items, counted as they are added
  word(0), word(0), word(10), word(10);
  word(0);  // no menu
  word(0);  // the dialog class
  text(title);
}

// Each item starts on a 4-byte boundary; 0xFFFF followed by a number names a predefined class by
// its number (button 0x80, edit 0x81, static 0x82).
void DialogTemplate::item(Type type, WORD id, DWORD style, const std::wstring& caption) {
  align();
  dword(WS_CHILD | WS_VISIBLE | style);
  dword(0);
  word(0), word(0), word(1), word(1);
  word(id);
  word(0xFFFF), word(type);
  text(caption);
  word(0);  // no creation data
  ++words_[countAt_];
}

void DialogTemplate::dword(DWORD d) {
  word(LOWORD(d));
  word(HIWORD(d));
}

// Copies UTF-16 units and a terminating zero; an empty text gives a single zero word.
void DialogTemplate::text(const std::wstring& s) {
  for (wchar_t c : s) word(static_cast<WORD>(c));
  word(0);
}

// Pads with zero words until the byte size is a multiple of 4: 7 words (14 bytes) gain one, to 16
// bytes.
void DialogTemplate::align() {
  while ((words_.size() * sizeof(WORD)) % 4) word(0);
}

void openDialog(HWND dialog, LPARAM data, int textId, const std::wstring& text) {
  // dialogData reads this back as a pointer.
  SetWindowLongPtrW(dialog, DWLP_USER, data);
  const auto font = reinterpret_cast<WPARAM>(FrontEnd::font(11, false));
  // FALSE: the font is set without an immediate redraw, before the dialog is first shown.
  SendMessageW(dialog, WM_SETFONT, font, FALSE);
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    SendMessageW(child, WM_SETFONT, font, FALSE);
  for (const WPARAM which : {ICON_BIG, ICON_SMALL}) {
    const int side = GetSystemMetrics(which == ICON_BIG ? SM_CXICON : SM_CXSMICON);
    SendMessageW(dialog, WM_SETICON, which,
                 reinterpret_cast<LPARAM>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1),
                                                     IMAGE_ICON, side, side, LR_SHARED)));
  }
  SetDlgItemTextW(dialog, textId, text.c_str());
}

namespace {

// Measures texts in a font on the screen.
class Measure {
 public:
  // A screen DC with the font selected; the destructor restores the old font and releases the DC,
  // and copying is deleted so the release happens once.
  explicit Measure(HFONT font) : dc_(GetDC(nullptr)), old_(SelectObject(dc_, font)) {}
  ~Measure() {
    SelectObject(dc_, old_);
    ReleaseDC(nullptr, dc_);
  }
  Measure(const Measure&) = delete;
  Measure& operator=(const Measure&) = delete;
  HDC dc() const { return dc_; }

 private:
  HDC dc_;
  HGDIOBJ old_;
};

}  // namespace

DialogMeasures dialogMeasures() {
  Measure measure(FrontEnd::font(11, false));
  TEXTMETRICW metrics{};
  GetTextMetricsW(measure.dc(), &metrics);
  // At 144 dpi, scaled(11) is MulDiv(11,144,96) = 17 for the margin; the button height is one text
  // line plus 10 scaled pixels.
  return {FrontEnd::scaled(11), FrontEnd::scaled(7), metrics.tmHeight,
          metrics.tmHeight + FrontEnd::scaled(10), FrontEnd::scaled(75)};
}

TextLines dialogText(const std::wstring& text, int width) {
  return layOutText(FrontEnd::font(11, false), text, width);
}

void drawDialogText(const DRAWITEMSTRUCT& item, const TextLines& text) {
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
  const COLORREF old = SetTextColor(item.hDC, GetSysColor(COLOR_WINDOWTEXT));
  drawLines(item.hDC, FrontEnd::font(11, false), text, {item.rcItem.left, item.rcItem.top});
  SetTextColor(item.hDC, old);
}

int titleBarWidth(const std::wstring& title) {
  // The title bar's own font, or the editor's in bold (as window managers draw titles), whichever
  // is wider.
  NONCLIENTMETRICSW system{};
  system.cbSize = sizeof(system);
  int widest = 0;
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(system), &system, 0)) {
    HFONT caption = CreateFontIndirectW(&system.lfCaptionFont);
    {
      Measure measure(caption);
      SIZE size{};
      GetTextExtentPoint32W(measure.dc(), title.c_str(), static_cast<int>(title.size()), &size);
      widest = size.cx;
    }
    DeleteObject(caption);
  }
  Measure measure(FrontEnd::font(11, true));
  SIZE size{};
  GetTextExtentPoint32W(measure.dc(), title.c_str(), static_cast<int>(title.size()), &size);
  return std::max<int>(widest, size.cx) + FrontEnd::scaled(ui::titleBarRoom);
}

RECT screenArea() {
  RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  // Falls back to the full screen size if the work-area query fails.
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

SIZE outerSize(HWND dialog, int insideWidth, int insideHeight) {
  RECT frame{0, 0, insideWidth, insideHeight};
  // Uses the dialog's own current styles, with no menu.
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(dialog, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(dialog, GWL_EXSTYLE)));
  return {frame.right - frame.left, frame.bottom - frame.top};
}

void placeDialog(HWND dialog, HWND owner, int insideWidth, int insideHeight) {
  const RECT area = screenArea();
  RECT over = area;
  // With no owner, the dialog centres over the work area itself.
  if (owner) GetWindowRect(owner, &over);
  const SIZE outer = outerSize(dialog, insideWidth, insideHeight);
  const auto box = [](const RECT& r) {
    return ui::ScreenBox{r.left, r.top, r.right - r.left, r.bottom - r.top};
  };
  const ui::ScreenBox place = ui::dialogPlace(box(over), outer.cx, outer.cy, box(area));
  // Sets both position and outer size at once.
  SetWindowPos(dialog, nullptr, place.left, place.top, place.width, place.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace win
