#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cctype>
#include <csignal>
#include <filesystem>
#include <string>

#include "app/game.h"
#include "engine/log_capture.h"
#include "engine/platform/application.h"
#include "engine/scene/log.h"
#include "engine/store/pref_store.h"
#include "engine/temp_folder.h"
#include "tools/endure/endurance.h"
#include "tools/playtest/attentive_player.h"
#include "tools/playtest/driver.h"

namespace lf::playtest {
namespace {

namespace fs = std::filesystem;

std::string Faults(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& fault : faults) text += fault + "\n";
  return text;
}

// Twenty kills at random moments of a keen player's game, each followed by a start from what was left.
TEST(NothingLost, TwentyKillsLeaveASaveThatOpensWithAllButTheLastSecond) {
  const test::TempFolder folder;
  KillRunOptions options;
  options.dataDir = folder.Path();
  options.playtest = LF_PLAYTEST_BINARY;
  options.seed = 7;
  options.kills = 20;
  const KillRunReport report = RunKills(options);
  EXPECT_TRUE(report.faults.empty()) << Faults(report.faults);
  EXPECT_EQ(report.kills, options.kills);
  EXPECT_GT(report.playedSeconds, 60) << "the kills should fall during play";
}

// The shape of a saved text, as the game writes its entries.
std::string KindOf(const std::string& value) {
  if (value == "True" || value == "False") return "flag";
  if (value.empty()) return "empty";
  if (value.front() == '{' || value.front() == '[') return "json";
  if (value.size() == 10 && value[4] == '-' && value[7] == '-') return "day";
  if (value.size() > 10 && value[4] == '-' && value[10] == 'T') return "moment";
  const bool digits = value.find_first_not_of("-0123456789") == std::string::npos;
  if (digits) return "whole";
  if (std::isdigit(static_cast<unsigned char>(value.front()))) return "amount";
  return "word";
}

// What a lost day or moment starts afresh: the period it marked is taken as a new one.
bool RenewsWithItsPeriod(const std::string& kind, const std::string& name) {
  return (kind == "day" || kind == "moment") &&
         (name.ends_with("adsCount") || name.starts_with("DailyQuest") || name.starts_with("TotalReward"));
}

class DamagedSave : public testing::Test {
 protected:
  static constexpr std::uint64_t kSeed = 4;

  // A game some minutes into a middle save, closed.
  static void SetUpTestSuite() {
    base_ = new test::TempFolder;
    DriverOptions options;
    options.dataDir = base_->Path();
    options.seed = kSeed;
    options.start = StartGame;
    options.load = MiddleSave();
    Driver driver(std::move(options));
    AttentivePlayer keen;
    keen.Play(driver, 120);
    driver.Quit();
  }
  static void TearDownTestSuite() { delete base_; }

  // The save copied into `folder`, each entry for which `damage` gives a text stored with that text.
  static void Copy(const fs::path& folder,
                   const std::function<std::optional<std::string>(const std::string& name,
                                                                  const std::string& value)>& damage) {
    fs::copy(base_->Path(), folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    PrefStore store(folder);
    for (const std::string& stored : store.Keys()) {
      const std::optional<std::string> name = DecryptText(stored);
      if (!name) continue;
      const std::string value = DecryptText(store.GetString(stored)).value_or("");
      if (const std::optional<std::string> damaged = damage(*name, value)) store.SetString(stored, *damaged);
    }
    ASSERT_TRUE(store.Commit());
  }

  // Starts the game on `folder` and plays a few seconds into the battle: what it then holds. `errors`
  // are the logged errors that do not report an entry set aside.
  static Entries Start(const fs::path& folder, std::vector<std::string>& errors, std::string& scene) {
    DriverOptions options;
    options.dataDir = folder;
    options.seed = kSeed;
    options.start = StartGame;
    options.clock = std::chrono::sys_days{std::chrono::January / 8 / 2030} + std::chrono::hours(9);
    const test::LogCapture log;
    Driver driver(std::move(options));
    driver.Run(3);
    try {
      driver.Tap("button");
    } catch (const PlaytestError&) {
    }
    driver.Run(4);
    const View view = driver.Look();
    errors.clear();
    for (const std::string& line : log.Lines())
      if (line.find("[error]") != std::string::npos && line.find("was set aside") == std::string::npos)
        errors.push_back(line);
    scene = view.scene.value_or("");
    return driver.Saved();
  }

  static test::TempFolder* base_;
};

test::TempFolder* DamagedSave::base_ = nullptr;

// Each kind of entry in turn, all of that kind at once, as a text of the wrong shape and as a text that
// does not even decrypt: the game starts into the battle, sets the damaged entries aside and logs no
// other error, and every entry of another kind is as an undamaged start leaves it, or as it was saved
// where what it follows from was lost. A lost day or moment only renews what its period holds: the
// advertisement quotas and the daily and weekly quests.
TEST_F(DamagedSave, EachKindOfEntryDamagedLeavesTheRestAsTheyWere) {
  const test::TempFolder work;
  const fs::path kept = work.Path() / "kept";
  Copy(kept, [](const std::string&, const std::string&) { return std::nullopt; });
  std::vector<std::string> errors;
  std::string scene;
  const Entries undamaged = Start(kept, errors, scene);
  ASSERT_EQ(scene, "GamePlayScene");
  ASSERT_TRUE(errors.empty()) << errors.front();
  Entries saved;
  {
    const PrefStore store(base_->Path());
    saved = DecryptedEntries(store);
  }
  std::map<std::string, std::string> kindOf;
  std::set<std::string> kinds;
  for (const auto& [name, value] : saved) kinds.insert(kindOf[name] = KindOf(value));
  int runs = 0;
  for (const std::string& kind : kinds) {
    for (const bool decrypts : {true, false}) {
      SCOPED_TRACE(kind + (decrypts ? ", a wrong text" : ", an unreadable text"));
      const fs::path folder = work.Path() / fmt::format("{}-{}", kind, decrypts);
      Copy(folder, [&](const std::string& name, const std::string&) -> std::optional<std::string> {
        if (kindOf[name] != kind) return std::nullopt;
        return decrypts ? EncryptText("#?{damaged") : std::string("not*a*saved*text");
      });
      const Entries started = Start(folder, errors, scene);
      ++runs;
      EXPECT_EQ(scene, "GamePlayScene");
      EXPECT_TRUE(errors.empty()) << errors.front();
      std::string changed;
      for (const auto& [name, value] : undamaged) {
        if (kindOf.contains(name) && kindOf[name] == kind) continue;
        if (RenewsWithItsPeriod(kind, name)) continue;
        const auto it = started.find(name);
        const bool asSaved = it != started.end() && saved.contains(name) && it->second == saved.at(name);
        if (it == started.end() || (it->second != value && !asSaved))
          changed += fmt::format(" {}: {} -> {}", name, value, it == started.end() ? "(gone)" : it->second);
      }
      EXPECT_TRUE(changed.empty()) << "changed:" << changed.substr(0, 1500);
    }
  }
  EXPECT_GE(runs, 10);
}

// With no room on the disk the game tells the player, keeps playing, and saves everything once there is
// room again.
TEST(NothingLost, AFullDiskIsToldAndSavedOnceThereIsRoom) {
  const test::TempFolder folder;
  DriverOptions options;
  options.dataDir = folder.Path();
  options.seed = 2;
  options.start = StartGame;
  options.load = MiddleSave();
  auto game = std::make_unique<Driver>(std::move(options));
  Driver& driver = *game;
  AttentivePlayer keen;
  keen.Play(driver, 20);

  // No file may grow: every write past its first byte fails, as on a full disk.
  rlimit original{};
  ::getrlimit(RLIMIT_FSIZE, &original);
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit full = original;
  full.rlim_cur = 1;
  ::setrlimit(RLIMIT_FSIZE, &full);
  bool told = false;
  for (int step = 0; step < 40 && !told; ++step) {
    keen.Play(driver, 0.5);
    for (const SeenText& text : driver.Look().texts)
      told = told || text.text.find("cannot save") != std::string::npos;
  }
  const bool pending = driver.app().store().HasPendingWrites();
  keen.Play(driver, 10);
  ::setrlimit(RLIMIT_FSIZE, &original);
  std::signal(SIGXFSZ, previous);

  EXPECT_TRUE(told) << "the player is told the disk is full";
  EXPECT_TRUE(pending) << "what could not be saved waits";
  driver.Run(2);
  EXPECT_FALSE(driver.app().store().HasPendingWrites()) << "saved once there is room";
  const Entries played = driver.Saved();
  game.reset();
  const PrefStore reopened(folder.Path());
  const Entries stored = DecryptedEntries(reopened);
  // Quitting adds what the game writes as it closes (down the mine, the board as it is), and pays the
  // coins still flying to the wallet.
  for (const auto& [name, value] : played) {
    ASSERT_TRUE(stored.contains(name)) << name;
    if (name == "MineSaveData") continue;
    if (name == "coin" || name == "gem")
      EXPECT_GE(AttentivePlayer::ParseAmount(stored.at(name)), AttentivePlayer::ParseAmount(value)) << name;
    else
      EXPECT_EQ(stored.at(name), value) << name;
  }
}

}  // namespace
}  // namespace lf::playtest
