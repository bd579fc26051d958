// The data-set menu's two checks, "Check All Dates" and "Check Scenario", run from the hub on small
// game folders; each test compares the whole report the results panel shows.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "promotion/promotion_file.h"
#include "tests/shell/shell_session.h"
#include "tests/support/failing_writes.h"

using shelltest::Session;

namespace {

namespace pf = promotion_file;

// Line break used between the parts of a report.
const std::string crlf = "\r\n";
// Report texts the checks are expected to show word for word. Each test builds the expected panel
// text by joining them.
const std::string advice =
    "If you don't change these contract expiry dates to be after the start date, the game will "
    "freeze. You can automatically create random expiry dates for all wrestlers using the wrestler "
    "editor screen. The randomly created expiry dates always work with your start date.";
const std::string noWrestlers =
    "There are no wrestlers in the wrestlers.vl1 file, so no contract expiry dates can be checked.";
const std::string allContractsOk = "All contract expiry dates are OK.";
const std::string bigShowsOk =
    "There are no problems with the dates of Next Big Shows in any of the promotion files.";
const std::string bigShowsWrong =
    "If the incorrect date(s) are not changed, if the player begins a game with this promotion, "
    "they will permanently have the same Big Show and will never be able to book a new one.";
const std::string savedGameNote =
    "Please note that the dates of promotion's Next Big Shows are not checked for saved games.";
const std::string notReady = "This scenario is not ready to be distributed.";
const std::string ready =
    "This scenario is ready to be zipped and distributed. You will find the folder in your "
    "Scenarios folder, with all required files inside. Put that folder into a zip file and "
    "distribute it on the forums or a resource site.\r\n\r\nRemember to use the Date Checker "
    "before distributing a scenario!";

// One report line per wrestler whose contract ends too soon, in roster order.
std::string flagged(const std::string& name) {
  return "* " + name + "'s contract expires before the start date. *\r\n";
}
// A promotion file's date problem: a blank line, then the marked line naming the file.
std::string badBigShow(const std::string& file) {
  return "\r\n* There is a problem with the date of the Next Big Show in the promotion file " +
         file + ". *\r\n";
}

// maindata.vl1 with the start date on lines 2 to 5.
std::vector<std::string> mainData(const std::string& weekday, const std::string& day,
                                  const std::string& month, const std::string& year) {
  // Seven lines: a header, a 0, then weekday, day, month name and year at indexes 2 to 5, then one
  // last number.
  return {"VL13", "0", weekday, day, month, year, "500000"};
}

// A roster of wrestlers given by name and contract expiry; the other fields are filler.
std::vector<std::string> roster(const std::vector<std::pair<std::string, std::string>>& people) {
  std::vector<std::string> lines;
  for (const auto& [name, expiry] : people) {
    for (int field = 0; field < 31; ++field)
      lines.push_back(field == 0 ? name : field == 8 ? expiry : "50");
  }
  return lines;
}

// A new promotion's lines with some lines changed.
std::vector<std::string> promotion(
    const std::vector<std::pair<std::size_t, std::string>>& changes) {
  // Changes are applied in order over the template's lines, so a later change to the same line
  // wins.
  std::vector<std::string> lines = pf::templateLines();
  for (const auto& [line, value] : changes) lines[line] = value;
  return lines;
}

// A promotion whose next big show has a name and level, so its date line is checked.
std::vector<std::string> nextBigShowOn(const std::string& date) {
  return promotion({{pf::nextBigShowNameLine, "Crownfall"},
                    {pf::nextBigShowLevelLine, "2"},
                    {pf::nextBigShowDateLine, date}});
}

// The editor on new-game data in Data, the hub shown; the test writes the files first.
void openNewGameData(Session& s) {
  // Starting the editor and clicking form15's Command2 opens the Data folder's new-game data, so
  // the files must already be in place.
  s.editor.start();
  s.editor.form15.Command2.click();
  // An ASSERT in a void helper returns only from the helper, so the calling test carries on and
  // its later checks fail instead.
  ASSERT_TRUE(s.editor.form14.visible());
}

// ---------------------------------------------------------------------------------------------
// Check All Dates

TEST(CheckAllDates, FlagsContractsEndingInOrBeforeTheStartMonthEachByItsOwnText) {
  Session s;
  s.folder.write("Data/maindata.vl1", mainData("Monday", "1", "March", "2004"));
  // "Dec 2004" follows a December expiry: without a month name of its own it counts as month 0.
  s.folder.write("Data/wrestlers.vl1", roster({{"Ada Vance", "March 2004"},
                                               {"Ben Cole", "April 2004"},
                                               {"Cal Reyes", "December 2003"},
                                               {"Dee Marsh", "January 2005"},
                                               {"Eve Stone", "March 2005"},
                                               {"Fay Lund", "December 2004"},
                                               {"Gus Hale", "Dec 2004"},
                                               {"Hal Brook", "march 2005"}}));
  // The big show on the start date itself passes, so only contract lines come before the advice.
  s.folder.write("Data/vlf.fed", nextBigShowOn("Monday 1st March 2004"));
  openNewGameData(s);
  Form14& hub = s.editor.form14;

  // Check All Dates writes its results into the panel; no dialog appears.
  hub.Command6.click();

  EXPECT_EQ(hub.Label1.caption(), "Results Of The Date Check");
  // The start month is March 2004. Ada ends in that month, Cal ends in December 2003, and Gus's
  // month 0 of 2004 comes before March; Ben, Dee, Eve and Fay end later. Flagged lines keep the
  // roster's order.
  EXPECT_EQ(hub.Text3.text(), flagged("Ada Vance") + flagged("Cal Reyes") + flagged("Gus Hale") +
                                  crlf + advice + crlf + crlf + bigShowsOk);
  EXPECT_TRUE(hub.Text3.visible());
  // Command3 is hidden while the results panel shows.
  EXPECT_FALSE(hub.Command3.visible());
  EXPECT_TRUE(s.desktop.dialogs().empty());
}

TEST(CheckAllDates, NextBigShowsPassOnlyOnTheStartDateAndThe359DaysAfterIt) {
  Session s;
  s.folder.write("Data/maindata.vl1", mainData("Monday", "1", "March", "2004"));
  s.folder.write("Data/wrestlers.vl1", roster({{"Ada Vance", "April 2004"}}));
  // The files are listed by name; a failing file before a passing one does not spoil it.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a_wrong_weekday.fed", "Tuesday 1st March 2004"},
      {"b_start_date.fed", "Monday 1st March 2004"},
      {"c_day_359.fed", "Wednesday 23rd February 2005"},
      {"d_day_360.fed", "Thursday 24th February 2005"},
      {"e_day_before.fed", "Sunday 29th February 2004"},
      {"f_leading_zero.fed", "Monday 01st March 2004"},
      {"g_no_suffix.fed", "Monday 1 March 2004"},
      {"h_empty.fed", ""},
      {"i_lower_case.fed", "monday 1st march 2004"},
      {"j_leap_day_2005.fed", "Tuesday 29th February 2005"},
      {"k_summer.fed", "Saturday 21st August 2004"},
  };
  // Each file gets a named, level-2 show on its date; the report lists the files in name order.
  for (const auto& [file, date] : cases) s.folder.write("Data/" + file, nextBigShowOn(date));
  // No next big show: the date line is never looked at.
  s.folder.write("Data/l_none.fed", promotion({{pf::nextBigShowDateLine, "rubbish"}}));
  openNewGameData(s);

  s.editor.form14.Command6.click();

  // Counting from Monday 1 March 2004, 1 March 2005 is day 365 because February 2005 has 28 days.
  // So 23 February 2005 is day 359 and passes, while 24 February is day 360 and fails. Dates must
  // also match exactly: the right weekday, an ordinal suffix, no leading zero, and capital
  // letters. 29 February 2004 comes before the start, and 2005 has no 29 February.
  EXPECT_EQ(s.editor.form14.Text3.text(),
            allContractsOk + crlf + badBigShow("a_wrong_weekday.fed") +
                badBigShow("d_day_360.fed") + badBigShow("e_day_before.fed") +
                badBigShow("f_leading_zero.fed") + badBigShow("g_no_suffix.fed") +
                badBigShow("h_empty.fed") + badBigShow("i_lower_case.fed") +
                badBigShow("j_leap_day_2005.fed") + crlf + bigShowsWrong);
}

TEST(CheckAllDates, LeapDaysAreReachedOnlyInYearsDivisibleByFour) {
  struct Case {
    std::vector<std::string> start;
    std::string date;
    bool fits;
  };
  // With 2 February as the start, 29 February 2004 and 1 March 2004 both lie inside the window.
  // 2100 counts as a leap year here because it is divisible by four, while 2005 has no 29
  // February.
  const Case cases[] = {
      {mainData("Monday", "2", "February", "2004"), "Sunday 29th February 2004", true},
      {mainData("Monday", "2", "February", "2004"), "Monday 1st March 2004", true},
      {mainData("Tuesday", "2", "February", "2100"), "Monday 29th February 2100", true},
      {mainData("Wednesday", "2", "February", "2005"), "Tuesday 29th February 2005", false},
      // A start month that is no month name: no date can be met.
      {mainData("Monday", "2", "Febuary", "2004"), "Monday 2nd February 2004", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    Session s;
    s.folder.write("Data/maindata.vl1", c.start);
    // An empty roster gives the no-wrestlers line, so only the big-show part differs between
    // cases.
    s.folder.writeBytes("Data/wrestlers.vl1", "");
    s.folder.write("Data/vlf.fed", nextBigShowOn(c.date));
    openNewGameData(s);
    s.editor.form14.Command6.click();
    EXPECT_EQ(s.editor.form14.Text3.text(),
              noWrestlers + crlf +
                  (c.fits ? crlf + bigShowsOk : badBigShow("vlf.fed") + crlf + bigShowsWrong));
  }
}

TEST(CheckAllDates, ASavedGameGetsItsNoteAndNoPromotionFileIsRead) {
  Session s;
  s.folder.write("save1/maindata.vl1", mainData("Monday", "2", "February", "2004"));
  s.folder.writeBytes("save1/wrestlers.vl1", "");
  // A promotion file too short to check would be reported if it were read; the expected report
  // shows it is not.
  s.folder.write("save1/gcf.fed", {"too", "short"});
  s.folder.writeBytes("save1.sav", "save1\r\n");
  s.editor.start();
  shelltest::openSavedGame(s.editor, "save1");

  s.editor.form14.Command6.click();

  // No big-show verdict appears at all; only the saved-game note follows.
  EXPECT_EQ(s.editor.form14.Text3.text(), noWrestlers + crlf + crlf + savedGameNote);
  // File1 lists no promotion file for a saved game.
  EXPECT_EQ(s.editor.form14.File1.listCount(), 0);
}

TEST(CheckAllDates, FilesOutsideTheExpectedShapeAreReportedInThePanel) {
  const std::vector<std::string> start = mainData("Monday", "1", "March", "2004");
  struct Case {
    const char* what;
    std::vector<std::string> mainData;  // empty: no maindata.vl1
    bool hasRoster;
    std::vector<std::string> roster;
    std::vector<std::string> promotion;  // empty: no promotion file
    std::string report;
  };
  std::vector<std::string> cutRecord =
      roster({{"Ada Vance", "April 2004"}, {"Ben Cole", "May 2003"}});
  cutRecord.resize(31 + 10);
  std::vector<std::string> nameOnly =
      roster({{"Ada Vance", "April 2004"}, {"Ben Cole", "May 2003"}});
  nameOnly.resize(31 + 5);
  // A whole record followed by a blank line is not treated as a cut record.
  std::vector<std::string> wholeWithBlankEnd = roster({{"Ada Vance", "April 2004"}});
  wholeWithBlankEnd.push_back("");
  // Cut to nextBigShowDateLine lines, the file ends just before its date line; the report gives
  // that count as 236.
  std::vector<std::string> noShowLines = nextBigShowOn("Monday 1st March 2004");
  noShowLines.resize(pf::nextBigShowDateLine);
  const Case cases[] = {
      {"no maindata.vl1", {}, true, {}, {}, ""},
      {"short maindata.vl1",
       {"VL13", "0", "Monday"},
       true,
       {},
       {},
       "* No dates were checked: maindata.vl1 has only 3 lines, too few to hold the start date. "
       "*\r\n"},
      {"no wrestlers.vl1",
       start,
       false,
       {},
       {},
       "There is no wrestlers.vl1 file in this data set, so no contract expiry dates can be "
       "checked.\r\n\r\n" +
           bigShowsOk},
      {"roster cut inside a record",
       start,
       true,
       cutRecord,
       {},
       flagged("Ben Cole") +
           "* wrestlers.vl1 ends inside the record of Ben Cole, which has only 10 lines of its "
           "31. *\r\n\r\n" +
           advice + crlf + crlf + bigShowsOk},
      {"roster cut before the expiry",
       start,
       true,
       nameOnly,
       {},
       "* wrestlers.vl1 ends inside the record of Ben Cole, which has only 5 lines of its 31. Its "
       "contract expiry date could not be checked. *\r\n\r\n" +
           allContractsOk + crlf + crlf + bigShowsOk},
      {"empty line after the last record",
       start,
       true,
       wholeWithBlankEnd,
       {},
       allContractsOk + crlf + crlf + bigShowsOk},
      {"promotion file without the next big show",
       start,
       true,
       {},
       {"VLF", "Short"},
       noWrestlers + crlf +
           "\r\n* The promotion file vlf.fed has only 2 lines, too few to hold its Next Big Show. "
           "*\r\n\r\n" +
           bigShowsWrong},
      {"promotion file cut after the show's name",
       start,
       true,
       {},
       noShowLines,
       noWrestlers + crlf +
           "\r\n* The promotion file vlf.fed has only 236 lines, too few to hold its Next Big "
           "Show. *\r\n\r\n" +
           bigShowsWrong},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    // Empty vectors mean no file is written, so each case sets up only what it lists.
    if (!c.mainData.empty()) s.folder.write("Data/maindata.vl1", c.mainData);
    if (c.hasRoster) s.folder.write("Data/wrestlers.vl1", c.roster);
    if (!c.promotion.empty()) s.folder.write("Data/vlf.fed", c.promotion);
    openNewGameData(s);

    s.editor.form14.Command6.click();

    const std::string& text = s.editor.form14.Text3.text();
    // Without maindata.vl1, only the opening words of the report and the file's name are fixed.
    if (c.mainData.empty()) {
      EXPECT_EQ(text.rfind("* No dates were checked: the start date could not be read. ", 0), 0u)
          << text;
      EXPECT_NE(text.find("maindata.vl1"), std::string::npos) << text;
    } else {
      EXPECT_EQ(text, c.report);
    }
    EXPECT_TRUE(s.editor.form14.Text3.visible());
    // The check never creates wrestlers.vl1 when it is missing.
    EXPECT_EQ(s.folder.exists("Data/wrestlers.vl1"), c.hasRoster);  // never created
  }
}

TEST(CheckAllDates, ASecondRunShowsOnlyItsOwnReport) {
  Session s;
  s.folder.write("Data/maindata.vl1", mainData("Monday", "1", "March", "2004"));
  s.folder.write("Data/wrestlers.vl1", roster({{"Ada Vance", "March 2004"}}));
  openNewGameData(s);
  Form14& hub = s.editor.form14;
  hub.Command6.click();
  // Command8 is clicked between the runs; the second report must not carry the first run's flagged
  // line.
  hub.Command8.click();
  // Rewriting the roster between runs shows the check reads the file afresh each time.
  s.folder.write("Data/wrestlers.vl1", roster({{"Ada Vance", "April 2004"}}));

  hub.Command6.click();

  EXPECT_EQ(hub.Text3.text(), allContractsOk + crlf + crlf + bigShowsOk);
}

// ---------------------------------------------------------------------------------------------
// Check Scenario

const std::string scenario = "Scenarios/Frontier/";

// A scenario with its three data files, opened from the start window.
void openScenario(Session& s,
                  const std::vector<std::pair<std::string, std::vector<std::string>>>& promotions) {
  // The scenario folder gets its start data, one venue and an empty roster, then each promotion
  // file, before the editor starts and opens it.
  s.folder.write(scenario + "maindata.vl1", mainData("Saturday", "1", "April", "2000"));
  s.folder.write(scenario + "venues.txt", {"Arena", "Town, USA", "Town", "5000", "USA", "None"});
  s.folder.writeBytes(scenario + "wrestlers.vl1", "");
  for (const auto& [file, lines] : promotions) s.folder.write(scenario + file, lines);
  s.editor.start();
  shelltest::openScenario(s.editor, "Frontier");
}

// The three data-file lines a report begins with when all three files are present.
const std::string dataFilesPresent =
    "maindata.vl1 file.....OK\r\nvenues.txt file.....OK\r\nwrestlers.vl1 file.....OK\r\n";

// Picture names are quoted between doubled single quotes. A found picture reads " OK" and a
// missing one " ** MISSING **".
std::string image(const std::string& name, bool ok) {
  return "Image: ''" + name + "''....." + (ok ? " OK" : " ** MISSING **") + "\r\n";
}

// The report line of a picture line that names a path, with the bare name it should have and
// where that picture is (`holder`, "" when nowhere).
std::string pathLine(const std::string& path, const std::string& bare,
                     const std::string& holder = "") {
  return "Image: ''" + path + "''..... ** MISSING ** (''" + path +
         "'' is a path, not a picture's name: the game finds a picture by its bare file name, in "
         "the Images folder; name it ''" +
         bare + "''" + (holder.empty() ? "" : ", which the " + holder + " holds") + ")\r\n";
}

TEST(CheckScenario, APictureOnlyInImagesIsCopiedInAndOneNowhereIsMissing) {
  Session s;
  // The bytes hold a line break and a NUL inside. Building the string with sizeof - 1 keeps every
  // byte but the literal's terminator, so the copy is compared in full.
  static const char logo[] = "\xFF\xD8\xFF\xE0 logo\r\n\0bytes";
  const std::string logoBytes(logo, sizeof logo - 1);
  s.folder.writeBytes("Images/fsr_logo.jpg", logoBytes);
  openScenario(s,
               {{"fsr.fed", promotion({{pf::logoLine, "fsr_logo.jpg"},
                                       {pf::showLine(0, pf::ShowField::logo), "fsr_show.gif"}})}});
  Form14& hub = s.editor.form14;
  // The pointer of "Check Scenario" while the pictures are collected, and after.
  std::vector<ui::Pointer> during;
  // The observer runs on each change to List1 and records the Check Scenario button's pointer at
  // that moment.
  hub.List1.setObserver([&] { during.push_back(hub.Command7.pointer()); });

  hub.Command7.click();

  EXPECT_EQ(hub.Label1.caption(), "Results Of The Scenario Check");
  // fsr_logo.jpg exists only in Images and is copied in, so it reads OK. fsr_show.gif exists
  // nowhere, which makes the scenario not ready.
  EXPECT_EQ(hub.Text3.text(), dataFilesPresent + "promotion files..... OK (1 found)\r\n" +
                                  image("fsr_logo.jpg", true) + image("fsr_show.gif", false) +
                                  crlf + notReady);
  EXPECT_EQ(s.folder.bytes(scenario + "fsr_logo.jpg"), logoBytes);
  EXPECT_FALSE(s.folder.exists(scenario + "fsr_show.gif"));
  ASSERT_FALSE(during.empty());
  // Every recorded List1 change saw the hourglass, and the pointer is back to normal once the
  // check ends.
  for (const ui::Pointer pointer : during) EXPECT_EQ(pointer, ui::Pointer::Hourglass);
  EXPECT_EQ(hub.Command7.pointer(), ui::Pointer::Normal);
  EXPECT_TRUE(hub.Text3.visible());
  // Command9 stays hidden while the results show.
  EXPECT_FALSE(hub.Command9.visible());
  EXPECT_TRUE(s.desktop.dialogs().empty());
}

TEST(CheckScenario, ANewScenarioHasNoPromotionFileAndIsNotReady) {
  Session s;
  s.startWithNewGameData();
  // The reply answers the prompt for the new scenario's name.
  s.desktop.reply("Brand New");
  s.editor.form15.Command4.click();
  s.editor.form19.Command4.click();
  ASSERT_TRUE(s.editor.form14.visible());

  s.editor.form14.Command7.click();

  // The new scenario holds the three data files but no promotion file, and that alone makes it not
  // ready.
  EXPECT_EQ(s.editor.form14.Text3.text(),
            dataFilesPresent + "promotion files.....** MISSING **\r\n\r\n" + notReady);
}

TEST(CheckScenario, AReadyScenarioCopiesEachPictureOnceAndReplacesNothing) {
  Session s;
  s.folder.writeBytes("Images/shared.jpg", "shared picture");
  s.folder.writeBytes("Images/both.gif", "the Images copy");
  // both.gif exists both in Images and in the scenario; the scenario's own copy must survive the
  // check.
  s.folder.writeBytes(scenario + "both.gif", "the scenario's own copy");
  s.folder.writeBytes(scenario + "own.bmp", "only in the scenario");
  openScenario(s,
               {{"a.fed", promotion({{pf::logoLine, "shared.jpg"},
                                     {pf::showLine(0, pf::ShowField::logo), "NA"},
                                     {pf::monthLine(3, pf::MonthField::name), "Spring Siege"},
                                     {pf::monthLine(3, pf::MonthField::logo), "both.gif"},
                                     {pf::monthLine(12, pf::MonthField::logo), "own.bmp"}})},
                // The default logo, an "NA" show logo and months without shows: no picture at all.
                {"b.fed", promotion({})},
                {"c.fed", promotion({{pf::logoLine, "shared.jpg"}})}});
  Form14& hub = s.editor.form14;
  // One image line per picture line, in file order: a.fed's logo, its month 3 and month 12 logos,
  // then c.fed's logo. That is why shared.jpg appears twice.
  const std::string expected = dataFilesPresent + "promotion files..... OK (3 found)\r\n" +
                               image("shared.jpg", true) + image("both.gif", true) +
                               image("own.bmp", true) + image("shared.jpg", true) + crlf + ready;

  hub.Command7.click();

  EXPECT_EQ(hub.Text3.text(), expected);
  // List1 holds one entry per picture line, the repeated name included.
  EXPECT_EQ(hub.List1.listCount(), 4);
  // shared.jpg was copied once and holds the Images bytes.
  EXPECT_EQ(s.folder.bytes(scenario + "shared.jpg"), "shared picture");
  EXPECT_EQ(s.folder.bytes(scenario + "both.gif"), "the scenario's own copy");

  // A second run finds everything in place and shows the same report, once.
  hub.Command8.click();
  hub.Command7.click();
  EXPECT_EQ(hub.Text3.text(), expected);
  EXPECT_EQ(hub.List1.listCount(), 4);
}

TEST(CheckScenario, OddPictureNamesFailedCopiesAndShortFilesMakeTheScenarioNotReady) {
  Session s;
  // A picture beside Images, reachable only through "..", must not be copied from there.
  s.folder.writeBytes("outside.jpg", "beside the Images folder");
  s.folder.writeBytes("Images/big.jpg", std::string(64 * 1024, 'x'));
  std::vector<std::string> shortFile = promotion({});
  // At 50 lines the file is too short to hold its picture lines, so b.fed is reported and its
  // pictures are skipped.
  shortFile.resize(50);
  openScenario(s, {{"a.fed", promotion({{pf::logoLine, ""},
                                        {pf::showLine(0, pf::ShowField::logo), "../outside.jpg"},
                                        {pf::showLine(1, pf::ShowField::logo), "..\\outside.jpg"},
                                        {pf::showLine(2, pf::ShowField::logo), ".."},
                                        {pf::monthLine(1, pf::MonthField::logo), "big.jpg"}})},
                   {"b.fed", shortFile}});
  // fresh.fed is added and maindata.vl1 removed after the scenario was opened. The report still
  // counts three promotion files and marks maindata missing, so the check reads the folder when
  // clicked.
  s.folder.write(scenario + "fresh.fed", promotion({}));
  std::filesystem::remove(s.folder.path(scenario + "maindata.vl1"));
  Form14& hub = s.editor.form14;

  {
    // The copy of big.jpg fails: the disk will take no file past 4 KiB (on Windows, another
    // program holds big.jpg).
    FailingWrites failing(4096, s.folder.path("Images/big.jpg"));
    // If the write limit can't be set up, the test is skipped with the reason.
    if (!failing.ok()) GTEST_SKIP() << failing.why();
    // The click runs while the limit holds; leaving the block lifts it.
    hub.Command7.click();
  }
  // The failure text quotes the Images path and, off Windows, the target path, so both are built
  // from the test folder.
  const std::string big = s.folder.path("Images/big.jpg").string();
#ifdef _WIN32
  const std::string failed =
      "The file \"" + big + "\" could not be read: another program has the file open.";
#else
  const std::string failed = "The file \"" + big + "\" could not be copied to \"" +
                             s.folder.path(scenario + "big.jpg").string() + "\": file too large.";
#endif

  // Each picture line that names no bare file gets its reason: empty, a path with either kind of
  // slash, or a bare "..".
  EXPECT_EQ(hub.Text3.text(),
            "maindata.vl1 file.....** MISSING **\r\nvenues.txt file.....OK\r\nwrestlers.vl1 "
            "file.....OK\r\npromotion files..... OK (3 found)\r\n"
            "Promotion file: ''b.fed''..... ** TOO SHORT: 50 lines, pictures not checked **\r\n"
            // A line that names no bare file name says why it is never found.
            "Image: ''''..... ** MISSING ** (the line names no picture: it is empty)\r\n" +
                pathLine("../outside.jpg", "outside.jpg") +
                pathLine("..\\outside.jpg", "outside.jpg") +
                "Image: ''..''..... ** MISSING ** (''..'' names a folder, not a picture: the game "
                "finds a picture by its bare file name, in the Images folder)\r\n" +
                // A failed copy keeps "** MISSING **" and says why, in the system's words.
                "Image: ''big.jpg''..... ** MISSING ** (" + failed + ")\r\n" + crlf + notReady);
  // "../outside.jpg" was not followed out of the scenario folder to copy anything.
  EXPECT_FALSE(s.folder.exists("Scenarios/outside.jpg"));
  EXPECT_FALSE(s.folder.exists(scenario + "big.jpg"));  // no half copy left behind
  // Even after a failed copy, the button's pointer returns to normal.
  EXPECT_EQ(hub.Command7.pointer(), ui::Pointer::Normal);
}

TEST(DataSetChecks, EachCheckReplacesTheOtherOnesReport) {
  Session s;
  openScenario(s, {{"a.fed", promotion({})}});
  Form14& hub = s.editor.form14;

  // Scenario check, then Command8, then date check: the panel's title and text must belong only to
  // the date check.
  hub.Command7.click();
  hub.Command8.click();
  hub.Command6.click();

  EXPECT_EQ(hub.Label1.caption(), "Results Of The Date Check");
  // a.fed is the template, whose next big show the date check passes.
  EXPECT_EQ(hub.Text3.text(), noWrestlers + crlf + crlf + bigShowsOk);

  hub.Command8.click();
  hub.Command7.click();
  EXPECT_EQ(hub.Label1.caption(), "Results Of The Scenario Check");
  // The template names no picture, so the report holds only the data files and the one promotion,
  // and the scenario is ready.
  EXPECT_EQ(hub.Text3.text(),
            dataFilesPresent + "promotion files..... OK (1 found)\r\n" + crlf + ready);
}

}  // namespace
