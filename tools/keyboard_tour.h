#pragma once
// The windows worked by the keyboard alone, as a person does, in scenes that both front ends'
// tests walk: where the keys are when a panel, an editor or a chooser comes up, that a control
// which goes hands them on, that Escape is the window's cancel button, that typing picks the
// first match, that the arrows move a scroll bar as its arrows do, that the wrestler list keeps
// its top row and the stat sheet opens at its first stat whatever the person scrolled (by the keys
// or the wheel) before, and that a pop-up comes up as the active window, which Alt+F4 closes as its
// close box does. Each scene starts on the start window of the sample game and says what went
// wrong; the scenes know only the windows, ui/ and a front end's Screen.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/window_tour.h"

class Editor;

namespace tour {

struct KeyScene {
  std::string name;
  // Works the editor, started and shown by screen, and returns what went wrong, one line each;
  // nothing when all went as it should. The steps go to the log.
  std::function<std::vector<std::string>(Editor& editor, Screen& screen, std::ostream& log)> run;
};

std::vector<KeyScene> keyScenes();

}  // namespace tour
