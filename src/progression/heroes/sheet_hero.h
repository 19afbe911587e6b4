#pragma once

#include <string>
#include <vector>

#include "core/in_game_event.h"
#include "core/qb_event_manager.h"
#include "core/ui_game_event.h"
#include "data/tables/hero_tables.h"
#include "engine/anim/canvas_figure.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/time/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/heroes/hero_progress.h"

namespace lf {

class ButtonGroupSheetHero;
class ButtonEnhance;
class ItemHeroOwnedEffect;
class ItemSheetHero;
class SkillInfor;

// Where a hero's pictures are: its portrait, and its banner rig that wears a skin per rank.
std::string HeroPortrait(const ItemHeroData& hero);
std::string HeroBannerRig(const ItemHeroData& hero);
// A rank's badge on an image, when there is one.
void ShowRankBadge(const Ref<ui::Image>& badge, HeroRarityType rank);
// The banner rig in the skin of a rank, idling.
void ShowBanner(CanvasFigure& figure, const ItemHeroData& hero, HeroRarityType rank);

// The panel of the hero information tab that shows one hero of the list: its name, rank badge and banner,
// the shared level with its experience bar, the milestones, the unique skills and the buttons that
// unlock, equip, enhance, promote and rank up. Enhancing adds experience; the levels it gains appear one
// every 0.2 s, and the run's rewards show in a popup at its end (they are saved as each level is).
// Main thread.
class SheetHero : public Behaviour, public QBEventListener<UiGameEvent> {
 public:
  // Set by the template.
  Ref<ui::Label> txtNameHero;
  Ref<ui::Label> txtLevelHero;
  Ref<ui::Label> txtFragment;
  Ref<CanvasFigure> bannerHero;
  Ref<ui::Image> icHeroRarity;
  Ref<ButtonGroupSheetHero> buttonGroupHero;
  std::vector<Ref<ItemHeroOwnedEffect>> itemsHeroOwnedEffects;
  // The promotion tile beside the milestones.
  Ref<ItemHeroOwnedEffect> itemAscension;
  std::vector<Ref<SkillInfor>> skillInfor;
  Ref<ButtonEnhance> buttonEnhance;
  Ref<ui::Image> processFill;
  Ref<Node> processBar;
  Ref<ui::Image> starSlider;
  std::vector<Ref<ui::Label>> txtHeroExpRewards;
  std::string starNotLevel100 = "icons/settings/star-empty";
  std::string starLevel100 = "icons/settings/star";
  std::string fillNotLevel100 = "ui/bar-blue";
  std::string fillLevel100 = "ui/bar-amber";

  const ItemHeroData* dataHeroSelect() const { return dataHeroSelect_; }
  StatsMission statsMissionCurrent() const { return statsMissionCurrent_; }
  ItemSheetHero* ItemSheetHeroSelected() const { return selected_.get(); }
  ItemSheetHero* ItemSheetHeroEquipped() const { return equipped_.get(); }
  void SetItemSheetHeroEquipped(ItemSheetHero& entry) { equipped_ = entry; }
  bool IsRunning() const { return running_; }

  void SetUpHeroSelect(const ItemHeroData& hero, StatsMission state, ItemSheetHero& entry,
                       HeroRarityType rank);
  // Shows the shown hero again, for a change made elsewhere (a hero granted, a level reached).
  void Refresh();
  static int32_t GetExpHeroUpgrade();
  void UpdateLevel(int32_t experience, bool animate);
  void UpdateProcess(int32_t experience, bool animate);
  void UpdateLevelMaxEx();
  void CheckLevelHero();
  void CheckLevelHero100(int32_t level);
  void CheckStatsEffects();

  void OnCreate() override;
  void OnRemoved() override;
  void OnQBEvent(UiGameEvent record) override;

 private:
  void OnEnhance();
  Task ShowRun();
  void FloatExperience(int32_t gain);
  void RefreshSkillPanel(std::size_t index);
  void SetBar(float fraction, bool animate, float seconds);

  const ItemHeroData* dataHeroSelect_ = nullptr;
  StatsMission statsMissionCurrent_ = StatsMission::Lock;
  Ref<ItemSheetHero> selected_;
  Ref<ItemSheetHero> equipped_;
  LevelUpRun run_;
  int32_t levelsToShow_ = 0;
  std::vector<MilestoneReached> milestonesToShow_;
  bool running_ = false;
  int32_t shownLevel_ = 1;
  Tween barTween_;
};

// One hero of the list: its portrait, rank, piece bar and lock or equipped mark. Selecting it shows the
// hero in the sheet. Main thread.
class ItemSheetHero : public Behaviour,
                      public QBEventListener<InGameEvent>,
                      public QBEventListener<UiGameEvent> {
 public:
  static constexpr render::Color COLOR_BLUE{0, 160 / 255.0f, 1, 1};
  static constexpr render::Color COLOR_ORANGE{1, 196 / 255.0f, 0, 1};

  // Set by the template.
  Ref<ui::Image> icHero;
  Ref<ui::Image> rarity;
  Ref<ui::Image> icHeroFragment;
  Ref<ui::Image> imgSliderFill;
  Ref<Node> sliderFragment;
  Ref<Node> lockObj;
  Ref<Node> holderLevel;
  Ref<Node> selecting;
  Ref<Node> holderEquipped;
  Ref<Node> notiObj;
  Ref<ui::Label> txtAmountFragment;
  Ref<ui::Button> btnSelectHero;
  const ItemHeroData* heroData = nullptr;

  const lf::ItemHeroData* HeroRow() const { return heroData; }
  StatsMission statsMission() const { return statsMission_; }
  HeroRarityType heroRarityType() const { return heroRarityType_; }

  void Init(SheetHero& sheet);
  void ChangeStatsMission(StatsMission state);
  void ChangeState();
  void ChangeRank(HeroRarityType rank);
  void OnSelectHero();
  void OffSelectHero();
  void SetUpSliderUI();
  void SetTextLevel() {}

  void OnCreate() override;
  void OnRemoved() override;
  void OnQBEvent(InGameEvent record) override;
  void OnQBEvent(UiGameEvent record) override;

 private:
  Ref<SheetHero> sheetHero_;
  StatsMission statsMission_ = StatsMission::None;
  HeroRarityType heroRarityType_ = HeroRarityType::D;
};

// The list of heroes: one entry a hero, set up each time it is shown and when a hero is obtained.
class ListHeroItemSheet : public Behaviour, public QBEventListener<InGameEvent> {
 public:
  std::vector<Ref<ItemSheetHero>> items;
  Ref<SheetHero> sheet;

  void SetUpDataHero();
  // Selects the hero of the rank-up tutorial.
  void OnTut();

  void OnCreate() override;
  void OnEnable() override { SetUpDataHero(); }
  void OnRemoved() override;
  void OnQBEvent(InGameEvent record) override;
};

}  // namespace lf
