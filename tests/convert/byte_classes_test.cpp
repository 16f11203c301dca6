#include "convert/byte_classes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace routemill {
namespace {

// The wide classification gives what looking at each byte gives, also for the bytes next to the
// digits, bytes with the high bit set, and separators across sixteen-byte chunks.
TEST(ByteClasses, WideAndByteByByteAgree) {
  const std::string alphabet = std::string("09/:, .-\x80\xFF\x7F", 12) + '\0' + "5a";
  std::mt19937 random(20080703);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (int round = 0; round < 2000; ++round) {
    char bytes[kClassifiedBytes + 1];
    for (char& byte : bytes) byte = alphabet[pick(random)];
    const std::size_t separator = static_cast<std::size_t>(round) % kClassifiedBytes;
    bytes[separator] = ',';
    bytes[separator + 1] = ' ';
    const TByteClasses wide = ClassifyBytes(bytes);
    ASSERT_EQ(wide, ClassifyBytesOneByOne(bytes)) << std::string(bytes, sizeof bytes);
    ASSERT_NE(wide.Separators, TByteMask{});
  }
}

TEST(ByteClasses, MaskFromAnyPosition) {
  const TByteMask mask{0x8000000000000001u, 0x5u};
  EXPECT_EQ(mask.From(0), 0x8000000000000001u);
  EXPECT_EQ(mask.From(63), 0xBu);
  EXPECT_EQ(mask.From(64), 0x5u);
  EXPECT_TRUE(mask.Has(66));
  EXPECT_FALSE(mask.Has(65));
  EXPECT_FALSE(mask.Has(95));
}

}  // namespace
}  // namespace routemill
