// What "Check Scenario", opening a scenario, the scenario information and the start-up check make
// of names the game's platform can't hold, names it takes for one, and files that are there but
// can't be used: each is reported for what it is, never called missing, never copied or made over.
// These need what Windows lacks (FIFOs, links a test may make, names Windows refuses, two names
// that differ only in case), so they run on Linux; the name rule itself runs on both.

#include <gtest/gtest.h>

#ifndef _WIN32

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/paths.h"
#include "common/shown_name.h"
#include "promotion/promotion_file.h"
#include "tests/shell/shell_session.h"
#include "tests/support/unprivileged.h"

using shelltest::Session;

namespace {

namespace fs = std::filesystem;
namespace pf = promotion_file;
using Lines = std::vector<std::string>;

// Each failing case expects this sentence somewhere in the report. It is found with find, so its
// place in the report does not matter.
const std::string notReady = "This scenario is not ready to be distributed.";
// Only the opening of the ready verdict is matched, so whatever follows it in the report is not
// checked.
const std::string readyStart = "This scenario is ready to be zipped and distributed.";

// Starts from the promotion template and overwrites its picture lines in order. pictures[i] lands
// on the line whose index is imageSlotLines()[i], and any slot beyond the given pictures keeps the
// template's own text.
Lines promotionWithPictures(const Lines& pictures) {
  Lines lines = pf::templateLines();
  const auto slots = pf::imageSlotLines();
  for (std::size_t i = 0; i < pictures.size(); ++i) lines[slots[i]] = pictures[i];
  return lines;
}

// A scenario folder with its three data files and one promotion naming `pictures`.
void makeScenario(GameFolder& folder, const std::string& name, const Lines& pictures) {
  // Paths are relative to the game folder and use forward slashes. The trailing slash lets each
  // data file's name be appended as it stands.
  const std::string at = "Scenarios/" + name + "/";
  folder.writeBytes(at + "maindata.vl1", shelltest::newGameMainData);
  folder.writeBytes(at + "venues.txt", shelltest::newGameVenues);
  // The roster is written as a zero-byte file, so it is present for the check without holding any
  // wrestler.
  folder.writeBytes(at + "wrestlers.vl1", "");
  // The promotion goes through write, which takes lines, while the three data files above go
  // through writeBytes, which takes raw bytes.
  folder.write(at + "fsr.fed", promotionWithPictures(pictures));
}

// Starts the editor, opens the scenario and presses Check Scenario, then returns the report box's
// text. When Data has no maindata.vl1, the session seeds the new-game data first. Otherwise the
// editor starts on whatever the test already put in Data, as the unlistable-Images test does.
std::string runCheck(Session& s, const std::string& name) {
  if (!s.folder.exists("Data/maindata.vl1")) {
    s.startWithNewGameData();
  } else {
    s.editor.start();
  }
  // The name goes through shownName because the scenario list marks characters it can't show. A
  // folder named with a tab, for example, must be picked by its marked form.
  shelltest::openScenario(s.editor, common::shownName(name));  // as the list shows it
  s.editor.form14.Command7.click();                            // "Check Scenario"
  // Text3 holds the whole report with its lines separated by CR LF, which the table loop below
  // relies on.
  return s.editor.form14.Text3.text();
}

// One row of the check table. setUp receives the session's folder and the scenario folder's
// prefix, so it can add, remove or replace files either there or in the shared Images folder.
struct CheckCase {
  std::string what;
  Lines pictures;  // the promotion's picture lines, in slot order
  // The second argument already ends in a slash, so a bare file name can be appended to it.
  std::function<void(GameFolder&, const std::string&)> setUp;  // given the scenario's folder
  Lines lines;  // what the report holds, each in a line
  // Selects which verdict sentence the report must hold: readyStart when true, notReady when
  // false.
  bool ready;
  Lines notCopied = {};  // names that must not be in the scenario's folder afterwards
  // Most rows use the plain folder S. Only the tab row sets its own name here.
  std::string scenarioName = "S";
};

// Runs every table row in a fresh session: build the scenario, let the row change the folder, run
// the check, then look for each expected line, the verdict and the absence of anything copied in.
TEST(NamesAndReasons, CheckScenarioReportsEachNameAndEachUnusableFileForWhatItIs) {
  const std::string s = "Scenarios/S/";
  const std::vector<CheckCase> cases = {
      {"case twins beyond ASCII, a name sorting between them",
       {"default.jpg"},
       [](GameFolder& f, const std::string& at) {
         // The names are written to disk as UTF-8 bytes, while the expected report line uses
         // single-byte escapes. The report is therefore compared in the editor's own encoding, not
         // in the bytes on disk.
         for (const char* name : {"CAF\xC3\x89.JPG", "caf\xC3\x96.jpg", "caf\xC3\xA9.jpg"})
           f.writeBytes(at + name, "x");
       },
       {"''CAF\xC9.JPG'' and ''caf\xE9.jpg''..... ** NAMES THAT DIFFER ONLY IN LETTER CASE"},
       false},
      {"promotion files that are case twins",
       {"default.jpg"},
       [](GameFolder& f, const std::string& at) {
         // Together with the fsr.fed that makeScenario writes, these give the four promotion files
         // the report counts.
         for (const char* name : {"\xC3\x89rika.fed", "\xC3\xA9rika.fed", "\xC3\x96tto.fed"})
           f.write(at + name, promotionWithPictures({"default.jpg"}));
       },
       {"promotion files..... OK (4 found)",
        "''\xC9rika.fed'' and ''\xE9rika.fed''..... ** NAMES THAT DIFFER ONLY IN LETTER CASE"},
       false},
      {"pictures whose names Windows can't hold are reported and never copied in",
       {"a:b.jpg", "lo<go>.jpg", "a|b.jpg", "say\"hi\".jpg", "tab\there.jpg", "one\x01.jpg",
        "CON.jpg"},
       [](GameFolder& f, const std::string&) {
         // The pictures go into the shared Images folder. notCopied then checks that the check
         // brought none of them into the scenario folder.
         for (const char* name : {"a:b.jpg", "lo<go>.jpg", "a|b.jpg", "say\"hi\".jpg",
                                  "tab\there.jpg", "one\x01.jpg", "CON.jpg"})
           f.writeBytes(std::string("Images/") + name, "picture");
       },
       {"Image: ''a:b.jpg''..... ** A NAME WINDOWS CAN'T HOLD: A name cannot contain the "
        "character :",
        "Image: ''lo<go>.jpg''..... ** A NAME WINDOWS CAN'T HOLD",
        "Image: ''a|b.jpg''..... ** A "
        "NAME WINDOWS CAN'T HOLD",
        "Image: ''say\"hi\".jpg''..... ** A NAME WINDOWS CAN'T HOLD",
        "Image: ''tab<U+0009>here.jpg''..... ** A NAME WINDOWS CAN'T HOLD: A name cannot "
        "contain control characters",
        "Image: ''one<U+0001>.jpg''..... ** A NAME WINDOWS CAN'T HOLD",
        "Image: ''CON.jpg''..... ** A NAME WINDOWS KEEPS FOR A DEVICE **"},
       false,
       {"a:b.jpg", "lo<go>.jpg", "a|b.jpg", "say\"hi\".jpg", "tab\there.jpg", "one\x01.jpg",
        "CON.jpg"}},
      {"names in the scenario's folder that Windows can't hold",
       {"default.jpg"},
       [](GameFolder& f, const std::string& at) {
         // Forbidden characters, a trailing dot, a trailing dot-blank-dot run and a device name
         // are each expected to get their own kind of line.
         for (const char* name : {"notes:1.txt", "x.fed.", "CONIN$", "logo. ."})
           f.writeBytes(at + name, "x");
       },
       {"''notes:1.txt''..... ** A NAME WINDOWS CAN'T HOLD",
        "''x.fed.''..... ** A NAME WINDOWS CAN'T HOLD: A name cannot end with a blank or a dot.",
        "''CONIN$''..... ** A NAME WINDOWS KEEPS FOR A DEVICE **",
        "''logo. .''..... ** A NAME WINDOWS CAN'T HOLD"},
       false},
      {"a picture named with blanks and dots at its end is found as Windows finds it",
       {"logo.jpg ", "logo.jpg."},
       [](GameFolder& f, const std::string&) { f.writeBytes("Images/logo.jpg", "picture"); },
       {"Image: ''logo.jpg ''..... OK (Windows finds it as ''logo.jpg''",
        "Image: ''logo.jpg.''..... OK (Windows finds it as ''logo.jpg''"},
       true,
       {"logo.jpg ", "logo.jpg."}},
      {"with only the odd name on disk it is missing, and says why",
       {"logo.jpg "},
       [](GameFolder& f, const std::string&) { f.writeBytes("Images/logo.jpg ", "picture"); },
       {"Image: ''logo.jpg ''..... ** MISSING ** (''logo.jpg '' is in the Images folder, but "
        "Windows could not hold that name"},
       false,
       {"logo.jpg ", "logo.jpg"}},
      {"a pipe and a folder where pictures should be",
       {"pipe.jpg", "folder.jpg", "shared_pipe.jpg", "shared_folder.jpg"},
       [](GameFolder& f, const std::string& at) {
         // ASSERT_EQ inside a void lambda only returns from the lambda. A failed mkfifo is
         // recorded as fatal, but the table loop still runs the check.
         ASSERT_EQ(::mkfifo(f.path(at + "pipe.jpg").c_str(), 0600), 0);
         f.makeFolder(at + "folder.jpg");
         // This pair sits in Images rather than in the scenario folder, so its lines read MISSING
         // with a reason instead of CAN'T BE USED.
         ASSERT_EQ(::mkfifo(f.path("Images/shared_pipe.jpg").c_str(), 0600), 0);
         f.makeFolder("Images/shared_folder.jpg");
       },
       {"Image: ''pipe.jpg''..... ** CAN'T BE USED: it is not a plain file (it is a pipe",
        "Image: ''folder.jpg''..... ** CAN'T BE USED: it is a folder, not a file **",
        "Image: ''shared_pipe.jpg''..... ** MISSING ** (the picture in the Images folder can't "
        "be used: it is not a plain file",
        "Image: ''shared_folder.jpg''..... ** MISSING ** (the Images folder holds a folder of "
        "that name, not a picture)"},
       false,
       {"shared_pipe.jpg", "shared_folder.jpg"}},
      {"an Images folder linked outside the game folder",
       {"logo.jpg"},
       [](GameFolder& f, const std::string&) {
         // Images is removed whole and then replaced by a link to a system folder, so any lookup
         // through it would leave the game folder.
         fs::remove_all(f.path("Images"));
         fs::create_symlink("/usr", f.path("Images"));
       },
       {"Image: ''logo.jpg''..... ** MISSING ** (the Images folder can't be used: it is a link "
        "that leads outside the game folder)"},
       false},
      {"data files that are there but can't be used are not missing",
       {"default.jpg"},
       [](GameFolder& f, const std::string& at) {
         // Each data file is removed first so that something else can take its name: a pipe for
         // maindata.vl1, a folder for venues.txt and a link to a file outside for wrestlers.vl1.
         fs::remove(f.path(at + "maindata.vl1"));
         ASSERT_EQ(::mkfifo(f.path(at + "maindata.vl1").c_str(), 0600), 0);
         fs::remove(f.path(at + "venues.txt"));
         f.makeFolder(at + "venues.txt");
         fs::remove(f.path(at + "wrestlers.vl1"));
         fs::create_symlink("/etc/passwd", f.path(at + "wrestlers.vl1"));
       },
       {"maindata.vl1 file.....** CAN'T BE USED: it is not a plain file (it is a pipe, a device "
        "or a socket) **",
        "venues.txt file.....** CAN'T BE USED: it is a folder, not a file **",
        "wrestlers.vl1 file.....** A LINK, NOT THE FILE ITSELF **"},
       false},
      {"a picture written with separate accents is missing with a hint",
       {"Caf\xE9.jpg"},
       [](GameFolder& f, const std::string&) { f.writeBytes("Images/Cafe\xCC\x81.jpg", "p"); },
       {"Image: ''Caf\xE9.jpg''..... ** MISSING ** (the Images folder holds "
        "''Cafe<U+0301>.jpg'', this name with its accents written as separate marks: rename it "
        "to ''Caf\xE9.jpg'')"},
       false},
      {"two pictures whose names differ only in a soft hyphen read apart, and each is used",
       {"logo.jpg", "logo\xAD.jpg"},
       [](GameFolder& f, const std::string&) {
         // The two files hold different bytes, so the picture lines that name them each find a
         // file of their own.
         f.writeBytes("Images/logo.jpg", "plain");
         f.writeBytes("Images/logo\xC2\xAD.jpg", "soft hyphen");
       },
       {"Image: ''logo.jpg''..... OK", "Image: ''logo<U+00AD>.jpg''..... OK"},
       true},
      {"picture lines that name a path say that the game finds pictures by their bare name",
       {"..\\Images\\x.jpg", "sub/pic.jpg", "C:\\x.jpg", "\\\\server\\share\\x.jpg", ".."},
       [](GameFolder& f, const std::string&) { f.writeBytes("Images/x.jpg", "picture"); },
       {"Image: ''..\\Images\\x.jpg''..... ** MISSING ** (''..\\Images\\x.jpg'' is a path, not a "
        "picture's name: the game finds a picture by its bare file name, in the Images folder; "
        "name it ''x.jpg'', which the Images folder holds)",
        "Image: ''sub/pic.jpg''..... ** MISSING ** (''sub/pic.jpg'' is a path, not a picture's "
        "name: the game finds a picture by its bare file name, in the Images folder; name it "
        "''pic.jpg'')",
        "Image: ''C:\\x.jpg''..... ** MISSING ** (''C:\\x.jpg'' is a path, not a picture's name: "
        "the game finds a picture by its bare file name, in the Images folder; name it ''x.jpg'', "
        "which the Images folder holds)",
        "Image: ''\\\\server\\share\\x.jpg''..... ** MISSING ** (''\\\\server\\share\\x.jpg'' is a "
        "path, not a picture's name: the game finds a picture by its bare file name, in the "
        "Images folder; name it ''x.jpg'', which the Images folder holds)",
        "Image: ''..''..... ** MISSING ** (''..'' names a folder, not a picture: the game finds a "
        "picture by its bare file name, in the Images folder)"},
       false,
       {"x.jpg", "pic.jpg"}},
      {"a scenario folder whose name holds a tab is shown marked",
       {"default.jpg"},
       [](GameFolder&, const std::string&) {},
       {"Scenario folder: ''My<U+0009>War''..... ** A NAME WINDOWS CAN'T HOLD: A name cannot "
        "contain control characters"},
       false,
       {},
       "My\tWar"},
      {"a promotion file not in UTF-8 beside its UTF-8 twin is its own entry, not counted",
       {"default.jpg"},
       [](GameFolder& f, const std::string& at) {
         // Both files hold the same promotion. The first name is written in UTF-8 and the second
         // in a single-byte form, so the expected count of two is fsr.fed plus the UTF-8 file, and
         // the other name gets a line of its own.
         f.write(at + "Caf\xC3\xA9.fed", promotionWithPictures({"default.jpg"}));
         f.write(at + "Caf\xE9.fed", promotionWithPictures({"default.jpg"}));
       },
       {"promotion files..... OK (2 found)",
        "Promotion file: ''Caf<\xE9>.fed''..... ** CAN'T BE USED: The name \"Caf<\xE9>.fed\" is "
        "not written in UTF-8; read as Windows-1252 it is \"Caf\xE9.fed\", the name of another"},
       false},
  };
  (void)s;
  // Each row gets a new Session, so files, dialogs and editor state never carry over from one row
  // to the next.
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    Session session;
    makeScenario(session.folder, c.scenarioName, c.pictures);
    // setUp runs after makeScenario, so it can remove or replace the files that makeScenario has
    // just written.
    c.setUp(session.folder, "Scenarios/" + c.scenarioName + "/");
    const std::string report = runCheck(session, c.scenarioName);
    // Putting CR LF before both the report and the expected line means each expected text matches
    // only at the start of a report line. Its end may stop short, as several expected lines do.
    for (const std::string& line : c.lines)
      EXPECT_NE(("\r\n" + report).find("\r\n" + line), std::string::npos) << line << "\nin:\n"
                                                                          << report;
    EXPECT_NE(report.find(c.ready ? readyStart : notReady), std::string::npos) << report;
    // symlink_status does not follow links, so a pipe, folder or dangling link left under that
    // name still counts as present and fails the check.
    for (const std::string& name : c.notCopied)
      EXPECT_FALSE(fs::exists(
          fs::symlink_status(session.folder.path("Scenarios/" + c.scenarioName + "/" + name))))
          << name;
  }
}

// Each name here is either one Windows keeps for a device or one that ends in a dot or a blank.
// Linux lets the scenario folder be made under any of them.
TEST(NamesAndReasons, CheckScenarioReportsAScenarioFolderNameWindowsCanNotHold) {
  // aux.2000 has an extension, yet it is still expected to be caught as a device name.
  for (const std::string name : {"CON", "aux.2000", "Wars.", "Wars "}) {
    SCOPED_TRACE(name);
    Session s;
    makeScenario(s.folder, name, {"default.jpg"});
    const std::string report = runCheck(s, name);
    // Only the prefix A NAME WINDOWS is matched, so both the CAN'T HOLD and the KEEPS FOR A DEVICE
    // wording pass.
    EXPECT_NE(report.find("Scenario folder: ''" + name + "''..... ** A NAME WINDOWS"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find(notReady), std::string::npos) << report;
  }
}

TEST(NamesAndReasons, CheckScenarioRefusesAHugeRosterAsTheRosterDoes) {
  Session s;
  makeScenario(s.folder, "S", {"default.jpg"});
  {  // 8 GB that take no room on disk
    // The file is the empty roster that makeScenario wrote.
    const fs::path roster = s.folder.path("Scenarios/S/wrestlers.vl1");
    // resize_file makes a sparse file of 8 × 1024³ bytes. In mebibytes that is 8 × 1024 = 8192,
    // the number the report is expected to print.
    fs::resize_file(roster, 8ull * 1024 * 1024 * 1024);
  }
  const std::string report = runCheck(s, "S");
  EXPECT_NE(report.find("wrestlers.vl1 file.....** CAN'T BE USED: it is too large to be one of "
                        "the game's files (8192 MB"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find(notReady), std::string::npos);
  // Closing the report panel returns to the hub, where the roster editor's button must give the
  // same refusal as a dialog.
  s.editor.form14.Command8.click();  // the panel's "OK"
  s.editor.form14.Command2.click();  // "Edit The Wrestlers File"
  // desktop.last() is the dialog the roster button raised, which must name the same size reason.
  EXPECT_NE(s.desktop.last().text.find("too large to be one of the game's files"),
            std::string::npos)
      << s.desktop.last().text;
}

TEST(NamesAndReasons, AnImagesFolderThatCanNotBeListedIsNamedAsTheReason) {
  Session s;
  makeScenario(s.folder, "S", {"logo.jpg"});
  // Only the upper-case name exists, so logo.jpg can be matched only by listing the folder and
  // comparing names without regard to case.
  s.folder.writeBytes("Images/LOGO.JPG", "picture");  // found only by listing, ignoring case
  // Data is filled here, so runCheck starts the editor on it without seeding.
  s.folder.writeBytes("Data/maindata.vl1", shelltest::newGameMainData);
  s.folder.writeBytes("Data/venues.txt", shelltest::newGameVenues);
  // With only the owner's execute bit, names inside Images can still be reached but the folder
  // can't be listed, and listing is the one way to find LOGO.JPG.
  fs::permissions(s.folder.path("Images"), fs::perms::owner_exec, fs::perm_options::replace);
  // The check runs without privileges, because a privileged process could list the folder despite
  // its permissions. The result is empty, as tested by !report, when that can't be arranged.
  const auto report = runUnprivileged(s.folder.root(), [&] { return runCheck(s, "S"); });
  // Permissions are put back before any skip or expectation, so the folder is listable again
  // whatever happens next.
  fs::permissions(s.folder.path("Images"), fs::perms::owner_all, fs::perm_options::replace);
  if (!report) GTEST_SKIP() << "could not run without privileges";
  EXPECT_NE(report->find("Image: ''logo.jpg''..... ** MISSING ** (the picture in the Images "
                         "folder can't be used: The folder"),
            std::string::npos)
      << *report;
  // The second half of the reason is checked on its own, so text between the two halves is free.
  EXPECT_NE(report->find("could not be read: permission was denied"), std::string::npos) << *report;
}

// --- Opening a scenario and its information ---------------------------------------------------

struct InTheWay {
  // Label used in SCOPED_TRACE to tell the kinds apart.
  std::string what;
  // Builds the object at the given path. The path must be free: callers remove the file there
  // first, or use a name makeScenario never writes.
  std::function<void(const fs::path&)> make;
  // The reason the editor's message is expected to give for this kind of object.
  std::string says;
};

// A fresh vector on each call. Each of its three makers leaves an object at the data file's name
// that is not a plain file inside the game folder.
std::vector<InTheWay> inTheWay() {
  return {
      {"a link outside", [](const fs::path& p) { fs::create_symlink("/etc/hostname", p); },
       "it is a link that leads outside the game folder"},
      {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       "it is not a plain file (it is a pipe, a device or a socket)"},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); },
       "it is a folder, not a file"},
  };
}

// Crosses both files the editor would otherwise copy in from the new-game data with the three
// kinds of object, giving six runs.
TEST(NamesAndReasons, OpeningAScenarioNeverCallsAnUnusableDataFileMissingNorCopiesOverIt) {
  for (const std::string file : {"maindata.vl1", "venues.txt"}) {
    for (const InTheWay& way : inTheWay()) {
      SCOPED_TRACE(file + ", " + way.what);
      Session s;
      makeScenario(s.folder, "S", {"default.jpg"});
      const fs::path target = s.folder.path("Scenarios/S/" + file);
      // The plain file from makeScenario is removed so the maker can put its object under that
      // name.
      fs::remove(target);
      way.make(target);
      // Data gets the new-game files here, so a copy would be possible. The test checks that none
      // is made.
      s.startWithNewGameData();
      shelltest::openScenario(s.editor, "S");
      // Exactly one dialog is expected: the explanation, with no copy message before or after it.
      ASSERT_EQ(s.desktop.dialogs().size(), 1u);
      const std::string text = s.desktop.last().text;
      EXPECT_NE(text.find("This scenario's " + file +
                          " file is there, but the editor can't use "
                          "it: " +
                          way.says),
                std::string::npos)
          << text;
      // The word missing must not appear anywhere in the dialog, not just at its start.
      EXPECT_EQ(text.find("missing"), std::string::npos) << text;
      // The hub still opens after the explanation.
      EXPECT_TRUE(s.editor.form14.visible());
      // symlink_status does not follow a link, so only a plain file written over the object would
      // show as regular here.
      EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(target)));
    }
  }
}

// scenario.txt is not written by makeScenario, so each maker can build its object at that name
// directly.
TEST(NamesAndReasons, AnUnusableScenarioTxtIsNeverOfferedToBeMadeAnew) {
  for (const InTheWay& way : inTheWay()) {
    SCOPED_TRACE(way.what);
    Session s;
    makeScenario(s.folder, "S", {"default.jpg"});
    const fs::path target = s.folder.path("Scenarios/S/scenario.txt");
    way.make(target);
    s.startWithNewGameData();
    shelltest::openScenario(s.editor, "S");
    // The info file is read only when this button is pressed, not when the scenario opens.
    s.editor.form14.Command9.click();  // "Edit The Scenario Info File"
    ASSERT_EQ(s.desktop.dialogs().size(), 1u);
    // The message offers only OK, so there is no choice that would make scenario.txt anew.
    EXPECT_EQ(s.desktop.last().buttons, ui::Buttons::Ok);
    EXPECT_NE(s.desktop.last().text.find("This scenario's scenario.txt file is there, but the "
                                         "editor can't use it: " +
                                         way.says),
              std::string::npos)
        << s.desktop.last().text;
    // The info window never opens, and the hub stays in front.
    EXPECT_FALSE(s.editor.form19.visible());
    EXPECT_TRUE(s.editor.form14.visible());
  }
}

TEST(NamesAndReasons, NewScenarioNamesWindowsKeepsForDevicesAreRefused) {
  // The list mixes console and port names, lower-case names with an extension, and a trailing dot.
  // All of them must be refused.
  for (const std::string name : {"CONIN$", "CONOUT$", "COM0", "lpt0.old", "aux.2000", "Wars."}) {
    SCOPED_TRACE(name);
    Session s;
    s.startWithNewGameData();
    // Replies are queued before the click. The first answers the name prompt, and the empty one
    // cancels the prompt asked again after the refusal.
    s.desktop.reply(name);
    s.desktop.reply("");               // asked again: Cancel
    s.editor.form15.Command4.click();  // "Create a Scenario"
    // dialogs[0] is the first name prompt and dialogs[1] is the refusal checked below.
    ASSERT_GE(s.desktop.dialogs().size(), 2u);
    EXPECT_NE(s.desktop.dialogs()[1].text.find("can't be used as the name of a scenario's folder"),
              std::string::npos)
        << s.desktop.dialogs()[1].text;
    // No folder of that name is left behind in Scenarios.
    EXPECT_FALSE(s.folder.exists("Scenarios/" + name));
  }
}

// --- Start-up ----------------------------------------------------------------------------------

TEST(NamesAndReasons, StartUpTellsADataFolderLinkedOutsideForWhatItIs) {
  // A second, separate game folder provides a target that lies outside the session's folder.
  GameFolder outside(GameFolder::Layout::Empty);
  outside.makeFolder("RealData");
  Session s(GameFolder::Layout::Empty);
  // Data becomes a link into the other game folder, which is the only fault this start-up meets.
  fs::create_symlink(outside.path("RealData"), s.folder.path("Data"));
  s.editor.start();
  ASSERT_EQ(s.desktop.dialogs().size(), 1u);
  EXPECT_NE(s.desktop.last().text.find("The Data folder in this folder is a link that leads "
                                       "outside the game folder"),
            std::string::npos)
      << s.desktop.last().text;
  // The editor ends after showing its one message.
  EXPECT_TRUE(s.desktop.programEnded());
}

TEST(NamesAndReasons, StartUpTellsAPathTooLongForWhatItIs) {
  Session s(GameFolder::Layout::Empty);
  // A game folder deeper than the system can name, made one folder at a time.
  const std::string part(200, 'g');
  int depth = 0;
  // 25 levels of 200-character names give a path of more than 25 × 201 = 5025 bytes, beyond the
  // 4096 bytes Linux allows for a path. Descending with chdir one level at a time keeps each
  // call's own path short.
  for (; depth < 25; ++depth) {
    ASSERT_EQ(::mkdir(part.c_str(), 0777), 0);
    ASSERT_EQ(::chdir(part.c_str()), 0);
  }
  // Data is made in the deepest folder, so the folder layout is right and only the path's length
  // is at fault.
  ASSERT_EQ(::mkdir("Data", 0777), 0);
  s.editor.start();
  ASSERT_EQ(s.desktop.dialogs().size(), 1u);
  EXPECT_NE(s.desktop.last().text.find("The editor can't work in this folder: its path is too long "
                                       "for the system."),
            std::string::npos)
      << s.desktop.last().text;
  EXPECT_TRUE(s.desktop.programEnded());
  // The process's working directory is shared by every later test, so it is set back to the game
  // folder here.
  fs::current_path(s.folder.root());
}

}  // namespace

#endif
