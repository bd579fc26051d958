#include "win32/win32_desktop.h"

#include <algorithm>

#include "ui/dialog_layout.h"
#include "ui/typed_text.h"
#include "win32/dialog_frame.h"
#include "win32/front_end.h"
#include "win32/text.h"

namespace win {

namespace {

std::wstring titleOf(const std::string& title) {
  return shownWide(title.empty() ? ui::programTitle : title);
}

// --- the prompt ------------------------------------------------------------------------------

enum : WORD { promptText = 100, promptAnswer = 101 };

struct Prompt {
  HWND owner;
  std::wstring text;
  std::wstring title;
  std::wstring answer;
  TextLines laid;  // the text as the prompt shows it
};

std::wstring itemText(HWND dialog, int id) {
  HWND item = GetDlgItem(dialog, id);
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(item)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(item, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The text as wide as the dialogs' rule gives it (ui::promptTextWidth), the answer under it as
// wide as the text, the buttons under that on the right.
void layoutPrompt(HWND dialog, Prompt& prompt) {
  const DialogMeasures m = dialogMeasures();
  const RECT area = screenArea();
  ui::DialogRoom room;
  room.naturalWidth = dialogText(prompt.text, 0).width;
  room.titleWidth = titleBarWidth(prompt.title);
  RECT owner{};
  if (prompt.owner && GetWindowRect(prompt.owner, &owner))
    room.ownerWidth = owner.right - owner.left;
  room.screenWidth = area.right - area.left;
  room.frameWidth = outerSize(dialog, 0, 0).cx + 2 * m.margin;
  // Room for a name of a fair length in the answer, however short the text.
  const int width =
      std::max<int>({ui::promptTextWidth(room), 2 * m.buttonWidth + m.gap, FrontEnd::scaled(260)});
  prompt.laid = dialogText(prompt.text, width);
  const int textHeight = prompt.laid.height;
  int y = m.margin;
  MoveWindow(GetDlgItem(dialog, promptText), m.margin, y, width, textHeight, FALSE);
  y += textHeight + m.gap;
  const int editHeight = m.lineHeight + FrontEnd::scaled(8);
  MoveWindow(GetDlgItem(dialog, promptAnswer), m.margin, y, width, editHeight, FALSE);
  y += editHeight + m.gap;
  MoveWindow(GetDlgItem(dialog, IDCANCEL), m.margin + width - m.buttonWidth, y, m.buttonWidth,
             m.buttonHeight, FALSE);
  MoveWindow(GetDlgItem(dialog, IDOK), m.margin + width - 2 * m.buttonWidth - m.gap, y,
             m.buttonWidth, m.buttonHeight, FALSE);
  y += m.buttonHeight + m.margin;
  placeDialog(dialog, prompt.owner, width + 2 * m.margin, y);
}

INT_PTR CALLBACK promptProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* prompt = reinterpret_cast<Prompt*>(lParam);
    openDialog(dialog, lParam, promptText, prompt->text);
    // The answer takes any length; a longer one than a box holds is refused with a message.
    SendDlgItemMessageW(dialog, promptAnswer, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
    layoutPrompt(dialog, *prompt);
    // Set in the answer's own width, so it shows from its start.
    SetDlgItemTextW(dialog, promptAnswer, prompt->answer.c_str());
    SendDlgItemMessageW(dialog, promptAnswer, EM_SETSEL, 0, -1);
    SetFocus(GetDlgItem(dialog, promptAnswer));
    return FALSE;  // the focus is set
  }
  auto* prompt = dialogData<Prompt>(dialog);
  if (message == WM_DRAWITEM && prompt && wParam == promptText) {
    drawDialogText(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), prompt->laid);
    return TRUE;
  }
  if (message == WM_COMMAND && prompt) {
    switch (LOWORD(wParam)) {
      case IDOK: {
        std::wstring typed = itemText(dialog, promptAnswer);
        const bool tooLong = !ui::fitsBox(typed.size());
        const std::u32string unfit = tooLong ? std::u32string() : unfitCharacters(typed);
        if (tooLong || !unfit.empty()) {
          messageBox(dialog,
                     fromUtf8(tooLong ? ui::tooLongMessage(typed.size()) : ui::unfitMessage(unfit)),
                     ui::Buttons::Ok, ui::Icon::Exclamation, toWide(ui::programTitle));
          // A text too long comes back as the prompt first came up; one with characters the
          // files can't hold stays, to be changed.
          if (tooLong) SetDlgItemTextW(dialog, promptAnswer, prompt->answer.c_str());
          SetFocus(GetDlgItem(dialog, promptAnswer));
          return TRUE;
        }
        prompt->answer = std::move(typed);
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      case IDCANCEL:
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      default:
        break;
    }
  }
  return FALSE;
}

}  // namespace

bool promptBox(HWND owner, const std::wstring& text, const std::wstring& title,
               std::wstring& answer) {
  DialogTemplate dialog(title, 0);
  dialog.item(DialogTemplate::staticText, promptText, SS_OWNERDRAW, L"");
  dialog.item(DialogTemplate::edit, promptAnswer, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, L"");
  dialog.item(DialogTemplate::button, IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, L"OK");
  dialog.item(DialogTemplate::button, IDCANCEL, WS_TABSTOP | BS_PUSHBUTTON, L"Cancel");
  Prompt prompt{owner, text, title, answer, {}};
  const INT_PTR result = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), dialog.get(), owner,
                                                 &promptProc, reinterpret_cast<LPARAM>(&prompt));
  if (result != IDOK) return false;
  answer = std::move(prompt.answer);
  return true;
}

namespace {

// While a dialog is up, every window of the editor waits under it.
class Modal {
 public:
  Modal(FrontEnd* front, HWND owner) : front_(front), owner_(owner) {
    if (front_) front_->enableWindows(false, owner_);
  }
  ~Modal() {
    if (front_) front_->enableWindows(true, owner_);
  }
  Modal(const Modal&) = delete;
  Modal& operator=(const Modal&) = delete;

 private:
  FrontEnd* front_;
  HWND owner_;
};

}  // namespace

void tell(FrontEnd& front, const std::wstring& text) {
  HWND owner = front.dialogParent();
  Modal modal(&front, owner);
  messageBox(owner, text, ui::Buttons::Ok, ui::Icon::Exclamation, toWide(ui::programTitle));
}

ui::Answer Win32Desktop::message(const std::string& text, ui::Buttons buttons, ui::Icon icon,
                                 const std::string& title) {
  if (front_) front_->flush();  // the person sees the windows as they are now, under the box
  HWND owner = front_ ? front_->dialogParent() : nullptr;
  Modal modal(front_, owner);
  return messageBox(owner, shownWide(text), buttons, icon, titleOf(title));
}

std::string Win32Desktop::prompt(const std::string& text, const std::string& title,
                                 const std::string& defaultAnswer) {
  if (front_) front_->flush();
  HWND owner = front_ ? front_->dialogParent() : nullptr;
  Modal modal(front_, owner);
  // A default too long to type in is not put in the field: an empty answer changes nothing, so
  // the field left empty keeps it, and the prompt says so.
  const bool defaultShown = ui::fitsBox(defaultAnswer.size());
  std::wstring label = shownWide(text);
  if (!defaultShown) label += fromUtf8(ui::presentAnswerNote(defaultAnswer.size()));
  std::wstring answer = defaultShown ? toWide(defaultAnswer) : std::wstring();
  if (!promptBox(owner, label, titleOf(title), answer)) return "";
  std::string bytes = fromWide(answer);
  std::erase_if(bytes, [](char c) { return c == '\r' || c == '\n'; });
  return bytes;
}

void Win32Desktop::stillBusy() {
  if (front_) front_->paintWhileBusy();
}

void Win32Desktop::endProgram() {
  if (front_) {
    front_->endProgram();
    return;
  }
  PostQuitMessage(0);
}

}  // namespace win
