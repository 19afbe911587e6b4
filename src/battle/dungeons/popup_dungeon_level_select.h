#pragma once

#include <functional>
#include <string>

#include "core/button_base.h"
#include "core/in_game_event.h"
#include "core/numbers/large_number.h"
#include "core/popup.h"
#include "core/qb_event_manager.h"
#include "core/state_spam_enemy.h"
#include "data/tables/item_type.h"
#include "data/tables/reward_tables.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

class ButtonAdsBase;

// The door of the gem, gold and relic dungeons: browse the levels beaten so far and their rewards, fight
// the saved level with a key (or, with none left, after an advertisement), or sweep a beaten level for
// keys. It stays listening while hidden: a won fight raises WinDungeon, on which it spends the key, pays
// the shown level's reward and opens the reward message. One instance serves the three dungeons.
class PopupDungeonLevelSelect : public Popup, public QBEventListener<InGameEvent> {
 public:
  Ref<ui::Image> imgBannerDungeon, imgBannerDungeonLeft, iconKey, icReward;
  Ref<ui::Label> txtLevelSelect, txtReward, txtKey, txtTitle;
  Ref<Node> completed;
  Ref<ui::Button> btnBack, btnNext, btnPreview, btnAutoSweep;
  Ref<ButtonBase> btnBattle, btnSweep;
  Ref<ButtonAdsBase> btnAds;
  Ref<ui::Image> autoSweepOn;

  // `title` is the localization key of the dungeon's name.
  void SetUp(const RewardDungeonTable& table, int level, std::string title, ItemType item,
             StateSpamEnemy dungeon, int keys, std::string keyIcon);
  void OnClickBattle(std::function<void()> startState);
  void SetLevel(int level);
  void SetText();
  void AutoSetKey();
  void ShowTut();
  void OnClickNext();
  void OnClickBack();
  void OnClickSweep();
  void OnClickPreview();
  void OnClickAutoSweep();
  // The name the preview's text keys end in: "Evil hunt", "Gold rush", "Evil lair", "Giant demon".
  std::string_view GetTitle() const;
  void OnReward();

  int CurrentLevel() const { return currentLevel_; }
  const LargeNumber& Reward() const { return reward_; }
  StateSpamEnemy Dungeon() const { return stateSpamEnemy_; }

  void OnInit() override;
  void OnBeforeShow() override;
  void OnQBEvent(InGameEvent record) override;
  void OnRemoved() override;
  void Build(Node& root);

 private:
  void StartBattle();
  Task HideNextFrame();
  void SetSweepEnabled(bool on);
  void SetNextPressable(bool on);
  void SetBackPressable(bool on);

  const RewardDungeonTable* rewardDungeonDataSo_ = nullptr;
  int currentLevel_ = 0;
  int maxLevelCurrent_ = 0;
  LargeNumber reward_;
  ItemType itemType_ = ItemType::Gem;
  StateSpamEnemy stateSpamEnemy_ = StateSpamEnemy::DungeonGem;
  int totalKey_ = 0;
  std::function<void()> startState_;
};

}  // namespace lf
