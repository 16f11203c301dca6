/*
 * Checks how DeriveNames fills the placemark name and the output path from the input path with two
 * regular expressions and their templates. Both rules work on the last part of the path; the
 * output gets the remembered directory in front, or the input's own directory if none is
 * remembered. The name rule runs before the file rule, so an error in the second leaves a new
 * placemark name beside the old output path. The tests go from the default rules to edited ones
 * and then to rules that fail.
 */
#include "naming/name_derivation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "settings/settings_keys.h"
#include "support/native_path.h"

namespace routemill {
namespace {

TEST(DeriveNamesTest, DefaultRules) {
  struct Case {
    std::string input;
    // No value and an empty string differ: without a value a.trk in /d/Trips gives /d/Trips/a.kml,
    // with an empty one just a.kml.
    std::optional<std::string> remembered;  // the output directory the settings file holds
    std::string placemark;
    std::string output;
  };
  const auto p = [](const char* path) { return testing::NativePath(path); };
  // The default rules are case-sensitive, so TRACK20090315_74213.TRK passes through both
  // unchanged. Text behind the match is kept, which turns .trk.bak into .kml.bak. The number after
  // the underscore may have eight digits; with nine the name rule does not match and the placemark
  // keeps the file name. In my.trk.files.trk the last .trk is the one replaced.
  std::vector<Case> cases = {
      {p("/d/Trips/track20090315_74213.trk"), std::nullopt, "15.03.2009 74213",
       p("/d/Trips/track20090315_74213.kml")},
      {p("/d/Trips/track20090315_74213.trk"), p("/e/Maps/"), "15.03.2009 74213",
       p("/e/Maps/track20090315_74213.kml")},
      {p("/d/Trips/morning-ride.trk"), std::nullopt, "morning-ride.trk",
       p("/d/Trips/morning-ride.kml")},
      {p("/d/Trips/TRACK20090315_74213.TRK"), std::nullopt, "TRACK20090315_74213.TRK",
       p("/d/Trips/TRACK20090315_74213.TRK")},
      {p("/d/Trips/track20090315_74213.trk.bak"), std::nullopt, "15.03.2009 74213.bak",
       p("/d/Trips/track20090315_74213.kml.bak")},
      {p("/d/Trips/track20090315_123456789.trk"), std::nullopt, "track20090315_123456789.trk",
       p("/d/Trips/track20090315_123456789.kml")},
      {p("/d/my.trk.files.trk"), std::nullopt, "my.trk.files.trk", p("/d/my.trk.files.kml")},
      {"track20090315_74213.trk", std::nullopt, "15.03.2009 74213", "track20090315_74213.kml"},
      // A stored directory is joined as it stands, trailing separator or not, empty or not.
      {p("/d/Trips/a.trk"), p("/e/Maps"), "a.trk", p("/e/Mapsa.kml")},
      {p("/d/Trips/a.trk"), "", "a.trk", "a.kml"},
      {p("/d/Trips/a.trk"), std::nullopt, "a.trk", p("/d/Trips/a.kml")},
      {"", std::nullopt, "", ""},
      {"", p("/e/Maps/"), "", p("/e/Maps/")},
  };
#ifdef _WIN32
  // "\" and ":" separate path parts, "/" belongs to the name.
  cases.insert(cases.end(),
               {{"D:track20090315_74213.trk", std::nullopt, "15.03.2009 74213",
                 "D:track20090315_74213.kml"},
                {"D:\\x:track20090315_1.trk", "E:", "15.03.2009 1", "E:track20090315_1.kml"},
                {"D:\\Trips/track20090315_1.trk", std::nullopt, "Trips/track20090315_1.trk",
                 "D:\\Trips/track20090315_1.kml"}});
#else
  // Only "/" separates path parts here; "\" and ":" belong to the name.
  cases.insert(cases.end(),
               {{"D:\\Trips\\track20090315_74213.trk", std::nullopt,
                 "D:\\Trips\\track20090315_74213.trk", "D:\\Trips\\track20090315_74213.kml"},
                {"/d/x:y\\track20090315_1.trk", std::nullopt, "x:y\\track20090315_1.trk",
                 "/d/x:y\\track20090315_1.kml"}});
#endif
  for (const Case& c : cases) {
    TConversionSettings settings = DefaultSettings();
    settings.InputFile = c.input;
    DeriveNames(settings, c.remembered);
    const std::string trace = c.input + " | " + c.remembered.value_or("(none)");
    EXPECT_EQ(settings.PlacemarkName, c.placemark) << trace;
    EXPECT_EQ(settings.OutputFile, c.output) << trace;
    // The input path is only read: deriving names must leave it as it was.
    EXPECT_EQ(settings.InputFile, c.input);
  }
}

TEST(DeriveNamesTest, EditedRules) {
  using testing::NativePath;
  TConversionSettings settings;
  // Without an anchor a rule replaces each match, not just the first: a.trk.trk loses both endings
  // under the empty name template and gets .kml twice from the file rule.
  settings.InputFile = NativePath("/d/a.trk.trk");
  settings.NameExpr = "\\.trk";
  settings.NameTemplate = "";
  settings.FileExpr = "\\.trk";
  settings.FileTemplate = ".kml";
  DeriveNames(settings, std::nullopt);
  EXPECT_EQ(settings.PlacemarkName, "a");
  EXPECT_EQ(settings.OutputFile, NativePath("/d/a.kml.kml"));

  settings.InputFile = NativePath("/d/track20090315_74213.trk");
  settings.NameExpr = "^track([0-9]{4})([0-9]{2})([0-9]{2})_([0-9]{1,8})\\.trk";
  // The groups are 2009, 03, 15 and 74213. $5 names no group and gives nothing, [$3] gives [15],
  // ${2}0 gives 030, the escaped dollar stands for itself and $& is the whole match. The braces
  // keep the 0 from being read as part of the group number.
  settings.NameTemplate = "$5[$3]${2}0\\$$&";
  // The whole name is the match, so .kml is put behind .trk instead of replacing it.
  settings.FileExpr = "^(.*)";
  settings.FileTemplate = "${1}.kml";
  DeriveNames(settings, std::nullopt);
  EXPECT_EQ(settings.PlacemarkName, "[15]030$track20090315_74213.trk");
  EXPECT_EQ(settings.OutputFile, NativePath("/d/track20090315_74213.trk.kml"));
}

TEST(DeriveNamesTest, FailingRuleStopsWhereItFails) {
  struct Case {
    const char* name_expr;
    const char* file_expr;
    const char* message;
    const char* placemark;  // what PlacemarkName holds afterwards
  };
  // An empty expression is an error, not a rule that matches everything. The first two cases fail
  // in the name rule and keep "old"; the last two fail in the file rule, after "^(.*)" with "$1"
  // has already set the name to b.trk.
  for (const Case& c : {
           Case{"", "^(.*)\\.trk", "TRegExpr(exec): Not Assigned Expression Property", "old"},
           Case{"(abc", "^(.*)\\.trk", "missing closing parenthesis (pos 4)", "old"},
           Case{"^(.*)", "", "TRegExpr(exec): Not Assigned Expression Property", "b.trk"},
           Case{"^(.*)", "(abc", "missing closing parenthesis (pos 4)", "b.trk"},
       }) {
    TConversionSettings settings;
    settings.InputFile = testing::NativePath("/d/b.trk");
    settings.PlacemarkName = "old";
    settings.OutputFile = "/old/out.kml";
    settings.NameExpr = c.name_expr;
    settings.NameTemplate = "$1";
    // No file template is set, since the file rule does not succeed in any of the cases.
    settings.FileExpr = c.file_expr;
    try {
      DeriveNames(settings, "/e/Maps/");
      ADD_FAILURE() << "no error for " << c.name_expr << " / " << c.file_expr;
    } catch (const ERegExpr& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_EQ(settings.PlacemarkName, c.placemark);
    // The output path is assigned only after both rules have succeeded, so it keeps its old value
    // in all four cases.
    EXPECT_EQ(settings.OutputFile, "/old/out.kml");
    EXPECT_EQ(settings.InputFile, testing::NativePath("/d/b.trk"));
  }
}

}  // namespace
}  // namespace routemill
