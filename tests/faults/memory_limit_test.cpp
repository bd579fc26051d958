// Files too large for the memory the editor may have: the roster and a promotion are opened in a
// child process whose address space is limited, as on a machine with little memory. The editor
// says the file is too large to open, naming it and its size, leaves the file as it was and stays
// usable. (Linux only: the limit is setrlimit's, and the sanitizers need more address space than
// any such limit leaves.)

#include <gtest/gtest.h>

#if !defined(_WIN32) && !defined(__SANITIZE_ADDRESS__)
#define MEMORY_LIMIT_TESTS 1
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/editor.h"
#include "common/paths.h"
#include "promotion/promotion_file.h"
#include "tests/support/game_folder.h"
#include "tests/support/scripted_desktop.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t megabyte = 1024 * 1024;

#ifdef MEMORY_LIMIT_TESTS
// A file of `bytes` bytes of one character, written in pieces.
void writeFilled(const fs::path& path, std::uintmax_t bytes, char c) {
  std::ofstream out(path, std::ios::binary);
  const std::string piece(megabyte, c);
  for (std::uintmax_t left = bytes; left > 0; left -= std::min<std::uintmax_t>(left, megabyte))
    out.write(piece.data(), static_cast<std::streamsize>(std::min<std::uintmax_t>(left, megabyte)));
}

// Runs `steps` in a child process limited to `limit` bytes of address space; gives the child's
// exit code (0 when its steps found everything as they expect), or -1 when it did not exit.
int inLimitedChild(rlim_t limit, const std::function<bool()>& steps) {
  const pid_t child = fork();
  if (child == 0) {
    rlimit lowered{limit, limit};
    if (setrlimit(RLIMIT_AS, &lowered) != 0) _exit(3);
    const bool ok = steps() && !testing::Test::HasFailure();
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#endif

struct Opened {
  GameFolder folder;
  ScriptedDesktop desktop;
  Editor editor{desktop};
  Opened() {
    folder.write("Data/maindata.vl1", {"Vorlune", "1.3", "Thursday", "1", "January", "2004"});
  }
  // The promotion chooser of the new-game data, reached as a person reaches it.
  Form2& promotionChooser() {
    editor.form14.Text1.setText("\\Data\\");
    editor.form14.show();
    editor.form14.Command1.click();  // "Edit The Promotions Files"
    editor.form1.Command1.click();   // "Edit an Existing Promotion"
    return editor.form2;
  }
  // The one message shown names the file and its size in bytes, says it is too large to open,
  // and why.
  bool toldTooLarge(const std::string& relative, const std::string& grouped,
                    const std::string& why) {
    const std::vector<std::string> texts = desktop.messageTexts();
    if (texts.size() != 1) return false;
    const std::string& text = texts.front();
    return text.find(common::shownPath(folder.pathText(relative))) != std::string::npos &&
           text.find("too large to open") != std::string::npos &&
           text.find(grouped + " bytes") != std::string::npos &&
           text.find(why) != std::string::npos;
  }
};

// Rosters too large to open, each in a child under an address space limit: the 250 MB of
// line ends (eight million wrestlers, more than the editor opens) under 6 GB, and 1,900,000
// empty wrestlers (under that count) whose table can't be held in 512 MB.
struct TooLargeRoster {
  const char* what;
  std::uintmax_t bytes;
  char filler;
  std::uint64_t limit;
  const char* shownBytes;
  const char* told;
};

TEST(MemoryLimit, ARosterTooLargeToOpenIsReportedUntouchedAndTheHubStaysUsable) {
#ifndef MEMORY_LIMIT_TESTS
  GTEST_SKIP() << "no address space limit here";
#else
  const TooLargeRoster cases[] = {
      {"250 MB of LF, 6 GB", 250 * megabyte, '\n', 6144 * megabyte, "262,144,000",
       "8,456,258 wrestlers"},
      {"1,900,000 empty wrestlers, 512 MB", 1900000ull * 31 * 2, '\0', 512 * megabyte,
       "117,800,000", "more than the memory"},
  };
  for (const TooLargeRoster& c : cases) {
    SCOPED_TRACE(c.what);
    Opened s;
    const fs::path roster = s.folder.path("Data/wrestlers.vl1");
    if (c.filler == '\0') {
      std::ofstream out(roster, std::ios::binary);
      std::string crlf;
      for (int i = 0; i < 31 * 1000; ++i) crlf += "\r\n";
      for (std::uintmax_t k = 0; k < c.bytes / crlf.size(); ++k) out << crlf;
    } else {
      writeFilled(roster, c.bytes, c.filler);
    }
    ASSERT_EQ(fs::file_size(roster), c.bytes);
    const auto written = fs::last_write_time(roster);
    s.folder.write("Scenarios/Small/wrestlers.vl1", std::vector<std::string>(31, "Ann Small"));

    const int outcome = inLimitedChild(c.limit, [&s, &c] {
      s.editor.form14.Text1.setText("\\Data\\");
      s.editor.form14.show();
      s.editor.form14.Command2.click();  // "Edit The Wrestlers File"
      if (!s.toldTooLarge("Data\\wrestlers.vl1", c.shownBytes, c.told)) return false;
      Form12& list = s.editor.form12;
      if (list.visible() || !s.editor.form14.visible() || !s.editor.form14.Command2.enabled() ||
          s.editor.form14.Command2.pointer() != ui::Pointer::Normal || list.wrestlerCount() != 0)
        return false;
      // The window goes on: another data set's roster opens.
      s.desktop.forget();
      s.editor.form14.Text1.setText("\\Scenarios\\Small\\");
      s.editor.form14.Command2.click();
      return list.visible() && list.wrestlerCount() == 1 && list.names.list(0) == "Ann Small";
    });
    EXPECT_EQ(outcome, 0);
    EXPECT_EQ(fs::file_size(roster), c.bytes);
    EXPECT_EQ(fs::last_write_time(roster), written);
    EXPECT_EQ(s.folder.entries("Data"),
              (std::vector<std::string>{"maindata.vl1", "wrestlers.vl1"}));
  }
#endif
}

// Promotions with a line of 200 MB, each in a child under an address space limit: told too
// large, the chooser still up, nothing opened, the file untouched.
TEST(MemoryLimit, APromotionWithALineTooLongForTheMemoryIsReportedAndNothingOpens) {
#ifndef MEMORY_LIMIT_TESTS
  GTEST_SKIP() << "no address space limit here";
#else
  const struct {
    const char* what;
    const char* head;  // written over the start of the 200 MB of 'x'
    std::uint64_t limit;
    std::function<bool(Opened&, Form2&)> act;  // after the chooser is up; true when as expected
  } cases[] = {
      // The preview reads the first two lines only, but opening must hold the third as it is
      // gathered from the file and as the value kept, which 384 MB can't take.
      {"the third line, opened", "Huge\r\nHP\r\n", 384 * megabyte,
       [](Opened& s, Form2& chooser) {
         chooser.File1.choose(0);
         s.desktop.forget();
         chooser.Command1.click();  // "Edit This Promotion"
         return !s.editor.form3.visible() && chooser.List1.listCount() == 0;
       }},
      // The first line, which the preview alone can't gather and keep in 320 MB.
      {"the first line, previewed", "", 320 * megabyte,
       [](Opened& s, Form2& chooser) {
         s.desktop.forget();
         chooser.File1.choose(0);
         return chooser.Label2.caption() == "Select Promotion To Edit";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Opened s;
    const fs::path promotion = s.folder.path("Data/huge.fed");
    writeFilled(promotion, 200 * megabyte, 'x');
    {
      std::fstream head(promotion, std::ios::binary | std::ios::in | std::ios::out);
      head << c.head;
    }
    const auto written = fs::last_write_time(promotion);
    const int outcome = inLimitedChild(c.limit, [&s, &c] {
      Form2& chooser = s.promotionChooser();
      return c.act(s, chooser) &&
             s.toldTooLarge("Data\\huge.fed", "209,715,200", "more than the memory") &&
             chooser.visible();
    });
    EXPECT_EQ(outcome, 0);
    EXPECT_EQ(fs::file_size(promotion), 200 * megabyte);
    EXPECT_EQ(fs::last_write_time(promotion), written);
  }
#endif
}

// The other readers of line files, each given 250 MB of line ends in a child under an address
// space limit far below what a string a line would take: each counts the lines first and refuses
// the file with a message, the file left as it is and the windows usable.
TEST(MemoryLimit, EveryLineFileOfLineEndsIsRefusedByItsCountAndLeftAsItIs) {
#ifndef MEMORY_LIMIT_TESTS
  GTEST_SKIP() << "no address space limit here";
#else
  const struct {
    const char* what;
    const char* file;                  // under Data/, 250 MB of LF
    std::function<bool(Opened&)> act;  // from the hub; true when as expected
  } cases[] = {
      {"Edit The Venues", "venues.txt",
       [](Opened& s) {
         s.editor.form14.Command5.click();
         return s.toldTooLarge("Data\\venues.txt", "262,144,000", "2,000,000 lines") &&
                !s.editor.form18.visible() && s.editor.form14.visible();
       }},
      {"Edit The Start Date", "maindata.vl1",
       [](Opened& s) {
         s.editor.form14.Command4.click();
         return s.toldTooLarge("Data\\maindata.vl1", "262,144,000", "100,000 lines") &&
                !s.editor.form17.visible() && s.editor.form14.visible();
       }},
      {"Export This Roster Into Another Roster File", "other.vl1",
       [](Opened& s) {
         s.editor.form14.Command2.click();  // "Edit The Wrestlers File"
         Form12& list = s.editor.form12;
         s.desktop.forget();
         s.desktop.reply("other.vl1");
         list.Command9.click();
         const std::vector<Dialog>& dialogs = s.desktop.dialogs();
         return dialogs.size() == 2 &&
                dialogs[1].text.find("too large to open") != std::string::npos &&
                dialogs[1].text.find("262,144,000 bytes") != std::string::npos && list.visible() &&
                list.wrestlerCount() == 1 && list.Command9.pointer() == ui::Pointer::Normal;
       }},
      {"Check All Dates", "wrestlers.vl1",
       [](Opened& s) {
         s.editor.form14.Command6.click();
         const std::string report = s.editor.form14.Text3.text();
         return report.find("No contract expiry dates were checked") != std::string::npos &&
                report.find("too large to open") != std::string::npos;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Opened s;
    if (std::string(c.file) != "wrestlers.vl1")
      s.folder.write("Data/wrestlers.vl1", std::vector<std::string>(31, "Ann Small"));
    const fs::path file = s.folder.path(std::string("Data/") + c.file);
    writeFilled(file, 250 * megabyte, '\n');
    const auto written = fs::last_write_time(file);
    const int outcome = inLimitedChild(1024 * megabyte, [&s, &c] {
      s.editor.form14.Text1.setText("\\Data\\");
      s.editor.form14.show();
      return c.act(s);
    });
    EXPECT_EQ(outcome, 0);
    EXPECT_EQ(fs::file_size(file), 250 * megabyte);
    EXPECT_EQ(fs::last_write_time(file), written);
  }
#endif
}

TEST(MemoryLimit, APromotionOfFarMoreLinesThanAnyIsRefusedUnread) {
  Opened s;
  // One line more than the most a promotion file may have.
  std::string bytes;
  for (std::size_t i = 0; i <= promotion_file::mostLines; ++i) bytes += "x\r\n";
  s.folder.writeBytes("Data/long.fed", bytes);
  s.promotionChooser().File1.choose(0);
  s.desktop.forget();
  s.editor.form2.Command1.click();
  EXPECT_EQ(s.desktop.messageTexts(),
            (std::vector<std::string>{"The promotion \"long.fed\" can't be opened.\r\n\r\nIt has "
                                      "more than 100,000 lines, and a promotion file has 238."}));
  EXPECT_TRUE(s.editor.form2.visible());
  EXPECT_FALSE(s.editor.form3.visible());
  EXPECT_EQ(s.folder.bytes("Data/long.fed"), bytes);
}

}  // namespace
