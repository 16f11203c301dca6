// The streamed reading must give, for any block size and any number of matching threads, the
// points and counts of reading the whole text at once: SplitTrackLines, then the selection.
#include "convert/track_stream.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/errors.h"
#include "platform/positional_file.h"
#include "platform/processor_count.h"
#include "support/processor_mask.h"
#include "support/temp_dir.h"

namespace routemill {
namespace {

using namespace std::string_literals;

// Every text of a point, so that a view into reused memory shows as a difference.
std::string PointText(const TTrackPoint& p) {
  std::string text;
  for (const std::string_view field :
       {p.Longitude, p.Latitude, p.Height, p.Time, p.Altitude, p.Speed, p.Satellites}) {
    (text += field) += '|';
  }
  return text;
}

// A line format of no document: the fields in another order, texts before, between and after
// them of several lengths up to the longest allowed.
constexpr TPointLineFormat kLineFormat{
    {TPointLineFormat::TField::kLatitude, TPointLineFormat::TField::kHeight,
     TPointLineFormat::TField::kLongitude},
    {"<point lat=\"", "\" height=", " the longitude=\"", "\"/>\r\n"}};

// What a sink that gives kLineFormat gets of a point, without the final CR LF.
std::string LineText(const TTrackPoint& p) {
  return "<point lat=\"" + std::string(p.Latitude) + "\" height=" + std::string(p.Height) +
         " the longitude=\"" + std::string(p.Longitude) + "\"/>";
}

struct TResult {
  std::vector<std::string> points;
  std::uint64_t lines = 0, not_records = 0, repeats = 0, null_positions = 0;
  bool operator==(const TResult&) const = default;
};

void PrintTo(const TResult& r, std::ostream* out) {
  *out << r.points.size() << " points, " << r.lines << " lines, " << r.not_records
       << " not records, " << r.repeats << " repeats, " << r.null_positions << " null";
}

class CollectingSink : public TTrackPointSink {
 public:
  void AddPoints(std::span<const TTrackPoint> points) override {
    for (const TTrackPoint& point : points) texts.push_back(PointText(point));
  }
  std::vector<std::string> texts;
};

// Has the matching threads make the line of each point.
class LineMakingSink : public CollectingSink {
 public:
  const TPointLineFormat* LineFormat() const override { return &kLineFormat; }
  void AddLines(std::string_view lines) override {
    for (std::size_t start = 0; start < lines.size();) {
      const std::size_t end = lines.find("\r\n", start);
      texts.emplace_back(lines.substr(start, end - start));
      start = end + 2;
    }
  }
};

enum class TSinkKind { kPoints, kLines };

TResult WholeTextResult(const std::string& text, THeightMode mode,
                        TSinkKind kind = TSinkKind::kPoints) {
  std::vector<std::string> points;
  TTrackLineCounts counts;
  for (const TTrackPoint& point : SelectTrackPoints(SplitTrackLines(text), mode, &counts))
    points.push_back(kind == TSinkKind::kPoints ? PointText(point) : LineText(point));
  return {points, counts.Lines, counts.NotRecords, counts.Repeats, counts.NullPositions};
}

TResult StreamedResult(const std::string& path, THeightMode mode, TTrackStreamOptions options,
                       TSinkKind kind = TSinkKind::kPoints) {
  TPositionalFile track(path);
  CollectingSink points;
  LineMakingSink lines;
  CollectingSink& sink = kind == TSinkKind::kPoints ? points : lines;
  const TTrackLineCounts counts = StreamTrackPoints(track, mode, sink, options);
  EXPECT_EQ(counts.Points, sink.texts.size());
  return {sink.texts, counts.Lines, counts.NotRecords, counts.Repeats, counts.NullPositions};
}

const std::string kRecord = "12, 345, 8.123456, 50.123456, 120.5, 36, 7, 1.25, 9";
const std::string kOther = "13, 346, 8.123457, 50.123457, 121.5, 37, 7, 1.25, 10";
const std::string kNull = "14, 347, 0.000000, 0.000000, 5, 0, 7, 1.25, 0";

// In speed mode each of these is a repeat of the one before (its altitude is the speed before).
const std::string kSpeedRepeats = [] {
  std::string text;
  for (int i = 0; i < 6; ++i) {
    text += "1, 2, 3.5, 4.5, 36, 36, 7, 1.25, 9\r\n";
    text += "1, 2, 3.5, 4.5, 36, 37, 7, 1.25, 9\n";
    text += "1, 2, 3.5, 4.5, 37, 36, 7, 1.25, 9\r\n";
  }
  return text + kRecord + "\r\n" + kRecord + "\r\n" + kRecord;
}();

// Texts whose lines, breaks and records fall on every block edge.
std::vector<std::string> EdgeTexts() {
  return {
      "",
      "\r\n",
      kRecord,  // the last record without a line break
      kRecord + "\r\n" + kRecord + "\r\n" + kOther + "\r\n",
      kRecord + "\r" + kOther + "\n" + kRecord + "\r\n\r\n" + kOther + "\n\r" + kRecord,
      kRecord + "\r\n" + kNull + "\r\n" + kNull + "\r\nno record\r\n\r\n" + kRecord + "\r\n",
      "no record\n" + kRecord + "\nx\n\n" + kOther + "\n",
      kRecord + "\r\n" + kOther + "\0"s + "\r\n" + kRecord + "\r\n",  // a byte 0 ends the text
      "\0"s + kRecord,
      // Lines longer than the bytes that decide a match: a record with a long tail, a line that
      // is no record, and one that becomes a record only after the deciding bytes.
      kRecord + std::string(300, '7') + "\r\n" + kOther + "\r\n",
      std::string(500, 'x') + "\r\n" + kRecord + "\r" + std::string(200, ' ') + "\n" + kOther,
      std::string(200, ' ') + kRecord + "\r\n" + kRecord + std::string(150, ',') + "\r",
      std::string(1000, '\r') + kRecord + std::string(1000, '\n') + kOther,
      // Where the previous position decides more than the first line of a block: repeats whose
      // altitude is the previous speed, the same record again and again, a record between.
      kSpeedRepeats,
  };
}

class TrackStreamTest : public ::testing::Test {
 protected:
  std::string TrackFile(const std::string& text) {
    const std::string path = folder_.Path("track.trk");
    testing::WriteFile(path, text);
    return path;
  }
  testing::TempDir folder_{"routemill-stream-"};
};

TEST_F(TrackStreamTest, EveryBlockSizeGivesTheWholeTextsPointsAndCounts) {
  using enum THeightMode;
  const std::vector<std::string> texts = EdgeTexts();
  for (std::size_t t = 0; t < texts.size(); ++t) {
    const std::string path = TrackFile(texts[t]);
    for (const THeightMode mode : {hmAltitude, hmSpeed, hmClamped}) {
      for (const TSinkKind kind : {TSinkKind::kPoints, TSinkKind::kLines}) {
        const TResult expected = WholeTextResult(texts[t], mode, kind);
        for (std::size_t block = 1; block <= 70; ++block) {
          for (const unsigned workers : {1u, 3u}) {
            EXPECT_EQ(StreamedResult(path, mode, {block, workers}, kind), expected)
                << "text " << t << ", mode " << static_cast<int>(mode) << ", block " << block
                << ", workers " << workers << ", lines " << (kind == TSinkKind::kLines);
          }
        }
      }
    }
  }
}

TEST_F(TrackStreamTest, RealTracksAtSmallAndDefaultBlockSizes) {
  for (const char* name : {"track20080703_173036.trk", "A_20080712_100501.trk"}) {
    const std::string path = std::string(ROUTEMILL_FIXTURES_DIR) + "/" + name;
    const std::string text = testing::ReadFile(path).value();
    for (const THeightMode mode : {THeightMode::hmAltitude, THeightMode::hmSpeed}) {
      const TResult expected = WholeTextResult(text, mode);
      ASSERT_GT(expected.points.size(), 20u);
      for (const std::size_t block :
           {std::size_t{0}, std::size_t{7}, std::size_t{64}, std::size_t{129}, std::size_t{1000}})
        EXPECT_EQ(StreamedResult(path, mode, {block, 2}), expected) << name << ", block " << block;
    }
  }
}

// The counts say what became of each line of a small track.
TEST_F(TrackStreamTest, CountsSayWhatBecameOfEachLine) {
  const std::string path = TrackFile(kRecord + "\r\n" + kRecord + "\r\n" + kNull +
                                     "\r\nheader\r\n\r\n" + kOther + "\r\n" + kOther);
  const TResult result = StreamedResult(path, THeightMode::hmAltitude, {});
  EXPECT_EQ(result.points.size(), 2u);
  EXPECT_EQ(result.lines, 7u);
  EXPECT_EQ(result.repeats, 2u);
  EXPECT_EQ(result.null_positions, 1u);
  EXPECT_EQ(result.not_records, 2u);
}

// A progress display learns of the file's bytes while the blocks are handed on, long lines
// included, on its own thread. The sink waits for the first news of progress before it takes a
// second block: were the bytes told only at the end, it would wait in vain.
TEST_F(TrackStreamTest, TheBytesReadAreToldWhileTheBlocksAreHandedOn) {
  std::string text = kRecord + std::string(300, '7') + "\r\n";
  for (int i = 0; i < 40; ++i) text += (i % 2 ? kRecord : kOther) + "\r\n";
  const std::string path = TrackFile(text);
  std::atomic<std::size_t> told_bytes{0};
  std::set<std::thread::id> telling_threads;
  TTrackStreamOptions options{64, 2};
  options.BytesRead = [&](std::size_t bytes) {
    told_bytes += bytes;
    telling_threads.insert(std::this_thread::get_id());
  };
  class WaitingSink : public TTrackPointSink {
   public:
    explicit WaitingSink(const std::atomic<std::size_t>& told) : told_(told) {}
    void AddPoints(std::span<const TTrackPoint>) override {
      const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      if (++calls_ != 2) return;
      while (told_ == 0 && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      told_before_second_call = told_;
    }
    std::size_t told_before_second_call = 0;

   private:
    const std::atomic<std::size_t>& told_;
    int calls_ = 0;
  } sink(told_bytes);
  TPositionalFile track(path);
  StreamTrackPoints(track, THeightMode::hmAltitude, sink, options);
  EXPECT_GT(sink.told_before_second_call, 0u);
  EXPECT_EQ(told_bytes, text.size());
  EXPECT_EQ(telling_threads, std::set{std::this_thread::get_id()});
}

// What the sink raises ends the reading and reaches the caller; no thread is left behind.
TEST_F(TrackStreamTest, AnErrorOfTheSinkEndsTheReading) {
  std::string text;
  for (int i = 0; i < 5000; ++i) text += (i % 2 ? kRecord : kOther) + "\r\n";
  const std::string path = TrackFile(text);
  class FailingSink : public TTrackPointSink {
   public:
    void AddPoints(std::span<const TTrackPoint>) override {
      if (++calls == 2) throw EFCreateError("disk full");
    }
    int calls = 0;
  } sink;
  TPositionalFile track(path);
  EXPECT_THROW(StreamTrackPoints(track, THeightMode::hmAltitude, sink, {4096, 2}), EFCreateError);
  EXPECT_EQ(sink.calls, 2);
}

// Reads the file, but holds back the read of the first block until two reads at later offsets
// have returned, and notes the offsets in the order their reads returned.
class OutOfOrderReader final : public TPositionalReader {
 public:
  explicit OutOfOrderReader(const std::string& path) : file_(path) {}
  std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size) override {
    std::unique_lock lock(mutex_);
    if (offset == 0) {
      later_returned_.wait_for(lock, std::chrono::seconds(10), [&] { return later_ >= 2; });
    }
    lock.unlock();
    const std::size_t got = file_.ReadAt(offset, buffer, size);
    lock.lock();
    returned.push_back(offset);
    if (offset != 0) ++later_;
    later_returned_.notify_all();
    return got;
  }
  std::uint64_t SizeWhenOpened() const override { return file_.SizeWhenOpened(); }
  std::vector<std::uint64_t> returned;

 private:
  TPositionalFile file_;
  std::mutex mutex_;
  std::condition_variable later_returned_;
  int later_ = 0;
};

// The blocks are read by their threads at their own places, in whatever order the reads return:
// the points still come in the file's order.
TEST_F(TrackStreamTest, BlocksReadOutOfOrderGiveThePointsInOrder) {
  using enum THeightMode;
  const std::vector<std::string> texts = EdgeTexts();
  for (const std::size_t t : {std::size_t{4}, std::size_t{9}, std::size_t{12}, texts.size() - 1}) {
    const std::string path = TrackFile(texts[t] + "\r\n" + texts[t]);
    for (const TSinkKind kind : {TSinkKind::kPoints, TSinkKind::kLines}) {
      OutOfOrderReader track(path);
      CollectingSink points;
      LineMakingSink lines;
      CollectingSink& sink = kind == TSinkKind::kPoints ? points : lines;
      const TTrackLineCounts counts = StreamTrackPoints(track, hmSpeed, sink, {40, 3});
      const TResult expected = WholeTextResult(texts[t] + "\r\n" + texts[t], hmSpeed, kind);
      EXPECT_EQ((TResult{sink.texts, counts.Lines, counts.NotRecords, counts.Repeats,
                         counts.NullPositions}),
                expected)
          << "text " << t;
      ASSERT_GE(track.returned.size(), 3u);
      EXPECT_NE(track.returned.front(), 0u) << "the first block was read first";
    }
  }
}

#ifndef _WIN32
// The threads of the process, as the system lists them.
std::size_t ThreadsNow() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
    ++count;
  return count;
}

// A conversion starts as many matching threads as the processors it may use, under a mask of one
// and of two processors: the threads are counted while the sink takes the points.
TEST_F(TrackStreamTest, TheMatchingThreadsAreAsManyAsTheProcessorsOfTheMask) {
  std::string text;
  for (int i = 0; i < 4000; ++i) text += (i % 2 ? kRecord : kOther) + "\r\n";
  const std::string path = TrackFile(text);
  class ThreadCountingSink : public TTrackPointSink {
   public:
    void AddPoints(std::span<const TTrackPoint>) override {
      most_threads = std::max(most_threads, ThreadsNow());
    }
    std::size_t most_threads = 0;
  };
  for (const int processors : {1, 2}) {
    const testing::ProcessorMask mask(processors);
    if (!mask.Limited()) GTEST_SKIP() << "fewer than " << processors << " processors";
    if (CpuQuotaProcessors() == 1 && processors == 2) GTEST_SKIP() << "a quota of one processor";
    const std::size_t before = ThreadsNow();
    TPositionalFile track(path);
    ThreadCountingSink sink;
    StreamTrackPoints(track, THeightMode::hmAltitude, sink, {4096, 0});
    EXPECT_EQ(sink.most_threads - before, static_cast<std::size_t>(processors))
        << processors << " processors";
  }
}

// A track smaller than a block starts no thread, whatever the threads asked for: the calling
// thread matches it and hands its points on, which are those of the whole text.
TEST_F(TrackStreamTest, ATrackOfOneBlockIsMatchedOnTheCallingThread) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += (i % 3 ? kRecord : kOther) + "\r\n";
  ASSERT_LT(text.size(), 4096u);
  const std::string path = TrackFile(text);
  class CallerCheckingSink : public CollectingSink {
   public:
    void AddPoints(std::span<const TTrackPoint> points) override {
      most_threads = std::max(most_threads, ThreadsNow());
      threads.insert(std::this_thread::get_id());
      CollectingSink::AddPoints(points);
    }
    std::size_t most_threads = 0;
    std::set<std::thread::id> threads;
  };
  for (const unsigned workers : {0u, 3u}) {
    const std::size_t before = ThreadsNow();
    TPositionalFile track(path);
    CallerCheckingSink sink;
    const TTrackLineCounts counts =
        StreamTrackPoints(track, THeightMode::hmAltitude, sink, {4096, workers});
    ASSERT_FALSE(sink.texts.empty());
    EXPECT_EQ(sink.most_threads, before) << workers << " workers";
    EXPECT_EQ(sink.threads, std::set{std::this_thread::get_id()}) << workers << " workers";
    EXPECT_EQ((TResult{sink.texts, counts.Lines, counts.NotRecords, counts.Repeats,
                       counts.NullPositions}),
              WholeTextResult(text, THeightMode::hmAltitude, TSinkKind::kPoints))
        << workers << " workers";
  }
}
#endif

}  // namespace
}  // namespace routemill
