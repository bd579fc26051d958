#pragma once
// Where every action a person starts (a click, a key, a close box) begins: every event the user's
// actions raise runs through runAction. Memory running out anywhere in an action ends the action
// there, with a message; files are replaced only whole, so none is left half written, and the
// windows stay usable. Readers and handlers do not each catch it.

#include <functional>

namespace ui {

class Desktop;

// Runs an action. When memory runs out in it, the action stops and the desktop of the running
// ActionDesktop tells the user: that the file is too large to open, naming it and its size, when a
// reader threw common::FileTooLarge; that the editor ran out of memory otherwise. An action started
// by another (an event raised by a handler) is part of it: only the outermost one catches, so the
// whole action stops. Without an ActionDesktop nothing is caught.
void runAction(const std::function<void()>& action);

// The desktop runAction tells on, for as long as this lives (the editor holds one); the one before
// comes back after it.
class ActionDesktop {
 public:
  explicit ActionDesktop(Desktop& desktop);
  ~ActionDesktop();
  ActionDesktop(const ActionDesktop&) = delete;
  ActionDesktop& operator=(const ActionDesktop&) = delete;

 private:
  Desktop* previous_;
};

}  // namespace ui
