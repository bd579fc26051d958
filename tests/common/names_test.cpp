// Names: what Windows can hold, names that are one name to Windows, names on disk the game can't
// name as they are, and why a path can't be used. The rules run on both platforms alike.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/line_file.h"
#include "common/paths.h"
#include "common/shown_name.h"
#include "tests/support/game_folder.h"
#include "tests/support/linux_side.h"
#include "tests/support/unprivileged.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

bool holds(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(Names, WindowsNameProblemIsTheOneRuleOfWhatWindowsHolds) {
  const struct {
    std::string name;
    std::string mentions;  // "" when Windows holds the name
  } cases[] = {
      {"logo.jpg", ""},
      {"Caf\xE9 2000", ""},
      {".hidden", ""},  // Windows holds it; only a new name of the editor's may not begin so
      {"a:b.jpg", ":"},
      {"lo<go>.jpg", "<"},
      {"a|b.jpg", "|"},
      {"say \"hi\".jpg", "\""},
      {"a/b", "/"},
      {"a\\b", "\\"},
      {"what?.fed", "?"},
      {"all*.fed", "*"},
      {"tab\there.jpg", "control characters"},
      {"one\x01.jpg", "control characters"},
      {"logo. .", "end with a blank or a dot"},
      {"logo.jpg ", "end with a blank or a dot"},
      {"x.fed.", "end with a blank or a dot"},
      {"Wars.", "end with a blank or a dot"},
      {"Wars ", "end with a blank or a dot"},
      {"CON", "keeps for a device"},
      {"aux.2000", "keeps for a device"},
      {"nul .txt", "keeps for a device"},
      {"COM0", "keeps for a device"},
      {"lpt9.fed", "keeps for a device"},
      {"COM\xB9", "keeps for a device"},  // the superscript digits count as digits
      {"lpt\xB3.jpg", "keeps for a device"},
      {"CONIN$", "keeps for a device"},
      {"conout$.txt", "keeps for a device"},
      {"CONSOLE", ""},
      {"COM10", ""},
      {"LPT", ""},
      {std::string(255, 'a'), ""},
      {std::string(256, 'a'), "at most 255"},
      {std::string(255, '\xE9'), ""},  // Windows counts characters, not bytes
  };
  for (const auto& c : cases) {
    const std::string problem = common::windowsNameProblem(c.name);
    if (c.mentions.empty()) {
      EXPECT_EQ(problem, "") << '"' << c.name << '"';
    } else {
      EXPECT_TRUE(holds(problem, c.mentions)) << '"' << c.name << "\" gave \"" << problem << '"';
    }
  }
}

TEST(Names, NewNamesFollowTheSameRule) {
  // Every name Windows can't hold is refused as a new name, also inside a typed path.
  for (const std::string name : {"CONIN$", "CONOUT$", "COM0", "LPT0.vl1", "x.fed.", "aux.2000"}) {
    EXPECT_NE(common::checkNewName(name), "") << name;
    EXPECT_NE(common::checkTypedFileName(name), "") << name;
    EXPECT_NE(common::checkTypedFileName("sub\\" + name), "") << name;
  }
  EXPECT_NE(common::checkTypedFileName("Wars.\\x.vl1"), "");
  EXPECT_EQ(common::checkTypedFileName("..\\Data\\x.vl1"), "");
  // A name the disk holds but not beside the editor's temporary file of it.
  EXPECT_NE(common::checkNewName(std::string(common::longestName + 1, 'a')), "");
  EXPECT_EQ(common::checkNewName(std::string(common::longestName, 'a')), "");
}

TEST(Names, CaseTwinsAreFoundAcrossTheWholeListAsWindowsComparesNames) {
  const struct {
    Lines names;
    std::vector<Lines> twins;
  } cases[] = {
      // A name sorting between them does not hide them.
      {{"CAF\xC9.JPG", "caf\xD6.jpg", "caf\xE9.jpg"}, {{"CAF\xC9.JPG", "caf\xE9.jpg"}}},
      {{"\xC9rika.fed", "\xE9rika.fed", "\xD6tto.fed"}, {{"\xC9rika.fed", "\xE9rika.fed"}}},
      {{"\x8Aport.fed", "x.fed", "\x9Aport.fed", "\x9F.jpg", "\xFF.jpg"},
       {{"\x8Aport.fed", "\x9Aport.fed"}, {"\x9F.jpg", "\xFF.jpg"}}},
      {{"GCF.fed", "gcf.fed", "Gcf.FED"}, {{"GCF.fed", "gcf.fed", "Gcf.FED"}}},
      // Windows has no capital for these: each is a name of its own.
      {{"\xDF.jpg", "ss.jpg", "\xB5.jpg", "m.jpg"}, {}},
      {{"a.fed", "b.fed"}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(common::caseTwins(c.names), c.twins) << c.names.front();
}

TEST(Names, ANameWithACharacterTheCodePageHasNotIsListedMarkedOnEveryPlatform) {
  GameFolder game;
  game.writeBytes("Images/\xCE\x94.jpg", "greek");  // a capital delta, in UTF-8
  game.writeBytes("Images/ok.jpg", "ok");
  std::vector<common::FolderEntry> entries;
  ASSERT_TRUE(common::listEntries(game.pathText("Images"), entries).ok);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "<U+0394>.jpg");
  EXPECT_TRUE(holds(entries[0].unnamed, "the game can't name it")) << entries[0].unnamed;
  EXPECT_EQ(entries[1].name, "ok.jpg");
  EXPECT_EQ(entries[1].unnamed, "");
  // Its marked name reaches no file, and says why.
  std::string bytes;
  const common::IoStatus read = common::readBytes(common::picturePath("<U+0394>.jpg"), bytes);
  EXPECT_FALSE(read.ok);
  EXPECT_TRUE(holds(read.error, "the game can't name it")) << read.error;
}

// What the Linux side of a test makes: on Linux the test itself, under Wine the Linux system below
// it (Windows programs can't make a FIFO, nor follow a path past the system's length); false
// where there is none (Windows itself).
bool madeOnLinuxSide(const GameFolder& game, const std::string& command) {
#ifdef _WIN32
  std::string why;
  if (!hasLinuxSide()) return false;
  EXPECT_TRUE(runOnLinuxSide(game.root(), command, why)) << why;
  return true;
#else
  EXPECT_EQ(std::system(("cd '" + game.root().string() + "' && { " + command + "; }").c_str()), 0)
      << command;
  return true;
#endif
}

TEST(Names, PathStateTellsWhyWhatIsThereCanNotBeUsed) {
  GameFolder game;
  game.write("Data/plain.txt", {"x"});
  game.makeFolder("Data/folder.txt");
  const bool odd = madeOnLinuxSide(game,
                                   "mkfifo Data/pipe.txt && ln -s /etc/passwd Data/outside.txt && "
                                   "ln -s plain.txt Data/inside.txt");
  const struct {
    std::string name;
    common::PathState::What what;
    std::string says;
    bool odd = false;  // made on the Linux side
  } cases[] = {
      {"plain.txt", common::PathState::File, ""},
      {"inside.txt", common::PathState::File, "", true},
      {"missing.txt", common::PathState::Missing, ""},
      {"missing\\under.txt", common::PathState::Missing, ""},
      {"folder.txt", common::PathState::Folder, ""},
      {"pipe.txt", common::PathState::Unusable, "not a plain file", true},
      {"outside.txt", common::PathState::Unusable, "leads outside the game folder", true},
      {std::string(256, 'n'), common::PathState::Unusable, "its name is too long for the disk"},
      {"plain.txt\\under", common::PathState::Unusable, "part of the path is not a folder"},
  };
  for (const auto& c : cases) {
    if (c.odd && !odd) continue;
    const common::PathState state = common::pathState(common::dataFilePath("\\Data\\", c.name));
    EXPECT_EQ(state.what, c.what) << c.name;
    EXPECT_TRUE(holds(state.reason, c.says)) << c.name << ": " << state.reason;
  }
  EXPECT_EQ(common::pathState(common::dataFilePath("\\Data\\", "plain.txt")).size, 3u);

  // A folder that may not be looked into.
  game.write("Locked/inside.txt", {"x"});
  fs::permissions(game.path("Locked"), fs::perms::owner_all | fs::perms::group_all,
                  fs::perm_options::replace);
  const auto locked = runUnprivileged(game.root(), [&] {
    const common::PathState state = common::pathState(game.pathText("Locked\\inside.txt"));
    return std::to_string(state.what) + state.reason;
  });
  if (locked) {
    EXPECT_EQ(locked->front(), '0' + common::PathState::Unusable) << *locked;
    EXPECT_TRUE(holds(*locked, "permission was denied")) << *locked;
  }
}

// Past what the system takes for a whole path: Linux's 4,096 bytes for folders that are there, and
// past Windows' 32,767 characters for folders that are not.
TEST(Names, APathTooLongForTheSystemIsToldSo) {
  GameFolder game;
  const std::string part(200, 'd');
  std::string deep = "Data", past = "Data";
  while (deep.size() < 4200) deep += "\\" + part;
  while (past.size() < 33000) past += "\\" + part;
  std::vector<std::string> paths = {past};
#ifndef _WIN32
  // Made one folder at a time from the one before, as a path this long can't be named whole.
  std::error_code error;
  for (std::string_view left = deep; !left.empty();) {
    const std::string name(left.substr(0, left.find('\\')));
    left.remove_prefix(std::min(left.size(), name.size() + 1));
    ASSERT_EQ(::mkdir(name.c_str(), 0777) == 0 || errno == EEXIST, true);
    ASSERT_EQ(::chdir(name.c_str()), 0);
  }
  fs::current_path(game.root(), error);
  paths.push_back(deep);
#endif
  for (const std::string& path : paths) {
    const common::PathState state = common::pathState(game.pathText(path + "\\x.vl1"));
    EXPECT_EQ(state.what, common::PathState::Unusable) << path.size();
    EXPECT_TRUE(holds(state.reason, "its path is too long for the system")) << state.reason;
  }
}

// The names a listing gives, with why the game can't name each ("" where it can).
std::vector<std::pair<std::string, bool>> listed(const std::string& folderText) {
  std::vector<common::FolderEntry> entries;
  EXPECT_TRUE(common::listEntries(folderText, entries).ok);
  std::vector<std::pair<std::string, bool>> names;
  for (const auto& entry : entries) names.emplace_back(entry.name, !entry.unnamed.empty());
  return names;
}

// Names Windows can't hold, made where they can be (on Linux, or under Wine from the Linux side):
// each is listed as it is, and on Windows using one says why it can't be.
TEST(Names, ListsKeepNamesWindowsCanNotHold) {
  GameFolder game;
  if (!madeOnLinuxSide(game,
                       "for f in notes:1.txt x.fed. ok.fed 'a|b.jpg' CON; do "
                       "printf 'x\\r\\n' > Data/$f; done"))
    GTEST_SKIP() << "needs the Linux side below Wine";
  const auto names = listed(game.pathText("Data"));
  const std::vector<std::pair<std::string, bool>> wanted = {{"a|b.jpg", false},
                                                            {"CON", false},
                                                            {"notes:1.txt", false},
                                                            {"ok.fed", false},
                                                            {"x.fed.", false}};
  EXPECT_EQ(names, wanted);
  std::vector<std::string> lines;
  const common::IoStatus read =
      common::readLines(common::dataFilePath("\\Data\\", "notes:1.txt"), lines);
  const common::PathState state =
      common::pathState(common::dataFilePath("\\Data\\", "notes:1.txt"));
#ifdef _WIN32
  EXPECT_FALSE(read.ok);
  EXPECT_TRUE(holds(read.error, "could not be read: its name is one Windows can't hold"))
      << read.error;
  EXPECT_EQ(state.what, common::PathState::Unusable);
  EXPECT_TRUE(holds(state.reason, "its name is one Windows can't hold")) << state.reason;
#else
  EXPECT_TRUE(read.ok) << read.error;
  EXPECT_EQ(state.what, common::PathState::File);
#endif
}

// The one rule of how a name is shown: what draws nothing or looks like another character is
// marked, everything else is shown as it is, and so no two names read alike.
TEST(Names, ACharacterThatCanNotBeSeenIsShownMarked) {
  const struct {
    std::string name, shown;
  } cases[] = {
      {"ab.fed", "ab.fed"},
      {"a\xAD"
       "b.fed",
       "a<U+00AD>b.fed"},  // the soft hyphen
      {"a b.fed", "a b.fed"},
      {"a\xA0"
       "b.fed",
       "a<U+00A0>b.fed"},  // the no-break space
      {"cr\rx.fed", "cr<U+000D>x.fed"},
      {"nl\nx.fed", "nl<U+000A>x.fed"},
      {"tab\tx.fed", "tab<U+0009>x.fed"},
      {std::string("nul\0x", 5), "nul<U+0000>x"},
      {"del\x7F", "del<U+007F>"},
      {"odd\x81\x8D\x8F\x90\x9D", "odd<U+0081><U+008D><U+008F><U+0090><U+009D>"},
      {"My War", "My War"},
      {"My\xA0War", "My<U+00A0>War"},
      {"My\tWar", "My<U+0009>War"},
      // Letters and signs that are seen stay as they are.
      {"Caf\xE9 \x80\x8A\x9F\xA1\xAC\xAE\xFF.jpg", "Caf\xE9 \x80\x8A\x9F\xA1\xAC\xAE\xFF.jpg"},
      {"", ""},
  };
  std::vector<std::string> shown;
  for (const auto& c : cases) {
    EXPECT_EQ(common::shownName(c.name), c.shown) << '"' << c.name << '"';
    shown.push_back(common::shownName(c.name));
  }
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(std::adjacent_find(shown.begin(), shown.end()), shown.end()) << "two names read alike";
  // A marked name of an entry the game can't name is shown as it is.
  EXPECT_EQ(common::shownName("Caf<\xE9>.fed"), "Caf<\xE9>.fed");
  EXPECT_EQ(common::shownName("Cafe<U+0301><AD>.jpg"), "Cafe<U+0301><AD>.jpg");
}

// A name Windows holds is listed by its own name, opened and saved as itself, whatever it shows.
TEST(Names, ANameShownMarkedIsStillUsedAsItself) {
  GameFolder game;
  const struct {
    std::string disk, name, content;
  } files[] = {
      {"ab.fed", "ab.fed", "plain"},
      {"a\xC2\xAD"
       "b.fed",
       "a\xAD"
       "b.fed",
       "soft hyphen"},
      {"a b.fed", "a b.fed", "blank"},
      {"a\xC2\xA0"
       "b.fed",
       "a\xA0"
       "b.fed",
       "no-break space"},
  };
  for (const auto& f : files) game.write("Data/" + f.disk, {f.content});
  std::vector<common::FolderEntry> entries;
  ASSERT_TRUE(common::listEntries(game.pathText("Data"), entries).ok);
  ASSERT_EQ(entries.size(), std::size(files));
  for (const auto& f : files) {
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const common::FolderEntry& e) { return e.name == f.name; });
    ASSERT_NE(entry, entries.end()) << f.content;
    EXPECT_EQ(entry->unnamed, "") << f.content;
    EXPECT_EQ(common::windowsNameProblem(f.name), "") << f.content;
    const std::string path = common::dataFilePath("\\Data\\", f.name);
    Lines lines;
    ASSERT_TRUE(common::readLines(path, lines).ok) << f.content;
    EXPECT_EQ(lines, Lines{f.content});
    ASSERT_TRUE(common::writeLines(path, {f.content + " saved"}).ok) << f.content;
    EXPECT_EQ(game.read("Data/" + f.name), Lines{f.content + " saved"});
    EXPECT_EQ(game.bytes("Data/" + f.disk), f.content + " saved\r\n");
  }
  // A message names the file as it is shown.
  Lines none;
  const common::IoStatus missing =
      common::readLines(common::dataFilePath("\\Data\\", "x\xAD.fed"), none);
  EXPECT_TRUE(holds(missing.error, "x<U+00AD>.fed")) << missing.error;
}

// Names with control characters, which Windows can't hold, made where they can be: each is listed
// by its name, shown marked, and said to be a name Windows can't hold.
TEST(Names, ANameWithAControlCharacterIsListedMarkedWithWhy) {
  GameFolder game;
  if (!madeOnLinuxSide(game,
                       "printf 'Data/cr\\rx.fed\\0Data/nl\\nx.fed\\0Data/tab\\tx.fed\\0"
                       "Data/tab x.fed\\0' | xargs -0 touch"))
    GTEST_SKIP() << "needs the Linux side below Wine";
  std::vector<common::FolderEntry> entries;
  ASSERT_TRUE(common::listEntries(game.pathText("Data"), entries).ok);
  std::vector<std::string> shown;
  for (const auto& entry : entries) {
    shown.push_back(common::shownName(entry.name));
    if (entry.name != "tab x.fed") {
      EXPECT_TRUE(holds(common::windowsNameProblem(entry.name), "control characters"))
          << shown.back();
    }
  }
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (Lines{"cr<U+000D>x.fed", "nl<U+000A>x.fed", "tab x.fed", "tab<U+0009>x.fed"}));
}

#ifndef _WIN32

TEST(Names, ANameNotInUtf8IsItsOwnEntryNeverAnotherFile) {
  GameFolder game;
  game.write("Data/Caf\xE9.fed", {"latin-1"});          // bytes as an old zip tool writes them
  game.write("Data/Caf\xC3\xA9.fed", {"utf-8"});        // the same name in UTF-8
  game.write("Data/Ol\xE9.fed", {"alone"});             // not UTF-8, and no other reads the same
  game.write("Data/Odd\x81.fed", {"undefined"});        // a byte Windows-1252 has no character for
  game.write("Data/Cafe\xCC\x81.jpg", {"decomposed"});  // é as e and a separate accent
  game.write("Data/\xCE\x94.jpg", {"greek"});
  game.write("Data/Tab\t\xAD\x81.fed", {"unseen"});  // not UTF-8; bytes that can't be seen

  const std::vector<std::pair<std::string, bool>> wanted = {
      {"Caf<\xE9>.fed", true},       {"Caf\xE9.fed", false}, {"Cafe<U+0301>.jpg", true},
      {"Odd<81>.fed", true},         {"Ol\xE9.fed", false},  {"<U+0394>.jpg", true},
      {"Tab<09><AD><81>.fed", true},
  };
  auto names = listed(game.pathText("Data"));
  std::sort(names.begin(), names.end());
  auto sortedWanted = wanted;
  std::sort(sortedWanted.begin(), sortedWanted.end());
  EXPECT_EQ(names, sortedWanted);

  // "Café.fed" is the UTF-8 file, both for reading and for saving; the other is never reached
  // by any name, and its own marked name says why.
  const std::string cafe = common::dataFilePath("\\Data\\", "Caf\xE9.fed");
  Lines lines;
  ASSERT_TRUE(common::readLines(cafe, lines).ok);
  EXPECT_EQ(lines, Lines{"utf-8"});
  ASSERT_TRUE(common::writeLines(cafe, {"saved"}).ok);
  EXPECT_EQ(game.bytes("Data/Caf\xC3\xA9.fed"), "saved\r\n");
  EXPECT_EQ(game.bytes("Data/Caf\xE9.fed"), "latin-1\r\n");
  const common::IoStatus marked =
      common::readLines(common::dataFilePath("\\Data\\", "Caf<\xE9>.fed"), lines);
  EXPECT_FALSE(marked.ok);
  EXPECT_TRUE(holds(marked.error, "is not written in UTF-8")) << marked.error;
  EXPECT_TRUE(holds(marked.error, "rename it")) << marked.error;
  EXPECT_EQ(common::pathState(common::dataFilePath("\\Data\\", "Caf<\xE9>.fed")).what,
            common::PathState::Unusable);

  // A name not in UTF-8 that no other reads as is opened and saved as itself.
  const std::string ole = common::dataFilePath("\\Data\\", "Ol\xE9.fed");
  ASSERT_TRUE(common::readLines(ole, lines).ok);
  EXPECT_EQ(lines, Lines{"alone"});
  ASSERT_TRUE(common::writeLines(ole, {"saved"}).ok);
  EXPECT_EQ(game.bytes("Data/Ol\xE9.fed"), "saved\r\n");
  EXPECT_FALSE(game.exists("Data/Ol\xC3\xA9.fed"));

  // A name written with separate accents says what it would be with them joined.
  const common::PathState decomposed =
      common::pathState(common::dataFilePath("\\Data\\", "Cafe<U+0301>.jpg"));
  EXPECT_EQ(decomposed.what, common::PathState::Unusable);
  EXPECT_TRUE(holds(decomposed.reason, "\"Caf\xE9.jpg\"")) << decomposed.reason;
}

TEST(Names, ANameTooLongToSaveBesideItsTemporaryFileSaysSo) {
  GameFolder game;
  const std::string name = std::string(common::longestName + 3, 'w') + ".vl1";
  ASSERT_LE(name.size(), 255u);
  game.write("Data/" + name, {"x"});
  const std::string path = common::dataFilePath("\\Data\\", name);
  Lines lines;
  ASSERT_TRUE(common::readLines(path, lines).ok);
  const common::IoStatus saved = common::writeLines(path, {"y"});
  EXPECT_FALSE(saved.ok);
  EXPECT_TRUE(holds(saved.error, "its name is too long")) << saved.error;
  EXPECT_TRUE(holds(saved.error, "at most " + std::to_string(common::longestName))) << saved.error;
  EXPECT_EQ(game.read("Data/" + name), Lines{"x"});
}

#endif

}  // namespace
