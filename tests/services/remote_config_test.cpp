/*
 * Checks how RemoteConfig reads its file and when it falls back to the built-in values. A file is
 * written to a temporary folder, Init() fetches it, and the getters are compared with the expected
 * settings. Reads also depend on a function that tells whether analytics is up. The last test goes
 * through the static getters of AnalyticsManager, first with no front and then with one started by
 * the fixture.
 */
#include "services/remote/remote_config.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "services_fixture.h"

namespace lf {
namespace {

class RemoteConfigTest : public testing::ServicesTest {
 protected:
  bool LoggedLine(std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != l.npos; });
  }
};

struct FileCase {
  const char* name;
  const char* contents;  // nullptr: no file
  bool fetched;
  std::int32_t cooldownSeconds;
  // With send_event at 2 the getter gives false; without the key it gives true.
  bool sendEvent;
};

TEST_F(RemoteConfigTest, OnlyAWellFormedFileReplacesTheBuiltInValues) {
  // A file is taken whole or not at all: a value that is a list spoils it and IsInit() stays
  // false. A text in place of a number does not, and only that key falls back to 180.
  const FileCase cases[] = {
      {"missing", nullptr, false, 180, true},
      {"not JSON", "{\"time_show_inter\": 60,", false, 180, true},
      {"not an object", "[60, 2]", false, 180, true},
      {"a value that is no scalar", "{\"time_show_inter\": [60]}", false, 180, true},
      {"valid", "{\"time_show_inter\": 60, \"send_event\": 2}", true, 60, false},
      {"valid, other keys", "{\"spam_ads\": 0}", true, 180, true},
      {"a text where a number goes", "{\"time_show_inter\": \"soon\"}", true, 180, true},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, hiding the fixture's own, so no file is left over from the case
    // before.
    test::TempFolder folder;
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // Init() reads it.
    if (c.contents) std::ofstream(folder.Path() / RemoteConfigFile::kFileName) << c.contents;
    RemoteConfig remote(std::make_shared<RemoteConfigFile>(folder.Path()), [] { return true; });
    remote.Init();
    EXPECT_EQ(remote.IsInit(), c.fetched);
    EXPECT_EQ(remote.TimeShowInter(), c.cooldownSeconds);
    EXPECT_EQ(remote.isSendEvent(), c.sendEvent);
  }
}

TEST_F(RemoteConfigTest, ReadsFallBackUntilTheAnalyticsFrontIsUp) {
  WriteFile(std::string(RemoteConfigFile::kFileName), "{\"time_show_inter\": 60, \"show_inter\": 1}");
  bool analyticsUp = false;
  RemoteConfig remote(std::make_shared<RemoteConfigFile>(folder.Path()), [&] { return analyticsUp; });
  remote.Init();
  // Fetching does not wait for analytics; only the reads below are held back.
  ASSERT_TRUE(remote.IsInit());
  EXPECT_EQ(remote.TimeShowInter(), 180);
  EXPECT_FALSE(remote.GetBooleanValue("show_inter", false));
  EXPECT_TRUE(LoggedLine("AnalyticsManager chưa khởi tạo"));
  analyticsUp = true;
  // No second Init() is needed: the fetched values were kept, and the function is asked again on
  // each read.
  EXPECT_EQ(remote.TimeShowInter(), 60);
  EXPECT_TRUE(remote.isStopShowInter());

  remote.Init();
  EXPECT_TRUE(LoggedLine("RemoteConfig already initialized."));
}

TEST_F(RemoteConfigTest, WithoutAClientTheGameUsesTheBuiltInValues) {
  EXPECT_EQ(AnalyticsManager::TimeShowInter(), 180);
  EXPECT_TRUE(AnalyticsManager::isSendEvent());
  WriteFile(std::string(RemoteConfigFile::kFileName), "{\"time_show_inter\": 45}");
  StartAnalytics();
  // OnInit() was started as a task and gets a frame to run.
  Frames(1);
  EXPECT_EQ(AnalyticsManager::TimeShowInter(), 45);
}

}  // namespace
}  // namespace lf
