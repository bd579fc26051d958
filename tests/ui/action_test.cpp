// The one place where every action a person starts begins: memory running out in an action ends
// that action with a message, and the windows go on.

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "common/line_file.h"
#include "common/paths.h"
#include "tests/support/game_folder.h"
#include "tests/support/scripted_desktop.h"
#include "ui/ui.h"

namespace {

struct Board : ui::Form {
  ui::CommandButton button{*this, "button"};
  ui::TextBox text{*this, "text"};
  ui::ComboBox combo{*this, "combo"};
  ui::Grid grid{*this, "grid"};
  std::vector<std::string> log;
  Board() {
    combo.addItem("One");
    grid.setRows(2);
    grid.setCols(2);
    show();
  }
};

TEST(Action, MemoryRunningOutEndsTheActionWithAMessageAndTheWindowsGoOn) {
  GameFolder folder;
  folder.writeBytes("Data/venues.txt", std::string(3000, '\n'));
  const std::string file = folder.pathText("Data\\venues.txt");
  const struct {
    const char* what;
    std::function<void()> fail;
    const char* told;  // a part of the one message
  } cases[] = {
      {"a reader's file", [&file] { throw common::FileTooLarge(file); }, "too large to open"},
      {"anything else", [] { throw std::bad_alloc(); }, "ran out of memory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedDesktop desktop;
    ui::ActionDesktop guard(desktop);
    Board board;
    // Each kind of action, and one raised by a handler inside another: the whole action stops.
    const std::vector<std::function<void()>> actions = {
        [&board] { board.button.click(); },  [&board] { board.text.pressKey(ui::KeyEnter); },
        [&board] { board.combo.choose(0); }, [&board] { board.grid.selectCell(1, 1); },
        [&board] { board.closeBox(); },
    };
    board.button.onClick = [&board] {
      board.log.push_back("click");
      board.text.setText("raised");  // its change fails
      board.log.push_back("after the change");
    };
    board.text.onChange = [&] { c.fail(); };
    board.text.onKeyDown = [&](int) { c.fail(); };
    board.combo.onClick = [&] { c.fail(); };
    board.grid.onSelect = [&] { c.fail(); };
    board.onCloseBox = [&] { c.fail(); };
    for (const auto& act : actions) {
      desktop.forget();
      EXPECT_NO_THROW(act());
      const std::vector<std::string> texts = desktop.messageTexts();
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_NE(texts[0].find(c.told), std::string::npos) << texts[0];
    }
    EXPECT_EQ(board.log, std::vector<std::string>{"click"});
    EXPECT_NE(desktop.messageTexts()[0].find(c.told), std::string::npos);
    // The window takes the next action as ever.
    board.button.onClick = [&board] { board.log.push_back("again"); };
    board.button.click();
    EXPECT_EQ(board.log.back(), "again");
  }
  // The message about a file names it and its size.
  ScriptedDesktop desktop;
  ui::ActionDesktop guard(desktop);
  Board board;
  board.button.onClick = [&file] { throw common::FileTooLarge(file); };
  board.button.click();
  ASSERT_EQ(desktop.messageTexts().size(), 1u);
  EXPECT_NE(desktop.messageTexts()[0].find(common::shownPath(file)), std::string::npos);
  EXPECT_NE(desktop.messageTexts()[0].find("3,000 bytes"), std::string::npos);
}

TEST(Action, WithoutADesktopNothingIsCaught) {
  Board board;
  board.button.onClick = [] { throw std::bad_alloc(); };
  EXPECT_THROW(board.button.click(), std::bad_alloc);
  // The count of actions under way went back: with a desktop, the next one is caught.
  ScriptedDesktop desktop;
  ui::ActionDesktop guard(desktop);
  EXPECT_NO_THROW(board.button.click());
  EXPECT_EQ(desktop.messageTexts().size(), 1u);
}

}  // namespace
