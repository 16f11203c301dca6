#pragma once
// Small text helpers shared by the layers: trimming, ASCII letter case and UTF-8 sequences.
#include <cstddef>
#include <string_view>

namespace routemill {

// The text without the characters of `blanks` at its start and at its end.
std::string_view Trimmed(std::string_view text, std::string_view blanks);
std::string_view TrimmedLeft(std::string_view text, std::string_view blanks);
std::string_view TrimmedRight(std::string_view text, std::string_view blanks);

// ASCII letters only; every other byte stays as it is.
constexpr char AsciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char AsciiUpper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Equal when ASCII letters are compared without regard to their case.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// Whether text ends with end, ASCII letters compared without regard to their case.
inline bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && EqualIgnoringCase(text.substr(text.size() - end.size()), end);
}

// U+FFFD in UTF-8: what stands in for a character that cannot be taken over.
inline constexpr std::string_view kUtf8ReplacementCharacter = "\xEF\xBF\xBD";

// The length (1 to 4) of the well-formed UTF-8 sequence that the non-empty text starts with, or 0
// when it starts with an ill-formed one (a stray continuation byte, an overlong form, a surrogate,
// a value above U+10FFFF, a sequence cut short). Then *ill_formed_length, when given, is the
// length of that sequence's maximal ill-formed part: the bytes that stand for one U+FFFD.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t* ill_formed_length = nullptr);

}  // namespace routemill
