/*
 * Starts tutorials when a wallet balance reaches a threshold. Install gives the profile three
 * check functions, and each reads a flag of the tutorial manager to stay quiet once its pages have
 * been dealt with. The checks run on balance changes and return early; the level-up one leaves its
 * waiting to a task.
 */
#include "quests/guidance/balance_tutorials.h"

#include "core/popup_manager.h"
#include "core/ui_game_event.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "data/tables/stats_mission.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/time/routine.h"
#include "progression/heroes/hero_progress.h"
#include "quests/tutorial/popup_tut.h"
#include "quests/tutorial/tut_data_manager.h"

namespace lf::balance_tutorials {

namespace {

constexpr std::string_view kGameScene = "GamePlayScene";

bool InGameScene() {
  const Scene* scene = Runtime::Current().scenes().active();
  return scene && scene->name() == kGameScene;
}

// Pages of another tutorial on screen: opening ours would take over that popup and lose its ending.
bool TutorialPagesShown() {
  const PopupManager* popups = MonoSingleton<PopupManager>::Find();
  const PopupTut* pages = popups ? popups->Find<PopupTut>() : nullptr;
  return pages && pages->node().activeSelf();
}

Task LevelUpPages() {
  // The rank-up tutorial comes first; then any page still on screen must close, and only after
  // both waits is the step compared once more.
  co_await WaitUntil{[] { return UiGameEvent::shared().tutMainType != TutMainType::UpRankHero; }};
  co_await WaitUntil{[] { return !TutorialPagesShown(); }};
  // The start-up check may have shown the same page meanwhile.
  if (UiGameEvent::shared().tutMainType == TutMainType::TutUpgradeExpHero) co_return;
  TutDataManager::OpenPages({"tut_enhanceHero_0"},
                            [] { UiGameEvent::TriggerTutMainType(TutMainType::TutUpgradeExpHero); });
}

}  // namespace

void Install(PlayerData& profile) {
  profile.checkTutUpgradeExpHero = CheckTutUpgradeExpHero;
  profile.checkTutUprankHero = CheckTutUprankHero;
  profile.checkTutTrait = CheckTutTrait;
}

void CheckTutUpgradeExpHero(const LargeNumber& total) {
  TutDataManager* tutorials = TutDataManager::Find();
  if (!tutorials || total < LargeNumber(1) || tutorials->IsShowTutUpgradeHero() || !InGameScene()) return;
  // Marked at once, so that the shards of the next drop do not queue the pages again.
  tutorials->SetShowTutUpgradeHero(true);
  tutorials->StartTask(LevelUpPages());
}

void CheckTutUprankHero(ItemType piece, const LargeNumber& total) {
  TutDataManager* tutorials = TutDataManager::Find();
  const HeroData* roster = HeroData::Find();
  // The flag is set only in the pages' action further down, so pages already on screen must also
  // stop a second opening.
  if (!tutorials || !roster || tutorials->IsUpgradeRankHero() || TutorialPagesShown()) return;
  const ItemHeroData* hero = roster->GetHeroData(piece);
  if (!hero || roster->GetStatsMissionHero(hero->nameHero) == StatsMission::Lock) return;
  // Rank-ups end at SS here, so no piece count is asked for beyond it.
  if (HeroProgress::Rank(*hero) >= HeroRarityType::SS) return;
  if (total < LargeNumber(hero_rules::PiecesForRankUp(HeroProgress::RankUpsDone(*hero)))) return;
  // The action keeps a plain pointer to the hero, so the roster must not move or free that record
  // while the pages are open.
  TutDataManager::OpenPages({"tut_upgradeHero"}, [hero] {
    if (TutDataManager* shown = TutDataManager::Find()) shown->SetUpgradeRankHero(true);
    UiGameEvent::TriggerUpgradeRankHero(TutMainType::UpRankHero, hero);
  });
}

void CheckTutTrait(const LargeNumber& total) {
  TutDataManager* tutorials = TutDataManager::Find();
  if (!tutorials || tutorials->IsShowTutTrait() || total < LargeNumber(kTraitPointsForTutorial)) return;
  // Reached at a total of 5, not 4; the flag is set first so that a further change cannot start it
  // twice.
  tutorials->SetShowTutTrait(true);
  tutorials->ShowTutTrait();
}

}  // namespace lf::balance_tutorials
