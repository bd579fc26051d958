#include "win32/message_box.h"

#include <algorithm>
#include <vector>

#include "ui/dialog_layout.h"
#include "win32/dialog_frame.h"

namespace win {

namespace {

enum : WORD { boxText = 100, boxIcon = 101 };

struct Box {
  std::wstring text;
  ui::Buttons buttons;
  ui::Icon icon;
  std::wstring title;
  std::vector<int> ids;  // the buttons, left to right; the first is the default
  TextLines laid;        // the text as the box shows it
  int answer = 0;
};

std::wstring captionOf(int id) {
  switch (id) {
    case IDYES:
      return L"&Yes";
    case IDNO:
      return L"&No";
    case IDCANCEL:
      return L"Cancel";
    default:
      return L"OK";
  }
}

// The system's picture of a kind of message.
HICON pictureOf(ui::Icon icon) {
  const wchar_t* name = nullptr;
  switch (icon) {
    case ui::Icon::Critical:
      name = MAKEINTRESOURCEW(32513);  // IDI_ERROR
      break;
    case ui::Icon::Question:
      name = MAKEINTRESOURCEW(32514);  // IDI_QUESTION
      break;
    case ui::Icon::Exclamation:
      name = MAKEINTRESOURCEW(32515);  // IDI_WARNING
      break;
    case ui::Icon::Information:
      name = MAKEINTRESOURCEW(32516);  // IDI_INFORMATION
      break;
    case ui::Icon::None:
      return nullptr;
  }
  return LoadIconW(nullptr, name);
}

// The text beside the icon, as wide as the dialogs' rule gives it, and the buttons under them on
// the right.
void layOut(HWND dialog, Box& box, HWND owner) {
  const DialogMeasures m = dialogMeasures();
  const RECT area = screenArea();
  const int iconSide = box.icon == ui::Icon::None ? 0 : GetSystemMetrics(SM_CXICON);
  const int textLeft = m.margin + (iconSide ? iconSide + m.margin : 0);
  const SIZE frame = outerSize(dialog, 0, 0);

  std::vector<int> widths;
  int buttonsWidth = 0;
  for (const int id : box.ids) {
    std::wstring caption = captionOf(id);
    std::erase(caption, L'&');
    widths.push_back(std::max<int>(m.buttonWidth, dialogText(caption, 0).width + 2 * m.margin));
    buttonsWidth += widths.back() + (buttonsWidth ? m.gap : 0);
  }

  ui::DialogRoom room;
  room.naturalWidth = dialogText(box.text, 0).width;
  room.titleWidth = titleBarWidth(box.title);
  RECT ownerBox{};
  if (owner && GetWindowRect(owner, &ownerBox)) room.ownerWidth = ownerBox.right - ownerBox.left;
  room.screenWidth = area.right - area.left;
  room.frameWidth = frame.cx + textLeft + m.margin;
  const int heightRoom =
      (area.bottom - area.top) - frame.cy - 2 * m.margin - 2 * m.gap - m.buttonHeight;
  const int width = ui::messageTextWidth(room, heightRoom,
                                         [&](int at) { return dialogText(box.text, at).height; });
  box.laid = dialogText(box.text, width);
  const int height = std::min(box.laid.height, std::max(heightRoom, 1));

  const int top = m.margin;
  const int body = std::max(iconSide, height);
  const int inside =
      std::max({textLeft + width + m.margin, buttonsWidth + 2 * m.margin,
                std::min<int>(room.titleWidth, room.screenWidth) - static_cast<int>(frame.cx)});
  if (iconSide) MoveWindow(GetDlgItem(dialog, boxIcon), m.margin, top, iconSide, iconSide, FALSE);
  // A text shorter than the icon lies level with its middle.
  MoveWindow(GetDlgItem(dialog, boxText), textLeft, top + (body - height) / 2, width, height,
             FALSE);
  const int buttonsTop = top + body + 2 * m.gap;
  int left = inside - m.margin - buttonsWidth;
  for (std::size_t i = 0; i < box.ids.size(); ++i) {
    MoveWindow(GetDlgItem(dialog, box.ids[i]), left, buttonsTop, widths[i], m.buttonHeight, FALSE);
    left += widths[i] + m.gap;
  }
  placeDialog(dialog, owner, inside, buttonsTop + m.buttonHeight + m.margin);
}

// What Escape and the close box answer: Cancel where there is a Cancel button, OK where OK is
// the only one; nothing on a Yes/No box.
int escapeAnswer(const Box& box) {
  if (box.buttons == ui::Buttons::YesNo) return 0;
  return box.buttons == ui::Buttons::Ok ? IDOK : IDCANCEL;
}

INT_PTR CALLBACK boxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* box = reinterpret_cast<Box*>(lParam);
    openDialog(dialog, lParam, boxText, box->text);
    if (HICON picture = pictureOf(box->icon))
      SendDlgItemMessageW(dialog, boxIcon, STM_SETICON, reinterpret_cast<WPARAM>(picture), 0);
    // A box that can't be escaped shows its close box greyed.
    if (!escapeAnswer(*box))
      EnableMenuItem(GetSystemMenu(dialog, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    layOut(dialog, *box, GetWindow(dialog, GW_OWNER));
    SendMessageW(dialog, DM_SETDEFID, static_cast<WPARAM>(box->ids.front()), 0);
    SetFocus(GetDlgItem(dialog, box->ids.front()));
    return FALSE;  // the focus is set
  }
  auto* box = dialogData<Box>(dialog);
  if (!box) return FALSE;
  if (message == WM_DRAWITEM && wParam == boxText) {
    drawDialogText(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), box->laid);
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  int id = LOWORD(wParam);
  // Escape, and the close box, come as Cancel, whether or not there is a Cancel button.
  if (id == IDCANCEL && box->buttons != ui::Buttons::YesNoCancel) id = escapeAnswer(*box);
  if (std::find(box->ids.begin(), box->ids.end(), id) == box->ids.end()) return TRUE;
  box->answer = id;
  return TRUE;
}

// Ctrl+C on the box: its text on the clipboard.
void copyText(HWND dialog, const std::wstring& text) {
  if (!OpenClipboard(dialog)) return;
  EmptyClipboard();
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    if (void* into = GlobalLock(memory)) {
      CopyMemory(into, text.c_str(), bytes);
      GlobalUnlock(memory);
      if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
    } else {
      GlobalFree(memory);
    }
  }
  CloseClipboard();
}

}  // namespace

ui::Answer messageBox(HWND owner, const std::wstring& text, ui::Buttons buttons, ui::Icon icon,
                      const std::wstring& title) {
  Box box{text, buttons, icon, title, {}, {}, 0};
  if (buttons == ui::Buttons::YesNoCancel)
    box.ids = {IDYES, IDNO, IDCANCEL};
  else if (buttons == ui::Buttons::YesNo)
    box.ids = {IDYES, IDNO};
  else
    box.ids = {IDOK};

  DialogTemplate made(title, 0);
  if (icon != ui::Icon::None) made.item(DialogTemplate::staticText, boxIcon, SS_ICON, L"");
  made.item(DialogTemplate::staticText, boxText, SS_OWNERDRAW, L"");
  for (const int id : box.ids)
    made.item(DialogTemplate::button, static_cast<WORD>(id),
              WS_TABSTOP | (id == box.ids.front() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
              captionOf(id));
  HWND dialog = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), made.get(), owner, &boxProc,
                                           reinterpret_cast<LPARAM>(&box));
  if (!dialog) return buttons == ui::Buttons::Ok ? ui::Answer::Ok : ui::Answer::No;

  // Modal: the owner waits under the box until it is answered.
  const bool ownerEnabled = owner && IsWindowEnabled(owner);
  if (ownerEnabled) EnableWindow(owner, FALSE);
  ShowWindow(dialog, SW_SHOW);
  SetForegroundWindow(dialog);
  MSG message{};
  while (!box.answer) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
      // The program is ending: left for the message loop that ends it; the box answers as
      // leaving it would, or No.
      if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
      box.answer = escapeAnswer(box) ? escapeAnswer(box) : IDNO;
      break;
    }
    const bool onBox = message.hwnd == dialog || IsChild(dialog, message.hwnd);
    if (onBox && message.message == WM_KEYDOWN && message.wParam == 'C' &&
        (GetKeyState(VK_CONTROL) & 0x8000)) {
      copyText(dialog, text);
      continue;
    }
    if (IsDialogMessageW(dialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // The owner comes back before the box goes, so that it is the window the keys go back to.
  if (ownerEnabled) EnableWindow(owner, TRUE);
  DestroyWindow(dialog);

  switch (box.answer) {
    case IDYES:
      return ui::Answer::Yes;
    case IDNO:
      return ui::Answer::No;
    case IDCANCEL:
      return ui::Answer::Cancel;
    default:
      return ui::Answer::Ok;
  }
}

}  // namespace win
