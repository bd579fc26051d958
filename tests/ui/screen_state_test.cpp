// What a person changes on screen and the windows read or write has one owner, the control: the
// person's scrolling and keys reach it as they happen, raising no event, and what the windows set
// is asked to be shown each time they set it, also when the control held that value already.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/game_folder.h"
#include "ui/ui.h"

namespace {

// A shown form with a grid of a header row and 30 rows below it, and a list of three items.
struct Screen : ui::Form {
  Screen() {
    grid.setRows(31);
    grid.setCols(3);
    grid.onSelect = [this] { events.push_back("select"); };
    list.setItems(std::vector<std::string>{"a", "b", "c"});
    list.onClick = [this] { events.push_back("click"); };
    show();
  }
  ui::Grid grid{*this, "grid"};
  ui::ListBox list{*this, "list"};
  std::vector<std::string> events;
};

// The stat sheet's fault: the windows set the top row at every opening, the person scrolls down
// in between; each set is asked to be shown, whatever the grid held.
TEST(ScreenState, EverySetOfTheTopRowIsShownAndThePersonsScrollingReachesTheGrid) {
  Screen s;
  s.grid.setTopRow(0);
  EXPECT_EQ(s.grid.topRow(), 1);
  EXPECT_EQ(s.grid.topRowSets(), 1);

  s.grid.scrollTo(12);  // the wheel, the scroll bar or End
  EXPECT_EQ(s.grid.topRow(), 12);
  EXPECT_EQ(s.grid.topRowSets(), 1);  // the person's scrolling is no set of the windows

  s.grid.setTopRow(0);  // the next opening
  EXPECT_EQ(s.grid.topRow(), 1);
  EXPECT_EQ(s.grid.topRowSets(), 2);
  s.grid.setTopRow(1);  // the row it holds already: still shown again
  EXPECT_EQ(s.grid.topRowSets(), 3);

  s.grid.scrollTo(99);  // as far as the rows go
  EXPECT_EQ(s.grid.topRow(), 30);
  s.grid.scrollTo(0);  // never onto the header
  EXPECT_EQ(s.grid.topRow(), 1);
  EXPECT_TRUE(s.events.empty());
}

TEST(ScreenState, TheKeysMoveTheCurrentCellWithNoSelectOnlyAClickSelects) {
  Screen s;
  s.grid.moveTo(7, 2);
  EXPECT_EQ(s.grid.row(), 7);
  EXPECT_EQ(s.grid.col(), 2);
  EXPECT_TRUE(s.events.empty());
  s.grid.moveTo(0, 1);  // the header row is no cell to move to
  s.grid.moveTo(3, 0);  // nor the row headers
  s.grid.moveTo(40, 1);
  EXPECT_EQ(s.grid.row(), 7);
  EXPECT_EQ(s.grid.col(), 2);
  s.grid.selectCell(7, 2);
  EXPECT_EQ(s.events, std::vector<std::string>{"select"});
}

// What the person does on a window that is hidden, or a control that takes nothing, does nothing.
TEST(ScreenState, NoScrollOrMoveReachesAControlThatTakesNothing) {
  Screen s;
  s.grid.setTopRow(5);
  s.grid.moveTo(5, 1);
  s.grid.setEnabled(false);
  s.grid.scrollTo(9);
  s.grid.moveTo(9, 1);
  s.grid.setEnabled(true);
  s.hide();
  s.grid.scrollTo(9);
  s.grid.moveTo(9, 1);
  EXPECT_EQ(s.grid.topRow(), 5);
  EXPECT_EQ(s.grid.row(), 5);
}

// The wrestler list's return sets the row clicked; a set to the choice a list holds already is
// shown again, the person's pick is not a set of the windows.
TEST(ScreenState, EverySetOfAListsChoiceIsShownThePersonsPickIsNoSet) {
  Screen s;
  s.list.setListIndex(2);
  s.list.setListIndex(2);
  EXPECT_EQ(s.list.choiceSets(), 2);
  s.list.choose(1);
  EXPECT_EQ(s.list.choiceSets(), 2);
  s.list.doubleClick(0);
  EXPECT_EQ(s.list.choiceSets(), 2);
  EXPECT_EQ(s.list.listIndex(), 0);
  s.list.setListIndex(-1);
  EXPECT_EQ(s.list.choiceSets(), 3);
  EXPECT_EQ(s.events, (std::vector<std::string>{"click", "click", "click", "click"}));
}

// A list filled again with the same items is filled anew on screen (back at its top), as a list
// of different items is: the front end goes by the stamp, keeping no copy of the items.
TEST(ScreenState, ListsFilledAgainWithTheSameItemsAreFilledAnew) {
  Screen s;
  ui::ComboBox combo{s, "combo"};
  combo.addItem("x");
  const auto listStamp = s.list.itemsStamp();
  const auto comboStamp = combo.itemsStamp();
  s.list.setItems(std::vector<std::string>{"a", "b", "c"});
  combo.clear();
  combo.addItem("x");
  EXPECT_NE(s.list.itemsStamp(), listStamp);
  EXPECT_NE(combo.itemsStamp(), comboStamp);
  const auto stamp = s.list.itemsStamp();
  s.list.setListIndex(1);  // the choice is no change of the items
  EXPECT_EQ(s.list.itemsStamp(), stamp);

  GameFolder folder;
  folder.makeFolder("Data/Sub");
  ui::DirListBox folders{s, "folders"};
  folders.setPath(folder.pathText("Data\\"));
  const auto folderStamp = folders.itemsStamp();
  folders.refresh();
  EXPECT_NE(folders.itemsStamp(), folderStamp);
  EXPECT_EQ(folders.items(), std::vector<std::string>{folder.pathText("Data\\Sub")});
}

}  // namespace
