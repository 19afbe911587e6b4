/*
 * Runs the card reward from the opening of the chest to the turning of the cards left closed. Init
 * fills the draw pool and blocks closing, OnShowDone starts the chest, and the cards then draw
 * from the popup and reveal the result through Select, which reports back with SetStateCards. That
 * call ends the free turn, puts the remaining cards behind ads and lets the popup be closed.
 * Closing turns the leftover cards with rewards that are not paid, then runs the callback. OnInit
 * must come before Init, which copies the weight computed there.
 */
#include "shop/boss_card/popup_open_card.h"

#include <string>

#include "core/audio_manager.h"
#include "core/popup_manager.h"
#include "core/shell/sleep_mode_manager.h"
#include "core/sprite_manager.h"
#include "data/tables/reward_tables.h"
#include "engine/scene/node.h"
#include "engine/time/tween.h"
#include "engine/ui/localization.h"
#include "quests/main_quest/main_quest_manager.h"
#include "services/ads/ads_manager.h"
#include "shop/boss_card/popup_card_reward.h"

namespace lf {

namespace {

int DoingQuest() {
  const MainQuestManager* quests = MainQuestManager::Find();
  return quests ? quests->IndexDoingQuest() : 0;
}

void PlaySound(std::string_view clip) {
  if (AudioManager* audio = AudioManager::Find()) audio->Play(SoundType::SFX, clip);
}

}  // namespace

// --- one card

void ItemCard::Init(PopupOpenCard& owner) {
  popupOpenCard = owner;
  if (iconReward) iconReward->node().SetActive(false);
  if (txtAmount) txtAmount->node().SetActive(false);
  node().SetLocalEuler({0, 0, 0});
  SetState(StatsMission::InProgress);
}

void ItemCard::ClearListeners() {
  if (btnOpendCard) btnOpendCard->onClick.DisconnectAll();
}

// Only the two closed states dress the card and connect a press; Select writes its own state to
// stat directly.
void ItemCard::SetState(StatsMission state) {
  stat = state;
  if (state == StatsMission::InProgress || state == StatsMission::Lock) {
    if (imgBackCard) {
      imgBackCard->node().SetActive(true);
      imgBackCard->SetPicture(state == StatsMission::InProgress ? "icons/boss-card/back"
                                                                : "icons/boss-card/back-ad");
    }
    // A closed card comes through here again after another card's reward, so the old handler goes
    // first. Otherwise one press would run both the free and the ad path.
    ClearListeners();
    if (btnOpendCard)
      btnOpendCard->onClick.Connect(this, [this, state] {
        if (state == StatsMission::InProgress) {
          OnOpenFree();
        } else {
          OnOpenAd();
        }
      });
  }
}

void ItemCard::OnOpenFree() {
  // The level goes up with the press, before the draw, and does not depend on the popup still
  // being there.
  PopupOpenCard::RaiseLevel();
  if (PopupOpenCard* owner = popupOpenCard.get()) Select(owner->GetRandomRewardBossBig(true));
}

void ItemCard::OnOpenAd() {
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  Ref<ItemCard> self(*this);
  // The ad can outlast the card or the popup, so both are looked up again in the callback. A card
  // that closing has already turned is Selected and pays nothing here.
  ads->ShowVideoReward(AdLocation::OpenCardRewardBoss, [self] {
    if (ItemCard* card = self.get(); card && card->popupOpenCard && !card->IsSelected())
      card->Select(card->popupOpenCard->GetRandomRewardBossBig(true));
  });
}

void ItemCard::ShowReward(const Reward& shown) {
  reward = shown;
  if (iconReward) {
    if (const SpriteManager* icons = SpriteManager::Instance())
      iconReward->SetPicture(icons->GetSpriteReward(shown.Type));
    iconReward->node().SetActive(true);
  }
  if (txtAmount) {
    txtAmount->SetText("x" + shown.Amount.ToString());
    txtAmount->node().SetActive(true);
  }
}

void ItemCard::Select(std::optional<Reward> won) {
  // Set before SetStateCards runs, which would otherwise take this card for a closed one and put
  // it behind an ad.
  stat = StatsMission::Selected;
  PlaySound("SFX/snd_FlipCard");
  PopupOpenCard* owner = popupOpenCard.get();
  if (owner) owner->SetCardsInteractable(false);
  // Without a reward this is the closing turn: nothing is paid, and Turn gives the presses back
  // when it ends.
  if (!won) {
    StartRoutine(Turn());
    return;
  }
  if (imgBackCard) imgBackCard->node().SetActive(false);
  ClearListeners();
  ShowReward(*won);
  if (owner) {
    const auto item = SpriteManager::ConvertEnum<ItemType>(won->Type);
    const int amount = won->Amount.ToInt();
    if (item)
      if (PlayerData* profile = PlayerData::Find()) profile->SetValue(won->Type, LargeNumber(amount));
    // Read before SetStateCards below clears the flag: the first card opened passes true, later
    // ones false.
    const bool isFree = owner->isFirstReward;
    if (item)
      if (PopupManager* popups = MonoSingleton<PopupManager>::Find())
        popups->OpenPopup<PopupCardReward>(
            [item, amount, isFree](PopupCardReward& shown) { shown.Init(*item, amount, isFree); });
    owner->SetCardsInteractable(true);
    owner->SetStateCards();
  }
}

Routine ItemCard::Turn() {
  tween::LocalRotate(node(), {0, 90, 0}, kTurnSeconds).SetEase(Ease::InOutQuad);
  // After 0.3 seconds the card stands edge-on at 90 degrees, so the back can vanish unnoticed. The
  // second half brings the face round, 0.6 seconds in all.
  co_await WaitSeconds{kTurnSeconds};
  if (imgBackCard) imgBackCard->node().SetActive(false);
  ClearListeners();
  tween::LocalRotate(node(), {0, 0, 0}, kTurnSeconds).SetEase(Ease::InOutQuad);
  co_await WaitSeconds{kTurnSeconds};
  if (PopupOpenCard* owner = popupOpenCard.get()) {
    owner->SetCardsInteractable(true);
    owner->SetStateCards();
  }
}

// --- the popup

void PopupOpenCard::OnInit() {
  totalWeight_ = boss_card::TotalWeight(rewardBossBigs);
  totalWeightFake_ = boss_card::TotalWeight(fakeRewardBossBigs);
}

void PopupOpenCard::Init(std::function<void()> done) {
  onDone_ = std::move(done);
  rewards_ = rewardBossBigs;
  weight_ = totalWeight_;
  isFirstReward = true;
  closingCards_ = false;
  if (animHelperUi) {
    animHelperUi->node().SetActive(true);
    animHelperUi->LoopAnimation("idle");
  }
  if (cardContainer) cardContainer->SetActive(false);
  if (txtTutorial) txtTutorial->SetText(ui::Localization::Get().Localize("bossDefeated_des1"));
  HoldCloseButton(true);
  if (tapToClose) tapToClose->SetActive(false);
}

void PopupOpenCard::RaiseLevel() {
  if (PlayerData* profile = PlayerData::Find()) profile->SetLevelBossHp(profile->GetLevelBossHp() + 1);
}

// A real draw uses the pool that Init put in place. A shown draw first swaps in the other list and
// its weight, and only Init swaps them back, so shown draws belong to the closing.
Reward PopupOpenCard::GetRandomRewardBossBig(bool real) {
  if (!real) {
    rewards_ = fakeRewardBossBigs;
    weight_ = totalWeightFake_;
  }
  return boss_card::Draw(rewards_, weight_, real, DoingQuest());
}

void PopupOpenCard::OnShowDone() {
  const SleepModeManager* sleep = SleepModeManager::Find();
  if (sleep && sleep->IsSleeping()) {
    // Asleep, no card gets pressed, so one draw is paid here and the level rises just as the free
    // card would raise it.
    if (PlayerData* profile = PlayerData::Find()) profile->ClaimListReward({GetRandomRewardBossBig(true)});
    RaiseLevel();
    auto done = std::exchange(onDone_, nullptr);
    // Calls the base close directly, because the override would turn the cards first.
    Popup::OnClosePopup([done] {
      if (done) done();
    });
    return;
  }
  StartRoutine(OpenChest());
}

Routine PopupOpenCard::OpenChest() {
  if (animHelperUi) animHelperUi->PlayAnimation("open");
  for (const Ref<ItemCard>& card : itemCards)
    if (card) card->Init(*this);
  co_await WaitSeconds{kUnlockSoundSeconds};
  PlaySound("SFX/sfx_unlock");
  // Without a chest there is no animation to wait for, and the cards come up at once.
  co_await WaitUntil{[this] { return !animHelperUi || animHelperUi->IsPlayDone(); }};
  PlaySound("SFX/ChestOpen");
  if (animHelperUi) animHelperUi->node().SetActive(false);
  if (Node* row = cardContainer.get()) {
    // Scaled to zero before it is activated, so the row does not appear at full size before it
    // grows.
    row->SetLocalScale(glm::vec3(0.0f));
    row->SetActive(true);
    tween::Scale(*row, 1.0f, kCardsRiseSeconds).SetEase(Ease::InOutQuad);
  }
}

void PopupOpenCard::SetCardsInteractable(bool on) {
  for (const Ref<ItemCard>& card : itemCards)
    if (card && card->btnOpendCard) card->btnOpendCard->interactable = on;
}

void PopupOpenCard::SetStateCards() {
  isFirstReward = false;
  // Cards turned by the closing also end in this call, through Turn. It must not release the close
  // button again at that point.
  if (closingCards_) return;
  HoldCloseButton(false);
  if (tapToClose) tapToClose->SetActive(true);
  if (txtTutorial) txtTutorial->SetText(ui::Localization::Get().Localize("bossDefeated_des2"));
  for (const Ref<ItemCard>& card : itemCards)
    if (card && !card->IsSelected()) card->SetState(StatsMission::Lock);
}

void PopupOpenCard::OnClosePopup() {
  // A second request while the cards turn would start another closing routine.
  if (closingCards_) return;
  closingCards_ = true;
  HoldCloseButton(true);
  StartRoutine(CloseAfterTurns());
}

Routine PopupOpenCard::CloseAfterTurns() {
  bool turned = false;
  for (const Ref<ItemCard>& card : itemCards) {
    ItemCard* open = card.get();
    if (!open || open->IsSelected()) continue;
    const Reward shown = GetRandomRewardBossBig(false);
    open->Select(std::nullopt);
    // Filled in while the back still covers it; Turn removes the back 0.3 seconds later.
    open->ShowReward(shown);
    turned = true;
  }
  // The turn takes 0.6 of these 1.5 seconds, which leaves 0.9 to look at the cards. If all were
  // already taken, there is no wait.
  if (turned) co_await WaitSeconds{kTurnedWaitSeconds};
  auto done = std::exchange(onDone_, nullptr);
  Popup::OnClosePopup([done] {
    if (done) done();
  });
}

}  // namespace lf
