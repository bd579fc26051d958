// The wrestler database at scale, measured through the windows' own handlers on generated rosters
// of 1,000 to 1,000,000 wrestlers; loading and saving beside a plain read and write of the same
// file, and loading with the most memory it took beside the file's size (also for rosters of
// empty records, 31 line ends each).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/bench_game.h"
#include "bench/support/heap.h"
#include "common/line_file.h"
#include "common/paths.h"

namespace {

using bench::openRoster;
using bench::Session;
using bench::sizeOf;

// The roster file as the editor itself finds it, through the same path helper its dataFile uses,
// so each baseline reads and writes the very file the windows load.
std::string rosterPath() { return common::dataFilePath("\\Data\\", "wrestlers.vl1"); }

void Load(benchmark::State& state, bench::Records records) {
  bench::useGameFolder(sizeOf(state), records);
  Session s;
  // Base and peak are taken after the session is built, so the counted memory is only what the
  // roster loads add on top of the open editor.
  const std::size_t base = bench::heapInUse();
  bench::resetHeapPeak();
  bench::timeRosterLoads(s, state);
  // A roster that loaded only in part would time a shorter read, so any count other than the
  // generated size turns the run into an error instead of a result.
  if (s.editor.form12.wrestlerCount() != state.range(0)) state.SkipWithError("not loaded");
  bench::countMemory(state, base, "Data/wrestlers.vl1");
}
void RosterLoad(benchmark::State& state) { Load(state, bench::Records::Generated); }
void RosterLoadEmptyRecords(benchmark::State& state) { Load(state, bench::Records::Empty); }

void RosterLoad_Baseline(benchmark::State& state) {
  bench::useGameFolder(sizeOf(state));
  for (auto _ : state) {
    // The vector is made afresh each iteration, so each read pays for its own allocations as a
    // load would.
    std::vector<std::string> lines;
    if (!common::readLines(rosterPath(), lines)) state.SkipWithError("unreadable");
    benchmark::DoNotOptimize(lines.data());
  }
}

void RosterSave(benchmark::State& state) {
  // The roster is already loaded in the list here, so each click times only the save of the whole
  // roster.
  auto s = openRoster(sizeOf(state));
  for (auto _ : state) s->editor.form12.Command4.click();  // "Save Changes"
}

void RosterSave_Baseline(benchmark::State& state) {
  bench::useGameFolder(sizeOf(state));
  // The lines are read once, before timing, so the loop measures the write alone.
  std::vector<std::string> lines;
  if (!common::readLines(rosterPath(), lines)) state.SkipWithError("unreadable");
  for (auto _ : state)
    if (!common::writeLines(rosterPath(), lines)) state.SkipWithError("unwritable");
}

// Each sort starts from the other order, so every click really moves the rows.
void Sort(benchmark::State& state, ui::CommandButton Form12::*other,
          ui::CommandButton Form12::*sort) {
  auto s = openRoster(sizeOf(state));
  Form12& list = s->editor.form12;
  for (auto _ : state) {
    // Untimed: only the click being measured counts.
    state.PauseTiming();
    (list.*other).click();
    state.ResumeTiming();
    (list.*sort).click();
  }
}
void SortByName(benchmark::State& state) { Sort(state, &Form12::Command6, &Form12::Command5); }
void SortByPromotion(benchmark::State& state) { Sort(state, &Form12::Command5, &Form12::Command6); }

void ShowInjured(benchmark::State& state) {
  auto s = openRoster(sizeOf(state));
  for (auto _ : state) s->editor.form12.Command8.click();
}

void Search(benchmark::State& state, const std::string& text) {
  auto s = openRoster(sizeOf(state));
  Form12& list = s->editor.form12;
  // Each iteration types the text again and presses Enter, so each one times a whole search
  // started from the box.
  for (auto _ : state) {
    list.Text1.type(text);
    list.Text1.pressKey(ui::KeyEnter);
  }
}
void SearchStar(benchmark::State& state) { Search(state, "*"); }
void SearchLongPattern(benchmark::State& state) { Search(state, "*a*a*a*a*a*b"); }

void OpenWrestlerAndBack(benchmark::State& state) {
  auto s = openRoster(sizeOf(state));
  Form12& list = s->editor.form12;
  // A row halfway down the grid; for a grid of 1,001 rows, row 500.
  const int row = list.MSFlexGrid1.rows() / 2;
  for (auto _ : state) {
    list.MSFlexGrid1.selectCell(row, 0);
    s->editor.form13.Command3.click();  // "OK" under the grid
  }
  // If the list is not showing after "OK", the loop did not time a round trip back to it.
  if (!list.visible()) state.SkipWithError("the list did not come back");
}

void CheckAllDates(benchmark::State& state) {
  bench::useGameFolder(sizeOf(state));
  // The roster is not opened first: the check is started from the hub alone.
  Session s;
  for (auto _ : state) {
    s.editor.form14.Command6.click();  // "Check All Dates"
    state.PauseTiming();
    s.editor.form14.Command8.click();  // the panel's "OK"
    state.ResumeTiming();
  }
}

void sizes(benchmark::internal::Benchmark* b) {
  // Each argument is the roster's wrestler count, read through sizeOf and checked against
  // wrestlerCount in Load.
  for (long n : {1000L, 10000L, 32767L, 100000L, 1000000L}) b->Arg(n);
  b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(RosterLoad)->Apply(sizes);
// Rosters of empty records are loaded only at the two largest sizes.
BENCHMARK(RosterLoadEmptyRecords)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(RosterLoad_Baseline)->Apply(sizes);
BENCHMARK(RosterSave)->Apply(sizes);
BENCHMARK(RosterSave_Baseline)->Apply(sizes);
BENCHMARK(SortByName)->Apply(sizes);
BENCHMARK(SortByPromotion)->Apply(sizes);
BENCHMARK(ShowInjured)->Apply(sizes);
BENCHMARK(SearchStar)->Apply(sizes);
BENCHMARK(SearchLongPattern)->Apply(sizes);
BENCHMARK(OpenWrestlerAndBack)->Apply(sizes);
BENCHMARK(CheckAllDates)->Apply(sizes);

}  // namespace
