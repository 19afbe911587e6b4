/*
 * Works the settings popup and checks that what the player chose outlives the game. Bring() builds
 * the profile, the sleep manager and the popup manager in the current runtime, and the constructor
 * and Restart() both go through it. A test changes something in the popup, restarts over the same
 * folder and reads the value from the newly loaded profile. Popups and rows fetched before a
 * restart belong to the old runtime and must be fetched again.
 */
#include "core/shell/popup_setting.h"

#include <gtest/gtest.h>

#include "core/popup_manager.h"
#include "core/shell/popup_language.h"
#include "core/shell/popup_policy.h"
#include "core/shell/sleep_mode_manager.h"
#include "data/player/player_data.h"
#include "engine/ui/canvas.h"
#include "services_fixture.h"

namespace lf {
namespace {

// The settings popup over a save in its own folder; Restart() starts the game again from that save, in a
// new runtime, as a new process would.
class Settings : public testing::ServicesTest {
 protected:
  Settings() { Bring(); }

  // Needs a live runtime, scene and managers node. It overwrites profile, sleep and popups, so
  // after a restart these point at the new objects.
  void Bring() {
    runtime->templates().RegisterComponent<PopupSetting>("UI/Popups/PopupSetting");
    runtime->templates().RegisterComponent<PopupPolicy>("UI/Popups/PopupPolicy");
    runtime->templates().RegisterComponent<PopupLanguage>("UI/Popups/PopupLanguage");
    profile = &managers->AddChild("PlayerData").Add<PlayerData>();
    profile->LoadData();  // as the splash does
    sleep = &managers->AddChild("SleepModeManager").Add<SleepModeManager>();
    Node& canvas = scene->AddRoot("Canvas");
    canvas.Add<ui::RectTransform>();
    auto& c = canvas.Add<ui::Canvas>();
    Node& arena = canvas.AddChild("safeArena");
    arena.Add<ui::RectTransform>().Stretch();
    popups = &canvas.AddChild("PopupManager").Add<PopupManager>();
    popups->canvas = c;
    popups->safeArena = arena;
    Frames(1);
  }
  void Restart() {
    // The runner refers to the runtime, so it goes first and is created last. Every node of the
    // old scene goes with the old runtime.
    runner.reset();
    runtime.reset();
    runtime = std::make_unique<Runtime>();
    runner = std::make_unique<FrameRunner>(*runtime);
    runtime->scenes().Register("Test", [](Scene&) {});
    scene = &runtime->scenes().Load("Test");
    // Opened on the same folder as before and ahead of Bring(), whose LoadData() is to find the
    // earlier save.
    PrefStore::OpenForRuntime(folder.Path());
    managers = &scene->AddRoot("Managers");
    Bring();
  }
  // The 30 frames let the popup finish opening. The returned reference holds until the next
  // Restart().
  PopupSetting& Open() {
    popups->OpenPopup<PopupSetting>([](PopupSetting& p) { p.SetUpUI(); });
    Frames(30);
    return popups->GetPopup<PopupSetting>();
  }

  PlayerData* profile = nullptr;
  SleepModeManager* sleep = nullptr;
  PopupManager* popups = nullptr;
};

TEST_F(Settings, EverySwitchSurvivesARestart) {
  PopupSetting& first = Open();
  // The four switches start switched on, so one toggle each turns them all off.
  for (const auto* toggle : {&first.swBGM, &first.swAmbient, &first.swScreenShake, &first.swAutoSleep})
    EXPECT_TRUE((*toggle)->CurrentValue());
  EXPECT_TRUE(sleep->IsChecking());

  for (const auto* toggle : {&first.swBGM, &first.swAmbient, &first.swScreenShake, &first.swAutoSleep})
    (*toggle)->Toggle();
  Frames(60);
  // The automatic sleep switch acts at once: the idle check has stopped before any restart.
  EXPECT_FALSE(sleep->IsChecking());

  Restart();
  EXPECT_FALSE(profile->IsSoundOn(SoundType::BGM));
  // The ambient switch is saved under the SFX sound type.
  EXPECT_FALSE(profile->IsSoundOn(SoundType::SFX));
  EXPECT_FALSE(profile->IsScreenShakeOn());
  EXPECT_FALSE(profile->IsAutoSleepOn());
  EXPECT_FALSE(sleep->IsChecking());
  PopupSetting& again = Open();
  for (const auto* toggle : {&again.swBGM, &again.swAmbient, &again.swScreenShake, &again.swAutoSleep}) {
    EXPECT_FALSE((*toggle)->CurrentValue());
    // The knob must stand at the off end as well, so the popup shows the saved value and not just
    // holds it.
    EXPECT_EQ((*toggle)->sliderValue(), 0.0f);
  }
}

TEST_F(Settings, ThePolicyButtonTellsWhatTheGameStores) {
  Open().btnPolicy->InvokeOnClick();
  Frames(30);
  EXPECT_TRUE(popups->GetPopup<PopupPolicy>().node().activeInHierarchy());
}

TEST_F(Settings, AChosenLanguageIsKeptForTheNextStart) {
  Open().btnLanguage->InvokeOnClick();
  Frames(30);
  std::vector<ItemLanguage*> rows;
  popups->GetPopup<PopupLanguage>().node().GetAllInChildren(rows);
  // Stops the test before the indexing below could run past the list.
  ASSERT_EQ(rows.size(), 8u);
  // Rows are in the order of LanguageType, so the enum value serves as the index.
  rows[static_cast<int>(LanguageType::SPN)]->btn->onClick.Emit();
  Frames(2);
  Restart();
  // The language is saved by its short name, not by its number.
  EXPECT_EQ(profile->GetLanguage(), "SPN");

  EXPECT_EQ(ItemLanguage::GetLocalize(LanguageType::JAP), "text_Jap");
  // A value outside the known languages falls back to English.
  EXPECT_EQ(ItemLanguage::GetLocalize(static_cast<LanguageType>(9)), "text_English");
}

TEST_F(Settings, TheSleepButtonPutsTheCampaignToSleepAndDoesNothingInADungeon) {
  bool campaign = false;
  // Asked on each press, so setting campaign to true below takes effect without assigning the
  // function again.
  sleep->isCampaign = [&campaign] { return campaign; };
  PopupSetting& settings = Open();
  settings.btnSleepMode->InvokeOnClick();
  EXPECT_FALSE(sleep->IsSleeping()) << "a dungeon runs on awake";
  campaign = true;
  settings.btnSleepMode->InvokeOnClick();
  EXPECT_TRUE(sleep->IsSleeping());
}

}  // namespace
}  // namespace lf
