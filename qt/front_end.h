#pragma once
// The Qt front end: one real window per ui::Form, mirroring its controls, and feeding what the
// person does back into the windows as the controls' user actions.
//
// The windows' controls only mark themselves changed; flush() (ui::WindowOrder) brings every
// changed widget up to date, with its signals blocked. Call flush() after every user action fed
// into the model and before every dialog.

#include <QIcon>
#include <QPixmap>
#include <QWidget>
#include <chrono>
#include <map>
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

class FrontEnd : public ui::WindowOrder {
 public:
  explicit FrontEnd(std::vector<ui::Form*> forms);
  ~FrontEnd() override;

  // The window of a form, or nullptr before the form was first shown (or for a form not watched).
  FormWindow* window(const ui::Form& form) const;
  // The widget that shows a control, or nullptr while its window does not exist.
  QWidget* widget(const ui::Control& control) const;

  // The background pictures, by the forms' backdrop names ("start", "main").
  static QPixmap backdrop(const std::string& name);
  // The editor's own icon, which every window and dialog shows.
  static QIcon windowIcon();

  // The person clicked this button, by the mouse or by a key: its window is the one acted on,
  // and every window is brought up to date afterwards.
  void click(ui::CommandButton& button);

  // The window a dialog shown now belongs to (ui::WindowOrder::dialogOwner); nullptr when no
  // window is shown.
  QWidget* dialogParent() const;

  // During a long action (ui::Desktop::stillBusy): repaints every shown window now, at most every
  // tenth of a second, from what its widgets show (they were last brought up to date before the
  // action). No event is taken from the queue, so nothing the person does and no handler runs.
  void paintWhileBusy();

  ui::Control* keysOn(const ui::Form& form) const override;
  void giveKeys(ui::Control& control) override;

 protected:
  bool made(const ui::Form& form) const override;
  void makeWindow(ui::Form& form) override;
  void syncWindow(ui::Form& form) override;
  bool syncControl(ui::Control& control) override;
  void stack(const std::vector<ui::Control*>& bottomToTop) override;
  bool onScreen(const ui::Form& form) const override;
  void showWindow(ui::Form& form) override;
  void hideWindow(ui::Form& form) override;
  void own(ui::Form& popUp, ui::Form* owner) override;
  void passOn(ui::Form& popUp, ui::Form* heir) override;
  void bringForward(ui::Form& popUp) override;
  void showHourglass(bool shown) override;
  void quit() override;

 private:
  struct FormState {
    std::unique_ptr<FormWindow> window;
    bool placed = false;   // the window has had its first place on the screen
    std::string backdrop;  // the background picture it shows
  };
  FormState* stateOf(const ui::Form* form) const;
  ControlView* viewOf(const ui::Control& control) const;

  std::vector<ui::Form*> forms_;
  std::map<const ui::Form*, std::unique_ptr<FormState>> states_;
  std::map<const ui::Control*, std::unique_ptr<ControlView>> views_;
  std::unique_ptr<QObject> focusWatch_;  // moves the focus rings while the front end lives
  std::chrono::steady_clock::time_point painted_;  // the last repaint during a long action
};

// The editor's 19 windows, in the order form1 ... form19.
std::vector<ui::Form*> windowsOf(Editor& editor);

}  // namespace front
