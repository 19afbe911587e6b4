/*
 * Runs the mastery tree: nodes are raised level by level, a full node opens those that depend on
 * it, and a reset gives the points back. Each ItemMastery keeps its level and state for display,
 * while the player's profile holds the saved copy, and the two are changed together. The sheet has
 * one selected node, and ShowSelected redraws the detail panel from it after every change. Table
 * links are positions in itemMasteries and are also used as slots in the profile, so the node at
 * position i must have slot i.
 */
#include "progression/mastery/sheet_mastery.h"

#include <cctype>

#include <fmt/format.h>

#include "core/collection_util.h"
#include "core/notification_event.h"
#include "core/popup_confirm.h"
#include "core/popup_manager.h"
#include "core/ui_game_event.h"
#include "data/player/player_data.h"
#include "engine/ui/localization.h"
#include "progression/collectibles/effect_sound.h"
#include "progression/relics/relic_layout_parts.h"
#include "quests/tutorial/tut_data_manager.h"

namespace lf {

namespace {

std::string Localize(std::string_view key) { return ui::Localization::Get().Localize(key); }

// Dereferences without a test, so the player data must exist before any mastery code runs.
PlayerData& Profile() { return *PlayerData::Instance(); }

// Levels count from 1 and the table from 0, so level 3 reads bonus[2]. Level 0 or a level past the
// table gives 0.
float BonusAt(const ItemMasteryData& row, int32_t level) {
  return level > 0 && static_cast<std::size_t>(level) <= row.bonus.size() ? row.bonus[level - 1] : 0.0f;
}

// Turns the attribute's name into a picture path: a name like "Some_Stat" becomes
// "icons/mastery/some-stat-on" when open. The cast to unsigned char is needed because tolower is
// undefined for negative values.
std::string IconOf(AttributeType attribute, bool open) {
  std::string name;
  for (const char c : ToString(attribute))
    name += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return fmt::format("icons/mastery/{}-{}", name, open ? "on" : "off");
}

std::string_view FrameOf(StatsMission state, int32_t level, int32_t max) {
  // The full level is tested first, or a finished node would get the frame of a started one. A
  // maximum of 0 does not count as full.
  if (level >= max && max > 0) return "frames/legendary";
  if (level > 0) return "frames/rare";
  return state == StatsMission::Lock ? "frames/common" : "frames/uncommon";
}

}  // namespace

// --- ItemMastery

void ItemMastery::SetState(StatsMission state) {
  // Nothing is redrawn when the state stays the same. The icon depends only on the state, so it is
  // set here and not in Show.
  if (state == statsMission_) return;
  statsMission_ = state;
  icItem->SetPicture(IconOf(itemMasteryDataSo->itemMasteryType, state != StatsMission::Lock));
  Show();
}

// Saves the level as well as showing it, so callers need not write it to the profile themselves.
void ItemMastery::Level(int32_t level) {
  currentLevel_ = level;
  Profile().SetLevelItemMastery(slot, level);
  Show();
}

void ItemMastery::Show() {
  txtAmount->SetText(fmt::format("{}/{}", currentLevel_, itemMasteryDataSo->maxLevel));
  bgLevel->SetPicture(FrameOf(statsMission_, currentLevel_, itemMasteryDataSo->maxLevel));
  const render::Color lit = IsMaxLevel() ? kit::palette::kLevel : relic_layout::kLinkOff;
  for (const Ref<ui::Image>& link : shape) link->color = lit;
}

// --- SheetMastery

void SheetMastery::OnCreate() {
  PlayerData& profile = Profile();
  // The first node must be open before the loop reads the states, or a new player would have
  // nowhere to start.
  if (profile.GetStatsMissionItemMastery(0) == StatsMission::Lock)
    profile.SetStatMissionItemMastery(0, StatsMission::Unlock);
  ItemMastery* choice = nullptr;
  for (const Ref<ItemMastery>& item : itemMasteries) {
    ItemMastery* node = item.get();
    item->SetState(profile.GetStatsMissionItemMastery(item->slot));
    item->Level(profile.GetLevelItemMastery(item->slot));
    // Each open node replaces the one before, so the sheet starts on the last open node in the
    // list.
    if (item->State() == StatsMission::Unlock) choice = node;
    item->btnSearchSelected->onClick.Connect(this, [this, node] {
      // Tapping the node that is already selected does nothing.
      if (node != itemMasterySelected.get()) Select(*node);
    });
  }
  btnUpgrade->AddListener(this, &SheetMastery::Upgrade);
  btnReset->AddListener([this] {
    if (PopupManager* popups = PopupManager::Instance()) {
      popups->OpenPopup<PopupConfirm>([this](PopupConfirm& popup) {
        popup.Init(Localize("title_MasteryReset"), Localize("text_MasteryReset"), [this] { Reset(); });
      });
    }
  });
  btnNoti->onClick.Connect(this, [] {
    if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup<PopupMasteryTooltip>();
  });
  ui::Localization::Get().onLanguageChanged.Connect(this, &SheetMastery::ShowSelected);
  if (choice) Select(*choice);
  RefreshReset();
}

// The old mark is cleared before the new one is set, so selecting the same node again leaves it
// marked and still refreshes the panel, which Reset relies on.
void SheetMastery::Select(ItemMastery& item) {
  if (ItemMastery* old = itemMasterySelected.get()) old->selected->SetActive(false);
  itemMasterySelected = item;
  item.selected->SetActive(true);
  ShowSelected();
}

void SheetMastery::ShowSelected() {
  const ItemMastery* item = itemMasterySelected.get();
  if (!item) return;
  const ItemMasteryData& row = *item->itemMasteryDataSo;
  const int32_t level = item->CurrentLevel();
  // Text keys count from 1: slot 0 uses "mastery_1".
  const std::string text = Localize(fmt::format("mastery_{}", item->slot + 1));
  imgIcon->SetPicture(IconOf(row.itemMasteryType, item->State() != StatsMission::Lock));
  imageBg->SetPicture(FrameOf(item->State(), level, row.maxLevel));
  txtAmount->SetText(fmt::format("{}/{}", level, row.maxLevel));
  txtDesCurrent->SetText(CollectionUtil::ReplaceX(text, BonusAt(row, level)));
  // At the last level there is no next bonus to read, so that line is hidden. The upgrade button
  // needs an open node with levels left, and the mark for the last level takes its place when none
  // are left.
  const bool more = level < row.maxLevel;
  desNext->SetActive(more);
  if (more) txtDesNext->SetText(CollectionUtil::ReplaceX(text, BonusAt(row, level + 1)));
  const bool open = item->State() == StatsMission::Unlock;
  btnUpgrade->node().SetActive(open && more);
  if (open && more) {
    btnUpgrade->SetUpData(ItemType::CommonMasteryPoint, LargeNumber(row.spCostPerLevel));
    btnUpgrade->SetNoti(Profile().GetValue(ItemType::CommonMasteryPoint) >= LargeNumber(row.spCostPerLevel));
  } else {
    btnUpgrade->SetNoti(false);
  }
  btnMaxLevel->SetActive(open && !more);
}

// Every node in the list must be at its last level; one partly raised node is enough to refuse.
// Positions outside the tree are skipped, and an empty list counts as met.
bool SheetMastery::NeedsMet(const ItemMasteryData& row) const {
  for (const int32_t need : row.itemMasteryNeedUnlock) {
    if (need < 0 || static_cast<std::size_t>(need) >= itemMasteries.size()) continue;
    if (!itemMasteries[need]->IsMaxLevel()) return false;
  }
  return true;
}

void SheetMastery::Upgrade() {
  ItemMastery* item = itemMasterySelected.get();
  if (!item || item->State() != StatsMission::Unlock || item->IsMaxLevel()) return;
  PlayEffectSound("SFX/sfx_Enhance");
  const ItemMasteryData& row = *item->itemMasteryDataSo;
  const int32_t level = item->CurrentLevel() + 1;
  item->Level(level);
  if (item->IsMaxLevel()) {
    // Only reaching the last level can open other nodes. Each one is checked against all its own
    // needs, so a node with two parents stays locked until the second is full too.
    for (const int32_t next : row.itemMasteryUnlock) {
      if (next < 0 || static_cast<std::size_t>(next) >= itemMasteries.size()) continue;
      ItemMastery& dependant = *itemMasteries[next];
      if (!NeedsMet(*dependant.itemMasteryDataSo)) continue;
      Profile().SetStatMissionItemMastery(next, StatsMission::Unlock);
      dependant.SetState(StatsMission::Unlock);
    }
  }
  ShowSelected();
  RefreshReset();
  // Only the gain of this step is passed on. With bonuses of 2 and 5, level 1 passes 2 and level 2
  // passes 3, which together make the 5 that Reset later hands over in one go.
  Profile().SetOwnerEffect(row.itemMasteryType, LargeNumber(BonusAt(row, level) - BonusAt(row, level - 1)),
                           OwnedType::Mastery, false);
  StartTask(NoticeNextFrame());
}

// Waits a frame so that the button has settled after the upgrade, then clears the mastery
// notification if it can no longer be pressed.
Task SheetMastery::NoticeNextFrame() {
  co_await NextFrame{};
  if (!btnUpgrade->Interactable()) NotificationEvent::TriggerNotiSheet(NotificationType::MasteryInfo, false);
}

void SheetMastery::Reset() {
  PlayerData& profile = Profile();
  if (ItemMastery* old = itemMasterySelected.get()) old->selected->SetActive(false);
  int32_t refund = 0;
  for (std::size_t i = 1; i < itemMasteries.size(); ++i) {
    ItemMastery& item = *itemMasteries[i];
    if (item.State() == StatsMission::Lock) continue;
    const ItemMasteryData& row = *item.itemMasteryDataSo;
    // Every level of a node costs the same, so three levels at 2 points give back 6. The level
    // must be read for the refund and the bonus before Level(0) clears it.
    refund += item.CurrentLevel() * row.spCostPerLevel;
    if (item.CurrentLevel() > 0)
      profile.SetOwnerEffect(row.itemMasteryType, LargeNumber(BonusAt(row, item.CurrentLevel())),
                             OwnedType::Mastery, true);
    item.Level(0);
  }
  // Only the first node keeps its level, so a node stays open exactly when all it needs is the first node
  // at its last level.
  for (std::size_t i = 1; i < itemMasteries.size(); ++i) {
    ItemMastery& item = *itemMasteries[i];
    const auto& needs = item.itemMasteryDataSo->itemMasteryNeedUnlock;
    // A node that needs only node 0 stays open if that one is full; one that needs 0 and 3 is
    // locked again, and so is a node with no needs listed.
    const bool open = !needs.empty() && std::ranges::all_of(needs, [](int32_t need) { return need == 0; }) &&
                      itemMasteries[0]->IsMaxLevel();
    const StatsMission state = open ? StatsMission::Unlock : StatsMission::Lock;
    profile.SetStatMissionItemMastery(static_cast<int32_t>(i), state);
    item.SetState(state);
  }
  profile.SetValue(ItemType::CommonMasteryPoint,
                   profile.GetValue(ItemType::CommonMasteryPoint) + LargeNumber(refund));
  // Selecting after the states and points are written makes the panel show the new values.
  Select(*itemMasteries[0]);
  RefreshReset();
}

// The first node is left out because a reset does not touch it; the button is shown once any other
// node is open.
void SheetMastery::RefreshReset() {
  bool any = false;
  for (std::size_t i = 1; i < itemMasteries.size(); ++i)
    any = any || itemMasteries[i]->State() != StatsMission::Lock;
  btnReset->node().SetActive(any);
}

void SheetMastery::OnClickTut() {
  TutDataManager* tutorials = TutDataManager::Instance();
  // The hand points at the upgrade button, so there is no tutorial while that button is out of
  // sight. When the focus step ends, its callback opens the page, and closing the page clears the
  // running tutorial's type.
  if (!tutorials || !btnUpgrade->node().activeInHierarchy()) return;
  tutorials->ShowTutFocus(
      HandFocusDirection::right_up,
      [] {
        TutDataManager::OpenPages({"tut_93.2"},
                                  [] { UiGameEvent::shared().tutMainType = TutMainType::None; });
      },
      nullptr, btnUpgrade->Button(), nullptr, false);
}

}  // namespace lf
