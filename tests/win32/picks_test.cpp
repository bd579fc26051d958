// A choice made in a drop-down list by a person, with the real keyboard and mouse, under Wine
// with a display: the choice the list shows is the one the window holds, its handler hears it
// once, and the list lets the next click go where it is made.

#include <gtest/gtest.h>
#include <windows.h>

#include <cctype>
#include <string>
#include <vector>

#include "tools/win32_tour.h"
#include "ui/ui.h"
#include "win32/front_end.h"

namespace {

struct Days : ui::Form {
  ui::ComboBox day{*this, "day"};
  ui::CommandButton other{*this, "other"};
  std::vector<std::string> heard;
  Days() {
    setCaption("Days");
    setSize(480, 330);
    day.place(20, 104, 130, 24);
    for (const char* name :
         {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"})
      day.addItem(name);
    day.onClick = [this] { heard.push_back(day.text()); };
    other.place(20, 250, 200, 40);
    other.setCaption("Other");
    other.onClick = [this] { heard.push_back("other"); };
  }
};

void send(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT key(WORD code, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = code;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

// A step of the person's: a key ("down", "alt+down", "home", "end", "return", "escape", "f4", a
// letter), or a click ("click:Friday" on an item of the open list, "click:list" on the closed
// box, "click:window" on the window beside the list).
struct Person {
  Days& days;
  win::FrontEnd& front;

  void settle() {
    for (int i = 0; i < 15; ++i) {
      tour::handleMessages(front);
      Sleep(10);
    }
  }

  void clickAt(POINT at) {
    SetCursorPos(at.x, at.y);
    INPUT down{}, up{};
    down.type = up.type = INPUT_MOUSE;
    down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    send({down, up});
  }

  // The middle of a control's window on the screen.
  POINT middleOf(HWND window) {
    RECT place{};
    GetWindowRect(window, &place);
    return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
  }

  void step(const std::string& what) {
    HWND combo = front.controlWindow(days.day);
    if (what == "alt+down") {
      send({key(VK_MENU, false), key(VK_DOWN, false), key(VK_DOWN, true), key(VK_MENU, true)});
    } else if (what.rfind("click:", 0) == 0) {
      const std::string where = what.substr(6);
      if (where == "list") {
        clickAt(middleOf(combo));
      } else if (where == "window") {
        RECT place{};
        GetWindowRect(front.window(days), &place);
        clickAt({place.right - 30, place.top + 60});
      } else {
        COMBOBOXINFO parts{};
        parts.cbSize = sizeof(parts);
        GetComboBoxInfo(combo, &parts);
        const int item = static_cast<int>(SendMessageW(
            combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
            reinterpret_cast<LPARAM>(std::wstring(where.begin(), where.end()).c_str())));
        RECT row{};
        SendMessageW(parts.hwndList, LB_GETITEMRECT, static_cast<WPARAM>(item),
                     reinterpret_cast<LPARAM>(&row));
        POINT at{(row.left + row.right) / 2, (row.top + row.bottom) / 2};
        ClientToScreen(parts.hwndList, &at);
        clickAt(at);
      }
    } else {
      WORD code = 0;
      if (what == "down") code = VK_DOWN;
      if (what == "home") code = VK_HOME;
      if (what == "end") code = VK_END;
      if (what == "return") code = VK_RETURN;
      if (what == "escape") code = VK_ESCAPE;
      if (what == "f4") code = VK_F4;
      if (what.size() == 1)
        code = static_cast<WORD>(std::toupper(static_cast<unsigned char>(what[0])));
      send({key(code, false), key(code, true)});
    }
    settle();
  }
};

struct Case {
  std::vector<std::string> steps;
  std::vector<std::string> heard;  // what the list's handler hears, in order
  std::string held;                // the choice the window holds, and the list shows, after
};

TEST(Win32Picks, EveryPickTheListShowsIsTheWindowsOnceAndTheNextClickGoesWhereItIsMade) {
  const Case cases[] = {
      // The keys on the closed list.
      {{"down"}, {"Tuesday"}, "Tuesday"},
      {{"w"}, {"Wednesday"}, "Wednesday"},
      // The keys in the open list: only Return picks.
      {{"down", "alt+down", "home", "return"}, {"Tuesday", "Monday"}, "Monday"},
      {{"alt+down", "end", "return"}, {"Sunday"}, "Sunday"},
      {{"alt+down", "t", "return"}, {"Tuesday"}, "Tuesday"},
      {{"alt+down", "t", "escape"}, {}, "Monday"},
      {{"alt+down", "down", "down", "escape"}, {}, "Monday"},
      // The mouse: an item clicked, or the list left by a click beside it.
      {{"click:list", "click:Friday"}, {"Friday"}, "Friday"},
      {{"alt+down", "click:Saturday"}, {"Saturday"}, "Saturday"},
      {{"click:list", "down", "click:window"}, {}, "Monday"},
  };
  win::Program program;
  for (const Case& c : cases) {
    std::string steps;
    for (const std::string& s : c.steps) steps += s + " ";
    Days days;
    win::FrontEnd front({&days});
    days.show();
    days.day.setListIndex(0);
    front.flush();
    HWND window = front.window(days);
    SetForegroundWindow(window);
    HWND combo = front.controlWindow(days.day);
    SetFocus(combo);
    Person person{days, front};
    person.settle();
    days.heard.clear();

    for (const std::string& s : c.steps) person.step(s);
    EXPECT_EQ(days.heard, c.heard) << steps;
    EXPECT_EQ(days.day.text(), c.held) << steps;
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), days.day.listIndex()) << steps;
    EXPECT_EQ(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0), FALSE) << steps;
    // The next click, on a button, is that button's.
    days.heard.clear();
    person.clickAt(person.middleOf(front.controlWindow(days.other)));
    person.settle();
    EXPECT_EQ(days.heard, std::vector<std::string>{"other"}) << steps;
    EXPECT_EQ(days.day.text(), c.held) << steps;
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), days.day.listIndex()) << steps;
  }
}

}  // namespace
