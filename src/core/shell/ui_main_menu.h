#pragma once

#include <array>
#include <functional>
#include <set>
#include <string_view>
#include <vector>

#include "core/in_game_event.h"
#include "core/mono_singleton.h"
#include "core/numbers/large_number.h"
#include "core/qb_event_manager.h"
#include "core/sheet_controller.h"
#include "core/shell/unlock_feature_button.h"
#include "data/tables/item_type.h"
#include "data/tables/stats_mission.h"
#include "engine/scene/ref.h"
#include "engine/time/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace lf {

class ButtonBaseScreenMain;
class Notification;
class SheetButtonHero;
class SheetButtonShop;
class SheetButtonPet;
class SheetButtonExplore;
class SheetButtonBattle;

// The main interface of the battle scene, as battle.png lays it out: the top bar with the portrait, the
// power and the wallet, the stage and its waves, the feature buttons down both sides, the quest card's
// and the skill bar's places, the stat list and the bottom bar. It also holds the layer beneath the cloud
// transition and the counters that flying rewards head for. Canvas units from the top left of the
// 1080x1920 screen; wakes with the battle scene.
class UiMainMenu : public MonoSingleton<UiMainMenu>, public QBEventListener<InGameEvent> {
 public:
  static constexpr int kTargetFrameRate = 60;

  // Set by the layout.
  Ref<Node> beforeCloud;
  // Where the field's rewards fly: over the interface of the battle, under sheets and popups.
  Ref<Node> flyItems;
  Ref<Notification> notification;
  Ref<Node> posSpamGold;
  Ref<Node> posSpamGem;
  std::vector<Ref<ui::Canvas>> allCanvas;
  const std::set<RewardType> exploreRewards{
      RewardType::EvilHuntKey,   RewardType::GoldRushKey, RewardType::EvilLairKey,
      RewardType::GiantDemonKey, RewardType::Bomb,        RewardType::Drill,
      RewardType::Pickaxe,       RewardType::MinersChest, RewardType::MineCube};
  const std::set<RewardType> heroReward{RewardType::VantrethCorp, RewardType::Pellune, RewardType::ExpShard};

  // The top bar.
  Ref<ui::Image> imgPortrait;
  Ref<ui::Label> txtLevel;
  Ref<ui::Label> txtPower;
  Ref<ui::Label> txtCoin;
  Ref<ui::Label> txtGem;
  Ref<ui::Button> btnSetting;
  // The stage: its name, the marks of its waves (the boss last) and the track's fill, which runs to the
  // lit mark.
  static constexpr float kWaveFillSeconds = 0.3f;
  Ref<ui::Label> txtStage;
  std::vector<Ref<ui::Image>> waveMarks;
  Ref<ui::Image> waveTrackFill;
  // The feature buttons, left column then right, top down.
  std::vector<Ref<ButtonBaseScreenMain>> featureButtons;
  // The quest card: a button, its lines, its bar and reward, and the marks of a reward ready to claim.
  Ref<Node> questCard;
  Ref<ui::Button> btnQuest;
  Ref<ui::Label> txtQuestTitle;
  Ref<ui::Label> txtQuestDes;
  Ref<ui::Label> txtQuestAmount;
  Ref<ui::Image> questBarFill;
  Ref<ui::Image> questRewardIcon;
  Ref<ui::Label> txtQuestReward;
  Ref<Node> questBadge;
  Ref<Node> questGlow;
  // The stat list's scrolling view.
  Ref<ui::ScrollView> statScroll;
  // The skill bar.
  Ref<ui::Button> btnAuto;
  std::vector<Ref<Node>> skillSlots;
  // The stat list: rows go under its content.
  Ref<Node> statList;
  // The bottom bar.
  Ref<SheetController> sheetController;
  Ref<SheetButtonHero> tabHero;
  Ref<SheetButtonPet> tabPet;
  Ref<SheetButtonBattle> tabBattle;
  Ref<SheetButtonExplore> tabExplore;
  Ref<SheetButtonShop> tabShop;

  // Where every lock of the screen reads the quest and campaign gauges; the player's profile in play.
  std::function<UnlockProgress()> readProgress;
  // Where the wallet's counters read the coin and gem balances; the player's profile in play.
  std::function<LargeNumber(ItemType)> readBalance;

  void Build(Node& root);
  // What opens a bottom-bar tab ("tabHero", "tabExplore", ...): a requirement met at once for the battle
  // tab. std::out_of_range for a name the bar does not have.
  static UnlockData TabRequirement(std::string_view tab);

  Node& GetTransformBeforeCloud() const { return *beforeCloud; }
  Node& GetPosSpamFly(ItemType item);
  Node* GetPosSpamFly(RewardType reward);
  Node& GetPosSpamFly(SummonType summon);
  void SetActiveAllCanvas(bool enabled);
  // Moves the stage's track on to wave `current`: the marks before it are done and those after it ahead
  // (at 0, all but the first), the fill runs to its mark in kWaveFillSeconds and then lights it. A wave
  // beyond the marks changes nothing.
  void SetWave(int current);
  // Stops the fill where it is, as when the track is hidden.
  void StopWaveFill();

  // Shows the coin and gem balances.
  void RefreshWallet();
  // Shows the hero's total power on the top bar.
  void SetTextPowerTotal(const LargeNumber& power);

  void Init() override;
  void OnBegin() override;
  void OnRemoved() override;
  void OnQBEvent(InGameEvent record) override;

 private:
  Tween waveFill_;

  Node& Tab(SheetButton* tab);
  UnlockFeatureButton& AddLock(Node& node, const UnlockData& requirement);
  void BuildQuestCard(Node& root);
  void BuildTabBar(Node& root);
};

}  // namespace lf
