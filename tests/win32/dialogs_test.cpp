// The Win32 front end's own dialogs and its own font, in this process, under Wine with a display:
// a message box over the window that raised it, answered as a person would (Escape, the close
// box, Return, the buttons), a long message shown whole on the screen, the prompt's text whole,
// and bold text drawn in the bold face.

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tools/win32_tour.h"
#include "ui/ui.h"
#include "win32/fonts.h"
#include "win32/front_end.h"
#include "win32/pictures.h"
#include "win32/text.h"
#include "win32/win32_desktop.h"

namespace {

struct Page : ui::Form {
  ui::Label regular{*this, "regular"};
  ui::Label bold{*this, "bold"};
  Page() {
    setCaption("Page");
    setSize(640, 480);
    for (ui::Label* label : {&regular, &bold}) {
      label->setCaption("Back To Menu");
      label->setBackColor(ui::white);
    }
    regular.place(10, 10, 200, 20);
    bold.place(10, 40, 200, 20);
    bold.setBold(true);
  }
};

std::wstring classOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

std::wstring textOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The child of a dialog with this class (and text, when given).
HWND childOf(HWND dialog, const std::wstring& type, const std::wstring& text = L"") {
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (lstrcmpiW(classOf(child).c_str(), type.c_str()) == 0 &&
        (text.empty() || textOf(child) == text))
      return child;
  }
  return nullptr;
}

// The dialog's text control: its static text control that holds text.
HWND textControlOf(HWND dialog) {
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (lstrcmpiW(classOf(child).c_str(), L"Static") == 0 && GetWindowTextLengthW(child) > 0)
      return child;
  }
  return nullptr;
}

// A key pressed and let go on a window, through its thread's message loop.
void press(HWND window, WPARAM key) {
  PostMessageW(window, WM_KEYDOWN, key, 1);
  PostMessageW(window, WM_KEYUP, key, 1 | (3u << 30));
}

// The person at the dialogs of this process: `act` is called, from a thread of its own, with
// each dialog as it comes up; it answers it.
class Person {
 public:
  explicit Person(std::function<void(HWND dialog)> act)
      : thread_([this, act] {
          CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);  // for the pictures it takes
          HWND last = nullptr;
          while (!stop_) {
            HWND dialog = FindWindowW(L"#32770", nullptr);
            if (dialog && dialog != last && IsWindowVisible(dialog)) {
              last = dialog;
              act(dialog);
            }
            Sleep(10);
          }
          CoUninitialize();
        }) {}
  ~Person() {
    stop_ = true;
    thread_.join();
  }
  Person(const Person&) = delete;
  Person& operator=(const Person&) = delete;

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// The ink of a picture of a window within a rectangle of it: the last column and row that are
// not the background colour there, or -1 for none.
struct Ink {
  int right = -1, bottom = -1, columns = 0;
};
Ink inkOf(HWND window, RECT within) {
  Ink ink;
  HBITMAP picture = tour::pictureOf(window);
  if (!picture) return ink;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, picture);
  const COLORREF ground = GetPixel(dc, within.left, within.top);
  for (int x = within.left; x < within.right; ++x) {
    bool any = false;
    for (int y = within.top; y < within.bottom; ++y) {
      if (GetPixel(dc, x, y) == ground) continue;
      any = true;
      ink.right = x;
      ink.bottom = std::max(ink.bottom, y);
    }
    if (any) ++ink.columns;
  }
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(picture);
  return ink;
}

// A child's place in its dialog's inside.
RECT placeIn(HWND dialog, HWND child) {
  RECT place{};
  GetWindowRect(child, &place);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
  return place;
}

class Win32Dialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    page.show();
    front.flush();
    window = front.window(page);
    ASSERT_NE(window, nullptr);
    // Off the middle of the screen, so that a box over its window is told from one over the
    // screen's middle.
    SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    desktop.attach(front);
    tour::handleMessages(front);
  }

  win::Program program;
  Page page;
  win::FrontEnd front{{&page}};
  win::Win32Desktop desktop;
  HWND window = nullptr;
};

TEST_F(Win32Dialogs, AYesNoBoxComesUpOverItsWindowAndOnlyItsButtonsAnswerIt) {
  struct Case {
    ui::Buttons buttons;
    const char* keys;  // what the person does, in order, after looking
    ui::Answer answer;
  };
  // Escape and the close box leave a Yes/No box up; Return then answers Yes (its default). A box
  // with Cancel takes Escape as Cancel, one with OK alone as OK.
  const Case cases[] = {
      {ui::Buttons::YesNo, "escape close return", ui::Answer::Yes},
      {ui::Buttons::YesNo, "escape no", ui::Answer::No},
      {ui::Buttons::YesNoCancel, "escape", ui::Answer::Cancel},
      {ui::Buttons::YesNoCancel, "close", ui::Answer::Cancel},
      {ui::Buttons::Ok, "escape", ui::Answer::Ok},
      {ui::Buttons::Ok, "return", ui::Answer::Ok},
  };
  for (const Case& c : cases) {
    bool overItsWindow = false, stayedUp = true, onlyItsButtons = true;
    std::wstring title, text;
    {
      Person person([&](HWND box) {
        RECT owner{}, place{};
        GetWindowRect(window, &owner);
        GetWindowRect(box, &place);
        const POINT middle{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
        overItsWindow = PtInRect(&owner, middle) &&
                        std::abs(middle.x - (owner.left + owner.right) / 2) <= 1 &&
                        std::abs(middle.y - (owner.top + owner.bottom) / 2) <= 1;
        title = textOf(box);
        text = textOf(textControlOf(box));
        int buttons = 0;
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
          if (classOf(child) == L"Button") ++buttons;
        onlyItsButtons = buttons == (c.buttons == ui::Buttons::YesNoCancel ? 3
                                     : c.buttons == ui::Buttons::YesNo     ? 2
                                                                           : 1);
        const std::string keys = c.keys;
        std::size_t at = 0;
        while (at < keys.size()) {
          const std::size_t end = keys.find(' ', at);
          const std::string key = keys.substr(at, end == std::string::npos ? end : end - at);
          at = end == std::string::npos ? keys.size() : end + 1;
          // The keys go to the focused button, the box's first (its default).
          if (key == "escape") press(childOf(box, L"Button"), VK_ESCAPE);
          if (key == "return") press(childOf(box, L"Button"), VK_RETURN);
          if (key == "close") PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
          if (key == "no") PostMessageW(childOf(box, L"Button", L"&No"), BM_CLICK, 0, 0);
          // A key that must not answer leaves the box up.
          if (at < keys.size()) {
            Sleep(200);
            if (!IsWindow(box) || !IsWindowVisible(box)) stayedUp = false;
          }
        }
      });
      EXPECT_EQ(desktop.message("Going back to the menu will lose the changes you made.", c.buttons,
                                ui::Icon::Question, ""),
                c.answer)
          << c.keys;
    }
    EXPECT_TRUE(overItsWindow) << c.keys;
    EXPECT_TRUE(stayedUp) << c.keys;
    EXPECT_TRUE(onlyItsButtons) << c.keys;
    EXPECT_EQ(title, L"VL 1.3 Duvazari Editor");
    EXPECT_EQ(text, L"Going back to the menu will lose the changes you made.");
  }
}

TEST_F(Win32Dialogs, ABoxOverAWindowAtTheScreensEdgeIsMovedOntoTheScreen) {
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  // Most of the window off the screen's bottom right corner.
  SetWindowPos(window, nullptr, area.right - 100, area.bottom - 60, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER);
  RECT place{};
  {
    Person person([&](HWND box) {
      GetWindowRect(box, &place);
      PostMessageW(box, WM_COMMAND, IDOK, 0);
    });
    desktop.message("Start Date Saved OK!", ui::Buttons::Ok, ui::Icon::None, "");
  }
  EXPECT_GE(place.left, area.left);
  EXPECT_GE(place.top, area.top);
  EXPECT_LE(place.right, area.right);
  EXPECT_LE(place.bottom, area.bottom);
}

// A 10 MB weekday quoted in the start date's refusal: the box shows it cut as every window cuts
// a text too long for the screen, its end in view, the box no wider than the screen, its text
// whole in its text control, and Ctrl+C copies that text.
TEST_F(Win32Dialogs, AMessageWithAValueTooLongForTheScreenIsShownWholeCutAndOnTheScreen) {
  const std::string message = "The weekday \"" + std::string(10'000'000, 'M') +
                              "\" is not one of the days Monday to Sunday.";
  RECT area{}, place{}, text{};
  std::wstring shown, copied;
  Ink ink;
  int lineHeight = 0;
  {
    Person person([&](HWND box) {
      SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
      GetWindowRect(box, &place);
      HWND control = textControlOf(box);
      shown = textOf(control);
      text = placeIn(box, control);
      ink = inkOf(box, text);
      HDC dc = GetDC(control);
      HGDIOBJ old = SelectObject(dc, win::FrontEnd::font(11, false));
      TEXTMETRICW metrics{};
      GetTextMetricsW(dc, &metrics);
      lineHeight = metrics.tmHeight;
      SelectObject(dc, old);
      ReleaseDC(control, dc);
      // Ctrl+C typed on the box, the box in front.
      INPUT keys[4] = {};
      const WORD typed[4] = {VK_CONTROL, 'C', 'C', VK_CONTROL};
      for (int i = 0; i < 4; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = typed[i];
        keys[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
      }
      SendInput(4, keys, sizeof(INPUT));
      Sleep(300);
      if (OpenClipboard(nullptr)) {
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
          if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            copied = chars;
            GlobalUnlock(data);
          }
        }
        CloseClipboard();
      }
      PostMessageW(box, WM_COMMAND, IDOK, 0);
    });
    desktop.message(message, ui::Buttons::Ok, ui::Icon::Exclamation, "");
  }
  EXPECT_EQ(shown, win::toWide(ui::shownText(message)));
  const std::wstring end = L"\" is not one of the days Monday to Sunday.";
  ASSERT_GT(shown.size(), end.size());
  EXPECT_EQ(shown.substr(shown.size() - end.size()), end);
  EXPECT_EQ(copied, shown);
  // The box on the screen, its title bar and its OK within reach.
  EXPECT_GE(place.left, area.left);
  EXPECT_GE(place.top, area.top);
  EXPECT_LE(place.right, area.right);
  EXPECT_LE(place.bottom, area.bottom);
  // The text drawn inside its control, to its last line, nothing run past its right edge.
  ASSERT_GE(ink.right, 0);
  EXPECT_LT(ink.right, text.right - 1);
  EXPECT_GE(ink.bottom, text.bottom - lineHeight);
  EXPECT_LT(ink.bottom, text.bottom);
}

// A prompt's text and a box's text are drawn whole, to their last character.
TEST_F(Win32Dialogs, APromptsTextAndABoxsTextAreDrawnToTheirLastCharacter) {
  const std::string prompt =
      "Please enter the average buy rate this promotion gets for big shows on Pay-Per-View (not "
      "weekly shows).\r\nSome examples of real life buy-rates: \r\nHighfire 2005 - 0.94";
  const std::string box =
      "All the wrestlers who were employed by Crownfall Wrestling have now been changed.";
  for (const bool isPrompt : {true, false}) {
    RECT text{};
    Ink ink, last;
    std::wstring face;
    {
      Person person([&](HWND dialog) {
        HWND control = textControlOf(dialog);
        text = placeIn(dialog, control);
        ink = inkOf(dialog, text);
        // The first line's last character, and the room just past it.
        last = inkOf(dialog, {text.left, text.top, text.right, text.top + 10});
        HDC dc = GetDC(control);
        HGDIOBJ old =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
        wchar_t name[64] = {};
        GetTextFaceW(dc, 64, name);
        face = name;
        SelectObject(dc, old);
        ReleaseDC(control, dc);
        PostMessageW(dialog, WM_COMMAND, isPrompt ? IDCANCEL : IDOK, 0);
      });
      if (isPrompt)
        desktop.prompt(prompt, "Average PPV Buy-Rate", "0.85");
      else
        desktop.message(box, ui::Buttons::Ok, ui::Icon::None, "Bulk Change");
    }
    // Written in the editor's own font, the first line's end drawn inside the control.
    EXPECT_EQ(face, win::editorFontFamily) << isPrompt;
    ASSERT_GE(last.right, 0) << isPrompt;
    EXPECT_LT(last.right, text.right - 1) << isPrompt;
    EXPECT_GT(last.right, text.right - 12) << isPrompt;  // the text is as wide as its line
    EXPECT_LT(ink.bottom, text.bottom) << isPrompt;
  }
}

TEST_F(Win32Dialogs, TheEditorsOwnFontIsDrawnAndBoldTextInItsBoldFace) {
  // Both faces come from the program itself, whatever fonts the system has.
  EXPECT_EQ(win::registerEditorFont(), 2);
  for (const bool bold : {false, true}) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, win::FrontEnd::font(11, bold));
    wchar_t face[64] = {};
    GetTextFaceW(dc, 64, face);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    EXPECT_EQ(std::wstring(face), win::editorFontFamily);
    EXPECT_EQ(metrics.tmWeight, bold ? FW_BOLD : FW_NORMAL);
  }
  // The bold caption is drawn wider than the same caption in the regular face, in more columns.
  const auto inkOfLabel = [this](const ui::Label& label) {
    return inkOf(window, {win::FrontEnd::scaled(label.left()), win::FrontEnd::scaled(label.top()),
                          win::FrontEnd::scaled(label.left() + label.width()),
                          win::FrontEnd::scaled(label.top() + label.height())});
  };
  const Ink regular = inkOfLabel(page.regular);
  const Ink bold = inkOfLabel(page.bold);
  ASSERT_GT(regular.columns, 0);
  EXPECT_GT(bold.columns, regular.columns);
}

}  // namespace
