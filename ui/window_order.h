#pragma once
// Which window is whose, decided once for every front end: what comes up and what goes after a
// person's action, which window a pop-up stays above and which one it passes to when that one
// goes, which window a dialog belongs to, and when the hourglass shows.

#include <cstdint>
#include <set>
#include <vector>

#include "ui/form.h"

namespace ui {

// What a front end does to its windows, as WindowOrder tells it.
class WindowHost {
 public:
  virtual ~WindowHost() = default;
  // The form's window has been made (the front end makes it when the form is first shown).
  virtual bool made(const Form& form) const = 0;
  // The form's window is on the screen.
  virtual bool onScreen(const Form& form) const = 0;
  virtual void showWindow(Form& form) = 0;
  virtual void hideWindow(Form& form) = 0;
  // The pop-up stays above owner's window from now on (nullptr: it is a window of its own).
  virtual void own(Form& popUp, Form* owner) = 0;
  // The window the pop-up stayed above went: it stays above heir's window (nullptr: a window of
  // its own), where it is on the screen, and comes up again above it.
  virtual void passOn(Form& popUp, Form* heir) = 0;
  // A pop-up opened again, or just come up, comes to the front with the keys.
  virtual void bringForward(Form& popUp) = 0;
};

class WindowOrder {
 public:
  explicit WindowOrder(std::vector<Form*> forms);

  // The person acts on this form's window: the windows its handlers open are its pop-ups, and
  // the dialogs they show belong to it.
  void actingOn(Form& form) { acting_ = &form; }

  // Brings the windows on the screen up to date with the forms, after their controls: the windows
  // that come up are shown before those that go are hidden, so the screen is never empty. A window
  // opened by the person's action on another window that stays up is a pop-up of that window (the
  // date calculator over Step 6, the image picker over its page); a pop-up whose window went
  // passes to the window the person acted on, or else to the one that came up in its place (the
  // page after "Next >>>"); with neither it is a window of its own. `ended`: every window goes.
  void arrange(WindowHost& host, bool ended);

  // The window a pop-up stays above; nullptr for a main window.
  Form* owner(const Form& form) const;
  // The window a dialog shown now belongs to, and is centred over: the window the person last
  // acted on, while it is on the screen; otherwise the window on the screen that came up last.
  // nullptr when no window is on the screen. The platform's idea of the active window plays no
  // part: when one action shows two boxes, the second belongs to the same window as the first.
  Form* dialogOwner(const WindowHost& host) const;
  // Some form is shown: the program never runs on with every window hidden.
  bool anyShown() const;

 private:
  struct Place {
    Form* form;
    int shows = 0;    // the form's shows() when last arranged
    int shownAt = 0;  // when its window last came up, counted in windows shown
    Form* owner = nullptr;
  };
  Place* placeOf(const Form* form);
  const Place* placeOf(const Form* form) const;

  std::vector<Place> places_;
  Form* acting_ = nullptr;
  int windowsShown_ = 0;
};

// The hourglass shows while any button or window that started long work shows it (the pointer
// of a button or a form, ui::BusyPointer).
class Hourglass {
 public:
  // The pointer `owner` shows now; true when the hourglass comes or goes with it.
  bool set(const void* owner, Pointer pointer);
  bool shown() const { return !owners_.empty(); }

 private:
  std::set<const void*> owners_;
};

}  // namespace ui
