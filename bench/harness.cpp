/*
 * Measures work in forked children and shows it as a multiple of a yardstick. A benchmark
 * registered by compare runs the yardstick and then the work in each round, both through
 * onColdHeap, where the child sends its one double back through a pipe. The ratio of the medians
 * goes into the label with the limit, while the time reported for a round is the work's own.
 */
#include "bench/harness.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRounds = 7;

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::string verdict(double ratio, const std::string& yardstick, double limit) {
  char text[160];
  // Zero is tested first, since any ratio above 0 would otherwise count as over the limit.
  const char* form = limit == 0       ? "%.2f x %s"
                     : ratio <= limit ? "%.2f x %s, limit %g"
                                      : "%.2f x %s, OVER the limit of %g";
  std::snprintf(text, sizeof text, form, ratio, yardstick.c_str(), limit);
  return text;
}

}  // namespace

double secondsEach(int count, const std::function<void()>& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / count;
}

double onColdHeap(const Work& work) {
  int ends[2];
  if (::pipe(ends) != 0) throw std::runtime_error("no pipe");
  const pid_t child = ::fork();
  double result = 0;
  if (child == 0) {
    result = work();
    ::_exit(::write(ends[1], &result, sizeof result) == sizeof result ? 0 : 1);
  }
  ::close(ends[1]);
  // This process has closed its write end above, so a child that ends without an answer gives end
  // of file here, and the read does not wait for ever.
  const bool answered = ::read(ends[0], &result, sizeof result) == sizeof result;
  ::close(ends[0]);
  ::waitpid(child, nullptr, 0);
  if (!answered) throw std::runtime_error("a measurement failed");
  return result;
}

bool compare(const std::string& name, Work work, double limit, Yardstick yardstick) {
  const auto run = [work = std::move(work), limit, yardstick = std::move(yardstick)](benchmark::State& state) {
    std::vector<double> times;
    std::vector<double> yards;
    for ([[maybe_unused]] auto round : state) {
      yards.push_back(onColdHeap(yardstick.work));
      times.push_back(onColdHeap(work));
      state.SetIterationTime(times.back());
    }
    state.SetLabel(verdict(median(times) / median(yards), yardstick.name, limit));
  };
  benchmark::RegisterBenchmark(name.c_str(), run)->UseManualTime()->Iterations(kRounds);
  return true;
}
