#pragma once

#include <cstdint>
#include <vector>

#include "core/button_base.h"
#include "core/popup.h"
#include "core/sheet.h"
#include "core/wallet/button_base_item_value.h"
#include "data/tables/hero_tables.h"
#include "data/tables/stats_mission.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/heroes/sheet_hero_control.h"

namespace lf {

// One node of the mastery tree: its stat's icon (lit once open), its level against its last, a frame by
// how far it has come, the links that lead on from it (lit at its last level) and the selection mark.
// Saves its level as "levelItemMastery<id>". Main thread.
class ItemMastery : public Behaviour {
 public:
  Ref<ui::Button> btnSearchSelected;
  std::vector<Ref<ui::Image>> shape;
  Ref<ui::Image> bgLevel;
  Ref<ui::Image> icItem;
  Ref<ui::Label> txtAmount;
  Ref<Node> selected;
  const ItemMasteryData* itemMasteryDataSo = nullptr;
  int32_t slot = 0;  // the node's index in the tree

  int32_t CurrentLevel() const { return currentLevel_; }
  StatsMission State() const { return statsMission_; }
  bool IsMaxLevel() const { return currentLevel_ >= itemMasteryDataSo->maxLevel; }
  void SetState(StatsMission state);
  void Level(int32_t level);

 private:
  void Show();

  int32_t currentLevel_ = 0;
  StatsMission statsMission_ = StatsMission::None;
};

// What mastery is, as its information button tells it.
class PopupMasteryTooltip : public Popup {
 public:
  void OnInit() override {}
  void Build(Node& root);
};

// The mastery tab of the hero sheet: a tree of 23 nodes, each level bought with common mastery points
// (one per hero level) and raising one stat, a node at its last level opening those after it; a reset
// gives back every point spent beyond the first node and takes its bonuses back. Bonuses go to the
// profile as owned effects of source Mastery. Made once and kept. Main thread.
class SheetMastery : public Sheet, public TabSheetTutorial {
 public:
  const std::vector<ItemMasteryData>* masteryData = nullptr;
  Ref<ui::Button> btnNoti;
  std::vector<Ref<ItemMastery>> itemMasteries;
  Ref<ui::Image> imgIcon;
  Ref<ui::Image> imageBg;
  Ref<ui::Label> txtAmount;
  Ref<ui::Label> txtDesCurrent;
  Ref<ui::Label> txtDesNext;
  Ref<Node> desNext;
  Ref<ButtonBaseItemValue> btnUpgrade;
  Ref<ButtonBase> btnReset;
  Ref<Node> btnMaxLevel;
  Ref<ItemMastery> itemMasterySelected;

  void Select(ItemMastery& item);
  void ShowSelected();
  void Upgrade();
  void Reset();
  void OnClickTut();
  void StartTabTutorial() override { OnClickTut(); }

  void OnCreate() override;
  void Build(Node& root);

 private:
  void RefreshReset();
  bool NeedsMet(const ItemMasteryData& row) const;
  Task NoticeNextFrame();
};

}  // namespace lf
