/*
 * Paints the controls the form's window draws itself, onto a DC it is given, and finds the label
 * under a click. fitCaption measures a caption with DrawTextW's DT_CALCRECT in a memory DC and
 * hands two tests to ui::fitCaption, which chooses the pixel size and whether to break lines.
 * drawDecoration picks what to draw by the control's type: a line from scaled end points, and a
 * shape or a label inside designRect. Labels and picture texts that take several lines are centred
 * vertically by hand.
 */
#include "win32/drawn_controls.h"

#include <utility>

#include "win32/control_style.h"
#include "win32/front_end.h"
#include "win32/text.h"

namespace win {

FittedCaption fitCaption(const std::wstring& caption, int pixels, bool bold, SIZE room,
                         UINT flags) {
  HDC dc = CreateCompatibleDC(nullptr);
  // Selects the font at the size under test, measures with the caller's flags plus how, reads the
  // metrics, and restores the old font before returning both.
  const auto measured = [&](int size, UINT how) {
    HGDIOBJ old = SelectObject(dc, FrontEnd::font(size, bold));
    RECT drawn{0, 0, room.cx, room.cy};
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &drawn,
              flags | how | DT_CALCRECT | DT_NOPREFIX);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    return std::make_pair(drawn, metrics);
  };
  const ui::CaptionFit fit = ui::fitCaption(
      pixels,
      [&](int size, bool broken) {
        const RECT drawn = measured(size, broken ? DT_WORDBREAK : 0).first;
        // The caption fits when its measured box lies within room, with or without breaks at
        // spaces.
        return drawn.right <= room.cx && drawn.bottom <= room.cy;
      },
      [&](int size) {
        const TEXTMETRICW metrics = measured(size, 0).second;
        // Two lines fit when twice the line height plus the external leading is within the room's
        // height: 13-pixel lines with 2 of leading need 28, so a 30-pixel room takes them.
        return 2 * metrics.tmHeight + metrics.tmExternalLeading <= room.cy;
      });
  DeleteDC(dc);
  // A caption with line breaks of its own is drawn on its lines.
  const bool ownLines = caption.find_first_of(L"\r\n") != std::wstring::npos;
  // Own line breaks force wrap, even when ui::fitCaption did not break the caption.
  return {fit.pixels, fit.broken || ownLines};
}

void drawDecoration(HDC dc, const ui::Control& control) {
  if (auto* line = dynamic_cast<const ui::Line*>(&control)) {
    // A 1-pixel solid pen in the line's fore colour; its end points are scaled from design pixels.
    HPEN pen = CreatePen(PS_SOLID, 1, colorOf(line->foreColor()));
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, FrontEnd::scaled(line->x1()), FrontEnd::scaled(line->y1()), nullptr);
    LineTo(dc, FrontEnd::scaled(line->x2()), FrontEnd::scaled(line->y2()));
    SelectObject(dc, old);
    DeleteObject(pen);
    return;
  }
  const RECT box = designRect(control);
  if (dynamic_cast<const ui::Shape*>(&control)) {
    // noColor leaves the backdrop showing; the outline is always drawn, in the fore colour.
    if (control.backColor() != ui::noColor) {
      HBRUSH fill = CreateSolidBrush(colorOf(control.backColor()));
      FillRect(dc, &box, fill);
      DeleteObject(fill);
    }
    HBRUSH outline = CreateSolidBrush(colorOf(control.foreColor()));
    FrameRect(dc, &box, outline);
    DeleteObject(outline);
    return;
  }
  auto* label = dynamic_cast<const ui::Label*>(&control);
  // Any other control type draws nothing here.
  if (!label) return;
  if (label->backColor() != ui::noColor) {
    HBRUSH fill = CreateSolidBrush(colorOf(label->backColor()));
    FillRect(dc, &box, fill);
    DeleteObject(fill);
  }
  RECT room = box;
  if (label->border()) {
    // In the label's own colour, as its text.
    HBRUSH outline = CreateSolidBrush(colorOf(label->foreColor()));
    FrameRect(dc, &box, outline);
    DeleteObject(outline);
    // The text keeps off the border by one pixel on each side.
    InflateRect(&room, -1, -1);
  }
  const std::wstring caption = shownWide(label->caption());
  const int pixels = FrontEnd::fontPixels(*label);
  const FittedCaption fitted = fitCaption(caption, pixels, label->bold(),
                                          {room.right - room.left, room.bottom - room.top}, 0);
  HGDIOBJ old = SelectObject(dc, FrontEnd::font(fitted.pixels, label->bold()));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, label->enabled() ? colorOf(label->foreColor()) : GetSysColor(COLOR_GRAYTEXT));
  // A one-line label sits in the middle of its box; a label for several lines starts at the top.
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  // A design height of 40 at 96 dpi with 14-pixel lines and no leading gives 40 > 28, so the label
  // starts at the top.
  const bool severalLines =
      label->wordWrap() ||
      FrontEnd::scaled(label->height()) > 2 * (metrics.tmHeight + metrics.tmExternalLeading);
  UINT format = alignmentOf(label->alignment()) | DT_NOPREFIX;
  if (fitted.wrap || severalLines)
    format |= DT_WORDBREAK;
  else
    format |= DT_SINGLELINE | DT_VCENTER;
  // DT_VCENTER works only with DT_SINGLELINE, so a broken caption is centred by measuring it: a
  // room 60 high with text 28 high moves the top down by 16.
  if (!severalLines && fitted.wrap) {
    // Broken onto lines, the caption still sits in the middle of its box.
    RECT measured = room;
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &measured,
              format | DT_CALCRECT);
    const int spare = (room.bottom - room.top) - (measured.bottom - measured.top);
    if (spare > 0) room.top += spare / 2;
  }
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &room, format);
  SelectObject(dc, old);
}

void drawPictureText(HDC dc, const ui::ImageBox& image, const std::string& text) {
  const std::wstring shown = shownWide(text);
  RECT room = designRect(image);
  // The text keeps 4 scaled pixels clear of each edge of the box.
  InflateRect(&room, -FrontEnd::scaled(4), -FrontEnd::scaled(4));
  HGDIOBJ old = SelectObject(dc, FrontEnd::font(FrontEnd::fontPixels(image), false));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colorOf(image.foreColor()));
  const UINT format = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
  RECT measured = room;
  DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &measured, format | DT_CALCRECT);
  const int spare = (room.bottom - room.top) - (measured.bottom - measured.top);
  // Text taller than the room leaves spare at or below zero, and is drawn from the top.
  if (spare > 0) room.top += spare / 2;
  DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &room, format);
  SelectObject(dc, old);
}

ui::Label* labelAt(const std::vector<ui::Control*>& controls, POINT designPoint) {
  // Walks from last to first, so a later control, drawn above earlier ones, wins; disabled or
  // hidden labels are skipped.
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    auto* label = dynamic_cast<ui::Label*>(*it);
    if (!label || !ui::onView(*label) || !label->enabled()) continue;
    // The point is in design pixels; the ranges are half-open, so x equal to left + width lies
    // outside.
    if (designPoint.x >= label->left() && designPoint.x < label->left() + label->width() &&
        designPoint.y >= label->top() && designPoint.y < label->top() + label->height())
      return label;
  }
  return nullptr;
}

}  // namespace win
