#pragma once

#include <cstdint>
#include <vector>

#include "core/button_base.h"
#include "core/numbers/large_number.h"
#include "core/sheet.h"
#include "core/wallet/button_base_item_value.h"
#include "data/tables/research_tables.h"
#include "data/tables/stats_mission.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/ads/button_ads_base.h"

namespace lf {

class SheetResearch;

// One node of the research tree: its icon (open or shut), its level against its last, a frame by how far
// it has come, the links that lead to it (lit once it is complete) and the marks of a running research and
// of the selection. Main thread.
class ItemResearch : public Behaviour {
 public:
  Ref<ui::Button> btnSearchSelected;
  std::vector<Ref<ui::Image>> shape;  // the links to the nodes it opens
  Ref<ui::Image> bgLevel;
  Ref<ui::Image> icItem;
  Ref<ui::Label> txtAmount;
  Ref<Node> inProgress;
  Ref<Node> selected;
  const ItemResearchData* itemResearchDataSo = nullptr;
  int32_t maxLevel = 0;

  int32_t CurrentLevel() const { return currentLevel_; }
  StatsMission State() const { return statsMission_; }
  bool IsMaxLevel() const { return currentLevel_ >= maxLevel; }
  void SetState(StatsMission state);
  void SetLevel(int32_t level);

 private:
  int32_t currentLevel_ = 0;
  StatsMission statsMission_ = StatsMission::None;
};

// The panel of the running research: its name, the time left by the clock each second, finishing at once
// for gems (fewer as the minutes pass) and half an hour off for an advertisement. It only shows the time:
// the research data manager completes the level when it is due. Main thread.
class TimerProgressInfor : public Behaviour {
 public:
  Ref<ui::Label> txtTimer;
  Ref<ui::Label> txtName;
  Ref<ButtonBaseItemValue> btnCompleteNow;
  Ref<ButtonAdsBase> btnSkip30Minutes;
  Ref<SheetResearch> sheetResearch;

  void SetProgress(const ItemResearchData& row);
  void Refresh();
  void CompleteNow();
  void Skip30Minutes();

  void OnCreate() override;
  void OnEnable() override;

 private:
  Routine Tick();
  int32_t shownMinutes_ = -1;
};

// The research tree: 24 nodes, each raising one stat a little per level. A level is bought with mine
// cubes and then takes real time, one research at a time; the node's panel shows its bonus now and
// next, and the running panel counts the time down. Opened by the research door of the campaign sheet.
// Made once and kept. Main thread.
class SheetResearch : public Sheet {
 public:
  const std::vector<ItemResearchData>* tree = nullptr;
  Ref<TimerProgressInfor> timerProgressInfor;
  std::vector<Ref<ItemResearch>> itemResearches;
  Ref<ui::Label> txtName;
  Ref<ui::Image> imgIcon;
  Ref<ui::Image> imageBg;
  Ref<ui::Label> txtAmount;
  Ref<ui::Label> txtDesCurrent;
  Ref<ui::Label> txtDesNext;
  Ref<Node> desNext;
  Ref<ui::Label> txtTimer;
  Ref<Node> btnLock;
  Ref<Node> btnMaxLevel;
  Ref<ButtonBaseItemValue> btnUpgrade;
  Ref<ui::Button> btnClose;
  Ref<ItemResearch> itemResearchSelected;
  LargeNumber TimerProgress;

  ItemResearch* GetItemResearch(ItemResearchType type) const;
  bool IsSheetOpen() const { return node().activeInHierarchy(); }
  void Select(ItemResearch& item);
  void ShowSelected();
  void Upgrade();
  // Brings a node up to date after its level completed.
  void OnLevelDone(ItemResearchType type);
  // The research tutorial: spotlight on the upgrade button, then its page.
  void StartTut();
  // The campaign hub's research tutorial hands over here once the sheet is shown.
  void ContinueTutorial(TutMainType step) override {
    if (step == TutMainType::Quest73) StartTut();
  }

  // Makes the sheet from its template the first time, then opens it.
  static SheetResearch* Show();

  void OnCreate() override;
  void Open() override;
  void Build(Node& root);

 private:
  void SelectDefault();
  void RefreshNodes();
};

}  // namespace lf
