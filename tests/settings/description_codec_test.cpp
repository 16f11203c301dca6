/*
 * Tests EncodeText and DecodeText, which store bytes as symbols of a 64-character alphabet, six
 * bits per symbol with the highest bits first and no padding symbols. The encoder is checked by
 * symbol positions, the decoder also with damaged or foreign input, and both together over all
 * byte values.
 */
#include "settings/description_codec.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace routemill {
namespace {

std::vector<int> SymbolPositions(const std::string& encoded) {
  std::vector<int> positions;
  for (const char c : encoded) positions.push_back(static_cast<int>(kCodecAlphabet.find(c)));
  return positions;
}

// For "a", 0x61 is 01100001: the first six bits 011000 give 24, the remaining 01 is filled up with
// zeros to 010000 and gives 16.
TEST(DescriptionCodec, EncodesToTheSymbolPositionsOfTheWorkedExample) {
  const struct {
    std::string text;
    std::vector<int> positions;
  } cases[] = {
      {"", {}},
      {"abc", {24, 22, 9, 35}},
      {"a", {24, 16}},
      {"ab", {24, 22, 8}},
      {"\r\n", {3, 16, 40}},
      {"\xE4", {57, 0}},
  };
  for (const auto& c : cases) {
    const std::string encoded = EncodeText(c.text);
    EXPECT_EQ(SymbolPositions(encoded), c.positions) << c.text;
    EXPECT_EQ(DecodeText(encoded), c.text);
  }
}

TEST(DescriptionCodec, AlphabetHasSixtyFourSymbolsThatSurviveTheSettingsFile) {
  EXPECT_EQ(kCodecAlphabet.size(), 64u);
  // A set drops duplicates, so 64 entries prove that each symbol has one position and decoding is
  // unambiguous.
  EXPECT_EQ(std::set<char>(kCodecAlphabet.begin(), kCodecAlphabet.end()).size(), 64u);
  // The length 8 is given so that the NUL at the end is searched for as well.
  EXPECT_EQ(kCodecAlphabet.find_first_of(std::string_view(" \t\v\r\n\"'\0", 8)),
            std::string_view::npos);
}

TEST(DescriptionCodec, DecodesWhateverStandsInTheFile) {
  const struct {
    const char* encoded;
    std::string text;
  } cases[] = {
      {"", ""},
      {"Y", ""},  // one symbol holds fewer than 8 bits
      {"YW", "a"},
      {"YWI", "ab"},
      {"YWJj", "abc"},
      {"YWJjZ", "abc"},
      {"YX", "a"},    // trailing bits 0111 not zero: dropped
      {"YWJ", "ab"},  // trailing bits 01 not zero: dropped
      {" YWJj", ""},  // stops at the first character outside the alphabet
      {"YWJj YWJj", "abc"},
      {"YW\r\nJj", "a"},
      {"YWJj=", "abc"},
      {"Hallo Welt", "\x1d\xa9\x65"},  // readable text decodes to bytes, up to its first blank
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeText(c.encoded), c.text) << c.encoded;
}

TEST(DescriptionCodec, EveryByteValueInEveryPositionComesBack) {
  // One to two leading bytes shift the sequence, so each value meets all three positions within a
  // group of three bytes.
  for (int offset = 0; offset < 3; ++offset) {
    std::string text(static_cast<size_t>(offset), 'x');
    for (int b = 0; b < 256; ++b) text += static_cast<char>(b);
    const std::string encoded = EncodeText(text);
    // Adding 5 rounds up to whole symbols: 256 bytes are 2048 bits and need 342.
    EXPECT_EQ(encoded.size(), (text.size() * 8 + 5) / 6);
    EXPECT_EQ(encoded.find_first_not_of(kCodecAlphabet), std::string::npos);
    EXPECT_EQ(DecodeText(encoded), text);
  }
}

}  // namespace
}  // namespace routemill
