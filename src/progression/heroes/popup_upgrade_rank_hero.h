#pragma once

#include <functional>
#include <vector>

#include "core/button_base.h"
#include "core/popup.h"
#include "data/tables/hero_tables.h"
#include "engine/anim/canvas_figure.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/heroes/popup_unlock_new_hero.h"

namespace lf {

// The rank-up price: the hero's pieces owned over those needed, pressable once they are there.
class ButtonUpgradeRank : public ButtonBase {
 public:
  Ref<ui::Image> icPiece;
  Ref<ui::Label> txtValue;
  ItemValueLargeNumber itemValueLargeNumbers{ItemType::HeroPiece, LargeNumber()};
  int32_t countUpgrade = 0;

  void CheckStatUpgrade(ItemType piece, const ItemHeroData& hero);
};

// The rank-up of a hero: its banner now and at the next rank, the skills' growth, and two ways to pay:
// the hero's pieces, or advertisement views collected over time.
class PopupUpgradeRankHero : public Popup {
 public:
  std::vector<Ref<CanvasFigure>> animHelper;
  Ref<ui::Image> icRankOld;
  Ref<ui::Image> icRankNew;
  std::vector<Ref<SkillInforPopupUnlockNewHero>> skillDatas;
  Ref<ButtonUpgradeRank> btnUpgradeRank;
  Ref<ui::Label> txtAdsAmount;
  Ref<ButtonBase> btnAds;

  int32_t countAds() const { return countAds_; }
  int32_t countAdsReward() const { return countAdsReward_; }
  void SetUp(const ItemHeroData& hero, HeroRarityType oldRank, HeroRarityType newRank,
             std::function<void(HeroRarityType)> onClickDone);
  void OnClickUpdate(bool payWithPieces);
  void OnClickAds();
  void SetTextAds();
  void OnTut();
  void OnInit() override;
  void Build(Node& root);

 private:
  const ItemHeroData* itemHeroData_ = nullptr;
  HeroRarityType heroRarityType_ = HeroRarityType::D;
  std::function<void(HeroRarityType)> onClickDone_;
  int32_t countAds_ = 0;
  int32_t countAdsReward_ = 0;
};

// The result of a rank-up: the new banner, both badges and the skills from their old to their new value.
class PopupUpgradeRankHeroDone : public Popup {
 public:
  Ref<CanvasFigure> animHelper;
  Ref<ui::Image> icRankOld;
  Ref<ui::Image> icRankNew;
  std::vector<Ref<SkillInforPopupUnlockNewHero>> skillDatas;

  void SetUp(const ItemHeroData& hero, HeroRarityType oldRank, HeroRarityType newRank,
             const HeroTable& table);
  void OnInit() override {}
  void Build(Node& root);
};

// The skill line text of a rank-up: the value now and the value with the next rank's bonus.
std::string RankUpSkillText(const SkillData& skill, const LargeNumber& value, const LargeNumber& next);

}  // namespace lf
