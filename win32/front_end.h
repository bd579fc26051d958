#pragma once
// The Win32 front end: one real window per ui::Form, Win32's own controls for its controls, and
// what the person does fed back into the windows as the controls' user actions.
//
// The windows' controls only mark themselves dirty when they change; flush() brings every dirty
// control up to date, creates the window of a form the first time it is shown, and shows, hides
// and titles the windows. Labels, lines and shapes are no windows of their own: the form's window
// draws them over its backdrop.

#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/ui.h"

namespace win {

class ControlView;

class FrontEnd : public ui::WindowOrder {
 public:
  explicit FrontEnd(std::vector<ui::Form*> forms);
  ~FrontEnd() override;

  // The window of a form, or nullptr before the form was first shown.
  HWND window(const ui::Form& form) const;
  // The Win32 control that shows a control, or nullptr while its window does not exist and for
  // what the form's window draws itself.
  HWND controlWindow(const ui::Control& control) const;

  // The window a dialog shown now belongs to (ui::WindowOrder::dialogOwner); nullptr when none
  // is shown.
  HWND dialogParent() const;
  // Every shown window but the dialog's owner (which the dialog disables itself) is disabled
  // while a dialog is up, and enabled again after.
  void enableWindows(bool enable, HWND owner);

  // During a long action (ui::Desktop::stillBusy): the parts of the shown windows that need it
  // are painted now, at most every tenth of a second, from what their controls show (they were
  // last brought up to date before the action). Only paint is handled: nothing the person does
  // is taken from the queue, and no handler runs.
  void paintWhileBusy();

  // Pixels of the designs (96 dots an inch) at the screen's own resolution.
  static int scaled(int designPixels);
  // The font of the designs at a pixel size (design pixels), bold or not; owned by the front end.
  static HFONT font(int pixels, bool bold);
  // The design pixel size of a control's font: its own point size, or the windows' 11 pixels.
  static int fontPixels(const ui::Control& control);

  // Handles a message before it is dispatched (keys the controls don't take themselves); true
  // when it was handled.
  bool preTranslate(MSG& message);

  ui::Control* keysOn(const ui::Form& form) const override;
  void giveKeys(ui::Control& control) override;

  struct ControlState {
    ui::Control* control = nullptr;
    std::unique_ptr<ControlView> view;  // nullptr for what the window draws itself
    // A picture box's picture, as read from its file when it was set, at the box's size; or why a
    // picture too large to preview was not read.
    ui::PreviewSource pictureSource;
    HBITMAP picture = nullptr;
    std::string pictureRefused;
  };
  struct FormState {
    FrontEnd* front = nullptr;
    ui::Form* form = nullptr;
    HWND window = nullptr;
    std::vector<std::unique_ptr<ControlState>> controls;
    bool placed = false;
    bool disabled = false;              // disabled under a dialog
    ui::Label* focusedLabel = nullptr;  // the label with the focus, when the window has it
    // The control that has the keys on the window, also while another window has them.
    ui::Control* keys = nullptr;
    std::string backdrop;
    HBITMAP picture = nullptr;
  };

 protected:
  // The top-level windows: made with their Win32 controls, captioned and sized, shown, hidden,
  // and owned (GWLP_HWNDPARENT) by the window they stay above.
  void makeWindow(ui::Form& form) override;
  bool made(const ui::Form& form) const override;
  void syncWindow(ui::Form& form) override;
  void own(ui::Form& popUp, ui::Form* owner) override;
  void passOn(ui::Form& popUp, ui::Form* heir) override;
  void bringForward(ui::Form& popUp) override;
  bool onScreen(const ui::Form& form) const override;
  void hideWindow(ui::Form& form) override;
  void showWindow(ui::Form& form) override;
  // The Win32 controls, and their Z order (they clip one another, WS_CLIPSIBLINGS).
  void stack(const std::vector<ui::Control*>& bottomToTop) override;
  bool syncControl(ui::Control& control) override;
  // The cursor, and the message loop's end.
  void showHourglass(bool shown) override;
  void quit() override;

 private:
  static LRESULT CALLBACK formProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // A message to a form's window, handed to the handler of its family; what the handler leaves
  // (nullopt) goes to the system's handling.
  LRESULT onMessage(FormState& state, UINT message, WPARAM wParam, LPARAM lParam);
  std::optional<LRESULT> onPaint(FormState& state);
  // A click on the window itself: on a label that takes clicks, its click.
  std::optional<LRESULT> onClick(FormState& state, LPARAM lParam);
  // What a Win32 control tells its window (WM_COMMAND, WM_NOTIFY, WM_HSCROLL, WM_MEASUREITEM,
  // WM_DRAWITEM, WM_CTLCOLOR...): its view's part.
  std::optional<LRESULT> fromControl(FormState& state, UINT message, WPARAM wParam, LPARAM lParam);
  // The window's focus: kept while another window has it, given back when it comes back.
  std::optional<LRESULT> onFocus(FormState& state, UINT message, WPARAM wParam);
  std::optional<LRESULT> onSetCursor(FormState& state);
  // The steps of preTranslate, in turn; each true when it used the message up.
  bool closeByAltF4(FormState& state, const MSG& message);
  bool tellView(ControlView& view, const MSG& message);
  bool escape(FormState& state, ControlView* view, const MSG& message);
  bool typeAhead(ControlView& view, const MSG& message);
  bool tab(FormState& state, ControlView* view, const MSG& message);
  bool clickFocusedLabel(FormState& state, const MSG& message);
  bool clickFocusedButton(ControlView& view, const MSG& message);
  void paint(FormState& state, HDC dc);
  // A picture box's picture is read when it is set (again only for another file, its file
  // changed, or another size of box) and only drawn while the window is painted.
  void loadPicture(ControlState& state);
  static void drawPicture(HDC dc, const ControlState& state);
  static ControlView* viewOf(FormState& state, HWND window);
  // Escape: the window's cancel button is clicked, while it can be clicked.
  void clickCancel(FormState& state);
  FormState* stateOf(HWND window) const;
  FormState* stateOf(const ui::Form* form) const;
  ControlState* controlStateOf(const ui::Control& control) const;
  // The control of the window that the keys are on now: the ringed label, or the control whose
  // Win32 control has them; nullptr for none.
  ui::Control* keysOn(FormState& state) const;
  // Gives the keys to a control of the window: a label is ringed with the window holding them.
  void focusStop(FormState& state, ui::Control& control);
  bool busy(const FormState& state) const;

  std::vector<std::unique_ptr<FormState>> forms_;
  std::map<const ui::Control*, ControlState*> controls_;
  ULONGLONG painted_ = 0;  // when the windows were last painted during a long action
};

// What the program needs from Windows while it runs: the common controls and COM (for the
// pictures), from its start to its end; run() is the message loop, until the program ends.
class Program {
 public:
  Program();
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  static int run(FrontEnd& front);

 private:
  bool com_ = false;
};

}  // namespace win
