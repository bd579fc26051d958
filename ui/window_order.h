#pragma once
// The windows on a desktop kept in step with their forms, decided once for every front end: what
// is brought up to date when, what comes up and what goes after a person's action, which window a
// pop-up stays above (its transient parent) and which one it passes to when that one goes (its
// heir), where the focus goes, which window a dialog belongs to, when the hourglass shows, and how
// the program ends. A front end derives from WindowOrder and does what its toolkit needs where the
// hooks below ask it to.

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "ui/form.h"

namespace ui {

class WindowOrder {
 public:
  // Watches the given forms from now on; no window is made before its form is first shown.
  explicit WindowOrder(std::vector<Form*> forms);
  virtual ~WindowOrder();
  WindowOrder(const WindowOrder&) = delete;
  WindowOrder& operator=(const WindowOrder&) = delete;

  // Brings every window and every changed control up to date with its form: makes the window of
  // a form the first time it is shown, shows, hides and titles the windows, hides what is covered
  // (ui::covered), stacks the controls (ui::liesAbove) and puts the keys where ui::keyHolder says;
  // keys handed on from a control that went come back to it when the one they went to goes.
  // The windows that come up are shown before those that go are hidden, so the screen is never
  // empty. A window opened by the person's action on another window that stays up is a pop-up of
  // that window (the date calculator over Step 6, the image picker over its page); a pop-up whose
  // window went passes to the window the person acted on, or else to the one that came up in its
  // place (the page after "Next >>>"); with neither it is a window of its own.
  void flush();
  // True while flush() runs: whatever the toolkit signals then is the front end's own doing.
  bool flushing() const { return flushing_; }

  // The person acts on this form's window: the windows its handlers open are its pop-ups, and
  // the dialogs they show belong to it.
  void actingOn(Form& form) { acting_ = &form; }
  // Runs a user action the person did on the form's window, then brings every window up to date.
  // Ignored while the front end itself changes its controls.
  template <typename Action>
  void act(Form& form, Action action) {
    if (flushing_) return;
    actingOn(form);
    action();
    flush();
  }
  // The person clicked a window's close box: the window's own logic decides whether it goes. The
  // program never runs on with every window hidden.
  void closeBoxClicked(Form& form);

  // The program is ending: every window is hidden, none is shown again, and the front end quits
  // when control is back in its event loop (the handler that ended it finishes first).
  void endProgram();
  bool ended() const { return ended_; }

  // The window a pop-up stays above, its transient parent; nullptr for a main window.
  Form* owner(const Form& form) const;
  // The window a dialog shown now belongs to, and is centred over: the window the person last
  // acted on, while it is on the screen; otherwise the window on the screen that came up last.
  // nullptr when no window is on the screen. The platform's idea of the active window plays no
  // part: when one action shows two boxes, the second belongs to the same window as the first.
  Form* dialogOwner() const;
  // Some form is shown.
  bool anyShown() const;

  // The control the keys go to on the form's window, also while another window has them; nullptr
  // for none.
  virtual Control* keysOn(const Form& form) const = 0;

 protected:
  // --- what the front end does, when flush() says -------------------------------------------
  // The form's window has been made; makeWindow makes it, its controls' views with it.
  virtual bool made(const Form& form) const = 0;
  virtual void makeWindow(Form& form) = 0;
  // The window's caption, size, backdrop and pointer, and what it draws itself.
  virtual void syncWindow(Form& form) = 0;
  // Brings the control's view up to date; false when it waits: a control that is hidden or
  // covered (ui::onView) only hides its view, and the rest waits until it shows again.
  virtual bool syncControl(Control& control) = 0;
  // The controls that are windows of their own, bottom to top: their z-order.
  virtual void stack(const std::vector<Control*>& bottomToTop) = 0;
  // The focus goes to this control (the person's keys when its window is the active one).
  virtual void giveKeys(Control& control) = 0;
  // The form's window is on the screen.
  virtual bool onScreen(const Form& form) const = 0;
  virtual void showWindow(Form& form) = 0;
  virtual void hideWindow(Form& form) = 0;
  // The pop-up stays above owner's window, its transient parent, from now on (nullptr: it is a
  // window of its own).
  virtual void own(Form& popUp, Form* owner) = 0;
  // The window the pop-up stayed above went: it stays above heir's window (nullptr: a window of
  // its own), where it is on the screen, and comes up again above it.
  virtual void passOn(Form& popUp, Form* heir) = 0;
  // A pop-up opened again, or just come up, comes to the front with the keys.
  virtual void bringForward(Form& popUp) = 0;
  // The hourglass shows over every window, or goes.
  virtual void showHourglass(bool shown) = 0;
  // The program ends when control is back in the event loop.
  virtual void quit() = 0;

  // The hourglass shows now: a button or a window that started long work shows it.
  bool hourglassShown() const { return !busy_.empty(); }

 private:
  struct Watch {
    Control* control;
    bool changed = true;
  };
  struct Place {
    Form* form;
    std::vector<std::unique_ptr<Watch>> controls;
    bool changed = true;
    int shows = 0;          // the form's shows() when last arranged
    int shownAt = 0;        // when its window last came up, counted in windows shown
    int layout = -1;        // the form's layoutChanges() when last brought up to date
    int focusRequests = 0;  // the form's focusRequests() when last looked at
    Form* owner = nullptr;
    // The control the keys were handed on from when it could no longer have them.
    Control* handedFrom = nullptr;
  };
  Place* placeOf(const Form* form);
  const Place* placeOf(const Form* form) const;
  void watchPointer(const void* owner, Pointer pointer);
  void bringUpToDate(Place& place);
  void placeKeys(Place& place, Control* keys);
  void arrange();

  std::vector<std::unique_ptr<Place>> places_;
  std::set<const void*> busy_;  // buttons and forms that show the hourglass now
  Form* acting_ = nullptr;
  int windowsShown_ = 0;
  bool flushing_ = false, ended_ = false;
};

}  // namespace ui
