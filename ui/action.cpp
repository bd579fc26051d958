#include "ui/action.h"

#include <new>

#include "common/line_file.h"
#include "ui/desktop.h"

namespace ui {

namespace {

Desktop* shownOn = nullptr;
int running = 0;  // actions under way, the outermost first

// Counts an action as under way for as long as it lives, whichever way the action ends.
class Running {
 public:
  Running() { ++running; }
  ~Running() { --running; }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;
};

}  // namespace

void runAction(const std::function<void()>& action) {
  if (running > 0 || shownOn == nullptr) {
    Running nested;
    action();
    return;
  }
  // What the action held is given back before the message is shown.
  try {
    Running outermost;
    action();
    return;
  } catch (const common::FileTooLarge& tooLarge) {
    try {
      tellTooLarge(*shownOn, tooLarge.pathText());
      return;
    } catch (const std::bad_alloc&) {
      // Too little memory even for the message about the file: the general one, below.
    }
  } catch (const std::bad_alloc&) {
  }
  try {
    say(*shownOn,
        "The editor ran out of memory and stopped what it was doing.\r\n\r\nFiles are replaced "
        "only whole, so none has been left half written.",
        Icon::Exclamation);
  } catch (const std::bad_alloc&) {
    // Not even the message fits: the action has stopped all the same, and the windows go on.
  }
}

ActionDesktop::ActionDesktop(Desktop& desktop) : previous_(shownOn) { shownOn = &desktop; }

ActionDesktop::~ActionDesktop() { shownOn = previous_; }

}  // namespace ui
