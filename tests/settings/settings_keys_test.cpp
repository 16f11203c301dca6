/*
 * Holds the table of setting keys against the record of a first start and against the description
 * codec. A default that changes in one place only makes a test fail.
 */
#include "settings/settings_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/text_helpers.h"
#include "settings/description_codec.h"
#include "settings_record.h"

namespace routemill {
namespace {

TEST(SettingKeys, DefaultSettingsAreTheValuesOfAFirstStart) {
  EXPECT_EQ(Fields(DefaultSettings()), Fields(FirstStartSettings()));
}

TEST(SettingKeys, DefaultDescriptionIsHeldInTheCodecsOwnEncoding) {
  const auto keys = SettingKeys();
  // Searches by the Kind member and takes the first encoded key.
  const auto desc = std::ranges::find(keys, TSettingKind::kEncodedText, &TSettingKey::Kind);
  ASSERT_NE(desc, keys.end());
  EXPECT_EQ(std::string(desc->Key), "desc");
  const std::string text = "Aufgezeichnet mit dem Navigationssystem.\r\nKonvertiert mit Routemill.";
  EXPECT_EQ(DecodeText(desc->TextDefault), text);
  // Decoding alone would also accept another spelling of the same text, so the encoder must
  // reproduce the stored default exactly.
  EXPECT_EQ(EncodeText(text), desc->TextDefault);
  EXPECT_EQ(DefaultSettings().Description, text);
}

// The settings file matches names without regard to letter case: two keys that differ only in
// case would be one.
TEST(SettingKeys, EveryKeyIsNamedOnce) {
  const auto keys = SettingKeys();
  for (auto a = keys.begin(); a != keys.end(); ++a) {
    // Stopping at a compares each pair once and no key with itself.
    for (auto b = keys.begin(); b != a; ++b) {
      EXPECT_FALSE(EqualIgnoringCase(a->Section, b->Section) && EqualIgnoringCase(a->Key, b->Key))
          << a->Section << "/" << a->Key;
    }
  }
}

}  // namespace
}  // namespace routemill
