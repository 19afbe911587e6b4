#pragma once

#include <functional>
#include <vector>

#include "core/anim_helper.h"
#include "core/popup.h"
#include "data/player/player_data.h"
#include "data/tables/stats_mission.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shop/boss_card/boss_card_rules.h"

namespace lf {

class PopupOpenCard;

// One card of the boss card reward: free until opened, then behind an advertisement; once opened it shows
// what it gave. Cards not taken turn over as the popup closes to show what they would have held.
class ItemCard : public Behaviour {
 public:
  static constexpr float kTurnSeconds = 0.3f;

  Ref<ui::Image> iconReward;
  Ref<ui::Image> imgBackCard;
  Ref<ui::Label> txtAmount;
  Ref<ui::Button> btnOpendCard;
  Ref<Node> face;  // the open card behind the back
  Ref<PopupOpenCard> popupOpenCard;
  Reward reward;
  StatsMission stat = StatsMission::InProgress;

  void Init(PopupOpenCard& owner);
  void SetState(StatsMission state);
  // Opened with a reward, or turned over to show a reward it did not give.
  void Select(std::optional<Reward> won);
  bool IsSelected() const { return stat == StatsMission::Selected; }
  void ShowReward(const Reward& shown);

 private:
  void OnOpenFree();
  void OnOpenAd();
  void ClearListeners();
  Routine Turn();
};

// After the giant boss of every fifth level: a chest opens into a row of cards. The first card is free
// and advances the campaign by one level; each other card can be opened with an advertisement. Closing
// turns the cards not taken, then tells the campaign. Asleep, it pays one draw at once and closes.
// Opened beneath the cloud layer.
class PopupOpenCard : public Popup {
 public:
  static constexpr float kUnlockSoundSeconds = 0.5f;
  static constexpr float kCardsRiseSeconds = 0.8f;
  static constexpr float kTurnedWaitSeconds = 1.5f;

  Ref<Node> cardContainer;
  Ref<AnimHelperUi> animHelperUi;  // the chest
  std::vector<Ref<ItemCard>> itemCards;
  Ref<Node> tapToClose;
  Ref<ui::Label> txtTutorial;
  std::vector<RewardBossBig> rewardBossBigs = boss_card::RealRewards();
  std::vector<RewardBossBig> fakeRewardBossBigs = boss_card::ShownRewards();
  bool isFirstReward = true;

  void Init(std::function<void()> done);
  Reward GetRandomRewardBossBig(bool real);
  // A card gave its reward: every card takes presses again and the others wait behind advertisements.
  void SetStateCards();
  void SetCardsInteractable(bool on);
  // The campaign level moves on with the free card.
  static void RaiseLevel();

  void OnInit() override;
  void OnShowDone() override;
  void OnClosePopup() override;
  void Build(Node& root);

 private:
  Routine OpenChest();
  Routine CloseAfterTurns();

  std::vector<RewardBossBig> rewards_;
  int32_t weight_ = 0;
  int32_t totalWeight_ = 0;
  int32_t totalWeightFake_ = 0;
  std::function<void()> onDone_;
  bool closingCards_ = false;
};

}  // namespace lf
