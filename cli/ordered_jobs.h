#pragma once
// Work on several threads whose results are handed on in the order of the work.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace routemill {

// Runs work(0) to work(count - 1) on up to `jobs` threads (the calling one among them) and calls
// report(i, result) for each, one call at a time, in the order of i: as soon as result i and all
// results before it are there. work must not throw.
template <typename TWork, typename TReport>
void RunInOrder(std::size_t count, unsigned jobs, TWork work, TReport report) {
  using TResult = decltype(work(std::size_t{}));
  std::vector<std::optional<TResult>> results(count);
  std::atomic<std::size_t> next_work{0};
  std::size_t next_report = 0;
  std::mutex reporting;
  const auto run = [&] {
    for (std::size_t i; (i = next_work++) < count;) {
      TResult result = work(i);
      const std::lock_guard lock(reporting);
      results[i].emplace(std::move(result));
      for (; next_report < count && results[next_report]; ++next_report) {
        report(next_report, *results[next_report]);
        results[next_report].reset();
      }
    }
  };
  const std::size_t threads = std::clamp<std::size_t>(jobs, 1, std::max<std::size_t>(count, 1));
  std::vector<std::jthread> helpers;
  for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(run);
  run();
}

}  // namespace routemill
