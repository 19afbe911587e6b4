/*
 * Shows one card's reward in time with the opening chest. Init fills the popup and holds the close
 * button; OnShowDone then starts Reveal, which releases it at the end.
 */
#include "shop/boss_card/popup_card_reward.h"

#include <string>

#include "core/audio_manager.h"
#include "core/sprite_manager.h"
#include "data/tables/reward_tables.h"
#include "engine/scene/node.h"

namespace lf {

void PopupCardReward::Init(ItemType item, int amount, bool isFree) {
  if (rewardHolder) rewardHolder->SetActive(false);
  if (animHelperUi) animHelperUi->SetCharSkin(isFree ? "a" : "b");
  if (imgItem)
    if (const SpriteManager* icons = SpriteManager::Instance())
      imgItem->SetPicture(icons->GetSpriteItemData(item));
  if (txtValue) txtValue->SetText("x" + std::to_string(amount));
  HoldCloseButton(true);
}

void PopupCardReward::OnShowDone() { StartRoutine(Reveal()); }

Routine PopupCardReward::Reveal() {
  if (animHelperUi) animHelperUi->PlayAnimation("open");
  co_await WaitSeconds{kRevealSeconds};
  if (animHelperUi) animHelperUi->LoopAnimation("open-show-coin");
  if (rewardHolder) rewardHolder->SetActive(true);
  if (AudioManager* audio = AudioManager::Find()) audio->Play(SoundType::SFX, "SFX/sfx_get_reward_mid");
  // Waits out the rest of the hold: 1 - 0.65 leaves 0.35 seconds, so timeCountInit should not be
  // below kRevealSeconds.
  co_await WaitSeconds{static_cast<float>(timeCountInit) - kRevealSeconds};
  HoldCloseButton(false);
}

}  // namespace lf
