// Line files on Windows, where the game's players keep their game folders: devices that any
// folder names, files held open by another program, folders under names outside ASCII, line
// ends written in binary, rewrites that keep the size, short (8.3) names, paths past 260
// characters, and what only the Linux side below Wine can make: folders told apart by letter
// case alone, links, FIFOs.

#ifdef _WIN32

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/line_file.h"
#include "common/native_files.h"
#include "common/paths.h"
#include "tests/support/game_folder.h"
#include "tests/support/held_file.h"
#include "tests/support/linux_side.h"

namespace {

namespace fs = std::filesystem;
using common::readLines;
using common::writeLines;
using Lines = std::vector<std::string>;

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The bytes of a file by its full path in long form, which takes every name as it is (a name
// ending in a dot too).
std::string longFormBytes(const fs::path& file) {
  const std::wstring path = L"\\\\?\\" + file.wstring();
  const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return "";
  std::string bytes(4096, '\0');
  DWORD got = 0;
  const BOOL read =
      ::ReadFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
  ::CloseHandle(handle);
  bytes.resize(read ? got : 0);
  return bytes;
}

TEST(WindowsFiles, DeviceNamesAreNeverReadNorWritten) {
  GameFolder game;
  for (const char* name : {"NUL", "nul.vl1", "CON", "com1.txt", "LPT1", "aux.fed", "COM0", "CONIN$",
                           "conout$.txt", "COM\xb9.fed"}) {
    SCOPED_TRACE(name);
    const std::string text = game.pathText(std::string("Data\\") + name);
    Lines lines = {"stale"};
    const common::IoStatus read = readLines(text, lines);
    EXPECT_FALSE(read.ok);
    EXPECT_NE(read.error.find("is not a plain file"), std::string::npos) << read.error;
    EXPECT_TRUE(lines.empty());
    const common::IoStatus written = writeLines(text, {"lost"});
    EXPECT_FALSE(written.ok) << "a write to a device was reported as saved";
    EXPECT_TRUE(has(written.error, "it is not a plain file (it is a pipe, a device or a socket)"))
        << written.error;
    const common::IoStatus made =
        common::makeFolder(game.pathText(std::string("Scenarios\\") + name));
    EXPECT_FALSE(made.ok) << "a folder was made under a device's name";
    EXPECT_TRUE(has(made.error, "is a name Windows keeps for a device")) << made.error;
    EXPECT_FALSE(has(made.error, "not a plain file")) << made.error;
  }
  EXPECT_EQ(game.entries("Data"), Lines{});
  EXPECT_EQ(game.entries("Scenarios"), Lines{});
}

TEST(WindowsFiles, AFileHeldOpenByAnotherProgramIsReportedAndKept) {
  GameFolder game;
  game.write("Data/wrestlers.vl1", {"old"});
  common::IoStatus written, read;
  Lines lines;
  {
    // Another program opens it and shares it with nobody.
    const HeldFile held(game.path("Data/wrestlers.vl1"));
    ASSERT_TRUE(held.held()) << held.why();
    written = writeLines(game.pathText("Data\\wrestlers.vl1"), {"new"});
    read = readLines(game.pathText("Data\\wrestlers.vl1"), lines);
  }

  EXPECT_FALSE(written.ok);
  EXPECT_NE(written.error.find("another program has the file open"), std::string::npos)
      << written.error;
  EXPECT_FALSE(read.ok);
  EXPECT_NE(read.error.find("another program has the file open"), std::string::npos) << read.error;
  EXPECT_EQ(game.bytes("Data/wrestlers.vl1"), "old\r\n");
  EXPECT_EQ(game.entries("Data"), Lines{"wrestlers.vl1"});
}

TEST(WindowsFiles, ARewriteKeepsTheFilesAttributes) {
  GameFolder game;
  game.write("Data/venues.txt", {"old"});
  const std::wstring file = game.path("Data/venues.txt").wstring();
  ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  const common::IoStatus written = writeLines(game.pathText("Data\\venues.txt"), {"new"});
  EXPECT_TRUE(written.ok) << written.error;
  EXPECT_EQ(game.bytes("Data/venues.txt"), "new\r\n");
  const DWORD attributes = ::GetFileAttributesW(file.c_str());
  EXPECT_NE(attributes, INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(attributes & FILE_ATTRIBUTE_HIDDEN) << "the rewrite lost the file's hidden mark";
}

TEST(WindowsFiles, AGameFolderUnderANameOutsideAsciiIsUsed) {
  GameFolder game(GameFolder::Layout::Empty);
  const fs::path folder = game.root() / fs::path(u8"J\u00fcrgen") / "game";
  fs::create_directories(folder / "Data");
  fs::current_path(folder);
  const std::string text = common::workingFolder() + "\\Data\\maindata.vl1";
  const common::IoStatus written = writeLines(text, {"Monday", "1"});
  Lines lines;
  const common::IoStatus read = readLines(text, lines);
  fs::current_path(game.root());

  EXPECT_TRUE(written.ok) << written.error;
  EXPECT_TRUE(read.ok) << read.error;
  EXPECT_EQ(lines, (Lines{"Monday", "1"}));
  EXPECT_TRUE(fs::exists(folder / "Data" / "maindata.vl1"));
}

TEST(WindowsFiles, LineEndsAreWrittenOnceAndASameSizeRewriteIsAChange) {
  GameFolder game;
  const std::string text = game.pathText("Data\\venues.txt");
  common::FileStamp saved;
  ASSERT_TRUE(writeLines(text, {"a", "", "b"}, common::WriteMode::Replace, &saved).ok);
  EXPECT_EQ(game.bytes("Data/venues.txt"), "a\r\n\r\nb\r\n");  // never CR CR LF
  const common::FileStamp first = common::stampOf(text);
  ASSERT_TRUE(first.present);
  // The stamp a save hands back is the file's as it is then seen, or the next save would ask.
  EXPECT_EQ(saved, first);
  ASSERT_TRUE(writeLines(text, {"c", "", "d"}, common::WriteMode::Replace, &saved).ok);
  const common::FileStamp second = common::stampOf(text);
  EXPECT_EQ(saved, second);
  EXPECT_EQ(first.size, second.size);
  EXPECT_NE(first, second) << "a rewrite of the same size within a second went unseen";
}

// Folders that differ only in letter case, side by side on the Linux side: the game folder "Vic"
// and "VIC" beside it. A link out of "Vic" into "VIC" leads outside, however alike the names.
TEST(WindowsFiles, AFolderNamedAsTheGameFolderInOtherLettersIsOutsideIt) {
  if (!hasLinuxSide()) GTEST_SKIP() << "needs the Linux side below Wine";
  GameFolder game(GameFolder::Layout::Empty);
  std::string why;
  ASSERT_TRUE(
      runOnLinuxSide(game.root(),
                     "mkdir -p Vic/Data Vic/Scenarios/CaseLink VIC && "
                     "printf 'Outside\\r\\n' > VIC/wrestlers.vl1 && "
                     "printf 'Inside\\r\\n' > Vic/Data/wrestlers.vl1 && "
                     "ln -s ../../../VIC/wrestlers.vl1 Vic/Scenarios/CaseLink/wrestlers.vl1 && "
                     "ln -s ../../Data/wrestlers.vl1 Vic/Scenarios/CaseLink/inside.vl1 && "
                     "ln -s ../../VIC Vic/Scenarios/CaseFolder",
                     why))
      << why;
  fs::current_path(game.root() / "Vic");
  const std::string scenario = common::workingFolder() + "\\Scenarios\\";
  Lines outside = {"stale"}, inside;
  const common::IoStatus readOutside = readLines(scenario + "CaseLink\\wrestlers.vl1", outside);
  const common::IoStatus written = writeLines(scenario + "CaseLink\\wrestlers.vl1", {"Changed"});
  const common::IoStatus madeThrough =
      writeLines(scenario + "CaseFolder\\new.vl1", {"New"}, common::WriteMode::CreateNew);
  const common::IoStatus readInside = readLines(scenario + "CaseLink\\inside.vl1", inside);
  const auto kind = [](const common::native::Parts& parts) {
    return common::native::inspect(parts).kind;
  };
  const auto linkKind = kind({"Scenarios", "CaseLink", "wrestlers.vl1"});
  const auto folderKind = kind({"Scenarios", "CaseFolder"});
  fs::current_path(game.root());

  EXPECT_FALSE(readOutside.ok);
  EXPECT_TRUE(has(readOutside.error, "lies outside the game folder")) << readOutside.error;
  EXPECT_TRUE(outside.empty());
  EXPECT_FALSE(written.ok) << "a file outside the game folder was rewritten";
  EXPECT_TRUE(has(written.error, "lies outside the game folder")) << written.error;
  EXPECT_FALSE(madeThrough.ok) << "a file was made outside the game folder";
  EXPECT_EQ(linkKind, common::native::Kind::Outside);
  EXPECT_EQ(folderKind, common::native::Kind::Outside);
  EXPECT_EQ(game.bytes("VIC/wrestlers.vl1"), "Outside\r\n");
  EXPECT_EQ(game.entries("VIC"), Lines{"wrestlers.vl1"});
  // A link that stays inside still leads where it points.
  EXPECT_TRUE(readInside.ok) << readInside.error;
  EXPECT_EQ(inside, Lines{"Inside"});
}

// A name typed as its short (8.3) name reaches the file of that short name, and a save rewrites
// that file, under its own name, and makes no other: also a file whose name ends in a dot, which
// only the Linux side can make and which the system names without its dot.
TEST(WindowsFiles, AShortNameReadsAndWritesTheFileItNames) {
  struct Row {
    const char* name;
    bool linuxSide;
  };
  for (const Row& row : {Row{"A long roster name.vl1", false}, Row{"Other.vl1.", true}}) {
    SCOPED_TRACE(row.name);
    if (row.linuxSide && !hasLinuxSide()) continue;
    GameFolder game;
    game.write("Data/Other.vl1.txt", {"Beside"});
    if (row.linuxSide) {
      std::string why;
      ASSERT_TRUE(runOnLinuxSide(game.root(),
                                 std::string("printf 'Old\\r\\n' > 'Data/") + row.name + "'", why))
          << why;
    } else {
      game.write(std::string("Data/") + row.name, {"Old"});
    }
    const std::wstring file = L"\\\\?\\" + (game.root() / "Data" / row.name).wstring();
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(file.c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    ::FindClose(search);
    const std::string shortName = fs::path(found.cAlternateFileName).string();
    if (shortName.empty()) continue;  // the disk keeps no short names
    SCOPED_TRACE(shortName);

    const std::string text = game.pathText("Data\\" + shortName);
    Lines lines;
    const common::IoStatus read = readLines(text, lines);
    EXPECT_TRUE(read.ok) << read.error;
    EXPECT_EQ(lines, Lines{"Old"});
    const common::IoStatus written = writeLines(text, {"New"});
    EXPECT_TRUE(written.ok) << written.error;
    EXPECT_EQ(longFormBytes(game.path("Data") / row.name), "New\r\n");
    EXPECT_EQ(game.entries("Data"), (Lines{row.name, "Other.vl1.txt"}));
    ::DeleteFileW(file.c_str());  // a name ending in a dot is taken whole only in long form
  }
}

// Game folders with paths of 258 and 400 characters, past the 260 of the short form once a file
// is in them, each with a scenario folder named with 244 characters: every file below is inside,
// made, read, written, listed and removed.
TEST(WindowsFiles, PathsPastTwoHundredAndSixtyCharactersWork) {
  for (const std::size_t length : {std::size_t{0}, std::size_t{258}, std::size_t{400}}) {
    SCOPED_TRACE(length);
    GameFolder game(GameFolder::Layout::Empty);
    fs::path folder = game.root();
    while (folder.wstring().size() < length) {
      // A name of up to 100 letters after a separator; never one of no letters at the end.
      const std::size_t left = length - folder.wstring().size() - 1;
      std::size_t letters = std::min<std::size_t>(left, 100);
      if (left - letters == 1) --letters;
      folder /= std::string(letters, 'g');
      ASSERT_TRUE(::CreateDirectoryW((L"\\\\?\\" + folder.wstring()).c_str(), nullptr));
    }
    if (length > 0) {
      ASSERT_EQ(folder.wstring().size(), length);
    }
    ASSERT_TRUE(::SetCurrentDirectoryW(folder.wstring().c_str()));
    const std::string root = common::workingFolder();
    const std::string scenario = root + "\\Scenarios\\" + std::string(244, 'S');
    const common::IoStatus made = common::makeFolder(root + "\\Data");
    const common::IoStatus madeScenarios = common::makeFolder(root + "\\Scenarios");
    const common::IoStatus madeScenario = common::makeFolder(scenario);
    const common::IoStatus written = writeLines(root + "\\Data\\wrestlers.vl1", {"Data"});
    const common::IoStatus writtenDeep = writeLines(scenario + "\\wrestlers.vl1", {"Deep"});
    const common::IoStatus rewrittenDeep = writeLines(scenario + "\\wrestlers.vl1", {"Deeper"});
    Lines lines, deep;
    const common::IoStatus read = readLines(root + "\\Data\\wrestlers.vl1", lines);
    const common::IoStatus readDeep = readLines(scenario + "\\wrestlers.vl1", deep);
    const auto deepInfo =
        common::native::inspect({"Scenarios", std::string(244, 'S'), "wrestlers.vl1"});
    std::vector<std::string> files;
    const common::IoStatus listed = common::listFiles(scenario, files);
    const common::IoStatus removed = common::removeFile(scenario + "\\wrestlers.vl1");
    fs::current_path(game.root());

    EXPECT_TRUE(made.ok) << made.error;
    EXPECT_TRUE(madeScenarios.ok) << madeScenarios.error;
    EXPECT_TRUE(madeScenario.ok) << madeScenario.error;
    EXPECT_TRUE(written.ok) << written.error;
    EXPECT_TRUE(writtenDeep.ok) << writtenDeep.error;
    EXPECT_TRUE(rewrittenDeep.ok) << rewrittenDeep.error;
    EXPECT_TRUE(read.ok) << read.error;
    EXPECT_EQ(lines, Lines{"Data"});
    EXPECT_TRUE(readDeep.ok) << readDeep.error;
    EXPECT_EQ(deep, Lines{"Deeper"});
    EXPECT_EQ(deepInfo.kind, common::native::Kind::File);
    EXPECT_TRUE(listed.ok) << listed.error;
    EXPECT_EQ(files, Lines{"wrestlers.vl1"});
    EXPECT_TRUE(removed.ok) << removed.error;
  }
}

// A FIFO or a socket where a promotion should be (made on the Linux side) is no plain file: it is
// never read nor replaced, and the message says so, never the system's own words.
TEST(WindowsFiles, WhatIsNotAPlainFileIsRefusedAsSuch) {
  if (!hasLinuxSide()) GTEST_SKIP() << "needs the Linux side below Wine";
  struct Row {
    const char* name;
    const char* make;
  };
  for (const Row& row : {Row{"pipe.fed", "mkfifo Data/pipe.fed"},
                         Row{"socket.fed",
                             "perl -MIO::Socket::UNIX -e "
                             "'IO::Socket::UNIX->new(Local => shift, Listen => 1) or die' "
                             "Data/socket.fed"}}) {
    SCOPED_TRACE(row.name);
    GameFolder game;
    std::string why;
    if (!runOnLinuxSide(game.root(), row.make, why)) {
      ADD_FAILURE() << why;
      continue;
    }
    const std::string text = game.pathText(std::string("Data\\") + row.name);
    Lines lines = {"stale"};
    const common::IoStatus read = readLines(text, lines);
    const common::IoStatus replaced = writeLines(text, {"lost"});
    const common::IoStatus created = writeLines(text, {"lost"}, common::WriteMode::CreateNew);

    EXPECT_FALSE(read.ok);
    EXPECT_TRUE(has(read.error, "is not a plain file")) << read.error;
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(replaced.ok);
    EXPECT_TRUE(has(replaced.error, "it is not a plain file")) << replaced.error;
    EXPECT_FALSE(created.ok);
    EXPECT_TRUE(has(created.error, "already there")) << created.error;
    EXPECT_EQ(common::native::inspect({"Data", row.name}).kind, common::native::Kind::Other);
    EXPECT_TRUE(runOnLinuxSide(
        game.root(), std::string("test -p Data/") + row.name + " || test -S Data/" + row.name, why))
        << why;
    EXPECT_EQ(game.entries("Data"), Lines{row.name});
    // Taken away on the Linux side, where it was made: Windows programs can't remove it well.
    EXPECT_TRUE(runOnLinuxSide(game.root(), std::string("rm Data/") + row.name, why)) << why;
  }
}

}  // namespace

#endif
