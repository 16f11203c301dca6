// The extras' unnamed scratch files on every system: read back as written, positions beyond
// 2 GiB.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "extras/scratch_folder.h"

namespace routemill {
namespace {

struct CloseFile {
  // A unique_ptr does not call its deleter for null, so a failed open never reaches fclose.
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

std::int64_t Position(std::FILE* file) {
#ifdef _WIN32
  // A long has 32 bits on Windows, too few for ftell to report 3 GiB.
  return _ftelli64(file);
#else
  return ftello(file);
#endif
}

TEST(UnnamedScratchFile, WrittenBytesReadBackFromTheStart) {
  const File file(OpenUnnamedFile(ScratchFolder()));
  ASSERT_NE(file, nullptr);
  using namespace std::string_literals;
  // The s suffix keeps the zero byte and the text after it.
  const std::string bytes = "line\r\nand \0 more\n"s;
  ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file.get()), bytes.size());
  // A stream needs a positioning call between writing and reading.
  ASSERT_EQ(SeekFromStart(file.get(), 0), 0);
  std::string back(bytes.size(), '\0');
  ASSERT_EQ(std::fread(back.data(), 1, back.size(), file.get()), bytes.size());
  EXPECT_EQ(back, bytes);  // binary: no line ends changed
}

TEST(UnnamedScratchFile, PositionsBeyondTwoGibibytes) {
  const File file(OpenUnnamedFile(ScratchFolder()));
  ASSERT_NE(file, nullptr);
  // 3 << 30 exceeds a signed 32-bit position, and 5 << 30 an unsigned one, where it would wrap to
  // 1 GiB; 17 then checks the way back.
  for (const std::uint64_t offset : {std::uint64_t{3} << 30, std::uint64_t{5} << 30, std::uint64_t{17}}) {
    ASSERT_EQ(SeekFromStart(file.get(), offset), 0) << offset;
    EXPECT_EQ(Position(file.get()), static_cast<std::int64_t>(offset));
  }
}

}  // namespace
}  // namespace routemill
