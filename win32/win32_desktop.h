#pragma once
// The real desktop on Windows: the editor's own message box and its text prompt, each a dialog that
// fits its text, over the window that raised it, every other window of the editor disabled while
// it is up. Texts are Windows-1252 bytes.

#include <windows.h>

#include <string>

#include "ui/desktop.h"
#include "win32/message_box.h"

namespace win {

class FrontEnd;

// Every dialog shows the windows as they are (the front end flushed first), over the window the
// person acts on; its Yes/No boxes can't be escaped, and its prompt refuses a typed answer with
// characters the game's files can't hold, staying up with the typed text to change.
class Win32Desktop : public ui::Desktop {
 public:
  std::string prompt(const std::string& text, const std::string& title,
                     const std::string& defaultAnswer) override;
  ui::Answer message(const std::string& text, ui::Buttons buttons, ui::Icon icon,
                     const std::string& title) override;
  void endProgram() override;
  // Repaints the windows during a long action (FrontEnd::paintWhileBusy).
  void stillBusy() override;
  // The front end that dialogs flush first and belong to.
  void attach(FrontEnd& front) { front_ = &front; }

 private:
  FrontEnd* front_ = nullptr;
};

// What the front end itself tells the person (a typed text not taken): a box with OK and the
// warning icon, over the window the person acts on, every other window waiting under it.
void tell(FrontEnd& front, const std::wstring& text);

// The text prompt over owner: the answer typed, or nothing for Cancel; false for Cancel.
bool promptBox(HWND owner, const std::wstring& text, const std::wstring& title,
               std::wstring& answer);

}  // namespace win
