// Promotion files at scale, through the windows' own handlers: "Edit This Promotion" on a promotion
// of its 238 lines and on files of more lines than any promotion has (10,000,000 lines are
// refused), beside a plain read of the same file's first lines; and "SAVE" of the open promotion.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/bench_game.h"
#include "bench/support/heap.h"
#include "common/line_file.h"
#include "promotion/promotion_file.h"

namespace {

using bench::Session;

// The chooser in edit mode, with the file of `name` chosen.
void choose(Session& s, const std::string& name) {
  s.editor.form14.Command1.click();  // "Edit The Promotions Files"
  s.editor.form1.Command1.click();   // "Edit an Existing Promotion"
  Form2& chooser = s.editor.form2;
  for (int i = 0; i < chooser.File1.listCount(); ++i)
    if (chooser.File1.list(i) == name) chooser.File1.choose(i);
}

std::size_t linesOf(const benchmark::State& state) {
  return static_cast<std::size_t>(state.range(0));
}

void OpenPromotion(benchmark::State& state) {
  bench::useGameFolder(1000);
  const std::string name = bench::longPromotion(linesOf(state));
  Session s;
  choose(s, name);
  const std::size_t base = bench::heapInUse();
  bench::resetHeapPeak();
  for (auto _ : state) {
    s.editor.form2.Command1.click();  // "Edit This Promotion"
    state.PauseTiming();
    if (s.editor.form3.visible() != (linesOf(state) <= promotion_file::mostLines))
      state.SkipWithError("opened or refused wrongly");
    s.editor.form3.hide();
    s.editor.form2.show();
    state.ResumeTiming();
  }
  bench::countMemory(state, base, "Data/" + name);
}

void OpenPromotion_Baseline(benchmark::State& state) {
  bench::useGameFolder(1000);
  const std::string name = bench::longPromotion(linesOf(state));
  for (auto _ : state) {
    std::vector<std::string> lines;
    if (!common::readFirstLines("Data\\" + name, 100001, lines)) state.SkipWithError("unreadable");
    benchmark::DoNotOptimize(lines.data());
  }
}

void SavePromotion(benchmark::State& state) {
  bench::useGameFolder(1000);
  const std::string name = bench::longPromotion(linesOf(state));
  Session s;
  choose(s, name);
  s.editor.form2.Command1.click();
  for (auto _ : state) {
    state.PauseTiming();
    s.editor.form1.hide();
    s.editor.form11.show();
    state.ResumeTiming();
    s.editor.form11.Command1.click();  // "SAVE"
  }
  if (!s.editor.form1.visible()) state.SkipWithError("not saved");
}

void lineCounts(benchmark::internal::Benchmark* b) {
  for (long n : {238L, 100000L, 10000000L}) b->Arg(n);
  b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(OpenPromotion)->Apply(lineCounts);
BENCHMARK(OpenPromotion_Baseline)->Apply(lineCounts);
BENCHMARK(SavePromotion)->Arg(238)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
