/*
 * Keeps the benchmarks by name, runs those asked for and prints each figure against its floor.
 * Constructing a `Benchmark` registers its function; `RunBenchmarks` calls the matching ones, and
 * they hand their results to `Report`. One flag gathers the verdicts of all reports and becomes
 * the result of the run.
 */
#include "budget.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "platform/text.h"

namespace vantrell {
namespace {

bool allKept = true;

// A local static, so that it exists whenever a `Benchmark` in another source file is constructed
// before `main`.
auto& Benchmarks() {
  static std::map<std::string_view, std::function<void()>> benchmarks;
  return benchmarks;
}

}  // namespace

Benchmark::Benchmark(std::string_view name, std::function<void()> run) {
  Benchmarks()[name] = std::move(run);
}

bool RunBenchmarks(std::string_view filter) {
  for (const auto& [name, run] : Benchmarks()) {
    if (Contains(name, filter)) run();
  }
  return allKept;
}

void Report(const Budget& budget) {
  const double ratio = budget.figure / budget.floor;
  const bool kept = budget.atLeast ? ratio >= budget.ratio : ratio <= budget.ratio;
  // One miss holds for the rest of the process.
  allKept = allKept && kept;
  fmt::print("{:<46} {:>9.2f} {:<4} floor {:>9.2f}  ratio {:>5.2f} (at {} {})  {}\n", budget.what,
             budget.figure, budget.unit, budget.floor, ratio, budget.atLeast ? "least" : "most",
             budget.ratio, kept ? "ok" : "MISS");
  std::fflush(stdout);
}

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Takes the nearest rank: for 11 samples and 0.5, index 5. `samples` must not be empty.
double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples.at(
      static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1) + 0.5));
}

double Median(int runs, const std::function<double()>& measure) {
  std::vector<double> samples(runs);
  std::ranges::generate(samples, measure);
  return Percentile(std::move(samples), 0.5);
}

}  // namespace vantrell
