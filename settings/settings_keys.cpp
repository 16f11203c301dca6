/*
 * Describes the stored settings in one table and puts values into TConversionSettings by it. An
 * entry ties a section and key to a kind, a default and a pointer to the member that receives the
 * value; the kind selects the conversion. SetFieldFromText and SetFieldFromNumber do the
 * conversions, and DefaultSettings sends the table's defaults through the same two functions. A
 * setting that fits an existing kind therefore needs a new table entry but no new branch.
 */
#include "settings/settings_keys.h"

#include <algorithm>
#include <array>
#include <utility>

#include "settings/description_codec.h"

namespace routemill {
namespace {

constexpr const char* kLastFiles = "lastfiles";
constexpr const char* kGoogleEarth = "googleearth";
constexpr const char* kRegExp = "regexp";

using S = TConversionSettings;

// These helpers fill the entry so that the member pointer matches the kind and the other pointers
// stay null. The setters follow the pointer by kind alone without testing it, so a kind paired
// with the wrong pointer would dereference null.
constexpr TSettingKey TextKey(const char* section, const char* key, std::string S::*field,
                              std::string_view default_text) {
  return {section, key, TSettingKind::kText, default_text, 0, field, nullptr, nullptr};
}

// The default is given in encoded form, as it would stand in the file, because SetFieldFromText
// decodes it.
constexpr TSettingKey EncodedTextKey(const char* section, const char* key, std::string S::*field,
                                     std::string_view encoded_default) {
  return {section, key, TSettingKind::kEncodedText, encoded_default, 0, field, nullptr, nullptr};
}

constexpr TSettingKey FlagKey(const char* section, const char* key, bool S::*field,
                              bool default_value) {
  return {section, key, TSettingKind::kFlag, {}, default_value ? 1 : 0, nullptr, nullptr, field};
}

// Serves the three kinds that share an int32 member; the kind decides how SetFieldFromNumber
// limits the value.
constexpr TSettingKey NumberKey(const char* section, const char* key, TSettingKind kind,
                                std::int32_t S::*field, std::int32_t default_value) {
  return {section, key, kind, {}, default_value, nullptr, field, nullptr};
}

// Has no member pointer at all: both setters leave the settings untouched for this kind, so its
// value has to be handled outside them.
constexpr TSettingKey OutputDirectoryKey(const char* section, const char* key) {
  return {section, key, TSettingKind::kOutputDirectory, {}, 0, nullptr, nullptr, nullptr};
}

constexpr std::array kKeys = {
    TextKey(kLastFiles, "trk", &S::InputFile, ""),
    TextKey(kLastFiles, "kml", &S::OutputFile, ""),
    OutputDirectoryKey(kLastFiles, "kmlp"),
    TextKey(kGoogleEarth, "dirname", &S::FolderName, "Tracks"),
    TextKey(kGoogleEarth, "polyname", &S::PlacemarkName, "RouteXY"),
    // "Aufgezeichnet mit dem Navigationssystem." CR LF "Konvertiert mit Routemill."
    EncodedTextKey(kGoogleEarth, "desc", &S::Description,
                   "QXVmZ2V6ZWljaG5ldCBtaXQgZGVtIE5hdmlnYXRpb25zc3lzdGVtLg0KS29udmVydGllcnQgbWl0"
                   "IFJvdXRlbWlsbC4"),
    FlagKey(kGoogleEarth, "eah", &S::ExportHeight, false),
    FlagKey(kGoogleEarth, "esih", &S::SpeedAsHeight, false),
    FlagKey(kGoogleEarth, "extrude", &S::Extrude, true),
    NumberKey(kGoogleEarth, "color", TSettingKind::kNumber, &S::LineColor, 255),
    NumberKey(kGoogleEarth, "trans", TSettingKind::kLevel, &S::Transparency, 0),
    NumberKey(kGoogleEarth, "width", TSettingKind::kWidthIndex, &S::WidthIndex, 2),
    TextKey(kRegExp, "polyxpr", &S::NameExpr,
            "^track([0-9]{4})([0-9]{2})([0-9]{2})_([0-9]{1,8})\\.trk"),
    TextKey(kRegExp, "polycon", &S::NameTemplate, "$3.$2.$1 $4"),
    TextKey(kRegExp, "filexpr", &S::FileExpr, "^(.*)\\.trk"),
    TextKey(kRegExp, "filecon", &S::FileTemplate, "$1.kml"),
};

}  // namespace

// The span refers to the constant table, which lives as long as the program, so callers may keep
// it.
std::span<const TSettingKey> SettingKeys() { return kKeys; }

// Kinds other than the two text kinds are ignored. Encoded text ends at the first character
// outside the codec's alphabet, so a damaged value yields the part before it.
void SetFieldFromText(const TSettingKey& key, TConversionSettings& settings, std::string text) {
  if (key.Kind == TSettingKind::kEncodedText) {
    settings.*key.Text = DecodeText(text);
  } else if (key.Kind == TSettingKind::kText) {
    settings.*key.Text = std::move(text);
  }
}

void SetFieldFromNumber(const TSettingKey& key, TConversionSettings& settings, std::int32_t value) {
  switch (key.Kind) {
    case TSettingKind::kFlag:
      settings.*key.Flag = value != 0;
      break;
    case TSettingKind::kNumber:
      settings.*key.Number = value;
      break;
    case TSettingKind::kLevel:
      // Values out of range are pulled to the nearest end: 300 becomes 255 and -5 becomes 0.
      settings.*key.Number = std::clamp(value, 0, 255);
      break;
    case TSettingKind::kWidthIndex:
      // The text and the index are set together so that they agree. An index without a text is
      // stored as -1, not clamped to a neighbouring width.
      settings.WidthText = WidthTextOfIndex(value);
      settings.*key.Number = settings.WidthText.empty() ? -1 : value;  // outside the list
      break;
    // Listed by name instead of under a default label, so a compiler can warn when a new kind is
    // not handled here.
    case TSettingKind::kText:
    case TSettingKind::kEncodedText:
    case TSettingKind::kOutputDirectory:
      break;
  }
}

TConversionSettings DefaultSettings() {
  TConversionSettings settings;
  // Going through the setters matters: the description's default gets decoded, and the width's
  // default also fills WidthText, which has no table entry of its own.
  for (const TSettingKey& key : kKeys) {
    if (IsTextKind(key.Kind)) {
      SetFieldFromText(key, settings, std::string(key.TextDefault));
    } else {
      SetFieldFromNumber(key, settings, key.NumberDefault);
    }
  }
  return settings;
}

}  // namespace routemill
