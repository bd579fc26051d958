/*
 * Builds throwaway game folders for the benchmarks and drives the editor on them without a person.
 * useGameFolder makes one temporary folder per roster size and Records kind, filling it through
 * makeFolder, whose roster comes from wrestler(i), a pure function of the index, so
 * generatedRoster returns the same records the file holds. The Folders registry is a
 * function-local static whose destructor deletes every folder at process exit. Session, openRoster
 * and timeRosterLoads click through the editor's forms in a fixed order, while QuietDesktop
 * answers its message boxes and prompts.
 */
#include "bench/support/bench_game.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "bench/support/heap.h"
#include "common/dates.h"
#include "common/line_file.h"
#include "promotion/promotion_file.h"

namespace bench {

namespace fs = std::filesystem;

namespace {

const char* const promotions[] = {"GCF", "SRG", "IKP", "DVW", "LGA", "NHW",
                                  "FSR", "QRB", "TCW", "MPX", "OVL", "Free Agent"};
const char* const firstNames[] = {"Axel", "Brock", "Cato", "Dara",  "Eli",   "Fenna",
                                  "Gus",  "Hale",  "Ines", "Jarek", "Kofi",  "Lena",
                                  "Milo", "Nash",  "Orla", "Pike",  "Quinn", "Rhea"};
const char* const lastNames[] = {"Stone", "Vance", "Reyes", "Blackwood", "Okafor", "Lund",
                                 "Marsh", "Kade",  "Ferro", "Halvorsen", "Teague", "Bright"};

// A deterministic scramble, so every run generates the same folder.
std::uint32_t mix(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

// Every value comes from i alone, so the same index always gives the same record. r drives the
// numbers; n, taken from id, drives the name, so that paired wrestlers share it.
roster_file::WrestlerRecord wrestler(std::size_t i) {
  const std::uint32_t r = mix(static_cast<std::uint32_t>(i));
  roster_file::WrestlerRecord w;
  // Every 50th wrestler shares the name of the one before.
  const std::size_t id = i % 50 == 49 ? i - 1 : i;
  // For i = 49, id is 48, so wrestlers 48 and 49 get identical names, down to the trailing number
  // "48".
  const std::uint32_t n = mix(static_cast<std::uint32_t>(id));
  w[roster_file::names] =
      std::string(firstNames[n % 18]) + " " + lastNames[(n / 18) % 12] + " " + std::to_string(id);
  w[roster_file::shortname] = lastNames[(n / 18) % 12];
  // Even indices go to bigPromotion, giving it half the roster. Odd ones take index 1 + r % 11,
  // which is 1 to 11 and never index 0, the same text as bigPromotion.
  w[roster_file::promotion] = i % 2 == 0 ? bigPromotion : promotions[1 + r % 11];
  w[roster_file::brand] = "All";
  w[roster_file::gender] = r % 5 == 0 ? "Female" : "Male";
  w[roster_file::pop] = std::to_string(r % 101);
  w[roster_file::ent] = std::to_string((r >> 8) % 101);
  w[roster_file::desc] = "A hard-hitting veteran of the regional circuits, known for grit.";
  // The month is (r >> 4) % 12 and the year runs from 2004 to 2007.
  w[roster_file::expires] =
      std::string(common::monthNames[(r >> 4) % 12]) + " " + std::to_string(2004 + (r >> 6) % 4);
  w[roster_file::wages] = std::to_string(500 + r % 5000);
  w[roster_file::indybookings] = r % 3 == 0 ? "Yes" : "No";
  w[roster_file::bookingfee] = std::to_string(100 + r % 900);
  w[roster_file::multiproms] = "None";
  w[roster_file::roles] = std::to_string(1 + r % 3);
  w[roster_file::faceheel] = r % 2 ? "Face" : "Heel";
  w[roster_file::finisher] = "Iron Drop";
  w[roster_file::finishertype] = "p";
  w[roster_file::tagteam] = "no";
  w[roster_file::stable] = "no";
  // Indices 3, 8, 13 and so on: exactly one in every five.
  const bool injured = i % 5 == 3;  // a fifth of the roster
  w[roster_file::injury] = injured ? std::to_string(1 + r % 60) : "0";
  w[roster_file::status] = injured ? "Knee injury" : "";
  w[roster_file::cond] = injured ? "Inj" : std::to_string(50 + r % 51);
  w[roster_file::manager] = "no";
  w[roster_file::ringstyle] = "Basic Wrestler";
  w[roster_file::morale] = std::to_string(r % 101);
  w[roster_file::retire] = "0";
  w[roster_file::micskills] = std::to_string((r >> 3) % 101);
  w[roster_file::hardcore] = std::to_string((r >> 5) % 101);
  w[roster_file::weight] = r % 4 == 0 ? "Light" : "Heavy";
  w[roster_file::charisma] = std::to_string((r >> 7) % 101);
  w[roster_file::basecountry] = "USA";
  return w;
}

// Any failed write aborts the process, so no benchmark runs on a half-written folder.
void write(const fs::path& path, const std::vector<std::string>& lines) {
  if (!common::writeLines(path.string(), lines)) std::abort();
}

// Line k belongs to wrestler k / fieldCount and field k % fieldCount; for example, k = 2 *
// fieldCount + 3 is field 3 of wrestler 2. The record is rebuilt only when k moves on to another
// wrestler, so calls made in order build each wrestler once.
void writeRosterOf(const fs::path& path, std::size_t count, Records records) {
  // Written one wrestler at a time, so that a roster of a million is never held whole.
  const std::string empty;
  roster_file::WrestlerRecord current;
  // Starting at the largest size_t means the first call, for wrestler 0, differs from it and
  // builds that record.
  std::size_t at = static_cast<std::size_t>(-1);
  if (!common::writeLines(path.string(), count * roster_file::fieldCount,
                          [&](std::size_t k) -> const std::string& {
                            // With Empty records every line is the same empty string, so the file
                            // holds only line ends.
                            if (records == Records::Empty) return empty;
                            if (k / roster_file::fieldCount != at) {
                              at = k / roster_file::fieldCount;
                              current = wrestler(at);
                            }
                            // The returned reference points into current, which the next call may
                            // overwrite when k reaches the next wrestler.
                            return current[k % roster_file::fieldCount];
                          }))
    std::abort();
}

void makeFolder(const fs::path& root, std::size_t count, Records records) {
  // The editor writes only inside its game folder, the current folder.
  fs::current_path(root);
  // Data must exist before the writes below.
  for (const char* folder : {"Data", "Images", "Scenarios"}) fs::create_directories(root / folder);
  write(root / "Data" / "maindata.vl1", {"Vorlune", "1.3", "Monday", "1", "March", "2004"});
  writeRosterOf(root / "Data" / "wrestlers.vl1", count, records);

  // 200 promotions, each with a next big show a few weeks after the start date.
  for (int p = 0; p < 200; ++p) {
    // Each promotion starts from the template lines and overwrites only its names and its next big
    // show; the files are p0.fed to p199.fed.
    std::vector<std::string> lines = promotion_file::templateLines();
    lines[promotion_file::initialsLine] = "P" + std::to_string(p);
    lines[promotion_file::nameLine] = "Promotion " + std::to_string(p);
    lines[promotion_file::nextBigShowNameLine] = "Spring Brawl";
    lines[promotion_file::nextBigShowLevelLine] = "2";
    lines[promotion_file::nextBigShowDateLine] = "Saturday 3rd April 2004";
    write(root / "Data" / ("p" + std::to_string(p) + ".fed"), lines);
  }

  // 5,000 venues in the four countries.
  const char* const countries[] = {"USA", "UK", "Japan", "Other"};
  std::vector<std::string> venues;
  // Six lines per venue, 30,000 in all. Scrambling v + 7 keeps a venue's numbers apart from those
  // of the wrestler with the same index.
  for (int v = 0; v < 5000; ++v) {
    const std::uint32_t r = mix(static_cast<std::uint32_t>(v) + 7u);
    venues.push_back("Arena " + std::to_string(r % 100000) + " " + std::to_string(v));
    venues.push_back("Town " + std::to_string(v % 300) + ", Region");
    venues.push_back("Town " + std::to_string(v % 300));
    venues.push_back(std::to_string(1000 + r % 50000));
    venues.push_back(countries[r % 4]);
    venues.push_back("None");
  }
  write(root / "Data" / "venues.txt", venues);
}

// Maps each roster size and Records kind to its folder path. The destructor first moves the
// current folder to the temporary directory, because the process is usually inside one of these
// folders, and it uses the error_code overloads so cleanup at exit never throws.
struct Folders {
  std::map<std::pair<std::size_t, Records>, std::string> byCount;
  ~Folders() {
    std::error_code ignored;
    fs::current_path(fs::temp_directory_path(), ignored);
    for (const auto& [count, path] : byCount) fs::remove_all(path, ignored);
  }
};

Folders& folders() {
  static Folders all;
  return all;
}

}  // namespace

// Holds the whole roster in memory, unlike writeRosterOf.
std::vector<roster_file::WrestlerRecord> generatedRoster(std::size_t count) {
  std::vector<roster_file::WrestlerRecord> records;
  records.reserve(count);
  for (std::size_t i = 0; i < count; ++i) records.push_back(wrestler(i));
  return records;
}

const std::string& useGameFolder(std::size_t count, Records records) {
  // operator[] inserts an empty path for a new key, so an empty path means the folder has not been
  // made yet.
  std::string& path = folders().byCount[{count, records}];
  if (path.empty()) {
    // mkdtemp replaces the XXXXXX in place and creates the directory.
    std::string pattern = (fs::temp_directory_path() / "duvazari-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    path = pattern;
    makeFolder(path, count, records);
  }
  // This runs on every call, even for a folder already made, because the editor works in the
  // current folder.
  fs::current_path(path);
  // std::map keeps its references valid across later inserts, so the caller may keep this one.
  return path;
}

// The path is relative to the current game folder, and an existing file is reused. The first lines
// are the template's; each later line k reads "Extra line k". If lines is smaller than the
// template, the file holds only the template's first lines.
std::string longPromotion(std::size_t lines) {
  const std::string name = "long" + std::to_string(lines) + ".fed";
  const fs::path path = fs::path("Data") / name;
  if (fs::exists(path)) return name;
  const std::vector<std::string>& promotion = promotion_file::templateLines();
  std::string extra;
  if (!common::writeLines(path.string(), lines, [&](std::size_t k) -> const std::string& {
        if (k < promotion.size()) return promotion[k];
        extra = "Extra line " + std::to_string(k);
        return extra;
      }))
    std::abort();
  return name;
}

void countMemory(benchmark::State& state, std::size_t base, const std::string& file) {
  const std::size_t peak = heapPeak();
  // Clamped at zero, so the unsigned subtraction cannot wrap when the peak never passed base.
  state.counters["peak_bytes"] = static_cast<double>(peak > base ? peak - base : 0);
  state.counters["file_bytes"] = static_cast<double>(fs::file_size(file));
}

ui::Answer QuietDesktop::message(const std::string&, ui::Buttons buttons, ui::Icon,
                                 const std::string&) {
  ++messages;
  // A box with only OK gets Ok; any other set of buttons gets yesNo.
  return buttons == ui::Buttons::Ok ? ui::Answer::Ok : yesNo;
}

std::string QuietDesktop::prompt(const std::string&, const std::string&, const std::string&) {
  ++prompts;
  // nextReply_ is never reset, so once the queued replies run out every later prompt gets "".
  return nextReply_ < replies.size() ? replies[nextReply_++] : "";
}

// Members are built in declaration order, so the editor already holds the desktop when this body
// starts it.
Session::Session() {
  editor.start();
  editor.form15.Command2.click();  // "Edit Data For New Games"
}

void timeRosterLoads(Session& s, benchmark::State& state) {
  for (auto _ : state) {
    // Returning to form14 outside the timed part means every timed click starts from the same
    // state.
    state.PauseTiming();
    s.editor.form12.hide();
    s.editor.form14.show();
    state.ResumeTiming();
    s.editor.form14.Command2.click();
  }
}

// The folder becomes current before the Session is made, so the editor starts on it with generated
// records.
std::unique_ptr<Session> openRoster(std::size_t n) {
  useGameFolder(n);
  auto session = std::make_unique<Session>();
  session->editor.form14.Command2.click();  // "Edit The Wrestlers File"
  return session;
}

}  // namespace bench
