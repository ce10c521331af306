#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrell {

/// Declared at file scope, it adds a benchmark that `vantrell-bench NAME` can run alone.
struct Benchmark {
  Benchmark(std::string_view name, std::function<void()> run);
};

/// Runs the benchmarks whose names hold `filter`, and says whether every budget was kept.
bool RunBenchmarks(std::string_view filter);

/// One line of the report: a figure against the floor that it is measured by.
struct Budget {
  std::string what;
  std::string unit;
  double figure;
  double floor;
  double ratio;          // of figure to floor, at most
  bool atLeast = false;  // for rates: the ratio must be reached instead
};

void Report(const Budget& budget);

inline constexpr double kFrameMilliseconds = 1000.0 / 60;

double Milliseconds(const std::function<void()>& work);
/// `share` is from 0 to 1.
double Percentile(std::vector<double> samples, double share);
double Median(int runs, const std::function<double()>& measure);

}  // namespace vantrell
