// The wrestler list: loading the roster, the grid's listings, sorts and search, opening a wrestler
// and coming back, saving and leaving, and rosters that can't be read or end inside a record.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/roster/roster_session.h"
#include "ui/desktop.h"

namespace {

using rostertest::column;
using rostertest::rosterFile;
using rostertest::Session;
using rostertest::wrestler;
using Names = std::vector<std::string>;

class WrestlerList : public ::testing::Test, public Session {};

TEST_F(WrestlerList, RoundTripKeepsTheFileByteForByteWhateverTheGridShows) {
  // Zoe comes first in the file but sorts after Abe by name and before him by promotion. Her
  // injury time is "0" and his is "14", so the sort steps and the filter step below each change
  // which rows the grid shows.
  auto zoe = wrestler("Zo\xE9 Marchand", "DVW", "0");
  auto abe = wrestler("Abe Kettle", "SRG", "14");
  // An empty status line and a description with leading and trailing blanks must come back
  // unchanged in the saved bytes.
  zoe[roster_file::status] = "";
  zoe[roster_file::desc] = "  blanks stay  ";
  std::string bytes = rostertest::rosterBytes({zoe, abe});
  // Dropping the final two bytes leaves the file without its last line break. The save below is
  // expected to add exactly that "\r\n" back and change nothing else.
  bytes.resize(bytes.size() - 2);  // the last line has no CR LF
  folder.writeBytes(rosterFile, bytes);

  // After loading, the list is shown, the hub is hidden, and the hub's open button is enabled
  // again with the normal pointer.
  open();
  EXPECT_TRUE(list.visible());
  EXPECT_FALSE(editor.form14.visible());
  EXPECT_TRUE(editor.form14.Command2.enabled());
  EXPECT_EQ(editor.form14.Command2.pointer(), ui::Pointer::Normal);
  EXPECT_EQ(list.totalnum.caption(), "2");
  EXPECT_EQ(list.MSFlexGrid1.textMatrix(0, 0), "Wrestler Name");
  EXPECT_EQ(list.MSFlexGrid1.textMatrix(0, 1), "Promotion");
  // The grid lists rows by name while names keeps the file's order, so a grid row and a table
  // position need not agree.
  EXPECT_EQ(column(list.MSFlexGrid1), (Names{"Abe Kettle", "Zo\xE9 Marchand"}));
  EXPECT_EQ(column(list.MSFlexGrid1, 1), (Names{"SRG", "DVW"}));
  EXPECT_EQ(list.names.items(), (Names{"Zo\xE9 Marchand", "Abe Kettle"}));  // the file's order

  // Sorting by promotion puts DVW before SRG, which moves Zoe's row up; the sort button's caption
  // names the current sort.
  list.Command6.click();
  EXPECT_EQ(list.sortbutton.caption(), "promotion");
  EXPECT_EQ(column(list.MSFlexGrid1), (Names{"Zo\xE9 Marchand", "Abe Kettle"}));
  list.Command5.click();
  EXPECT_EQ(list.sortbutton.caption(), "name");
  EXPECT_EQ(column(list.MSFlexGrid1), (Names{"Abe Kettle", "Zo\xE9 Marchand"}));
  // The injured filter drops Zoe, whose injury time is "0", and leaves Abe alone.
  list.Command8.click();
  EXPECT_EQ(list.showbutton.caption(), "injured");
  EXPECT_EQ(column(list.MSFlexGrid1), (Names{"Abe Kettle"}));
  // The grid goes back to promotion order before saving, because what the grid shows must not
  // change the bytes written.
  list.Command6.click();

  // The save runs from a filtered, re-sorted grid, yet the file still receives both records in
  // their file order.
  list.Command4.click();
  EXPECT_EQ(desktop.messageTexts(), (Names{"Saved OK."}));
  EXPECT_EQ(desktop.last().icon, ui::Icon::None);
  EXPECT_EQ(folder.bytes(rosterFile), bytes + "\r\n");
  // A successful save resets madechanges to "no".
  EXPECT_EQ(list.madechanges.caption(), "no");
}

// With no roster file, opening creates an empty one instead of reporting an error, and the grid
// keeps only its header row.
TEST_F(WrestlerList, AMissingRosterIsMadeEmptyAndListsNobody) {
  open();
  EXPECT_TRUE(folder.exists(rosterFile));
  EXPECT_EQ(folder.bytes(rosterFile), "");
  EXPECT_TRUE(list.visible());
  EXPECT_EQ(list.MSFlexGrid1.rows(), 1);
  EXPECT_EQ(list.MSFlexGrid1.textMatrix(0, 0), "Wrestler Name");
  EXPECT_EQ(list.totalnum.caption(), "0");
  EXPECT_EQ(list.wrestlerCount(), 0);
  EXPECT_TRUE(desktop.dialogs().empty());

  list.Command4.click();  // an empty table saves an empty file
  EXPECT_EQ(folder.bytes(rosterFile), "");
}

// One search case: the text typed, the names the grid should list after Enter in grid order, and
// the message expected, if any.
struct SearchCase {
  const char* typed;
  Names listed;
  const char* message;  // "" for none
};

TEST_F(WrestlerList, SearchListsTheNamesThatMatchWhateverTheirCase) {
  const std::string none = "No results were found which matched your search.";
  // The roster includes a name holding a digit and an empty name, so the pattern cases below can
  // single them out.
  writeRoster({wrestler("Dax Ravenhurst"), wrestler("Lee Bodine"), wrestler("Kenny 2Tone"),
               wrestler(""), wrestler("Steel Reed"), wrestler("DEE DEE"),
               wrestler("Andr\xC9 Fontaine")});
  // The expected rows show the pattern matching anywhere in a name, since "?ee*" lists Steel Reed.
  // "#" lists only the name with a digit, and "*" lists the empty name too. Rows come sorted by
  // name regardless of case, so Dax comes before DEE DEE. An unclosed "[" lists nothing and shows
  // the no-results message.
  const SearchCase cases[] = {
      {"dax", {"Dax Ravenhurst"}, ""},
      {"DAX", {"Dax Ravenhurst"}, ""},
      {"ee", {"DEE DEE", "Lee Bodine", "Steel Reed"}, ""},
      {"#", {"Kenny 2Tone"}, ""},
      {"?ee*", {"DEE DEE", "Lee Bodine", "Steel Reed"}, ""},
      {"andr\xE9", {"Andr\xC9 Fontaine"}, ""},
      {"*",
       {"", "Andr\xC9 Fontaine", "Dax Ravenhurst", "DEE DEE", "Kenny 2Tone", "Lee Bodine",
        "Steel Reed"},
       ""},
      {"zzz", {}, none.c_str()},
      {"[", {}, none.c_str()},
  };
  open();
  list.Command8.click();  // a search looks at every wrestler, whatever the filter
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.typed);
    // Clearing the recorded dialogs in each case lets that case check only its own message.
    desktop.forget();
    list.Text1.type(c.typed);
    list.Text1.pressKey('a');  // only Enter searches
    EXPECT_TRUE(desktop.dialogs().empty());
    list.Text1.pressKey(ui::KeyEnter);
    EXPECT_EQ(column(list.MSFlexGrid1), c.listed);
    // An empty expected message means no dialog at all.
    EXPECT_EQ(desktop.messageTexts(), std::string(c.message).empty() ? Names{} : Names{c.message});
    if (!desktop.dialogs().empty()) {
      EXPECT_EQ(desktop.last().icon, ui::Icon::Information);
    }
    // A search keeps the typed text in the box, leaves the filter caption as it was, and does not
    // change the wrestler count.
    EXPECT_EQ(list.Text1.text(), c.typed);
    EXPECT_EQ(list.showbutton.caption(), "injured");
    EXPECT_EQ(list.totalnum.caption(), "7");
  }

  // An empty search box: its own message, and the grid stays as it was.
  list.Text1.type("ee");
  // Searching "ee" first gives the grid a listing that the empty search below must leave alone.
  list.Text1.pressKey(ui::KeyEnter);
  desktop.forget();
  list.Text1.type("");
  list.Text1.pressKey(ui::KeyEnter);
  EXPECT_EQ(desktop.messageTexts(), Names{"No text entered for this search."});
  EXPECT_EQ(desktop.last().icon, ui::Icon::Information);
  EXPECT_EQ(column(list.MSFlexGrid1), (Names{"DEE DEE", "Lee Bodine", "Steel Reed"}));
}

// The filter compares the injury time as text. "", "00" and " 0" all count as injured; only
// exactly "0" does not.
TEST_F(WrestlerList, ShowInjuredListsEveryoneWhoseInjuryTimeIsNotExactlyZero) {
  writeRoster({wrestler("Fit", "GCF", "0"), wrestler("Empty", "GCF", ""),
               wrestler("Double Zero", "GCF", "00"), wrestler("Fortnight", "GCF", "14"),
               wrestler("Blank Zero", "GCF", " 0")});
  open();
  // Text typed into the search box is cleared when the filter changes.
  list.Text1.type("fit");
  list.Command8.click();
  EXPECT_EQ(column(list.MSFlexGrid1), (Names{"Blank Zero", "Double Zero", "Empty", "Fortnight"}));
  EXPECT_EQ(list.Text1.text(), "");
  // Command7 switches back to everyone, and changing the filter shows no message.
  list.Command7.click();
  EXPECT_EQ(list.showbutton.caption(), "all");
  EXPECT_EQ(column(list.MSFlexGrid1).size(), 5u);
  EXPECT_TRUE(desktop.dialogs().empty());

  // Nobody injured: only the header, and no message.
  writeRoster({wrestler("Fit", "GCF", "0")});
  // Leaving with Done before opening again makes the list reload the rewritten roster.
  list.Command1.click();
  open();
  list.Command8.click();
  // With nobody injured only the header row stays, and unlike an empty search no message appears.
  EXPECT_EQ(list.MSFlexGrid1.rows(), 1);
  EXPECT_TRUE(desktop.dialogs().empty());
}

TEST_F(WrestlerList, OpeningANameShowsItsSheetAndAPromotionCellOpensNothing) {
  // Sorted by name, the grid shows Solo in row 1 and the two Twins in rows 2 and 3. The later Twin
  // is the third record, table position 2, with promotion SRG.
  writeRoster({wrestler("Twin", "GCF"), wrestler("Solo", "DVW"), wrestler("Twin", "SRG")});
  open();
  list.MSFlexGrid1.selectCell(1, 1);  // a promotion cell
  // Clicking outside the name column leaves the list shown and the changes flag untouched.
  EXPECT_TRUE(list.visible());
  EXPECT_FALSE(sheet.visible());
  EXPECT_EQ(list.madechanges.caption(), "no");

  // Either row of two equal names opens the later wrestler in the table.
  for (int row : {2, 3}) {
    SCOPED_TRACE(row);
    ASSERT_EQ(list.MSFlexGrid1.textMatrix(row, 0), "Twin");
    // Opening a name hides the list and sets madechanges to "yes" before any edit. It records the
    // table position in listpos and the grid row in rowno.
    list.MSFlexGrid1.selectCell(row, 0);
    EXPECT_TRUE(sheet.visible());
    EXPECT_FALSE(list.visible());
    EXPECT_EQ(list.madechanges.caption(), "yes");
    EXPECT_EQ(list.listpos.caption(), "2");
    EXPECT_EQ(list.rowno.caption(), std::to_string(row));
    // The sheet's promotion row shows SRG, so the later record opened whichever Twin row was
    // clicked.
    EXPECT_EQ(sheet.MSFlexGrid1.textMatrix(roster_file::promotion, 1), "SRG");
    // Command3 on the sheet returns to the list for the next row.
    sheet.Command3.click();
  }
}

TEST_F(WrestlerList, ReturningRebuildsTheFiltersListingSortedAsBeforeAndScrollsBack) {
  std::vector<roster_file::WrestlerRecord> roster;
  // Fourteen wrestlers, A to N: odd indexes go in AAA and even ones in ZZZ. The first twelve are
  // injured with "7", so the injured listing has 12 rows.
  for (int i = 0; i < 14; ++i) {
    roster.push_back(wrestler("Wrestler " + std::string(1, static_cast<char>('A' + i)),
                              i % 2 ? "AAA" : "ZZZ", i < 12 ? "7" : "0"));
  }
  writeRoster(roster);
  open();
  // The test filters to injured, sorts by promotion, then narrows to one name by search before
  // opening it.
  list.Command8.click();
  list.Command6.click();
  list.Text1.type("wrestler c");
  list.Text1.pressKey(ui::KeyEnter);
  ASSERT_EQ(column(list.MSFlexGrid1), Names{"Wrestler C"});
  pick("Wrestler C");
  sheet.Command3.click();

  EXPECT_TRUE(list.visible());
  EXPECT_FALSE(sheet.visible());
  EXPECT_EQ(list.Text1.text(), "wrestler c");  // the search text stays, its listing does not
  const Names listed = column(list.MSFlexGrid1);
  ASSERT_EQ(listed.size(), 12u);                          // the injured ones
  EXPECT_EQ(column(list.MSFlexGrid1, 1).front(), "AAA");  // sorted by promotion again
  // Opening the wrestler from search row 1 and returning leaves the grid at top row 1.
  EXPECT_EQ(list.MSFlexGrid1.topRow(), 1);

  // Opened from row 10, back at row 10; a row past the listing's end scrolls to the top.
  list.MSFlexGrid1.selectCell(10, 0);
  sheet.Command3.click();
  // Returning scrolls the grid so that the row recorded in rowno is the top row.
  EXPECT_EQ(list.MSFlexGrid1.topRow(), 10);
  list.MSFlexGrid1.selectCell(10, 0);
  // The listing has 12 wrestler rows plus the header, rows 0 to 12, so row 13 lies past its end.
  // The grid scrolls to its first non-fixed row instead.
  list.rowno.setCaption("13");
  sheet.Command3.click();
  EXPECT_EQ(list.MSFlexGrid1.topRow(), list.MSFlexGrid1.fixedRows());
}

TEST_F(WrestlerList, DoneAsksOnlyAfterAWrestlerWasOpened) {
  writeRoster({wrestler("Solo")});
  open();
  // Done with no wrestler opened leaves without asking and shows the hub.
  list.Command1.click();
  EXPECT_TRUE(desktop.dialogs().empty());
  EXPECT_TRUE(editor.form14.visible());
  EXPECT_FALSE(list.visible());

  // No: nothing is saved, and the next visit shows the file again.
  open();
  pick("Solo");
  sheet.Command3.click();
  // Changing a name in memory gives the save something to write; the flag is already "yes" from
  // opening Solo.
  list.names.setList(0, "Changed In Memory");
  // The scripted answer is queued before the click that raises the question.
  desktop.answerNo();
  list.Command1.click();
  EXPECT_EQ(desktop.messageTexts(), Names{"Save changes before leaving?"});
  EXPECT_EQ(desktop.last().buttons, ui::Buttons::YesNo);
  EXPECT_EQ(desktop.last().icon, ui::Icon::None);
  // Answering No still clears the flag and leaves the list; the next open reads the unchanged
  // file.
  EXPECT_EQ(list.madechanges.caption(), "no");
  open();
  EXPECT_EQ(list.names.items(), Names{"Solo"});

  // Yes: saved, then back to the hub.
  desktop.forget();
  pick("Solo");
  sheet.Command3.click();
  list.names.setList(0, "Renamed");
  desktop.answerYes();
  list.Command1.click();
  EXPECT_EQ(desktop.messageTexts(), (Names{"Save changes before leaving?", "Saved OK."}));
  EXPECT_TRUE(editor.form14.visible());
  EXPECT_EQ(list.madechanges.caption(), "no");
  // The first line of the file is the first record's name field.
  EXPECT_EQ(folder.read(rosterFile).front(), "Renamed");
}

TEST_F(WrestlerList, AFailedSaveIsReportedAndKeepsTheChangesAndTheWindow) {
  writeRoster({wrestler("Solo")});
  const std::string before = folder.bytes(rosterFile);
  open();
  pick("Solo");
  sheet.Command3.click();
  // A folder where the file was: the save can't replace it.
  std::filesystem::remove(folder.path(rosterFile));
  // A folder under the roster's name makes the save fail after the earlier steps have succeeded.
  folder.makeFolder(rosterFile);

  desktop.answerYes();  // the file was replaced on disk: replace it anyway
  list.Command4.click();
  // The two dialogs are the replace question answered by the queued Yes and the error.
  ASSERT_EQ(desktop.dialogs().size(), 2u);
  EXPECT_NE(desktop.last().text.find("could not be saved"), std::string::npos);
  EXPECT_EQ(desktop.last().icon, ui::Icon::Critical);
  // A failed save leaves the flag at "yes", so the changes are still marked unsaved.
  EXPECT_EQ(list.madechanges.caption(), "yes");

  desktop.forget();
  // Two answers are queued: Yes to saving before leaving, and Yes to replacing the file.
  desktop.answerYes();
  desktop.answerYes();
  list.Command1.click();  // "Done", Yes, Yes to replace, and the save fails: the list stays
  ASSERT_EQ(desktop.dialogs().size(), 3u);
  EXPECT_NE(desktop.last().text.find("could not be saved"), std::string::npos);
  // The failed save keeps the list shown, the hub hidden and the in-memory names as they were.
  EXPECT_TRUE(list.visible());
  EXPECT_FALSE(editor.form14.visible());
  EXPECT_EQ(list.madechanges.caption(), "yes");
  EXPECT_EQ(list.names.items(), Names{"Solo"});
}

// One way a roster can't be used: a label for the trace, the step that prepares the folder, the
// data-set folder given to open(), and how the message must begin.
struct Unusable {
  const char* what;
  std::function<void(GameFolder&)> prepare;
  std::string dataSetDir;
  const char* message;
};

TEST_F(WrestlerList, ARosterThatCantBeMadeOrReadIsReportedAndTheHubStays) {
  const Unusable cases[] = {
      {"a folder in its place", [](GameFolder& f) { f.makeFolder(rosterFile); }, "\\Data\\",
       "The wrestlers file can't be opened."},
      {"no data set folder", [](GameFolder&) {}, "\\Missing\\",
       "The wrestlers file can't be made."},
  };
  for (const Unusable& c : cases) {
    SCOPED_TRACE(c.what);
    // Both cases prepare the same session folder, so the first case's folder under the roster name
    // remains during the second, which uses another data-set folder.
    c.prepare(folder);
    desktop.forget();
    // Text set before open() must still be there after the failure, showing the list window was
    // not loaded.
    list.Text1.setText("kept");
    open(c.dataSetDir);
    ASSERT_EQ(desktop.dialogs().size(), 1u);
    // rfind at position 0 checks that the dialog text begins with the expected message; the rest
    // of the text is not fixed.
    EXPECT_EQ(desktop.last().text.rfind(c.message, 0), 0u) << desktop.last().text;
    EXPECT_EQ(desktop.last().icon, ui::Icon::Exclamation);
    // After the failure the hub stays shown, with its button enabled and its pointer normal.
    EXPECT_TRUE(editor.form14.visible());
    EXPECT_FALSE(list.visible());
    EXPECT_TRUE(editor.form14.Command2.enabled());
    EXPECT_EQ(editor.form14.Command2.pointer(), ui::Pointer::Normal);
    EXPECT_EQ(list.Text1.text(), "kept");  // the window was not touched
  }
}

TEST_F(WrestlerList, ARosterCutShortIsCompletedListedAndSavedWhole) {
  std::string bytes = rostertest::rosterBytes({wrestler("Zed Whole")});
  // Nine lines of a second record follow one whole record. A record has 31 lines, so 31 - 9 = 22
  // empty lines must be added to complete it.
  for (const char* line : {"Cut Short", "Cut", "FSR", "All", "Male", "50", "50", "", "May 2006"})
    bytes += std::string(line) + "\r\n";
  folder.writeBytes(rosterFile, bytes);

  open();
  ASSERT_EQ(desktop.dialogs().size(), 1u);
  const std::string text = desktop.last().text;
  // The message names the file's full path and the count of lines added.
  EXPECT_NE(text.find(folder.path(rosterFile).string()), std::string::npos) << text;
  EXPECT_NE(text.find("22 empty lines were added"), std::string::npos) << text;
  EXPECT_TRUE(list.visible());
  EXPECT_EQ(list.totalnum.caption(), "2");
  EXPECT_EQ(column(list.MSFlexGrid1), (Names{"Cut Short", "Zed Whole"}));
  // Every field's list holds two entries, so the completed record lines up with the whole one in
  // every field.
  for (int f = 0; f < roster_file::fieldCount; ++f)
    EXPECT_EQ(list.field(static_cast<roster_file::Field>(f)).listCount(), 2) << f;
  // The ninth line of the cut record, index 8, lands in expires.
  EXPECT_EQ(list.expires.list(1), "May 2006");
  EXPECT_EQ(list.basecountry.list(1), "");

  // Saving writes the completed record: 2 records of 31 lines make 62, and the cut record's expiry
  // sits at index 31 + 8.
  list.Command4.click();
  const auto saved = folder.read(rosterFile);
  ASSERT_EQ(saved.size(), 62u);
  EXPECT_EQ(saved[31 + 8], "May 2006");

  // Only empty lines after the last whole record: no wrestler and no message.
  folder.writeBytes(rosterFile, rostertest::rosterBytes({wrestler("Zed Whole")}) + "\r\n");
  // The roster is rewritten with one extra empty line after a whole record; Done then open reloads
  // it as one wrestler with no message.
  desktop.forget();
  list.Command1.click();
  open();
  EXPECT_TRUE(desktop.dialogs().empty());
  EXPECT_EQ(list.totalnum.caption(), "1");
}

TEST_F(WrestlerList, EveryLoadListsAllByNameWhateverTheButtonsSaidBefore) {
  writeRoster({wrestler("Bea", "AAA", "3"), wrestler("Al", "ZZZ", "0")});
  open();
  // Filter, sort and search are all set before leaving. The reload must list everyone by name and
  // clear the search box, while the two captions keep what they were last set to.
  list.Command8.click();
  list.Command6.click();
  list.Text1.type("bea");
  list.Command1.click();
  open();
  EXPECT_EQ(column(list.MSFlexGrid1), (Names{"Al", "Bea"}));
  EXPECT_EQ(list.showbutton.caption(), "injured");
  EXPECT_EQ(list.sortbutton.caption(), "promotion");
  EXPECT_EQ(list.Text1.text(), "");
  // Every cell of both columns, header row included, is left aligned.
  for (int r = 0; r < list.MSFlexGrid1.rows(); ++r)
    for (int c = 0; c < 2; ++c)
      EXPECT_EQ(list.MSFlexGrid1.cellFormat(r, c).alignment, ui::Align::Left);
}

TEST_F(WrestlerList, EveryControlLiesInsideItsWindow) {
  for (ui::Form* form : {static_cast<ui::Form*>(&list), static_cast<ui::Form*>(&sheet)}) {
    for (const ui::Control* control : form->controls()) {
      // Hidden controls are skipped; each visible one must fit within its form's width and height.
      if (!control->visible()) continue;
      EXPECT_GE(control->left(), 0) << control->name();
      EXPECT_GE(control->top(), 0) << control->name();
      EXPECT_LE(control->left() + control->width(), form->width()) << control->name();
      EXPECT_LE(control->top() + control->height(), form->height()) << control->name();
    }
  }
}

}  // namespace

namespace busy {

// Counts how often the windows' long actions let the screen repaint.
class CountingDesktop : public ScriptedDesktop {
 public:
  // Each call counts once, and counts again in hourglass when the watched button shows the
  // hourglass pointer at that moment.
  void stillBusy() override {
    ++calls;
    if (watched != nullptr && watched->pointer() == ui::Pointer::Hourglass) ++hourglass;
  }
  // calls only grows, so a test measures an action by the difference before and after it.
  int calls = 0;
  // How many of the calls came while the watched button showed the hourglass.
  const ui::CommandButton* watched = nullptr;
  int hourglass = 0;
};

// desktop is declared before editor, so it is built first and editor receives a desktop that
// already exists. Swapping the two members would hand editor an unbuilt desktop.
struct BusySession {
  GameFolder folder;
  CountingDesktop desktop;
  Editor editor{desktop};
};

// Loading, sorting, saving a roster of thousands of wrestlers and checking its dates let the
// windows repaint again and again on the way, so none of them holds the screen still.
TEST(LongActions, LetTheWindowsRepaintOnTheWay) {
  BusySession s;
  s.folder.write(rostertest::mainDataFile, rostertest::mainData("2004"));
  // 3000 records of 31 lines each. count / 128 is 23, so the load must let the screen repaint at
  // least once per roughly 4,000 lines.
  constexpr int count = 3000;  // about 93,000 lines
  std::vector<roster_file::WrestlerRecord> records;
  for (int i = 0; i < count; ++i) records.push_back(wrestler("Wrestler " + std::to_string(i)));
  s.folder.writeBytes(rosterFile, rostertest::rosterBytes(records));
  Form14& hub = s.editor.form14;
  Form12& list = s.editor.form12;
  // The hub's data-set folder box names Data, where the roster was written.
  hub.Text1.setText("\\Data\\");
  hub.show();

  // Returns how many stillBusy calls happened during the action alone.
  const auto callsDuring = [&s](const std::function<void()>& action) {
    const int before = s.desktop.calls;
    action();
    return s.desktop.calls - before;
  };
  // Every few thousand lines read or written, and between the steps that fill and sort the grid.
  EXPECT_GE(callsDuring([&] { hub.Command2.click(); }), count / 128);
  // The load finished with every record, so the count above came from a whole load.
  ASSERT_EQ(list.wrestlerCount(), count);
  EXPECT_GE(callsDuring([&] { list.Command6.click(); }), 1);            // "Sort: Promotion"
  EXPECT_GE(callsDuring([&] { list.Command5.click(); }), 1);            // "Sort: Name"
  EXPECT_GE(callsDuring([&] { list.Command4.click(); }), count / 128);  // "Save Changes"
  // The save writes exactly the loaded bytes, even after both sorts.
  EXPECT_EQ(s.folder.bytes(rosterFile), rostertest::rosterBytes(records));
  // Exporting the promotion into a new file and merging the roster into another: the hourglass
  // shows on the button all the way.
  s.desktop.watched = &list.Command11;
  list.Text4.setText("GCF");
  list.Text5.setText("gcf.vl1");
  EXPECT_GE(callsDuring([&] { list.Command11.click(); }), count / 128);
  // The export is expected to hold every record, with the promotion box set to GCF.
  EXPECT_EQ(s.folder.bytes("Data/gcf.vl1"), rostertest::rosterBytes(records));
  // At least 23 calls came while the button showed the hourglass, and the pointer is normal again
  // afterwards.
  EXPECT_GE(s.desktop.hourglass, count / 128);
  EXPECT_EQ(list.Command11.pointer(), ui::Pointer::Normal);
  s.desktop.watched = &list.Command9;
  s.desktop.hourglass = 0;
  s.folder.writeBytes("Data/other.vl1", rostertest::rosterBytes({wrestler("Someone Else")}));
  // The queued reply names the file to merge into.
  s.desktop.reply("other.vl1");
  // The merge must reach twice the lower bound set for the load and the save.
  EXPECT_GE(callsDuring([&] { list.Command9.click(); }), 2 * count / 128);
  EXPECT_GE(s.desktop.hourglass, 2 * count / 128);
  EXPECT_EQ(list.Command9.pointer(), ui::Pointer::Normal);
  std::vector<roster_file::WrestlerRecord> merged = {wrestler("Someone Else")};
  merged.insert(merged.end(), records.begin(), records.end());
  // The merged file holds its own record first, then the whole roster in order.
  EXPECT_EQ(s.folder.bytes("Data/other.vl1"), rostertest::rosterBytes(merged));
  s.desktop.watched = nullptr;
  list.Command1.click();  // "Done"
  // The date check must call stillBusy at least once per busyStep of the roster's field lines.
  EXPECT_GE(callsDuring([&] { hub.Command6.click(); }),
            count * roster_file::fieldCount / static_cast<int>(ui::busyStep));  // "Check All Dates"
  EXPECT_NE(hub.Text3.text().find("All contract expiry dates are OK."), std::string::npos);
}

}  // namespace busy
