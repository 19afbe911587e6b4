/*
 * Holds the one-off tutorial flags in fields backed by SecurePlayerPrefs, and starts the spotlight
 * and the tutorial pages. LoadData has to run before the getters mean anything; after that the
 * setters keep field and save in step. ShowTutFocus waits for play, switches the game state to
 * Tutorial and hands the control to TutFocus, which brings the state back to Play. Page tutorials
 * go through OpenPages, and their done actions raise the UiGameEvent that carries the tutorial on.
 */
#include "quests/tutorial/tut_data_manager.h"

#include <fmt/format.h>
#include <exception>

#include "core/game_manager.h"
#include "core/popup_manager.h"
#include "core/sheet_controller.h"
#include "core/ui_game_event.h"
#include "data/store/secure_player_prefs.h"
#include "engine/ui/localization.h"
#include "quests/tutorial/popup_tut.h"
#include "quests/tutorial/tut_focus.h"

namespace lf {

namespace {

constexpr std::string_view kUpgradeRankHeroKey = "isUpgradeRankHero";
constexpr std::string_view kShowTutLevel1Key = "isShowTutLevel1";
constexpr std::string_view kFirstAttackBossNowKey = "isFirstAttackBossNow";
constexpr std::string_view kShowTutUpgradeHeroKey = "isShowTutUpgradeHero";
constexpr std::string_view kShowTutTraitKey = "isShowTutTrait";
constexpr std::string_view kShowTutResearchKey = "isShowTutResearch";

// Index 0 gives "isRecevieItemBlessing0". The spelling is part of the stored key, so with another
// one the blessing flags of existing saves would read as false.
std::string BlessingKey(int index) { return fmt::format("isRecevieItemBlessing{}", index); }

// A flag of the save; a missing one is written as false so that the save lists every flag.
bool LoadFlag(std::string_view key) {
  if (!SecurePlayerPrefs::HasKey(key)) SecurePlayerPrefs::SetBool(key, false);
  return SecurePlayerPrefs::GetBool(key, false);
}

void Store(bool& flag, std::string_view key, bool value) {
  flag = value;
  SecurePlayerPrefs::SetBool(key, value);
}

GameManager* Game() { return GameManager::Find(); }
// A scene without a GameManager counts as in play, so that a spotlight there does not wait for a
// battle.
bool InPlay() { return !Game() || Game()->gameState == GameState::Play; }
const char* Given(bool given) { return given ? "True" : "False"; }

}  // namespace

void TutDataManager::LoadData() {
  isUpgradeRankHero_ = LoadFlag(kUpgradeRankHeroKey);
  isShowTutLevel1_ = LoadFlag(kShowTutLevel1Key);
  isFirstAttackBossNow_ = LoadFlag(kFirstAttackBossNowKey);
  isShowTutUpgradeHero_ = LoadFlag(kShowTutUpgradeHeroKey);
  isShowTutTrait_ = LoadFlag(kShowTutTraitKey);
  // The length of the list decides how many blessing flags are read, so the list must have its
  // size before this runs; an empty one loads nothing.
  for (std::size_t i = 0; i < listIsShowTutItemBlessing.size(); ++i)
    listIsShowTutItemBlessing[i] = LoadFlag(BlessingKey(static_cast<int>(i)));
}

// LoadData does not touch this key, so it can be missing from the save and then reads as false.
bool TutDataManager::IsShowTutResearch() { return SecurePlayerPrefs::GetBool(kShowTutResearchKey, false); }
void TutDataManager::SetShowTutResearch(bool value) {
  SecurePlayerPrefs::SetBool(kShowTutResearchKey, value);
}

bool TutDataManager::IsShowAdsItemBlessing(int index) const {
  return index >= 0 && index < static_cast<int>(listIsShowTutItemBlessing.size()) &&
         listIsShowTutItemBlessing[index];
}

void TutDataManager::SetUpgradeRankHero(bool value) { Store(isUpgradeRankHero_, kUpgradeRankHeroKey, value); }
void TutDataManager::SetShowTutLevel1(bool value) { Store(isShowTutLevel1_, kShowTutLevel1Key, value); }
void TutDataManager::SetFirstAttackBossNow(bool value) {
  Store(isFirstAttackBossNow_, kFirstAttackBossNowKey, value);
}
void TutDataManager::SetShowTutUpgradeHero(bool value) {
  Store(isShowTutUpgradeHero_, kShowTutUpgradeHeroKey, value);
}
void TutDataManager::SetShowTutTrait(bool value) { Store(isShowTutTrait_, kShowTutTraitKey, value); }

// Store cannot serve here, because an element of std::vector<bool> is a proxy that does not bind
// to its bool&. An index outside the list changes neither the list nor the save.
void TutDataManager::SetShowAdsItemBlessing(int index, bool value) {
  if (index < 0 || index >= static_cast<int>(listIsShowTutItemBlessing.size())) return;
  listIsShowTutItemBlessing[index] = value;
  SecurePlayerPrefs::SetBool(BlessingKey(index), value);
}

void TutDataManager::SetShowTutMine(bool value) {
  isShowTutMine_ = value;
  // Passing true leaves the research flag as it is. TutMinePanel passes false as soon as its first
  // page shows.
  if (!value) SetShowTutResearch(true);
}

void TutDataManager::ShowTutFocus(HandFocusDirection direction, std::function<void()> actionClickDone,
                                  std::function<void()> actionAnimDone, ui::Button* button,
                                  ui::RectTransform* target, bool isOpenPopup) {
  // The raw pointers turn into Refs as they enter the task, because the control may go while the
  // task waits for play.
  StartTask(ShowTutFocusTask(direction, std::move(actionClickDone), std::move(actionAnimDone), button, target,
                             isOpenPopup));
}

Task TutDataManager::ShowTutFocusTask(HandFocusDirection direction, std::function<void()> actionClickDone,
                                      std::function<void()> actionAnimDone, Ref<ui::Button> button,
                                      Ref<ui::RectTransform> target, bool isOpenPopup) {
  // Noted before the actions are moved from, so that the warning below can still tell what the
  // caller gave.
  const bool hadClick = static_cast<bool>(actionClickDone);
  const bool hadAnim = static_cast<bool>(actionAnimDone);
  const bool hadButton = static_cast<bool>(button);
  const bool hadTarget = static_cast<bool>(target);
  // Set only once this task has changed the game state, so that the error path never ends a pause
  // that something else began.
  bool paused = false;
  try {
    // While another spotlight holds the state at Tutorial, a second call waits here until the
    // state is Play again.
    co_await WaitUntil{InPlay};
    if (GameManager* game = Game()) {
      game->gameState = GameState::Tutorial;
      paused = true;
    }
    std::function<void()> clickAction = std::move(actionClickDone);
    if (isOpenPopup) {
      // With a popup opening on the tap, the click action runs 0.31 seconds after it instead of at
      // once, so that the popup has come up before the next step looks for its controls.
      clickAction = [this, then = std::move(clickAction)] { DelayPopupShowDone(then); };
    }
    TutFocus& focus = *tutFocus;
    // Replaces the handler left by the previous spotlight. TutFocus calls it when the control is
    // gone or hidden, where no tap is left to bring the state back to Play.
    focus.onFailed = [] {
      if (GameManager* game = Game()) game->gameState = GameState::Play;
    };
    // Throws when both Refs are empty, also when the control went during the wait; the warning
    // then still says that it was given. The opening animation runs later in a routine of its own,
    // so its failures arrive through onFailed and not in the catch below.
    focus.StartShowTut(direction, std::move(clickAction), std::move(actionAnimDone), button.get(),
                       target.get());
  } catch (const std::exception& error) {
    log::Warn(
        "ShowTut Error: {}\nHandFocusDirection: {}\nActionClickDone: {}\nActionAnimDone: {}\nButton: "
        "{}\nTarget: "
        "{}",
        error.what(), ToString(direction), Given(hadClick), Given(hadAnim), Given(hadButton),
        Given(hadTarget));
    // A spotlight that never showed must not leave the battle waiting for a tap that cannot come.
    if (tutFocus) tutFocus->HideTut();
    if (GameManager* game = Game(); paused && game) game->gameState = GameState::Play;
  }
}

void TutDataManager::HideTutFocus() {
  if (tutFocus) tutFocus->HideTut();
}

bool TutDataManager::IsShowShowTutFocus() const { return tutFocus && tutFocus->node().activeSelf(); }

void TutDataManager::DelayPopupShowDone(std::function<void()> cb) {
  StartTask(DelayPopupShowDoneTask(std::move(cb)));
}

Task TutDataManager::DelayPopupShowDoneTask(std::function<void()> cb) {
  co_await WaitSeconds{kPopupShowDoneDelaySeconds};
  // An exception from the callback ends here as a warning and does not leave the task.
  try {
    if (cb) cb();
  } catch (const std::exception& error) {
    log::Warn("DelayFrame Error: {}", error.what());
  }
}

void TutDataManager::OpenPages(const std::vector<std::string>& keys, std::function<void()> actionDone) {
  PopupManager* popups = PopupManager::Instance();
  // `actionDone` is dropped together with the pages, so a flag that it would have set stays unset.
  if (!popups) return;
  std::vector<std::string> pages;
  // Localized now, so the pages keep the language in use when the popup was asked for.
  for (const auto& key : keys) pages.push_back(ui::Localization::Get().Localize(key));
  popups->OpenPopup<PopupTut>(
      [pages = std::move(pages), actionDone = std::move(actionDone)](PopupTut& popup) {
        popup.SetText(pages);
        popup.ActionDone = actionDone;
      });
}

void TutDataManager::ShowTutLevel1(std::function<void()> actionDone) {
  OpenPages({"tut_1.0", "tut_1.1"}, std::move(actionDone));
}

void TutDataManager::ShowTutTrait() { StartTask(ShowTutTraitTask()); }

void TutDataManager::ShowTutUprankHero(const ItemHeroData& hero) {
  if (isUpgradeRankHero_) return;
  // The flag is set by the done action and not on opening, so a page that was never finished can
  // come up again. The hero is captured by address and passed on when the page closes, so `hero`
  // must outlive the popup.
  OpenPages({"tut_upgradeHero"}, [this, row = &hero] {
    SetUpgradeRankHero(true);
    UiGameEvent::TriggerUpgradeRankHero(TutMainType::UpRankHero, row);
  });
}

Task TutDataManager::ShowTutTraitTask() {
  // A scene without a SheetController counts as having no sheet open, and the pages come up
  // without a wait.
  co_await WaitUntil{[] {
    const SheetController* sheets = SheetController::Find();
    return !sheets || !sheets->IsShowScreen();
  }};
  try {
    // Leaves the trait flag alone; it changes only through SetShowTutTrait.
    OpenPages({"tut_108.2", "tut_108.3"}, [] { UiGameEvent::TriggerTutMainType(TutMainType::TutTrait); });
  } catch (const std::exception& error) {
    log::Warn("ShowTutTrait Error: {}", error.what());
  }
}

}  // namespace lf
