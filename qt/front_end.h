#pragma once
// The Qt front end: one real window per ui::Form, mirroring its controls, and feeding what the
// person does back into the windows as the controls' user actions.
//
// The windows' controls only mark themselves dirty when they change; flush() brings every dirty
// widget up to date (with its signals blocked), creates the window of a form the first time it is
// shown, and shows, hides and titles the windows. Call flush() after every user action fed into
// the model and before every dialog.

#include <QIcon>
#include <QPixmap>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "ui/ui.h"

class Editor;

namespace front {

class ControlView;
class FocusRing;
class FrontEnd;

// The top-level window of one form: its design size, its caption and its background picture.
class FormWindow : public QWidget {
  Q_OBJECT
 public:
  FormWindow(FrontEnd& front, ui::Form& form);
  ui::Form& form() const { return form_; }
  void setBackdrop(const QPixmap& picture);
  // The ring round the focused control, while the window is the active one.
  FocusRing* focusRing() const { return focusRing_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Escape that no control took clicks the window's cancel button, while it can be clicked.
  void keyPressEvent(QKeyEvent* event) override;
  // Tab and Shift+Tab go round the window's stops as ui::nextStop orders them.
  bool focusNextPrevChild(bool next) override;

 private:
  FrontEnd& front_;
  ui::Form& form_;
  QPixmap backdrop_;
  FocusRing* focusRing_;
};

class FrontEnd : private ui::WindowHost {
 public:
  // Watches the given forms from now on; no window is made before its form is first shown.
  explicit FrontEnd(std::vector<ui::Form*> forms);
  ~FrontEnd();
  FrontEnd(const FrontEnd&) = delete;
  FrontEnd& operator=(const FrontEnd&) = delete;

  // Brings every window and every dirty widget up to date with its form.
  void flush();
  // True while flush() runs: whatever the widgets signal then is the front end's own doing.
  bool flushing() const { return flushing_; }

  // The program is ending: every window is hidden and none is shown again.
  void endProgram();
  bool ended() const { return ended_; }

  // The window of a form, or nullptr before the form was first shown (or for a form not watched).
  FormWindow* window(const ui::Form& form) const;
  // The widget that shows a control, or nullptr while its window does not exist.
  QWidget* widget(const ui::Control& control) const;

  // The background pictures, by the forms' backdrop names ("start", "main").
  static QPixmap backdrop(const std::string& name);
  // The editor's own icon, which every window and dialog shows.
  static QIcon windowIcon();

  // The user clicked a window's close box.
  void closeBoxClicked(ui::Form& form);
  // The person clicked this button, by the mouse or by a key: its window is the one acted on,
  // and every window is brought up to date afterwards.
  void click(ui::CommandButton& button);

  // The person acts on this form's window: the dialogs its handlers show belong to that window.
  void actingOn(ui::Form& form) { order_.actingOn(form); }
  // The window a dialog shown now belongs to (ui::WindowOrder::dialogOwner); nullptr when no
  // window is shown.
  QWidget* dialogParent() const;

  // The keys go to this control of a shown window (its window's focus, and the person's when it
  // is the active window).
  void giveKeys(ui::Control& control);
  // The control the keys go to on the form's window, also while another window has them; nullptr
  // for none.
  ui::Control* keysOn(const ui::Form& form) const;

 private:
  struct ControlState {
    ui::Control* control = nullptr;
    bool dirty = true;
    std::unique_ptr<ControlView> view;
  };
  struct FormState {
    ui::Form* form = nullptr;
    bool dirty = true;
    std::unique_ptr<FormWindow> window;
    std::vector<std::unique_ptr<ControlState>> controls;
    int focusRequests = 0;  // the form's focusRequests() when last looked at
    int layout = -1;        // the form's layoutChanges() when last looked at
    bool placed = false;    // the window has had its first place on the screen
    std::string backdrop;   // the background picture it shows
  };

  void createWindow(FormState& state);
  void syncWindow(FormState& state);
  void watchPointer(const void* owner, ui::Pointer pointer);
  FormState* stateOf(const ui::Form* form) const;
  // The controls that are windows of their own lie on one another as ui::liesAbove says.
  static void stack(FormState& state);
  // Where the keys go on a shown window after its controls changed (ui::keyHolder): `keys` is the
  // control that had them before.
  void placeKeys(FormState& state, ui::Control* keys);

  // ui::WindowHost
  bool made(const ui::Form& form) const override;
  bool onScreen(const ui::Form& form) const override;
  void showWindow(ui::Form& form) override;
  void hideWindow(ui::Form& form) override;
  void own(ui::Form& popUp, ui::Form* owner) override;
  void passOn(ui::Form& popUp, ui::Form* heir) override;
  void bringForward(ui::Form& popUp) override;

  std::vector<std::unique_ptr<FormState>> forms_;
  ui::WindowOrder order_;
  ui::Hourglass hourglass_;
  bool ended_ = false;
  bool flushing_ = false;
  std::unique_ptr<QObject> focusWatch_;  // moves the focus rings while the front end lives
};

// The editor's 19 windows, in the order form1 ... form19.
std::vector<ui::Form*> windowsOf(Editor& editor);

}  // namespace front
