/*
 * Runs one coroutine from OnBegin that waits, checks whether the hero-enhance tutorial is due,
 * waits again and opens its page. The shown flag is stored only when the page is done, so a page
 * left unfinished can come up again the next time the battle starts.
 */
#include "battle/modes/hero_enhance_tutorial.h"

#include <string>
#include <vector>

#include "core/popup_manager.h"
#include "core/ui_game_event.h"
#include "data/player/player_data.h"
#include "engine/time/routine.h"
#include "engine/ui/localization.h"
#include "quests/tutorial/popup_tut.h"
#include "quests/tutorial/tut_data_manager.h"

namespace lf {

void HeroEnhanceTutorialCheck::OnBegin() { StartRoutine(Check()); }

Routine HeroEnhanceTutorialCheck::Check() {
  for (int i = 0; i < kFramesBeforeCheck; ++i) co_await NextFrame{};
  const PlayerData* profile = PlayerData::Find();
  const TutDataManager* tutorials = TutDataManager::Find();
  // The null tests come first because the later conditions read through both pointers.
  if (!profile || !tutorials || tutorials->IsShowTutUpgradeHero() || profile->GetExpShard() < LargeNumber(1))
    co_return;
  for (int i = 0; i < kFramesBeforePage; ++i) co_await NextFrame{};
  PopupManager* popups = MonoSingleton<PopupManager>::Find();
  if (!popups) co_return;
  std::vector<std::string> pages{ui::Localization::Get().Localize("tut_enhanceHero_0")};
  // The pages are captured by value, since the set-up function may run after this coroutine has
  // ended.
  popups->OpenPopup<PopupTut>([pages](PopupTut& tut) {
    tut.SetText(pages);
    tut.ActionDone = [] {
      if (TutDataManager* shown = TutDataManager::Find()) shown->SetShowTutUpgradeHero(true);
      UiGameEvent::TriggerTutMainType(TutMainType::TutUpgradeExpHero);
    };
  });
}

}  // namespace lf
