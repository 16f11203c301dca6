// Work on several threads, reported in the order of the work.
#include "cli/ordered_jobs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <numeric>
#include <set>
#include <thread>

namespace routemill {
namespace {

// The early items take longest, so on several threads the late ones end first.
TEST(OrderedJobsTest, ResultsAreReportedInTheOrderOfTheWorkOneAtATime) {
  constexpr std::size_t kItems = 24;
  for (const unsigned jobs : {1u, 4u, 64u}) {
    std::vector<std::size_t> reported;
    std::set<std::thread::id> working_threads;
    std::mutex threads_mutex;
    std::atomic<int> reporting{0};
    RunInOrder(
        kItems, jobs,
        [&](std::size_t i) {
          std::this_thread::sleep_for(std::chrono::milliseconds(kItems - i));
          const std::lock_guard lock(threads_mutex);
          working_threads.insert(std::this_thread::get_id());
          return i * 10;
        },
        [&](std::size_t i, std::size_t result) {
          EXPECT_EQ(++reporting, 1) << "two reports at once";
          EXPECT_EQ(result, i * 10);
          reported.push_back(i);
          --reporting;
        });
    std::vector<std::size_t> expected(kItems);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(reported, expected) << jobs << " jobs";
    if (jobs == 1) {
      EXPECT_EQ(working_threads, std::set{std::this_thread::get_id()});
    } else {  // a thread that starts late may find the work done
      EXPECT_GT(working_threads.size(), 1u) << jobs << " jobs";
      EXPECT_LE(working_threads.size(), jobs) << jobs << " jobs";
    }
  }
}

TEST(OrderedJobsTest, NoWorkNoReport) {
  int calls = 0;
  RunInOrder(
      0, 4, [&](std::size_t) { return ++calls; }, [&](std::size_t, int) { ++calls; });
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace routemill
