#pragma once
// Turns any byte string into one line of 64 symbols and back, so that a multi-line description
// fits one value of the settings file. Six bits per symbol, most significant bit first, no filler.
#include <string>
#include <string_view>

namespace routemill {

// The 64 symbols in the order of their values 0..63.
inline constexpr std::string_view kCodecAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string EncodeText(std::string_view text);

// Stops silently at the first character outside the alphabet; leftover bits are dropped.
std::string DecodeText(std::string_view encoded);

}  // namespace routemill
