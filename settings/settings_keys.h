#pragma once
// Every key of the settings file with its section, its kind, its default and the field of the
// settings record it holds. Loading, storing and the defaults all walk this one table.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "convert/conversion_settings.h"

namespace routemill {

enum class TSettingKind {
  kText,             // the field's text as it stands
  kEncodedText,      // the field's text through the description codec (one line for many)
  kFlag,             // 1 or 0; any other number reads as set
  kNumber,           // a whole number, written in decimal
  kLevel,            // a whole number, clamped to 0..255 when read
  kWidthIndex,       // a whole number; read, it sets WidthText too, and an index outside the
                     // width list reads as no width (-1)
  kOutputDirectory,  // no field: the output's directory, written only when it differs from the
                     // input's (else the key is deleted), read by RememberedOutputDirectory
};

// kText and kEncodedText are read and written as texts, the other kinds as numbers.
constexpr bool IsTextKind(TSettingKind kind) {
  return kind == TSettingKind::kText || kind == TSettingKind::kEncodedText;
}

struct TSettingKey {
  const char* Section;
  const char* Key;
  TSettingKind Kind;
  std::string_view TextDefault;  // kText; kEncodedText in its encoded form
  std::int32_t NumberDefault;    // the numeric kinds; 0 or 1 for kFlag
  std::string TConversionSettings::*Text;
  std::int32_t TConversionSettings::*Number;
  bool TConversionSettings::*Flag;
};

// The keys in the order they are written.
std::span<const TSettingKey> SettingKeys();

// The record of a first start: every field at its key's default.
TConversionSettings DefaultSettings();

// Set the key's field from the text (text kinds) or the number (the others) that the settings
// file holds for it, or from its default; a key of another kind changes nothing.
void SetFieldFromText(const TSettingKey& key, TConversionSettings& settings, std::string text);
void SetFieldFromNumber(const TSettingKey& key, TConversionSettings& settings, std::int32_t value);

}  // namespace routemill
