#pragma once
// The Win32 control that shows one ui::Control, and the way the person's input on it reaches the
// control. A view keeps none of the control's state (its text, items, choice, value or top row):
// sync() reads the control and brings the Win32 control up to date; the Win32 control's
// notifications call the control's user actions through the front end. What a view keeps is only
// what it last showed, so that what has not changed is not done again (its place, the items'
// stamp, the fitted caption), and the toolkit's own (the letters typed into a list).

#include <windows.h>

#include <memory>
#include <string>

#include "ui/ui.h"
#include "win32/front_end.h"

namespace win {

class ControlView {
 public:
  ControlView(FrontEnd& front, ui::Control& control, HWND made);
  virtual ~ControlView();
  ControlView(const ControlView&) = delete;
  ControlView& operator=(const ControlView&) = delete;

  HWND window() const { return window_; }
  ui::Control& control() const { return control_; }
  // The Win32 control is this window or holds it (an editable combo box's own edit box).
  bool owns(HWND other) const { return other == window_ || IsChild(window_, other); }

  // Brings the Win32 control up to date; a hidden control only hides its window and returns
  // false, the rest waits until it is shown.
  bool sync();
  // A notification (WM_COMMAND's code) the Win32 control sent its window.
  virtual void command(int) {}
  // A WM_NOTIFY the Win32 control sent its window; its answer.
  virtual LRESULT notify(const NMHDR&) { return 0; }
  // A WM_HSCROLL the Win32 control sent its window: its code and the box's place (a 16-bit one).
  virtual void scroll(int, int) {}
  // A WM_DRAWITEM for the Win32 control.
  virtual void drawItem(const DRAWITEMSTRUCT&) {}
  // A key pressed on the Win32 control, before the control itself sees it (as the windows get
  // their key-down events); true when the key is used up.
  virtual bool keyDown(int) { return false; }
  // A double click on the Win32 control.
  virtual void doubleClicked() {}
  // A character typed on the Win32 control, at the message's time; true when it is used up.
  virtual bool typed(wchar_t, LONG) { return false; }
  // The colours of the Win32 control's text and ground (WM_CTLCOLOR...); nullptr: the system's.
  HBRUSH colors(HDC dc);

 protected:
  virtual void syncContent() = 0;
  // Where the Win32 control lies, from the control's place in the design (in screen pixels).
  virtual RECT placeFor(RECT design) const { return design; }
  // Runs a user action on the control, then brings every window up to date.
  template <typename Action>
  void act(Action action);
  // Tells the person, in a message box over the control's window, why a typed text is not taken:
  // the message of ui/typed_text.h, in UTF-8.
  void refuse(const std::string& message);
  // ui::refusal for the text of a Win32 control.
  static std::string refusal(const std::wstring& typed);

  FrontEnd& front_;
  ui::Control& control_;
  HWND window_;

 private:
  RECT placed_{};
  bool shown_ = false;
  HBRUSH brush_ = nullptr;
  ui::Color brushColor_ = ui::noColor;
};

// The view for a control that is a window of its own, made as a child of parent; nullptr for the
// controls the form's window draws (labels, pictures, lines, shapes) and for kinds not shown.
std::unique_ptr<ControlView> makeView(FrontEnd& front, ui::Control& control, HWND parent, int id);

// The text of a Win32 control.
std::wstring windowText(HWND window);

// For the views: a child window of a Win32 class for a control, and the control's font set on it.
HWND makeChild(const wchar_t* type, DWORD extendedStyle, DWORD style, HWND parent, int id);
void setFont(HWND window, const ui::Control& control);

template <typename Action>
void ControlView::act(Action action) {
  front_.act(control_.form(), action);
}

}  // namespace win
