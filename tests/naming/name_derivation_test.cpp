#include "naming/name_derivation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/errors.h"
#include "settings/settings_keys.h"

namespace routemill {
namespace {

TEST(DeriveNamesTest, DefaultRules) {
  struct Case {
    std::string input;
    std::optional<std::string> remembered;  // the output directory the settings file holds
    std::string placemark;
    std::string output;
  };
  const Case cases[] = {
      {"/d/Trips/track20090315_74213.trk", std::nullopt, "15.03.2009 74213",
       "/d/Trips/track20090315_74213.kml"},
      {"/d/Trips/track20090315_74213.trk", "/e/Maps/", "15.03.2009 74213",
       "/e/Maps/track20090315_74213.kml"},
      {"/d/Trips/morning-ride.trk", std::nullopt, "morning-ride.trk", "/d/Trips/morning-ride.kml"},
      {"/d/Trips/TRACK20090315_74213.TRK", std::nullopt, "TRACK20090315_74213.TRK",
       "/d/Trips/TRACK20090315_74213.TRK"},
      {"/d/Trips/track20090315_74213.trk.bak", std::nullopt, "15.03.2009 74213.bak",
       "/d/Trips/track20090315_74213.kml.bak"},
      {"/d/Trips/track20090315_123456789.trk", std::nullopt, "track20090315_123456789.trk",
       "/d/Trips/track20090315_123456789.kml"},
      {"/d/my.trk.files.trk", std::nullopt, "my.trk.files.trk", "/d/my.trk.files.kml"},
      {"track20090315_74213.trk", std::nullopt, "15.03.2009 74213", "track20090315_74213.kml"},
      // A stored directory is joined as it stands, trailing "/" or not, empty or not.
      {"/d/Trips/a.trk", "/e/Maps", "a.trk", "/e/Mapsa.kml"},
      {"/d/Trips/a.trk", "", "a.trk", "a.kml"},
      {"/d/Trips/a.trk", std::nullopt, "a.trk", "/d/Trips/a.kml"},
      // Only "/" separates path parts here; "\" and ":" belong to the name.
      {"D:\\Trips\\track20090315_74213.trk", std::nullopt, "D:\\Trips\\track20090315_74213.trk",
       "D:\\Trips\\track20090315_74213.kml"},
      {"/d/x:y\\track20090315_1.trk", std::nullopt, "x:y\\track20090315_1.trk",
       "/d/x:y\\track20090315_1.kml"},
      {"", std::nullopt, "", ""},
      {"", "/e/Maps/", "", "/e/Maps/"},
  };
  for (const Case& c : cases) {
    TConversionSettings settings = DefaultSettings();
    settings.InputFile = c.input;
    DeriveNames(settings, c.remembered);
    const std::string trace = c.input + " | " + c.remembered.value_or("(none)");
    EXPECT_EQ(settings.PlacemarkName, c.placemark) << trace;
    EXPECT_EQ(settings.OutputFile, c.output) << trace;
    EXPECT_EQ(settings.InputFile, c.input);
  }
}

TEST(DeriveNamesTest, EditedRules) {
  TConversionSettings settings;
  settings.InputFile = "/d/a.trk.trk";
  settings.NameExpr = "\\.trk";
  settings.NameTemplate = "";
  settings.FileExpr = "\\.trk";
  settings.FileTemplate = ".kml";
  DeriveNames(settings, std::nullopt);
  EXPECT_EQ(settings.PlacemarkName, "a");
  EXPECT_EQ(settings.OutputFile, "/d/a.kml.kml");

  settings.InputFile = "/d/track20090315_74213.trk";
  settings.NameExpr = "^track([0-9]{4})([0-9]{2})([0-9]{2})_([0-9]{1,8})\\.trk";
  settings.NameTemplate = "$5[$3]${2}0\\$$&";
  settings.FileExpr = "^(.*)";
  settings.FileTemplate = "${1}.kml";
  DeriveNames(settings, std::nullopt);
  EXPECT_EQ(settings.PlacemarkName, "[15]030$track20090315_74213.trk");
  EXPECT_EQ(settings.OutputFile, "/d/track20090315_74213.trk.kml");
}

TEST(DeriveNamesTest, FailingRuleStopsWhereItFails) {
  struct Case {
    const char* name_expr;
    const char* file_expr;
    const char* message;
    const char* placemark;  // what PlacemarkName holds afterwards
  };
  for (const Case& c : {
           Case{"", "^(.*)\\.trk", "TRegExpr(exec): Not Assigned Expression Property", "old"},
           Case{"(abc", "^(.*)\\.trk", "missing closing parenthesis (pos 4)", "old"},
           Case{"^(.*)", "", "TRegExpr(exec): Not Assigned Expression Property", "b.trk"},
           Case{"^(.*)", "(abc", "missing closing parenthesis (pos 4)", "b.trk"},
       }) {
    TConversionSettings settings;
    settings.InputFile = "/d/b.trk";
    settings.PlacemarkName = "old";
    settings.OutputFile = "/old/out.kml";
    settings.NameExpr = c.name_expr;
    settings.NameTemplate = "$1";
    settings.FileExpr = c.file_expr;
    try {
      DeriveNames(settings, "/e/Maps/");
      ADD_FAILURE() << "no error for " << c.name_expr << " / " << c.file_expr;
    } catch (const ERegExpr& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_EQ(settings.PlacemarkName, c.placemark);
    EXPECT_EQ(settings.OutputFile, "/old/out.kml");
    EXPECT_EQ(settings.InputFile, "/d/b.trk");
  }
}

}  // namespace
}  // namespace routemill
