#include "win32/control_views.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "win32/control_style.h"
#include "win32/drawn_controls.h"
#include "win32/front_end.h"
#include "win32/grid_view.h"
#include "win32/text.h"
#include "win32/win32_desktop.h"

namespace win {

// Controls that overlap draw only what is not under another (ui::liesAbove sets their order).
HWND makeChild(const wchar_t* type, DWORD extendedStyle, DWORD style, HWND parent, int id) {
  return CreateWindowExW(extendedStyle, type, L"", WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0, 0, 0,
                         parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleW(nullptr), nullptr);
}

// Only when it changes: a new font lays a control out afresh, and closes a drop-down list that is
// open, as if nothing were picked in it.
void setFont(HWND window, const ui::Control& control) {
  HFONT font = FrontEnd::font(FrontEnd::fontPixels(control), control.bold());
  if (reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)) != font)
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

namespace {

// A multi-line box's text as the edit control holds it: every line break "\r\n".
std::wstring withLineBreaks(const std::string& bytes) {
  std::wstring text;
  text.reserve(bytes.size());
  const std::wstring wide = toWide(bytes);
  for (std::size_t i = 0; i < wide.size(); ++i) {
    if (wide[i] == L'\r') {
      text += L"\r\n";
      if (i + 1 < wide.size() && wide[i + 1] == L'\n') ++i;
    } else if (wide[i] == L'\n') {
      text += L"\r\n";
    } else {
      text += wide[i];
    }
  }
  return text;
}

// Ctrl or Alt is held down: the key is a command, not typing.
bool commandHeld() {
  return (GetKeyState(VK_CONTROL) & 0x8000) != 0 || (GetKeyState(VK_MENU) & 0x8000) != 0;
}

// The keys the windows are told of, by their Windows key codes: Return, the digits (also on the
// numeric pad), the letters, the function keys, and the keys that move and edit.
bool reportedKey(int key) {
  return key == ui::KeyEnter || (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') ||
         (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) || (key >= VK_F1 && key <= VK_F12) ||
         (key >= VK_SPACE && key <= VK_DOWN) || key == VK_BACK || key == VK_TAB ||
         key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU || key == VK_ESCAPE ||
         key == VK_INSERT || key == VK_DELETE;
}

// The item a typed character picks in a list (ui::TypeAhead); ui::TypeAhead::noLetter for a
// character that is no letter to search by (a control character, or one the code page has no
// byte for).
int typedPick(ui::TypeAhead& typeAhead, wchar_t typed, LONG time, int count,
              const std::function<std::string(int)>& item, int current) {
  if (typed < L' ' || commandHeld()) return ui::TypeAhead::noLetter;
  const std::wstring one(1, typed);
  if (!unfitCharacters(one).empty()) return ui::TypeAhead::noLetter;
  const std::string byte = fromWide(one);
  if (byte.size() != 1) return ui::TypeAhead::noLetter;
  return typeAhead.type(count, item, current, byte.front(), time);
}

// --- command buttons -------------------------------------------------------------------------

class ButtonView : public ControlView {
 public:
  ButtonView(FrontEnd& front, ui::CommandButton& button, HWND parent, int id)
      : ControlView(front, button,
                    makeChild(L"BUTTON", 0, WS_TABSTOP | BS_PUSHBUTTON | BS_MULTILINE, parent, id)),
        button_(button) {}

  void command(int code) override {
    if (code == BN_CLICKED) act([this] { button_.click(); });
  }

 protected:
  void syncContent() override {
    const std::wstring caption = shownWide(button_.caption());
    // The caption is drawn inside the button's frame.
    const SIZE room{std::max(1, FrontEnd::scaled(button_.width()) - 8),
                    std::max(1, FrontEnd::scaled(button_.height()) - 6)};
    const FittedCaption fitted =
        fitCaption(caption, FrontEnd::fontPixels(button_), button_.bold(), room, 0);
    SendMessageW(window_, WM_SETFONT,
                 reinterpret_cast<WPARAM>(FrontEnd::font(fitted.pixels, button_.bold())), FALSE);
    if (windowText(window_) != caption) SetWindowTextW(window_, caption.c_str());
    // A button of a colour of its own is drawn here; the rest as the system draws buttons.
    const LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
    const LONG_PTR kind = coloured() ? BS_OWNERDRAW : BS_PUSHBUTTON;
    if ((style & BS_TYPEMASK) != kind)
      SetWindowLongPtrW(window_, GWL_STYLE, (style & ~static_cast<LONG_PTR>(BS_TYPEMASK)) | kind);
    fitted_ = fitted;
  }

 public:
  void drawItem(const DRAWITEMSTRUCT& draw) override {
    RECT face = draw.rcItem;
    const bool pushed = (draw.itemState & ODS_SELECTED) != 0;
    DrawFrameControl(draw.hDC, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
    InflateRect(&face, -2, -2);
    HBRUSH fill = CreateSolidBrush(colorOf(button_.backColor()));
    FillRect(draw.hDC, &face, fill);
    DeleteObject(fill);
    const std::wstring caption = shownWide(button_.caption());
    HGDIOBJ old = SelectObject(draw.hDC, FrontEnd::font(fitted_.pixels, button_.bold()));
    SetBkMode(draw.hDC, TRANSPARENT);
    const bool enabled = !(draw.itemState & ODS_DISABLED);
    SetTextColor(draw.hDC, enabled ? colorOf(button_.foreColor()) : GetSysColor(COLOR_GRAYTEXT));
    RECT room = face;
    InflateRect(&room, -2, -1);
    if (pushed) OffsetRect(&room, 1, 1);
    UINT format = DT_CENTER | DT_NOPREFIX;
    if (fitted_.wrap) {
      // Broken onto lines, the caption sits in the middle of the button.
      RECT measured = room;
      DrawTextW(draw.hDC, caption.c_str(), static_cast<int>(caption.size()), &measured,
                format | DT_WORDBREAK | DT_CALCRECT);
      const int spare = (room.bottom - room.top) - (measured.bottom - measured.top);
      if (spare > 0) room.top += spare / 2;
      format |= DT_WORDBREAK;
    } else {
      format |= DT_SINGLELINE | DT_VCENTER;
    }
    DrawTextW(draw.hDC, caption.c_str(), static_cast<int>(caption.size()), &room, format);
    SelectObject(draw.hDC, old);
    if (draw.itemState & ODS_FOCUS) {
      RECT ring = face;
      InflateRect(&ring, -2, -2);
      DrawFocusRect(draw.hDC, &ring);
    }
  }

 private:
  bool coloured() const {
    const ui::Color back = button_.backColor();
    return back != ui::noColor && !ui::isSystemColor(back);
  }

  ui::CommandButton& button_;
  FittedCaption fitted_;
};

// --- text boxes ------------------------------------------------------------------------------

class TextView : public ControlView {
 public:
  TextView(FrontEnd& front, ui::TextBox& box, HWND parent, int id)
      : ControlView(front, box,
                    makeChild(L"EDIT", WS_EX_CLIENTEDGE,
                              WS_TABSTOP |
                                  (box.multiLine() ? ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN |
                                                         (box.verticalScrollBar() ? WS_VSCROLL : 0)
                                                   : ES_AUTOHSCROLL),
                              parent, id)),
        box_(box) {
    // The box takes any length; a typed text longer than a box holds is refused with a message.
    SendMessageW(window_, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
  }

  void command(int code) override {
    if (code != EN_CHANGE || restoring_) return;
    const std::wstring typed = windowText(window_);
    const std::string refused = refusal(typed);
    if (!refused.empty()) {
      putBack(typed);
      refuse(refused);
      return;
    }
    const std::string bytes = fromWide(typed);
    if (bytes == box_.text()) return;
    act([this, &bytes] { box_.type(bytes); });
  }
  bool keyDown(int key) override {
    if (reportedKey(key)) act([this, key] { box_.pressKey(key); });
    // Typing into a text too long to type in: the person is told why nothing happens.
    const bool typing = (key >= '0' && key <= 'Z') || key == VK_SPACE ||
                        (key >= VK_NUMPAD0 && key <= VK_DIVIDE) ||
                        (key >= VK_OEM_1 && key <= VK_OEM_8);
    if (typing && !commandHeld() && !box_.locked() && !ui::fitsBox(box_.text().size()))
      refuse(ui::tooLongMessage(box_.text().size()));
    return false;
  }
  void doubleClicked() override {
    act([this] { box_.doubleClick(); });
  }

 protected:
  void syncContent() override {
    setFont(window_, box_);
    const std::wstring text = shown();
    if (windowText(window_) != text) {
      restoring_ = true;
      SetWindowTextW(window_, text.c_str());
      restoring_ = false;
    }
    // A text longer than a box holds while it can be typed in is shown, and takes no typing.
    const bool whole = ui::fitsBox(box_.text().size());
    SendMessageW(window_, EM_SETREADONLY, box_.locked() || !whole ? TRUE : FALSE, 0);
    if (!box_.multiLine()) {
      LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE) & ~(ES_CENTER | ES_RIGHT);
      if (box_.alignment() == ui::Align::Center) style |= ES_CENTER;
      if (box_.alignment() == ui::Align::Right) style |= ES_RIGHT;
      SetWindowLongPtrW(window_, GWL_STYLE, style);
    }
  }

 private:
  std::wstring shown() const {
    // A text too long to type in is shown cut.
    if (!ui::fitsBox(box_.text().size())) return shownWide(box_.text());
    return box_.multiLine() ? withLineBreaks(box_.text()) : toWide(box_.text());
  }
  // The text before the refused typing, the cursor where it was.
  void putBack(const std::wstring& typed) {
    const std::wstring before = shown();
    DWORD end = 0;
    SendMessageW(window_, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&end));
    const std::size_t cursor = ui::cursorBefore(end, typed.size(), before.size());
    restoring_ = true;
    SetWindowTextW(window_, before.c_str());
    SendMessageW(window_, EM_SETSEL, static_cast<WPARAM>(cursor), static_cast<LPARAM>(cursor));
    restoring_ = false;
  }

  ui::TextBox& box_;
  bool restoring_ = false;
};

// --- combo boxes -----------------------------------------------------------------------------

// Fills a list box or a combo box anew with the control's items each time they changed: each
// time their stamp is not the one the box was last filled at (`filled`), also when the windows
// filled the list again with the same items. True when it filled the box.
template <typename Control>
bool syncItems(HWND window, bool combo, std::uint64_t& filled, const Control& control,
               std::wstring (*display)(std::string_view)) {
  if (filled == control.itemsStamp()) return false;
  filled = control.itemsStamp();
  SendMessageW(window, WM_SETREDRAW, FALSE, 0);
  SendMessageW(window, combo ? CB_RESETCONTENT : LB_RESETCONTENT, 0, 0);
  for (const std::string& item : control.items())
    SendMessageW(window, combo ? CB_ADDSTRING : LB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(display(item).c_str()));
  SendMessageW(window, WM_SETREDRAW, TRUE, 0);
  return true;
}

class ComboView : public ControlView {
 public:
  ComboView(FrontEnd& front, ui::ComboBox& combo, HWND parent, int id)
      : ControlView(front, combo,
                    makeChild(L"COMBOBOX", 0,
                              WS_TABSTOP | WS_VSCROLL | CBS_NOINTEGRALHEIGHT | CBS_AUTOHSCROLL |
                                  (combo.editable() ? CBS_DROPDOWN : CBS_DROPDOWNLIST),
                              parent, id)),
        combo_(combo) {
    if (combo.editable()) SendMessageW(window_, CB_LIMITTEXT, 0, 0);
  }

  void command(int code) override {
    if (restoring_) return;
    const int index = static_cast<int>(SendMessageW(window_, CB_GETCURSEL, 0, 0));
    // An item picked from the open list (also the one already shown), or chosen by the keys on
    // the closed box. A choice is told twice (its selection changed, and ended; the open list's
    // pick again as the list closes), in either order: the second is not a choice of its own.
    if (code == CBN_DROPDOWN) closedChoice_ = -1;
    const bool dropped = SendMessageW(window_, CB_GETDROPPEDSTATE, 0, 0) != FALSE;
    if ((code == CBN_SELENDOK || (code == CBN_SELCHANGE && !dropped)) && index >= 0) {
      if (closedChoice_ == index) {
        closedChoice_ = -1;
        return;
      }
      closedChoice_ = index;
      act([this, index] { combo_.choose(index); });
      return;
    }
    // The open list left without a pick (Escape, F4, a click beside it): what the keys moved to
    // in it is not chosen, and the box shows the window's choice again.
    if (code == CBN_SELENDCANCEL && !combo_.editable()) {
      showChoice();
      return;
    }
    if (code != CBN_EDITCHANGE) return;
    const std::wstring typed = windowText(window_);
    const std::string refused = refusal(typed);
    if (!refused.empty()) {
      restoring_ = true;
      SetWindowTextW(window_, toWide(combo_.text()).c_str());
      restoring_ = false;
      refuse(refused);
      return;
    }
    const std::string bytes = fromWide(typed);
    act([this, &bytes] { combo_.type(bytes); });
  }
  bool keyDown(int key) override {
    closedChoice_ = -1;
    if (reportedKey(key)) act([this, key] { combo_.pressKey(key); });
    return false;
  }
  // Typing picks as ui::TypeAhead says: in the open list it moves to the item, which Return or a
  // click then picks; on the closed box the item is picked at once.
  bool typed(wchar_t typed, LONG time) override {
    if (combo_.editable()) return false;
    const bool dropped = SendMessageW(window_, CB_GETDROPPEDSTATE, 0, 0) != FALSE;
    const int current =
        dropped ? static_cast<int>(SendMessageW(window_, CB_GETCURSEL, 0, 0)) : combo_.listIndex();
    const int pick = typedPick(
        typeAhead_, typed, time, combo_.listCount(), [this](int i) { return combo_.list(i); },
        current);
    if (pick == ui::TypeAhead::noLetter) return false;
    if (pick >= 0 && pick != current) {
      SendMessageW(window_, CB_SETCURSEL, static_cast<WPARAM>(pick), 0);
      if (!dropped) act([this, pick] { combo_.choose(pick); });
    }
    return true;
  }

 protected:
  // The design's height is the closed box's; the open list hangs under it, as tall as its items,
  // ten at the most, and scrolls for more.
  RECT placeFor(RECT design) const override {
    design.bottom += openListHeight();
    return design;
  }
  void syncContent() override {
    setFont(window_, combo_);
    // Only when it changes, as the font: a new height closes an open list at once, and leaves the
    // mouse to the hidden list.
    const int fieldHeight = std::max(1, FrontEnd::scaled(combo_.height()) - 6);
    if (fieldHeight != fieldHeight_) {
      SendMessageW(window_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), fieldHeight);
      fieldHeight_ = fieldHeight;  // the system may make it a little taller, to fit the font
    }
    restoring_ = true;
    syncItems(window_, true, filled_, combo_, &shownWide);
    if (SendMessageW(window_, CB_GETCURSEL, 0, 0) != combo_.listIndex())
      SendMessageW(window_, CB_SETCURSEL, static_cast<WPARAM>(combo_.listIndex()), 0);
    if (combo_.editable()) {
      const std::wstring text = toWide(combo_.text());
      if (windowText(window_) != text) SetWindowTextW(window_, text.c_str());
    }
    restoring_ = false;
    // The open list follows its items, while it is closed. The box's window is as tall as the
    // closed box; the height it is given past that is the open list's.
    const int list = openListHeight();
    if (list != listHeight_ && !SendMessageW(window_, CB_GETDROPPEDSTATE, 0, 0)) {
      RECT closed{};
      GetWindowRect(window_, &closed);
      SetWindowPos(window_, nullptr, 0, 0, closed.right - closed.left,
                   closed.bottom - closed.top + list, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      listHeight_ = list;
    }
  }

 private:
  // The open list: as tall as its items, ten at the most, and its frame.
  int openListHeight() const {
    constexpr int mostShown = 10;
    const int rows = std::clamp(static_cast<int>(combo_.items().size()), 1, mostShown);
    const int row = static_cast<int>(SendMessageW(window_, CB_GETITEMHEIGHT, 0, 0));
    return rows * std::max(row, 1) + 2 * GetSystemMetrics(SM_CYBORDER) + 2;
  }
  // The box shows the window's choice.
  void showChoice() {
    if (SendMessageW(window_, CB_GETCURSEL, 0, 0) == combo_.listIndex()) return;
    restoring_ = true;
    SendMessageW(window_, CB_SETCURSEL, static_cast<WPARAM>(combo_.listIndex()), 0);
    restoring_ = false;
  }

  ui::ComboBox& combo_;
  std::uint64_t filled_ = 0;  // the items' stamp the box was last filled at
  bool restoring_ = false;
  int closedChoice_ = -1;
  ui::TypeAhead typeAhead_;
  int fieldHeight_ = -1;  // the closed box's height, as last asked for
  int listHeight_ = -1;   // the open list's, as last asked for
};

// --- list boxes, file lists and folder lists -------------------------------------------------

HWND makeList(HWND parent, int id, DWORD notify) {
  return makeChild(L"LISTBOX", WS_EX_CLIENTEDGE,
                   WS_TABSTOP | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | notify, parent, id);
}

// A list box or a file list: the item the person selects is the list's choice.
class ListView : public ControlView {
 public:
  ListView(FrontEnd& front, ui::ChoiceList& list, HWND parent, int id)
      : ControlView(front, list,
                    // Drawn here, so that its choice is grey while it takes no clicks.
                    makeList(parent, id, LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS)),
        list_(list) {}

  void drawItem(const DRAWITEMSTRUCT& draw) override {
    const bool enabled = list_.enabled();
    const bool chosen = (draw.itemState & ODS_SELECTED) != 0;
    COLORREF back = enabled ? RGB(255, 255, 255) : GetSysColor(COLOR_BTNFACE);
    COLORREF fore = enabled ? RGB(0, 0, 0) : GetSysColor(COLOR_GRAYTEXT);
    if (chosen) {
      back = GetSysColor(enabled ? COLOR_HIGHLIGHT : COLOR_BTNSHADOW);
      fore = GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
    SetBkColor(draw.hDC, back);
    ExtTextOutW(draw.hDC, 0, 0, ETO_OPAQUE, &draw.rcItem, nullptr, 0, nullptr);
    if (draw.itemID != static_cast<UINT>(-1) && draw.itemID < list_.items().size()) {
      const std::wstring text = shownWide(list_.items()[draw.itemID]);
      HGDIOBJ old =
          SelectObject(draw.hDC, FrontEnd::font(FrontEnd::fontPixels(list_), list_.bold()));
      SetBkMode(draw.hDC, TRANSPARENT);
      SetTextColor(draw.hDC, fore);
      RECT room = draw.rcItem;
      room.left += FrontEnd::scaled(2);
      DrawTextW(draw.hDC, text.c_str(), static_cast<int>(text.size()), &room,
                DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
      SelectObject(draw.hDC, old);
      SetBkMode(draw.hDC, OPAQUE);
    }
    if (draw.itemState & ODS_FOCUS) DrawFocusRect(draw.hDC, &draw.rcItem);
  }

  void command(int code) override {
    const int index = static_cast<int>(SendMessageW(window_, LB_GETCURSEL, 0, 0));
    if (index < 0) return;
    if (code == LBN_SELCHANGE) {
      if (index != list_.listIndex()) act([this, index] { list_.choose(index); });
    } else if (code == LBN_DBLCLK) {
      if (auto* box = dynamic_cast<ui::ListBox*>(&list_))
        act([box, index] { box->doubleClick(index); });
    }
  }
  // Typing picks the item ui::TypeAhead finds.
  bool typed(wchar_t typed, LONG time) override {
    const int pick = typedPick(
        typeAhead_, typed, time, list_.listCount(), [this](int i) { return list_.list(i); },
        list_.listIndex());
    if (pick == ui::TypeAhead::noLetter) return false;
    if (pick >= 0 && pick != list_.listIndex()) act([this, pick] { list_.choose(pick); });
    return true;
  }

 protected:
  void syncContent() override {
    setFont(window_, list_);
    // A line of the list's font each.
    HDC dc = GetDC(window_);
    HGDIOBJ old = SelectObject(dc, FrontEnd::font(FrontEnd::fontPixels(list_), list_.bold()));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(window_, dc);
    if (SendMessageW(window_, LB_GETITEMHEIGHT, 0, 0) != metrics.tmHeight)
      SendMessageW(window_, LB_SETITEMHEIGHT, 0, metrics.tmHeight);
    const bool filled = syncItems(window_, false, filled_, list_, &shownWide);
    // The choice as the list holds it; one the windows set is brought into view, each time.
    const bool set = choiceSets_ != list_.choiceSets();
    choiceSets_ = list_.choiceSets();
    if (filled || set || SendMessageW(window_, LB_GETCURSEL, 0, 0) != list_.listIndex())
      SendMessageW(window_, LB_SETCURSEL, static_cast<WPARAM>(list_.listIndex()), 0);
  }

 private:
  ui::ChoiceList& list_;
  std::uint64_t filled_ = 0;  // the items' stamp the list was last filled at
  int choiceSets_ = 0;        // the list's choiceSets() the choice was last shown at
  ui::TypeAhead typeAhead_;
};

// The last part of a folder list's full path text, as a folder list shows its entries.
std::wstring folderName(std::string_view pathText) {
  const auto slash = pathText.find_last_of('\\');
  return shownWide(slash == std::string_view::npos ? pathText : pathText.substr(slash + 1));
}

// A folder list: it shows the folders' own names and has no choice of its own.
class FolderView : public ControlView {
 public:
  FolderView(FrontEnd& front, ui::DirListBox& list, HWND parent, int id)
      : ControlView(front, list, makeList(parent, id, 0)), list_(list) {}

 protected:
  void syncContent() override {
    setFont(window_, list_);
    syncItems(window_, false, filled_, list_, &folderName);
  }

 private:
  ui::DirListBox& list_;
  std::uint64_t filled_ = 0;  // the folders' stamp the list was last filled at
};

// --- scroll bars -----------------------------------------------------------------------------

class ScrollView : public ControlView {
 public:
  ScrollView(FrontEnd& front, ui::HScrollBar& bar, HWND parent, int id)
      : ControlView(front, bar, makeChild(L"SCROLLBAR", 0, WS_TABSTOP | SBS_HORZ, parent, id)),
        bar_(bar) {}

  // The keys move the bar as ui::scrollKey says.
  bool keyDown(int key) override {
    int value = 0;
    if (commandHeld() || !ui::scrollKey(bar_, key, value)) return false;
    act([this, value] { bar_.scrollTo(value); });
    return true;
  }

  // Arrows and the track: the value the bar is to take; the dragged box: the value it is dragged
  // to, settled when it is let go.
  void scroll(int code, int place) override {
    // The box's place comes in 16 bits; a wider range asks the bar for it.
    int dragged = place;
    if (bar_.min() < -32768 || bar_.max() > 32767) {
      SCROLLINFO info{sizeof(info), SIF_TRACKPOS, 0, 0, 0, 0, 0};
      GetScrollInfo(window_, SB_CTL, &info);
      dragged = info.nTrackPos;
    }
    const int value = bar_.value();
    switch (code) {
      case SB_LINELEFT:
        return act([this, value] { bar_.scrollTo(value - bar_.smallChange()); });
      case SB_LINERIGHT:
        return act([this, value] { bar_.scrollTo(value + bar_.smallChange()); });
      case SB_PAGELEFT:
        return act([this, value] { bar_.scrollTo(value - bar_.largeChange()); });
      case SB_PAGERIGHT:
        return act([this, value] { bar_.scrollTo(value + bar_.largeChange()); });
      case SB_LEFT:
        return act([this] { bar_.scrollTo(bar_.min()); });
      case SB_RIGHT:
        return act([this] { bar_.scrollTo(bar_.max()); });
      case SB_THUMBTRACK:
        return act([this, dragged] { bar_.dragTo(dragged); });
      case SB_THUMBPOSITION:
        return act([this, dragged] { bar_.scrollTo(dragged); });
      default:
        return;
    }
  }

 protected:
  void syncContent() override {
    // The box is a page wide; its place runs from min to max.
    const int page = std::max(1, bar_.largeChange());
    const int low = std::min(bar_.min(), bar_.max()), high = std::max(bar_.min(), bar_.max());
    SCROLLINFO info{sizeof(info),
                    SIF_RANGE | SIF_PAGE | SIF_POS,
                    low,
                    high + page - 1,
                    static_cast<UINT>(page),
                    bar_.value(),
                    0};
    SetScrollInfo(window_, SB_CTL, &info, TRUE);
  }

 private:
  ui::HScrollBar& bar_;
};

}  // namespace

// --- ControlView -----------------------------------------------------------------------------

ControlView::ControlView(FrontEnd& front, ui::Control& control, HWND made)
    : front_(front), control_(control), window_(made) {}

ControlView::~ControlView() {
  if (window_) DestroyWindow(window_);
  if (brush_) DeleteObject(brush_);
}

bool ControlView::sync() {
  if (!window_) return true;
  if (!ui::onView(control_)) {
    if (shown_) ShowWindow(window_, SW_HIDE);
    shown_ = false;
    return false;
  }
  const RECT place = designRect(control_);
  if (!EqualRect(&place, &placed_)) {
    const RECT where = placeFor(place);
    MoveWindow(window_, where.left, where.top, where.right - where.left, where.bottom - where.top,
               TRUE);
    placed_ = place;
  }
  EnableWindow(window_, control_.enabled());
  syncContent();
  if (!shown_) ShowWindow(window_, SW_SHOWNA);
  shown_ = true;
  InvalidateRect(window_, nullptr, TRUE);
  return true;
}

HBRUSH ControlView::colors(HDC dc) {
  // A control that takes nothing now is grey, its text greyed, whatever its colours.
  if (!control_.enabled()) {
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return GetSysColorBrush(COLOR_BTNFACE);
  }
  if (control_.foreColor() != ui::noColor) SetTextColor(dc, colorOf(control_.foreColor()));
  const ui::Color back = control_.backColor();
  if (back == ui::noColor || ui::isSystemColor(back)) return nullptr;
  if (!brush_ || brushColor_ != back) {
    if (brush_) DeleteObject(brush_);
    brush_ = CreateSolidBrush(colorOf(back));
    brushColor_ = back;
  }
  SetBkColor(dc, colorOf(back));
  return brush_;
}

void ControlView::refuse(const std::string& message) {
  front_.actingOn(control_.form());
  tell(front_, fromUtf8(message));
}

std::string ControlView::refusal(const std::wstring& typed) {
  static_assert(sizeof(wchar_t) == sizeof(char16_t));
  return ui::refusal(
      std::u16string_view(reinterpret_cast<const char16_t*>(typed.data()), typed.size()));
}

std::wstring windowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::unique_ptr<ControlView> makeView(FrontEnd& front, ui::Control& control, HWND parent, int id) {
  if (auto* button = dynamic_cast<ui::CommandButton*>(&control))
    return std::make_unique<ButtonView>(front, *button, parent, id);
  if (auto* box = dynamic_cast<ui::TextBox*>(&control))
    return std::make_unique<TextView>(front, *box, parent, id);
  if (auto* combo = dynamic_cast<ui::ComboBox*>(&control))
    return std::make_unique<ComboView>(front, *combo, parent, id);
  if (auto* list = dynamic_cast<ui::ChoiceList*>(&control))
    return std::make_unique<ListView>(front, *list, parent, id);
  if (auto* folders = dynamic_cast<ui::DirListBox*>(&control))
    return std::make_unique<FolderView>(front, *folders, parent, id);
  if (auto* bar = dynamic_cast<ui::HScrollBar*>(&control))
    return std::make_unique<ScrollView>(front, *bar, parent, id);
  if (auto* grid = dynamic_cast<ui::Grid*>(&control)) return makeGridView(front, *grid, parent, id);
  return nullptr;
}

}  // namespace win
