// Files a new user may hand the editor, measured through the windows' own handlers: a venues file
// and a start date file of nothing but line ends, with the most memory each took beside the
// file's size (one of them under its reader's most lines, opened; one of 20 MB, refused by its
// count), beside a plain read; and the wrestler list's search over wrestlers with names of 10 KB,
// beside loading that roster.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/bench_game.h"
#include "bench/support/heap.h"
#include "common/line_file.h"

namespace {

namespace fs = std::filesystem;

// A data set folder of the game folder, made once: "Scenarios\<name>\", holding `file` of `lines`
// LFs after `head`, and a roster of one wrestler.
std::string lineEndsDataSet(const std::string& name, const std::string& file,
                            const std::string& head, std::size_t lines) {
  bench::useGameFolder(1000);
  const fs::path folder = fs::path("Scenarios") / name;
  if (!fs::exists(folder / file)) {
    fs::create_directories(folder);
    std::ofstream out(folder / file, std::ios::binary);
    out << head;
    const std::string piece(1 << 20, '\n');
    for (std::size_t left = lines; left > 0; left -= std::min(left, piece.size()))
      out.write(piece.data(), static_cast<std::streamsize>(std::min(left, piece.size())));
  }
  return "\\Scenarios\\" + name + "\\";
}

const std::string startDate = "Vorlune\r\n1.3\r\nMonday\r\n1\r\nMarch\r\n2004\r\n";

// Opens a window from the hub of the data set, hubs back, and counts the memory of the opening.
void OpenFromHub(benchmark::State& state, const std::string& dataSet, const std::string& file,
                 ui::CommandButton Form14::*open, ui::Form& (*window)(Editor&)) {
  bench::Session s;
  s.editor.form14.Text1.setText(dataSet);
  // The memory of the first opening: a later one reads while the window still holds the lines
  // of the one before, as the window keeps them until a file has been read.
  const std::size_t base = bench::heapInUse();
  bench::resetHeapPeak();
  std::size_t peak = 0;
  for (auto _ : state) {
    (s.editor.form14.*open).click();
    state.PauseTiming();
    if (peak == 0) peak = bench::heapPeak();
    window(s.editor).hide();
    s.editor.form14.show();
    state.ResumeTiming();
  }
  state.counters["peak_bytes"] = static_cast<double>(peak > base ? peak - base : 0);
  state.counters["file_bytes"] = static_cast<double>(
      fs::file_size(fs::path("Scenarios") / dataSet.substr(11, dataSet.size() - 12) / file));
}

std::string venuesOf(long lines) {
  return lineEndsDataSet("VenueLineEnds" + std::to_string(lines), "venues.txt", "", lines);
}
std::string startDateOf(long lines) {
  return lineEndsDataSet("StartLineEnds" + std::to_string(lines), "maindata.vl1", startDate, lines);
}

void VenueLoadLineEnds(benchmark::State& state) {
  OpenFromHub(state, venuesOf(state.range(0)), "venues.txt", &Form14::Command5,
              [](Editor& e) -> ui::Form& { return e.form18; });
}
void StartDateLoadLineEnds(benchmark::State& state) {
  OpenFromHub(state, startDateOf(state.range(0)), "maindata.vl1", &Form14::Command4,
              [](Editor& e) -> ui::Form& { return e.form17; });
}

// A plain read of the same file: its lines gone through, none kept.
void PlainRead(benchmark::State& state, const std::string& path) {
  for (auto _ : state) {
    std::size_t bytes = 0;
    if (!common::forEachLine(
            path, [](std::size_t, std::size_t) {},
            [&bytes](std::string_view line) { bytes += line.size() + 1; }))
      state.SkipWithError("unreadable");
    benchmark::DoNotOptimize(bytes);
  }
}
void VenueLoadLineEnds_Baseline(benchmark::State& state) {
  PlainRead(state, common::dataFilePath(venuesOf(state.range(0)), "venues.txt"));
}
void StartDateLoadLineEnds_Baseline(benchmark::State& state) {
  PlainRead(state, common::dataFilePath(startDateOf(state.range(0)), "maindata.vl1"));
}

// A roster of `count` wrestlers whose names are 10 KB of letters, made once.
std::string longNames(long count) {
  bench::useGameFolder(1000);
  const std::string name = "LongNames" + std::to_string(count);
  const fs::path folder = fs::path("Scenarios") / name;
  if (!fs::exists(folder / "wrestlers.vl1")) {
    fs::create_directories(folder);
    std::ofstream out(folder / "wrestlers.vl1", std::ios::binary);
    unsigned seed = 7;
    std::string letters(10 * 1024, 'a');
    for (long w = 0; w < count; ++w) {
      for (char& c : letters) {
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>('a' + (seed >> 16) % 26);
      }
      out << letters << "\r\n";
      for (int f = 1; f < roster_file::fieldCount; ++f) out << "x\r\n";
    }
    std::ofstream(folder / "maindata.vl1", std::ios::binary) << startDate;
  }
  return "\\Scenarios\\" + name + "\\";
}

void SearchLongNames(benchmark::State& state, const std::string& text) {
  // The game folder first: the editor starts in the folder it is in.
  const std::string dataSet = longNames(state.range(0));
  bench::Session s;
  s.editor.form14.Text1.setText(dataSet);
  s.editor.form14.Command2.click();
  Form12& list = s.editor.form12;
  if (list.wrestlerCount() != state.range(0)) state.SkipWithError("not loaded");
  for (auto _ : state) {
    list.Text1.type(text);
    list.Text1.pressKey(ui::KeyEnter);
  }
}
// 21 letters, found in no name; and 1,001 letters.
void SearchLongNamesShortText(benchmark::State& state) {
  SearchLongNames(state, "zqzqzqzqzqzqzqzqzqzqz");
}
void SearchLongNamesLongText(benchmark::State& state) {
  SearchLongNames(state, std::string(1001, 'q'));
}
// Loading the same roster from the hub.
void LongNamesLoad(benchmark::State& state) {
  // The game folder first: the editor starts in the folder it is in.
  const std::string dataSet = longNames(state.range(0));
  bench::Session s;
  s.editor.form14.Text1.setText(dataSet);
  bench::timeRosterLoads(s, state);
}
void SearchLongNamesShortText_Baseline(benchmark::State& state) { LongNamesLoad(state); }
void SearchLongNamesLongText_Baseline(benchmark::State& state) { LongNamesLoad(state); }

void lineEnds(benchmark::internal::Benchmark* b) {
  b->Arg(1000000)->Arg(20 * 1024 * 1024)->Unit(benchmark::kMillisecond)->UseRealTime();
}
void startLineEnds(benchmark::internal::Benchmark* b) {
  b->Arg(99000)->Arg(20 * 1024 * 1024)->Unit(benchmark::kMillisecond)->UseRealTime();
}
void wrestlers(benchmark::internal::Benchmark* b) {
  b->Arg(6000)->Arg(12000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
}

BENCHMARK(VenueLoadLineEnds)->Apply(lineEnds);
BENCHMARK(VenueLoadLineEnds_Baseline)->Apply(lineEnds);
BENCHMARK(StartDateLoadLineEnds)->Apply(startLineEnds);
BENCHMARK(StartDateLoadLineEnds_Baseline)->Apply(startLineEnds);
BENCHMARK(SearchLongNamesShortText)->Apply(wrestlers);
BENCHMARK(SearchLongNamesShortText_Baseline)->Apply(wrestlers);
BENCHMARK(SearchLongNamesLongText)->Apply(wrestlers);
BENCHMARK(SearchLongNamesLongText_Baseline)->Apply(wrestlers);

}  // namespace
