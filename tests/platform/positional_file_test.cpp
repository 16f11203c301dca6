/*
 * Known bytes are written to a file in the fixture's own folder, opened through TPositionalFile
 * and compared with what ReadAt delivers. One test walks offsets in and past the file, one shares
 * a single object between threads, and one expects construction itself to throw.
 */
#include "platform/positional_file.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/errors.h"
#include "support/temp_dir.h"

namespace routemill {
namespace {

class PositionalFileTest : public ::testing::Test {
 protected:
  std::string File(const std::string& bytes) {
    const std::string path = folder_.Path("track.trk");
    testing::WriteFile(path, bytes);
    return path;
  }
  testing::TempDir folder_{"routemill-positional-"};
};

TEST_F(PositionalFileTest, ReadsAtAnyOffsetShortOnlyAtTheEnd) {
  // The explicit length keeps the NUL and the text after it: 8 + 6 + 1 + 3 = 18 bytes.
  const std::string bytes("line 1\r\nline 2\0end", 18);
  TPositionalFile file(File(bytes));
  EXPECT_EQ(file.SizeWhenOpened(), bytes.size());
  struct TCase {
    std::uint64_t offset;
    std::size_t size;
    std::string expected;
  };
  for (const TCase& c : std::vector<TCase>{{8, 6, "line 2"},
                                           {0, 4, "line"},
                                           {14, 10, std::string("\0end", 4)},
                                           {18, 3, ""},
                                           {1000, 3, ""}}) {
    std::string read(c.size, '#');
    // The returned count cuts off the unused filler: 10 bytes asked at offset 14 give 4, and at 18
    // or beyond 0.
    read.resize(file.ReadAt(c.offset, read.data(), c.size));
    EXPECT_EQ(read, c.expected) << "at " << c.offset;
  }
}

TEST_F(PositionalFileTest, ThreadsReadTheirOwnPlacesAtOnce) {
  std::string bytes;
  // A period of 23 does not divide the piece size of 8192, so neighbouring pieces start with
  // different letters and swapped reads show up.
  for (int i = 0; i < 64 * 1024; ++i) bytes += static_cast<char>('a' + i % 23);
  TPositionalFile file(File(bytes));
  std::vector<std::string> pieces(8);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < pieces.size(); ++t) {
    // The loop changes t while threads run, so it is captured by value.
    threads.emplace_back([&, t] {
      pieces[t].resize(bytes.size() / pieces.size());
      for (int round = 0; round < 50; ++round)
        file.ReadAt(t * pieces[t].size(), pieces[t].data(), pieces[t].size());
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::string read;
  for (const std::string& piece : pieces) read += piece;
  EXPECT_EQ(read, bytes);
}

TEST_F(PositionalFileTest, WhatCannotBeReadRaisesTheOpenError) {
  EXPECT_THROW(TPositionalFile(folder_.Path("none.trk")), EFOpenError);
  EXPECT_THROW(TPositionalFile(folder_.Root().string()), EFOpenError);
}

}  // namespace
}  // namespace routemill
