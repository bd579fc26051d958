// The start window: the game-folder check, menu and chooser modes, scenarios (with repair), saved
// games and the making of new scenarios.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/shell/shell_session.h"
#include "tests/support/failing_writes.h"
#include "tests/support/linux_side.h"

using shelltest::covers;
using shelltest::enabledStates;
using shelltest::inMenuMode;
using shelltest::newGameMainData;
using shelltest::newGameVenues;
using shelltest::Session;

namespace {

// Checked for the whole text with EXPECT_EQ, including its CR LF pairs.
const std::string wrongFolderMessage =
    "This editor must be kept in the same folder as the Vorlune 1.3 exe file (not in the Data "
    "folder).\r\n\r\nPlease move the editor, then reopen the editor.";
// Shown both for an exact duplicate and for a name taken in other letter case.
const std::string duplicateMessage =
    "There is already a scenario in your Scenarios folder with that name.";
// Only the start of this message is compared, so the reason that may follow it can vary from name
// to name.
const std::string unsafeNameStart = "That name can't be used as the name of a scenario's folder.";
// Shown with an information icon when opening copied the new-game maindata.vl1 into the scenario.
const std::string maindataCopiedMessage =
    "This scenario was missing the maindata.vl1 file. The editor has now copied the new game "
    "maindata.vl1 file into this scenario's folder. Don't forget to update the start date of the "
    "scenario!";
const std::string venuesCopiedMessage =
    "This scenario was missing the venues.txt file. The editor has now copied the new game venues "
    "file into this scenario's folder.";
// The last dialog of a successful creation, shown just before the info window.
const std::string createdMessage =
    "Please enter some information about this scenario.\r\n\r\nWhen you have done that, you will "
    "be taken to the main editing menu, where you can add wrestlers and promotions to this "
    "scenario, and change the start date.";
// The text of each name prompt while creating a scenario.
const std::string namePromptText = "Please enter a name for this scenario.";

// compare limits itself to the available characters, so a text shorter than start never matches.
// With text "ab" and start "abc", "ab" is compared with "abc", the result is nonzero and the
// answer is false.
bool startsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

// --- start-up ---------------------------------------------------------------------------------

struct StartUpCase {
  const char* what;
  std::vector<std::string> folders;  // made in an empty game folder
  std::vector<std::string> files;
  // The working directory is changed for the run and set back at the end of each loop pass.
  std::string runIn;  // subfolder to start in; "" for the game folder itself
  // True when the editor is expected to start quietly; false when it must show the wrong-folder
  // message and end.
  bool accepted;
};

// Only a folder spelled exactly Data, beside the editor, is accepted. Case variants, a file of
// that name, longer names and starting inside Data are all refused.
TEST(StartWindowStartUp, RunsOnlyBesideAFolderNamedExactlyData) {
  const StartUpCase cases[] = {
      {"small letters only", {"data"}, {}, "", false},
      {"capitals only", {"DATA"}, {}, "", false},
      {"both wrong cases", {"data", "DATA", "Images"}, {}, "", false},
      {"a file named Data", {"Images"}, {"Data"}, "", false},
      {"a longer name", {"Data2", "OldData"}, {}, "", false},
      {"started inside Data", {"Data/Images", "Data/Scenarios"}, {}, "Data", false},
      {"exact name", {"Data"}, {}, "", true},
#ifndef _WIN32  // Windows holds no two names that differ only in case
      {"exact name among near misses", {"data", "Data", "DATA", "Scenarios"}, {}, "", true},
#endif
  };
  // Each row starts from an empty game folder, so only that row's folders and files exist.
  for (const StartUpCase& c : cases) {
    SCOPED_TRACE(c.what);
    Session s(GameFolder::Layout::Empty);
    for (const std::string& folder : c.folders) s.folder.makeFolder(folder);
    for (const std::string& file : c.files) s.folder.writeBytes(file, "x");
    // Used by the started-inside-Data row, so that the editor's own folder is Data itself.
    if (!c.runIn.empty()) std::filesystem::current_path(s.folder.path(c.runIn));

    s.editor.start();

    // An accepted start shows no dialog and leaves the start window in its menu mode.
    if (c.accepted) {
      EXPECT_TRUE(s.desktop.dialogs().empty());
      EXPECT_FALSE(s.desktop.programEnded());
      EXPECT_TRUE(s.editor.form15.visible());
      EXPECT_TRUE(inMenuMode(s.editor.form15));
    } else {
      // Exactly one dialog, the wrong-folder message, checked for its text, icon, buttons and
      // empty title.
      ASSERT_EQ(s.desktop.dialogs().size(), 1u);
      const Dialog& d = s.desktop.last();
      EXPECT_EQ(d.text, wrongFolderMessage);
      EXPECT_EQ(d.icon, ui::Icon::Exclamation);
      EXPECT_EQ(d.buttons, ui::Buttons::Ok);
      EXPECT_EQ(d.title, "");
      EXPECT_TRUE(s.desktop.programEnded());
      EXPECT_TRUE(s.editor.ended());
      EXPECT_FALSE(s.editor.form15.visible());
    }
    // Set back on every pass, because the working directory is process-wide.
    std::filesystem::current_path(s.folder.root());
  }
}

// --- menu and chooser modes -------------------------------------------------------------------

TEST(StartWindowModes, ChooserReplacesTheMenuUntilCancel) {
  // The Old School folder gives the chooser one item, which must still be there after Cancel.
  Session s;
  s.folder.makeFolder("Scenarios/Old School");
  s.startWithNewGameData();
  Form15& start = s.editor.form15;

  struct Caption {
    const ui::CommandButton& button;
    const char* caption;
  };
  // Every caption is checked whole, for the five menu buttons and the chooser's OK and Cancel.
  for (const Caption& c :
       {Caption{start.Command2, "Edit Data For New Games"},
        Caption{start.Command1, "Edit a Scenario"}, Caption{start.Command4, "Create a Scenario"},
        Caption{start.Command5, "Edit a Saved Game"}, Caption{start.Command3, "Exit"},
        Caption{start.Command6, "OK"}, Caption{start.Command7, "Cancel"}})
    EXPECT_EQ(c.button.caption(), c.caption);
  EXPECT_EQ(start.caption(), "Vorlune 1.3 Duvazari Editor");
  // The folder and file controls are not part of either mode and stay hidden.
  EXPECT_FALSE(start.Dir1.visible());
  EXPECT_FALSE(start.File1.visible());

  // The chooser stands where the menu column stood.
  start.Command1.click();
  EXPECT_EQ(start.Label2.caption(), "Choose a Scenario to Edit");
  // The casts give all four entries the common type const ui::Control*, because a braced list of a
  // label, a list and buttons could not deduce one type.
  for (const ui::Control* shown : {static_cast<const ui::Control*>(&start.Label2),
                                   static_cast<const ui::Control*>(&start.List1),
                                   static_cast<const ui::Control*>(&start.Command6),
                                   static_cast<const ui::Control*>(&start.Command7)})
    EXPECT_TRUE(shown->visible()) << shown->name();
  for (const ui::Control* hidden :
       {&start.Command2, &start.Command1, &start.Command4, &start.Command5, &start.Command3})
    EXPECT_FALSE(hidden->visible()) << hidden->name();
  // Label above the list, the list above the buttons, OK and Cancel level on one row.
  EXPECT_LT(start.Label2.top(), start.List1.top());
  EXPECT_LT(start.List1.top(), start.Command6.top());
  EXPECT_EQ(start.Command6.top(), start.Command7.top());
  // OK's right edge is at most Cancel's left edge, so the two buttons sit side by side without
  // overlapping.
  EXPECT_LT(start.Command6.left() + start.Command6.width(), start.Command7.left() + 1);

  // Cancel returns to the menu without opening anything and without any dialog.
  start.Command7.click();
  EXPECT_TRUE(inMenuMode(start));
  EXPECT_TRUE(start.visible());
  EXPECT_EQ(start.List1.items(), std::vector<std::string>{"Old School"});  // kept until next list
  EXPECT_FALSE(s.editor.form14.visible());
  EXPECT_TRUE(s.desktop.dialogs().empty());
}

TEST(StartWindowModes, MenuButtonsFormOneColumnInTheLowerMiddle) {
  Session s;
  Form15& start = s.editor.form15;
  // The menu's order from top to bottom, used to check that each button starts below the one
  // before it.
  const ui::CommandButton* column[] = {&start.Command2, &start.Command1, &start.Command4,
                                       &start.Command5, &start.Command3};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(column[i]->name());
    EXPECT_EQ(column[i]->left(), column[0]->left());
    EXPECT_EQ(column[i]->width(), column[0]->width());
    // Every button starts below the top third of the window.
    EXPECT_GT(column[i]->top(), start.height() / 3);
    EXPECT_LE(column[i]->top() + column[i]->height(), start.height());
    // Centred means equal margins. For a window 300 wide and a button 200 wide, left must be 50,
    // since 50 × 2 + 200 = 300.
    EXPECT_EQ(column[i]->left() * 2 + column[i]->width(), start.width());  // centred
    if (i > 0) {
      // Each button's top is at or below the previous button's bottom, so none overlap.
      EXPECT_GE(column[i]->top(), column[i - 1]->top() + column[i - 1]->height());
    }
  }
  // The chooser's list must also fit within the window.
  EXPECT_LE(start.List1.top() + start.List1.height(), start.height());
}

TEST(StartWindowModes, ExitEndsTheProgramAskingNothing) {
  Session s;
  s.startWithNewGameData();
  // Command3 is Exit. It ends the program at once, with no confirmation dialog.
  s.editor.form15.Command3.click();
  EXPECT_TRUE(s.desktop.programEnded());
  EXPECT_TRUE(s.desktop.dialogs().empty());
}

// --- scenarios ---------------------------------------------------------------------------------

TEST(StartWindowScenarios, WithoutAScenariosFolderItIsMadeAndTheEmptyListSelectsNothing) {
  // The Empty layout has no Scenarios folder, so it is made only when the chooser opens.
  Session s(GameFolder::Layout::Empty);
  s.folder.makeFolder("Data");
  s.editor.start();
  Form15& start = s.editor.form15;

  // Opening the scenario chooser makes the Scenarios folder and lists nothing.
  start.Command1.click();
  EXPECT_TRUE(std::filesystem::is_directory(s.folder.path("Scenarios")));
  EXPECT_EQ(start.List1.listCount(), 0);

  // OK with an empty list selects nothing and leads straight back to the menu.
  start.Command6.click();
  ASSERT_EQ(s.desktop.dialogs().size(), 1u);
  EXPECT_EQ(s.desktop.last().text, "Nothing is selected!");
  EXPECT_EQ(s.desktop.last().icon, ui::Icon::None);
  EXPECT_TRUE(inMenuMode(start));
  EXPECT_TRUE(start.visible());
  EXPECT_FALSE(s.editor.form14.visible());
  // Text1 still holds its initial text, so no scenario folder was set.
  EXPECT_EQ(s.editor.form14.Text1.text(), "directory to edit");
}

TEST(StartWindowScenarios, AScenariosFolderThatCantBeMadeIsReportedAndNothingIsListedOrAsked) {
  struct Action {
    const char* what;
    // A pointer to member lets both buttons run through the same checks.
    ui::CommandButton Form15::*button;
  };
  for (const Action& action : {Action{"Edit a Scenario", &Form15::Command1},
                               Action{"Create a Scenario", &Form15::Command4}}) {
    SCOPED_TRACE(action.what);
    Session s(GameFolder::Layout::Empty);
    // A file named Scenarios stands where the folder must be made, so making it fails.
    s.folder.writeBytes("Scenarios", "a file in the way\r\n");
    s.startWithNewGameData();
    Form15& start = s.editor.form15;

    (start.*action.button).click();

    ASSERT_EQ(s.desktop.dialogs().size(), 1u);
    EXPECT_EQ(s.desktop.last().kind, Dialog::Kind::Message);
    EXPECT_EQ(s.desktop.last().icon, ui::Icon::Exclamation);
    EXPECT_TRUE(
        startsWith(s.desktop.last().text, "The editor could not make the Scenarios folder."))
        << s.desktop.last().text;
    // The file in the way is left byte for byte as it was.
    EXPECT_EQ(s.folder.bytes("Scenarios"), "a file in the way\r\n");
    EXPECT_TRUE(start.visible());
    EXPECT_TRUE(inMenuMode(start));
    EXPECT_FALSE(s.editor.form14.visible());
    // Neither action goes on after the failure: no hub, no info window.
    EXPECT_FALSE(s.editor.form19.visible());
  }
}

TEST(StartWindowScenarios, ListsEachScenarioFolderByItsOwnNameOnly) {
  Session s;
  // One name holds an unmatched bracket, which must be listed as a literal name.
  for (const char* name : {"beta", "Alpha", "gamma 2", "Test [1995"})
    s.folder.makeFolder(std::string("Scenarios/") + name);
  // A file in Scenarios is not a scenario and is not listed.
  s.folder.writeBytes("Scenarios/notes.txt", "not a scenario");
  // A folder of the same name outside Scenarios must not appear either.
  s.folder.makeFolder("Other/beta");
  s.startWithNewGameData();

  s.editor.form15.Command1.click();
  // The expected order ignores letter case. In plain byte order, Alpha and Test [1995 would both
  // come before beta.
  EXPECT_EQ(s.editor.form15.List1.items(),
            (std::vector<std::string>{"Alpha", "beta", "gamma 2", "Test [1995"}));

  // Listing again starts from an empty list.
  s.editor.form15.Command7.click();
  // Four items, not eight, so a second listing does not add to the first.
  s.editor.form15.Command1.click();
  EXPECT_EQ(s.editor.form15.List1.listCount(), 4);
}

// Scenario folders named as Windows can't name a folder, made where they can be (on Linux; under
// Wine from the Linux side): each is listed; on Windows choosing one says why it can't be opened
// and opens nothing.
TEST(StartWindowScenarios, AFolderNamedAsWindowsCanNotNameOneIsListedAndOnWindowsRefusedWithWhy) {
  Session s;
#ifdef _WIN32
  // Windows itself won't make these folders, so they are made from the Linux side.
  std::string why;
  if (!hasLinuxSide()) GTEST_SKIP() << "needs the Linux side below Wine";
  ASSERT_TRUE(runOnLinuxSide(s.folder.root(), "mkdir Scenarios/Wars. 'Scenarios/a|b'", why)) << why;
#else
  s.folder.makeFolder("Scenarios/Wars.");
  s.folder.makeFolder("Scenarios/a|b");
#endif
  s.startWithNewGameData();
  s.editor.form15.Command1.click();  // "Edit a Scenario"
  // Sorted without regard to case, a|b comes before Wars.
  ASSERT_EQ(s.editor.form15.List1.items(), (std::vector<std::string>{"a|b", "Wars."}));
#ifdef _WIN32
  for (int i : {0, 1}) {
    // Each listed folder is chosen in turn and OK is pressed.
    s.editor.form15.List1.choose(i);
    s.editor.form15.Command6.click();  // "OK"
    ASSERT_FALSE(s.desktop.dialogs().empty());
    EXPECT_NE(s.desktop.last().text.find("can't be opened.\r\n\r\nIts name is one Windows can't "
                                         "hold."),
              std::string::npos)
        << s.desktop.last().text;
    EXPECT_FALSE(s.editor.form14.visible());
  }
#endif
}

// Scenario folders whose names differ only in a character that can't be seen read apart in the
// list, and each opens as itself.
TEST(StartWindowScenarios, FoldersThatWouldReadAlikeAreListedMarkedAndEachOpensAsItself) {
  Session s;
  s.folder.makeFolder("Scenarios/My War");
  s.folder.makeFolder("Scenarios/My\xC2\xA0War");  // a no-break space, in UTF-8
  // The list marks the invisible character, while the opened path holds the single byte the game's
  // code page uses for it.
  std::vector<std::string> shown = {"My War", "My<U+00A0>War"};
  std::vector<std::string> opened = {"\\Scenarios\\My War\\", "\\Scenarios\\My\xA0War\\"};
#ifndef _WIN32
  s.folder.makeFolder("Scenarios/My\tWar");  // a name Windows can't hold, listed all the same
  // The tab-named folder is expected first in the list, with its path first among those opened.
  shown.insert(shown.begin(), "My<U+0009>War");
  opened.insert(opened.begin(), "\\Scenarios\\My\tWar\\");
#endif
  s.startWithNewGameData();
  s.editor.form15.Command1.click();  // "Edit a Scenario"
  ASSERT_EQ(s.editor.form15.List1.items(), shown);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(shown[i]);
    // Each folder is opened by the text the list shows, not by its bytes on disk.
    shelltest::openScenario(s.editor, shown[i]);
    ASSERT_TRUE(s.editor.form14.visible());
    EXPECT_EQ(s.editor.form14.Text1.text(), opened[i]);
    // Going back to the menu lets the next folder be opened in the same session.
    s.editor.form14.Command3.click();  // "Back To Menu"
  }
}

// One repair row: which of the two data files the scenario already has, and the messages expected
// in order.
struct RepairCase {
  const char* what;
  bool hasMainData, hasVenues;
  std::vector<std::string> messages;
};

TEST(StartWindowScenarios, OpeningRepairsMissingFilesFromTheNewGameData) {
  // The scenario's own data differs from the new-game data, so a copy made over it would show.
  const std::string ownMainData = "own\r\nmain\r\nMonday\r\n2\r\nMay\r\n1999\r\n";
  const std::string ownVenues = "own venue\r\n";
  const RepairCase cases[] = {
      {"both missing", false, false, {maindataCopiedMessage, venuesCopiedMessage}},
      {"maindata.vl1 missing", false, true, {maindataCopiedMessage}},
      {"venues.txt missing", true, false, {venuesCopiedMessage}},
      {"nothing missing", true, true, {}},
  };
  // Each row starts with a new session and only the files that row names.
  for (const RepairCase& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    s.folder.makeFolder("Scenarios/Old School");
    if (c.hasMainData) s.folder.writeBytes("Scenarios/Old School/maindata.vl1", ownMainData);
    if (c.hasVenues) s.folder.writeBytes("Scenarios/Old School/venues.txt", ownVenues);
    s.startWithNewGameData();

    shelltest::openScenario(s.editor, "Old School");

    // The messages come in a fixed order, maindata.vl1 before venues.txt, and none at all when
    // nothing is missing.
    EXPECT_EQ(s.desktop.messageTexts(), c.messages);
    for (const Dialog& d : s.desktop.dialogs()) EXPECT_EQ(d.icon, ui::Icon::Information);
    EXPECT_EQ(s.folder.bytes("Scenarios/Old School/maindata.vl1"),
              c.hasMainData ? ownMainData : newGameMainData);
    EXPECT_EQ(s.folder.bytes("Scenarios/Old School/venues.txt"),
              c.hasVenues ? ownVenues : newGameVenues);
    // Only the two data files exist afterwards, so opening makes no scenario.txt or roster.
    EXPECT_EQ(s.folder.entries("Scenarios/Old School"),
              (std::vector<std::string>{"maindata.vl1", "venues.txt"}));
    // The data set's folder is given with backslashes and a leading and trailing separator.
    EXPECT_EQ(s.editor.dataSetDir(), "\\Scenarios\\Old School\\");
    EXPECT_TRUE(s.editor.form14.visible());
    EXPECT_FALSE(s.editor.form15.visible());
    // The hidden start window is left in menu mode, ready for the next return to it.
    EXPECT_TRUE(inMenuMode(s.editor.form15));
  }
}

TEST(StartWindowScenarios, AFailedRepairCopyIsReportedAsAFailureAndTheHubStillOpens) {
  Session s;
  // editor.start is used instead of startWithNewGameData, so Data keeps only the maindata.vl1
  // written here.
  s.folder.writeBytes("Data/maindata.vl1", newGameMainData);  // Data has no venues.txt
  s.folder.makeFolder("Scenarios/Bare");
  s.editor.start();

  shelltest::openScenario(s.editor, "Bare");

  const std::vector<Dialog>& dialogs = s.desktop.dialogs();
  // The first copy succeeds, and the second dialog reports the venues copy as a failure.
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[0].text, maindataCopiedMessage);
  EXPECT_EQ(dialogs[1].icon, ui::Icon::Exclamation);
  // The failure's text must not claim a copy was made, and it must name venues.txt.
  EXPECT_EQ(dialogs[1].text.find("has now copied"), std::string::npos) << dialogs[1].text;
  EXPECT_NE(dialogs[1].text.find("venues.txt"), std::string::npos) << dialogs[1].text;
  // The failed copy leaves no partial venues.txt behind.
  EXPECT_EQ(s.folder.entries("Scenarios/Bare"), std::vector<std::string>{"maindata.vl1"});
  EXPECT_TRUE(s.editor.form14.visible());
  // The hub opens all the same, on scenario data.
  EXPECT_EQ(s.editor.form14.curredithead.caption(), "Currently Editing: Scenario Data");
}

// --- saved games -------------------------------------------------------------------------------

TEST(StartWindowSavedGames, ListsFirstLinesAndOpensTheChosenFolder) {
  Session s;
  s.folder.makeFolder("save1");
  s.folder.makeFolder("save two");
  // Each .sav file's first line names a save folder. The line ends may be CR LF, LF alone, or
  // missing.
  s.folder.writeBytes("b.sav", "save two\r\nweek 12\r\n");
  s.folder.writeBytes("a.sav", "save1");
  s.folder.writeBytes("c.sav", "save1\nmore");
  // A .txt file is not a saved-game index and is not listed.
  s.folder.writeBytes("save1.txt", "save1\r\n");
  s.startWithNewGameData();
  Form15& start = s.editor.form15;

  start.Command5.click();
  EXPECT_EQ(start.Label2.caption(), "Choose a Saved Game to Edit");
  // The items follow the .sav files' names, a, b then c. The first lines are listed as written,
  // duplicates included.
  EXPECT_EQ(start.List1.items(), (std::vector<std::string>{"save1", "save two", "save1"}));

  // Item 1 comes from b.sav, whose first line names the save two folder.
  start.List1.choose(1);
  start.Command6.click();
  EXPECT_TRUE(s.desktop.dialogs().empty());
  EXPECT_EQ(s.editor.dataSetDir(), "\\save two\\");
  // Data files resolve inside the chosen save folder.
  EXPECT_EQ(s.editor.dataFile("wrestlers.vl1"), s.folder.pathText("\\save two\\wrestlers.vl1"));
  EXPECT_EQ(s.editor.form14.curredithead.caption(), "Currently Editing: Saved Game");
  EXPECT_TRUE(s.editor.form14.visible());
  EXPECT_FALSE(start.visible());
  EXPECT_TRUE(inMenuMode(start));
}

// Saved games whose first lines differ only in a character that can't be seen read apart in the
// list, each opens its own folder, and a message names the line as the list shows it.
TEST(StartWindowSavedGames, FirstLinesThatWouldReadAlikeAreListedMarkedAndEachOpensAsItself) {
  Session s;
  s.folder.makeFolder("save 1");
  s.folder.makeFolder(
      "save\xC2\xA0"
      "1");  // a no-break space, in UTF-8
  // The two index files have first lines that differ only in the character between save and 1.
  s.folder.writeBytes("a.sav", "save 1\r\n");
  // This first line uses the code page's byte while the folder's name above is UTF-8, and the two
  // are expected to match.
  s.folder.writeBytes("b.sav",
                      "save\xA0"
                      "1\r\n");  // the game's code page
  // c.sav names a folder that does not exist. Its first line still lists, with its invisible
  // character marked.
  s.folder.writeBytes("c.sav", "gone\xAD\r\n");
  s.startWithNewGameData();
  Form15& start = s.editor.form15;
  start.Command5.click();
  ASSERT_EQ(start.List1.items(),
            (std::vector<std::string>{"save 1", "save<U+00A0>1", "gone<U+00AD>"}));

  // The text as shown in the list, and the folder path the editor must open for it.
  const struct {
    std::string shown, opened;
  } cases[] = {{"save 1", "\\save 1\\"},
               {"save<U+00A0>1",
                "\\save\xA0"
                "1\\"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    // Opened by the shown text, so the marker is resolved back to the folder it stands for.
    shelltest::openSavedGame(s.editor, c.shown);
    EXPECT_TRUE(s.desktop.dialogs().empty());
    ASSERT_TRUE(s.editor.form14.visible());
    EXPECT_EQ(s.editor.dataSetDir(), c.opened);
    s.editor.form14.Command3.click();  // "Back To Menu"
  }
  // A shown line with no folder behind it is refused, and the message quotes the line as the list
  // shows it.
  shelltest::openSavedGame(s.editor, "gone<U+00AD>");
  ASSERT_EQ(s.desktop.dialogs().size(), 1u);
  EXPECT_NE(s.desktop.last().text.find("There is no saved game folder named \"gone<U+00AD>\""),
            std::string::npos)
      << s.desktop.last().text;
  EXPECT_FALSE(s.editor.form14.visible());
}

// One refused index file, given by the bytes of its .sav file.
struct BadSaveCase {
  const char* what;
  std::string savBytes;
};

// Every row lists one entry, but its first line names nothing that can be opened as a save folder.
TEST(StartWindowSavedGames, RefusesAnIndexThatNamesNoUsableFolder) {
  const BadSaveCase cases[] = {
      {"empty file", ""},
      {"empty first line", "\r\nsave1\r\n"},
      {"parent folder", "..\r\n"},
      {"current folder", ".\r\n"},
      {"no such folder", "gone\r\n"},
      {"a file, not a folder", "notes.txt\r\n"},
  };
  for (const BadSaveCase& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    // save1 exists with a folder inside, and notes.txt exists as a file, so the "a file, not a
    // folder" row finds something that is not a folder.
    s.folder.makeFolder("save1/inner");
    s.folder.writeBytes("notes.txt", "x");
    s.folder.writeBytes("game.sav", c.savBytes);
    s.startWithNewGameData();
    Form15& start = s.editor.form15;

    start.Command5.click();
    // Even an empty .sav file gives one list entry to choose.
    ASSERT_EQ(start.List1.listCount(), 1);
    start.List1.choose(0);
    start.Command6.click();

    ASSERT_EQ(s.desktop.dialogs().size(), 1u);
    EXPECT_EQ(s.desktop.last().icon, ui::Icon::Exclamation);
    // The refusal must be its own message, not the one shown when nothing is chosen.
    EXPECT_NE(s.desktop.last().text, "Nothing is selected!");
    EXPECT_TRUE(start.visible());
    EXPECT_TRUE(inMenuMode(start));
    EXPECT_FALSE(s.editor.form14.visible());
    EXPECT_EQ(s.editor.form14.Text1.text(), "directory to edit");
    // All nine hub buttons stay enabled after a refused open.
    EXPECT_EQ(enabledStates(s.editor.form14), std::vector<bool>(9, true));
  }
}

// --- creating a scenario -------------------------------------------------------------------------

TEST(StartWindowCreate, AsksAgainForATakenNameThenMakesTheFourFiles) {
  Session s;
  // Old School exists with only its scenario.txt, which must be left alone.
  s.folder.writeBytes("Scenarios/Old School/scenario.txt", "Old\r\n");
  s.startWithNewGameData();
  s.desktop.reply("Old School");
  // The second reply differs only in case and is still refused.
  s.desktop.reply("old school");  // taken too: names ignore letter case, as on the game's platform
  s.desktop.reply("New School");

  s.editor.form15.Command4.click();

  const std::vector<Dialog>& dialogs = s.desktop.dialogs();
  // Prompt, duplicate, prompt, duplicate, prompt, created: six dialogs in that order.
  ASSERT_EQ(dialogs.size(), 6u);
  EXPECT_EQ(dialogs[3].text, duplicateMessage);
  for (int i : {0, 2, 4}) {
    EXPECT_EQ(dialogs[i].kind, Dialog::Kind::Prompt);
    EXPECT_EQ(dialogs[i].text, namePromptText);
    EXPECT_EQ(dialogs[i].title, "Scenario Name");
    // Each prompt offers the same default answer, not the name refused before it.
    EXPECT_EQ(dialogs[i].defaultAnswer, "KGU vs DRX 1995");
  }
  EXPECT_EQ(dialogs[1].text, duplicateMessage);
  EXPECT_EQ(dialogs[1].icon, ui::Icon::Exclamation);
  EXPECT_EQ(dialogs[5].text, createdMessage);
  EXPECT_EQ(dialogs[5].icon, ui::Icon::Information);
  EXPECT_EQ(dialogs[5].title, "");

  const std::string made = "Scenarios/New School/";
  // Entries are compared as sorted names, so only the new folder was added.
  EXPECT_EQ(s.folder.entries("Scenarios"), (std::vector<std::string>{"New School", "Old School"}));
  EXPECT_EQ(
      s.folder.entries("Scenarios/New School"),
      (std::vector<std::string>{"maindata.vl1", "scenario.txt", "venues.txt", "wrestlers.vl1"}));
  EXPECT_EQ(s.folder.bytes(made + "maindata.vl1"), newGameMainData);
  EXPECT_EQ(s.folder.bytes(made + "venues.txt"), newGameVenues);
  // Creation writes the name and two placeholder lines, each ending in CR LF.
  const std::string scenarioText =
      "New School\r\nEnter a description here.\r\nEnter your name here.\r\n";
  EXPECT_EQ(s.folder.bytes(made + "scenario.txt"), scenarioText);
  EXPECT_TRUE(s.folder.exists(made + "wrestlers.vl1"));
  // The roster exists and is zero bytes long.
  EXPECT_EQ(std::filesystem::file_size(s.folder.path(made + "wrestlers.vl1")), 0u);
  EXPECT_EQ(s.folder.entries("Scenarios/Old School"), std::vector<std::string>{"scenario.txt"});
  EXPECT_EQ(s.folder.bytes("Scenarios/Old School/scenario.txt"), "Old\r\n");

  EXPECT_EQ(s.editor.dataSetDir(), "\\Scenarios\\New School\\");
  EXPECT_EQ(s.editor.form14.curredithead.caption(), "Currently Editing: Scenario Data");
  EXPECT_EQ(enabledStates(s.editor.form14), std::vector<bool>(9, true));
  // The info window shows the three lines just written to scenario.txt.
  Form19& info = s.editor.form19;
  EXPECT_EQ(info.scenarioname.caption(), "New School");
  EXPECT_EQ(info.scenariodesc.caption(), "Enter a description here.");
  EXPECT_EQ(info.scenariocreator.caption(), "Enter your name here.");
  EXPECT_TRUE(info.visible());
  EXPECT_FALSE(s.editor.form15.visible());
  EXPECT_FALSE(s.editor.form14.visible());

  // "OK" without changes writes what creation wrote, and leads to the hub.
  info.Command4.click();
  EXPECT_EQ(s.folder.bytes(made + "scenario.txt"), scenarioText);
  EXPECT_TRUE(s.editor.form14.visible());
  EXPECT_FALSE(info.visible());
  // No dialog is added on the way from the info window to the hub.
  EXPECT_EQ(s.desktop.dialogs().size(), 6u);
}

TEST(StartWindowCreate, CancellingThePromptMakesNothingButTheScenariosFolder) {
  Session s(GameFolder::Layout::Empty);
  s.folder.makeFolder("Data");
  s.startWithNewGameData();
  // An empty reply cancels the prompt.
  s.desktop.reply("");

  s.editor.form15.Command4.click();

  // The only dialog is the prompt itself.
  ASSERT_EQ(s.desktop.dialogs().size(), 1u);
  EXPECT_TRUE(std::filesystem::is_directory(s.folder.path("Scenarios")));
  // Scenarios is made before the prompt and stays, but empty, after Cancel.
  EXPECT_TRUE(s.folder.entries("Scenarios").empty());
  EXPECT_TRUE(s.editor.form15.visible());
  EXPECT_FALSE(s.editor.form19.visible());
}

// Which message a refused name must get: the duplicate one, or one starting with unsafeNameStart.
enum class Refusal { Duplicate, Unsafe };

struct RefusedNameCase {
  const char* what;
  std::string name;
  Refusal refusal;
};

// Each name is refused once, then the second prompt is cancelled. Every folder and file is
// compared with its state before the click.
TEST(StartWindowCreate, RefusedNamesAskAgainAndLeaveEveryFolderIntact) {
  // Test [1995 counts as a duplicate of its own folder, while the folder Test 1995 beside it shows
  // the bracket is read literally.
  const RefusedNameCase cases[] = {
      {"exact name", "Old School", Refusal::Duplicate},
      {"the name in another case", "OLD SCHOOL", Refusal::Duplicate},
      {"a star", "Old*", Refusal::Unsafe},
      {"brackets, literal folder", "Test [1995", Refusal::Duplicate},
      {"a file of that name", "Clash", Refusal::Duplicate},
      {"slash", "a/b", Refusal::Unsafe},
      {"backslash", "Old School\\x", Refusal::Unsafe},
      {"climbs out", "../Data", Refusal::Unsafe},
      {"dot", ".", Refusal::Unsafe},
      {"dot dot", "..", Refusal::Unsafe},
      {"colon", "KGU: 1995", Refusal::Unsafe},
      {"question mark matching nothing", "What?", Refusal::Unsafe},
      {"angle brackets", "<new>", Refusal::Unsafe},
      {"quote", "\"best\"", Refusal::Unsafe},
      {"bar", "a|b", Refusal::Unsafe},
      {"tab", "tab\there", Refusal::Unsafe},
      {"blanks only", "   ", Refusal::Unsafe},
      {"the code page's stand-in for an unknown character", "Caf?", Refusal::Unsafe},
      {"a device name", "CON", Refusal::Unsafe},
      {"a device name in lower case", "nul", Refusal::Unsafe},
      {"a serial port", "COM1", Refusal::Unsafe},
      {"a device name before an extension", "Lpt9.old", Refusal::Unsafe},
      {"too long beside its temporary files", std::string(245, 'a'), Refusal::Unsafe},
  };
  for (const RefusedNameCase& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    // Old School, two folders whose names differ only by a bracket, and a file named Clash fill
    // Scenarios.
    s.folder.writeBytes("Scenarios/Old School/scenario.txt", "Old\r\n");
    s.folder.writeBytes("Scenarios/Test 1995/maindata.vl1", "1995\r\n");
    s.folder.writeBytes("Scenarios/Test [1995/venues.txt", "venue\r\n");
    s.folder.writeBytes("Scenarios/Clash", "a file\r\n");
    s.startWithNewGameData();
    // Snapshots of Scenarios and of the game folder's top level, compared after the refusal.
    const std::vector<std::string> before = s.folder.entries("Scenarios");
    const std::vector<std::string> topBefore = s.folder.entries("");
    // The refused name, then an empty reply that cancels the prompt asked again.
    s.desktop.reply(c.name);
    s.desktop.reply("");

    s.editor.form15.Command4.click();

    const std::vector<Dialog>& dialogs = s.desktop.dialogs();
    // Prompt, refusal, prompt: exactly three dialogs.
    ASSERT_EQ(dialogs.size(), 3u);
    EXPECT_EQ(dialogs[1].kind, Dialog::Kind::Message);
    EXPECT_EQ(dialogs[1].icon, ui::Icon::Exclamation);
    if (c.refusal == Refusal::Duplicate) {
      EXPECT_EQ(dialogs[1].text, duplicateMessage);
    } else {
      EXPECT_TRUE(startsWith(dialogs[1].text, unsafeNameStart)) << dialogs[1].text;
    }
    // The prompt asked again offers the default, not the refused name.
    EXPECT_EQ(dialogs[2].defaultAnswer, "KGU vs DRX 1995");

    EXPECT_EQ(s.folder.entries("Scenarios"), before);
    EXPECT_EQ(s.folder.entries(""), topBefore);
    // Data is unchanged too, covering the name that climbs out into it.
    EXPECT_EQ(s.folder.entries("Data"), (std::vector<std::string>{"maindata.vl1", "venues.txt"}));
    EXPECT_EQ(s.folder.entries("Scenarios/Old School"), std::vector<std::string>{"scenario.txt"});
    EXPECT_EQ(s.folder.bytes("Scenarios/Old School/scenario.txt"), "Old\r\n");
    EXPECT_EQ(s.folder.entries("Scenarios/Test 1995"), std::vector<std::string>{"maindata.vl1"});
    EXPECT_EQ(s.folder.entries("Scenarios/Test [1995"), std::vector<std::string>{"venues.txt"});
    EXPECT_EQ(s.folder.bytes("Scenarios/Clash"), "a file\r\n");
    EXPECT_TRUE(s.editor.form15.visible());
    EXPECT_TRUE(inMenuMode(s.editor.form15));
    EXPECT_FALSE(s.editor.form19.visible());
    // No scenario was set as the data set.
    EXPECT_EQ(s.editor.form14.Text1.text(), "directory to edit");
  }
}

// Without either new-game file in Data, creating a scenario stops before asking for a name.
TEST(StartWindowCreate, ANewGameDataFolderWithoutItsTwoFilesMakesNothing) {
  for (const std::string missing : {"maindata.vl1", "venues.txt"}) {
    SCOPED_TRACE(missing);
    Session s(GameFolder::Layout::Empty);
    s.folder.makeFolder("Data");
    // Data gets every file except the one this pass leaves missing.
    if (missing != "maindata.vl1") s.folder.writeBytes("Data/maindata.vl1", newGameMainData);
    if (missing != "venues.txt") s.folder.writeBytes("Data/venues.txt", newGameVenues);
    // editor.start keeps Data to just what was written above.
    s.editor.start();

    s.editor.form15.Command4.click();  // no prompt: nothing is queued

    // The only dialog names the missing file; there is no prompt before it.
    ASSERT_EQ(s.desktop.dialogs().size(), 1u);
    EXPECT_EQ(s.desktop.last().kind, Dialog::Kind::Message);
    EXPECT_EQ(s.desktop.last().icon, ui::Icon::Exclamation);
    EXPECT_NE(s.desktop.last().text.find(missing), std::string::npos) << s.desktop.last().text;
    // Not even the Scenarios folder is made.
    EXPECT_FALSE(s.folder.exists("Scenarios"));
    EXPECT_TRUE(s.editor.form15.visible());
  }
}

TEST(StartWindowCreate, AFailedStepIsReportedAndRemovesOnlyWhatItMade) {
  Session s;
  s.folder.writeBytes("Scenarios/Old School/scenario.txt", "Old\r\n");
  s.folder.writeBytes("Data/maindata.vl1", newGameMainData);
  // 64 KiB of venues, which the comment on this line calls too big to copy under the failing
  // writes set up below.
  s.folder.writeBytes("Data/venues.txt", std::string(64 * 1024, 'v'));  // too big to copy
  s.editor.start();
  s.desktop.reply("New One");
  {
    // FailingWrites is scoped to the click alone, so writes after this block behave normally.
    FailingWrites failing(4096, s.folder.path("Data/venues.txt"));
    // A setup failure stops the test and reports its reason.
    ASSERT_TRUE(failing.ok()) << failing.why();
    s.editor.form15.Command4.click();
  }

  const std::vector<Dialog>& dialogs = s.desktop.dialogs();
  // The name prompt, then the failure message naming venues.txt.
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[1].icon, ui::Icon::Exclamation);
  EXPECT_NE(dialogs[1].text.find("venues.txt"), std::string::npos) << dialogs[1].text;
  // The half-made New One folder is gone, and Old School is left as it was.
  EXPECT_EQ(s.folder.entries("Scenarios"), std::vector<std::string>{"Old School"});
  EXPECT_EQ(s.folder.bytes("Scenarios/Old School/scenario.txt"), "Old\r\n");
  EXPECT_EQ(s.folder.bytes("Data/maindata.vl1"), newGameMainData);
  EXPECT_TRUE(s.editor.form15.visible());
  EXPECT_FALSE(s.editor.form19.visible());
  // No scenario was set as the data set.
  EXPECT_EQ(s.editor.form14.Text1.text(), "directory to edit");
}

}  // namespace
