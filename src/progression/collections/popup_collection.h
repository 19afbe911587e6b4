#pragma once

#include <cstdint>
#include <vector>

#include "core/button_base.h"
#include "core/popup.h"
#include "core/qb_event_manager.h"
#include "core/ui_game_event.h"
#include "data/tables/game_tables.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace lf {

class MainCollection;
class PopupCollection;

// A member of a collection: its icon, its level against the collection's level, and a lock while it
// falls short. Main thread.
class ItemCollectionElement : public Behaviour {
 public:
  Ref<ui::Image> icon;
  Ref<ui::Image> frame;
  Ref<ui::Label> level;
  Ref<Node> lockObj;
  int32_t itemId = 0;  // the member's id in its kind's table
  int32_t Level = 0;   // the member level last shown
  bool IsUnlocked = false;

  void SetUp(std::string_view picture, int32_t rarity, int32_t memberId);
  void SetTextLevel(int32_t memberLevel, int32_t collectionLevel);
  void Build(Node& root);
};

// One collection: its name and level, the bonus its next enhance grants, its members and the enhance
// button, which opens once every member reaches the collection's level. Each enhance is saved under the
// collection's name at once. Main thread.
class ItemCollectionTotal : public Behaviour {
 public:
  Ref<MainCollection> mainCollection;
  Ref<ui::Label> txtDes;
  Ref<ui::Label> txtStats;
  Ref<ButtonBase> btnEnhance;
  Ref<ui::Label> txtEnhance;
  Ref<Node> rectTransformSpamItem;
  std::vector<Ref<ItemCollectionElement>> items;
  const CollectionData* collection = nullptr;
  Ref<Node> noti;
  int32_t level = 1;

  void InitStart(const CollectionTable& table);
  void SetText();
  void CheckStatButton();
  void UpdateLevelItem(const CollectionTable& table);
  void OnClickEnhance();
  void OpenPopupNoti();

  void Build(Node& root, const CollectionData& row, CollectionType type, const GameTables& tables);
};

// One tab of the collection popup: the collections of one kind, and which of them can be enhanced now.
class MainCollection : public Behaviour {
 public:
  const CollectionTable* itemCollectionDataSo = nullptr;
  std::vector<Ref<ItemCollectionTotal>> itemCollectionTotals;
  int32_t index = 0;
  Ref<PopupCollection> sheetCollection;
  Ref<ui::ScrollView> scrollViewStats;
  std::vector<Ref<ItemCollectionTotal>> listItemNoti;

  void Init();
  void UpdateCollection();
  void SetNoti(ItemCollectionTotal& total, bool on);
  void ScrollToItem(ItemCollectionTotal& total);
};

// The collections, opened from the main screen's collection button: three tabs (weapons, skills,
// companions) of set bonuses. It follows the collection checks that owning or levelling a member raises.
// Made once and reused. Main thread.
class PopupCollection : public Popup, public QBEventListener<UiGameEvent> {
 public:
  static constexpr int kTabs = 3;

  std::vector<Ref<ui::Button>> btn;
  std::vector<Ref<Node>> noti;
  std::vector<Ref<ui::Image>> tabFaces;
  std::vector<Ref<ui::Label>> tabTexts;
  std::vector<Ref<MainCollection>> mainCollections;
  std::vector<int> listIndexNoti;
  int indexMainCollection = -1;
  // Set where the popup is made: the collection tables and the item tables their members come from.
  const GameTables* gameTables = nullptr;

  void OnClickButton(int tab);
  void SetNoti(int tab, bool on);
  void OnQBEvent(UiGameEvent record) override;

  void OnInit() override;
  void OnRemoved() override;
  void Build(Node& root);
};

}  // namespace lf
