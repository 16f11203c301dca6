/*
 * Feeds whole mimeapps.list texts to WithDefaultApplication and WithoutDefaultApplication and
 * compares the results exactly. The first puts a launcher at the head of a type's defaults, the
 * second takes it out again, and the last cases of each table show that the other sections do not
 * count. A round trip through both ties them together.
 */
#include "shell/mimeapps_list.h"

#include <gtest/gtest.h>

namespace routemill {
namespace {

constexpr char kType[] = "application/x-trk";
constexpr char kId[] = "routemill-trk.desktop";

TEST(MimeAppsListTest, SetsTheDefaultKeepingEveryOtherLine) {
  struct Case {
    const char* before;
    const char* after;
  };
  // A missing section is added after a blank line, and a new key goes behind the section's last
  // entry, before blank lines and notes. A launcher already listed moves to the front without a
  // duplicate: "a;routemill-trk;b" becomes "routemill-trk;a;b", and a missing final ";" is added.
  const Case cases[] = {
      {"", "[Default Applications]\napplication/x-trk=routemill-trk.desktop;\n"},
      {"[Added Associations]\ntext/plain=a.desktop;",
       "[Added Associations]\ntext/plain=a.desktop;\n\n"
       "[Default Applications]\napplication/x-trk=routemill-trk.desktop;\n"},
      {"[Default Applications]\ntext/html=b.desktop;\n\n# note\n[Removed Associations]\n",
       "[Default Applications]\ntext/html=b.desktop;\napplication/x-trk=routemill-trk.desktop;\n\n"
       "# note\n[Removed Associations]\n"},
      {"[Default Applications]\r\napplication/x-trk = other.desktop;\r\n",
       "[Default Applications]\r\napplication/x-trk=routemill-trk.desktop;other.desktop;\r\n"},
      {"[Default Applications]\napplication/x-trk=viking.desktop;gpxsee.desktop;\n",
       "[Default Applications]\n"
       "application/x-trk=routemill-trk.desktop;viking.desktop;gpxsee.desktop;\n"},
      {"[Default Applications]\r\napplication/x-trk=a.desktop;routemill-trk.desktop;b.desktop",
       "[Default Applications]\r\napplication/x-trk=routemill-trk.desktop;a.desktop;b.desktop;"},
      {"[Added Associations]\napplication/x-trk=other.desktop;\n[Default Applications]\n",
       "[Added Associations]\napplication/x-trk=other.desktop;\n[Default Applications]\n"
       "application/x-trk=routemill-trk.desktop;\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WithDefaultApplication(c.before, kType, kId), c.after) << c.before;
}

TEST(MimeAppsListTest, RegisteringAndRemovingGivesBackTheOtherApplications) {
  // Both lists end in ";", because registering adds that mark and removal would not take it away
  // again.
  for (const char* before : {"[Default Applications]\r\napplication/x-trk=viking.desktop;"
                             "gpxsee.desktop;\r\ntext/html=b.desktop;\r\n",
                             "[Default Applications]\napplication/x-trk=viking.desktop;\n"}) {
    const std::string registered = WithDefaultApplication(before, kType, kId);
    // Registering a second time must change nothing.
    EXPECT_EQ(WithDefaultApplication(registered, kType, kId), registered);
    EXPECT_EQ(WithoutDefaultApplication(registered, kType, kId), before);
  }
}

TEST(MimeAppsListTest, TakesOnlyThisLauncherOutOfTheDefault) {
  struct Case {
    const char* before;
    const char* after;
  };
  // When the launcher was the only entry, the whole line goes instead of leaving an empty key. A
  // list without it stays untouched, even with its final ";" missing.
  const Case cases[] = {
      {"[Default Applications]\napplication/x-trk=routemill-trk.desktop;\ntext/html=b.desktop;\n",
       "[Default Applications]\ntext/html=b.desktop;\n"},
      {"[Default Applications]\napplication/x-trk=routemill-trk.desktop;other.desktop;\n",
       "[Default Applications]\napplication/x-trk=other.desktop;\n"},
      {"[Default Applications]\napplication/x-trk=other.desktop\n",
       "[Default Applications]\napplication/x-trk=other.desktop\n"},
      {"[Added Associations]\napplication/x-trk=routemill-trk.desktop;\n",
       "[Added Associations]\napplication/x-trk=routemill-trk.desktop;\n"},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WithoutDefaultApplication(c.before, kType, kId), c.after) << c.before;
}

}  // namespace
}  // namespace routemill
