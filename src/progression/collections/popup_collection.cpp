/*
 * Runs the collection popup after its nodes are built: tabs, collections, members and enhance
 * presses. Changes travel down, from OnQBEvent to the tab of the changed kind, then to its
 * collections, and to the cell that shows the member. Readiness travels up, from CheckStatButton
 * to MainCollection::SetNoti and on to PopupCollection::SetNoti, and each of those two keeps a
 * list of what is ready so that a badge goes out only when its list is empty. Build must come
 * before OnInit, which indexes the lists that Build fills.
 */
#include "progression/collections/popup_collection.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/kit/kit.h"
#include "core/popup_noti.h"
#include "core/shell/button_base_screen_main.h"
#include "core/shell/ui_main_menu.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "data/store/secure_player_prefs.h"
#include "engine/ui/localization.h"
#include "progression/collectibles/effect_sound.h"
#include "progression/collections/collection_rules.h"

namespace lf {

namespace {
std::string Localize(std::string_view key) { return ui::Localization::Get().Localize(key); }

// These numbers index mainCollections, so they must follow the order of kTabArt in the layout. The
// -1 for another type is dropped by the range check in OnQBEvent.
int TabOf(CollectionType type) {
  switch (type) {
    case CollectionType::Gear:
      return 0;
    case CollectionType::Skill:
      return 1;
    case CollectionType::Companions:
      return 2;
  }
  return -1;
}
}  // namespace

// --- ItemCollectionElement

void ItemCollectionElement::SetUp(std::string_view picture, int32_t rarity, int32_t memberId) {
  icon->SetPicture(picture);
  frame->SetPicture(fmt::format("frames/{}", kit::RarityName(rarity)));
  itemId = memberId;
}

// A member at level 3 in a collection at level 4 reads "3/4" in red under its lock; at level 4 it
// turns white and the lock goes. CheckStatButton relies on the IsUnlocked set here.
void ItemCollectionElement::SetTextLevel(int32_t memberLevel, int32_t collectionLevel) {
  Level = memberLevel;
  level->SetText(fmt::format("{}/{}", memberLevel, collectionLevel));
  IsUnlocked = memberLevel >= collectionLevel;
  lockObj->SetActive(!IsUnlocked);
  level->color = IsUnlocked ? kit::Color{1, 1, 1, 1} : kit::Color{1, 0, 0, 1};
}

// --- ItemCollectionTotal

void ItemCollectionTotal::InitStart(const CollectionTable& table) {
  // Loaded before anything else, because the texts, the member cells and the button state below
  // are all worked out from it.
  level = SecurePlayerPrefs::GetOrSetDefault(collection->collectioneName, 1);
  btnEnhance->AddListener(this, &ItemCollectionTotal::OnClickEnhance);
  // A press while the button is disabled explains itself with a notice.
  btnEnhance->AddListenerDisable(this, &ItemCollectionTotal::OpenPopupNoti);
  SetText();
  for (const Ref<ItemCollectionElement>& item : items) {
    item->SetTextLevel(collection_rules::MemberLevel(table.collectionType, item->itemId), level);
  }
  // Has to follow the loop, which sets the IsUnlocked flags it reads.
  CheckStatButton();
  // Only SetText needs to run again on a language change; the member cells show nothing but
  // numbers.
  ui::Localization::Get().onLanguageChanged.Connect(this, &ItemCollectionTotal::SetText);
}

void ItemCollectionTotal::SetText() {
  // Levels start at 1, so a collection that was never enhanced reads "Lv.0".
  txtDes->SetText(fmt::format("{} Lv.{}", Localize(collection->collectioneName), level - 1));
  txtStats->SetText(collection_rules::StatLine(*collection, level, Localize(collection->GetStringStats()),
                                               Localize("btn_Max")));
  txtEnhance->SetText(Localize(collection_rules::IsFinished(*collection, level) ? "btn_Max" : "btn_Enhance"));
}

// Turns the members' IsUnlocked flags into the state of the button, its badge and the tab's list.
// Call it after any change to a member's level or to the collection's level. A collection without
// members would count as complete, since all_of is true for an empty list.
void ItemCollectionTotal::CheckStatButton() {
  const bool complete =
      std::ranges::all_of(items, [](const Ref<ItemCollectionElement>& item) { return item->IsUnlocked; });
  // A finished collection has nothing left to grant and takes no more presses.
  const bool ready = complete && !collection_rules::IsFinished(*collection, level);
  btnEnhance->SetState(ready);
  noti->SetActive(ready);
  if (MainCollection* tab = mainCollection.get()) tab->SetNoti(*this, ready);
}

void ItemCollectionTotal::UpdateLevelItem(const CollectionTable& table) {
  // The changed member's id is read from the shared event, not passed in, so this must run while
  // that event still holds it.
  const int32_t changed = UiGameEvent::shared().idItemCollection;
  const auto item = std::ranges::find_if(
      items, [changed](const Ref<ItemCollectionElement>& cell) { return cell->itemId == changed; });
  // Each collection of the tab is asked in turn, and those without the changed member end here
  // untouched.
  if (item == items.end()) return;
  (*item)->SetTextLevel(collection_rules::MemberLevel(table.collectionType, changed), level);
  CheckStatButton();
}

void ItemCollectionTotal::OnClickEnhance() {
  // Read before the level goes up: at level 3 the press grants entry 2 and then saves level 4. The
  // button's state is not relied on, so a press on a finished collection does nothing.
  const std::optional<int32_t> bonus = collection_rules::NextBonus(*collection, level);
  if (!bonus) return;
  PlayEffectSound("SFX/sfx_Enhance");
  const LargeNumber amount(*bonus);
  // A percent bonus goes to the player's owned effects under the collection's attribute, while a
  // flat one is added to the hero's running health or attack bonus.
  if (collection->isPercent) {
    if (PlayerData* profile = PlayerData::Instance()) {
      profile->SetOwnerEffect(collection->attribute, amount, OwnedType::Collection, false, true);
    }
  } else if (HeroData* roster = HeroData::Instance()) {
    if (collection->attribute == AttributeType::HEALTH) roster->SetHpPlus(roster->GetHpPlus() + amount);
    if (collection->attribute == AttributeType::ATTACK) roster->SetAtkPlus(roster->GetAtkPlus() + amount);
  }
  btnEnhance->SetState(false);
  noti->SetActive(false);
  // Taking the collection off the tab's list first means that, if it is still ready after the
  // level-up, CheckStatButton puts it back at the end. The tab then scrolls to another ready
  // collection before this one.
  if (MainCollection* tab = mainCollection.get()) tab->SetNoti(*this, false);
  ++level;
  SecurePlayerPrefs::SetInt(collection->collectioneName, level);
  SetText();
  // The members' own levels have not changed, only the level asked of them, so the stored value is
  // enough. A member at 4 goes from "4/4" to "4/5" and locks again.
  for (const Ref<ItemCollectionElement>& item : items) item->SetTextLevel(item->Level, level);
  CheckStatButton();
}

void ItemCollectionTotal::OpenPopupNoti() { PopupNoti::OpenPopupNoti(NotiType::RequirementNotMet); }

// --- MainCollection

void MainCollection::Init() {
  for (const Ref<ItemCollectionTotal>& total : itemCollectionTotals) total->InitStart(*itemCollectionDataSo);
}

void MainCollection::UpdateCollection() {
  for (const Ref<ItemCollectionTotal>& total : itemCollectionTotals)
    total->UpdateLevelItem(*itemCollectionDataSo);
}

// Keeps the ready collections in the order they became ready, each at most once. The popup hears
// of it only when a collection joins the list or when the list is empty, so one ready collection
// keeps the tab's badge lit after another drops out.
void MainCollection::SetNoti(ItemCollectionTotal& total, bool on) {
  const auto listed = std::ranges::find_if(
      listItemNoti, [&total](const Ref<ItemCollectionTotal>& item) { return item.get() == &total; });
  if (!on) {
    if (listed != listItemNoti.end()) listItemNoti.erase(listed);
    if (listItemNoti.empty()) {
      if (PopupCollection* popup = sheetCollection.get()) popup->SetNoti(index, false);
    }
  } else if (listed == listItemNoti.end()) {
    listItemNoti.emplace_back(total);
    if (PopupCollection* popup = sheetCollection.get()) popup->SetNoti(index, true);
  }
  // Runs on each call, even when the list did not change, so the view goes to the collection that
  // has been ready longest.
  if (!listItemNoti.empty()) ScrollToItem(*listItemNoti.front());
}

void MainCollection::ScrollToItem(ItemCollectionTotal& total) {
  ui::ScrollView& view = *scrollViewStats;
  // Inertia is off while the view is centred so that a glide still under way does not carry it off
  // the row.
  view.inertia = false;
  view.StopMovement();
  view.Centre(total.node());
  view.inertia = true;
}

// --- PopupCollection

void PopupCollection::OnInit() {
  // Hidden tabs are set up as well, which lets their badges show before they are first opened. The
  // tab number is captured by value because the loop variable changes.
  for (int tab = 0; tab < static_cast<int>(mainCollections.size()); ++tab) {
    btn[tab]->onClick.Connect(this, [this, tab] { OnClickButton(tab); });
    mainCollections[tab]->node().SetActive(false);
    mainCollections[tab]->Init();
  }
  OnClickButton(0);
  QBEventManager::AddListener<UiGameEvent>(this);
}

void PopupCollection::OnRemoved() { QBEventManager::RemoveListener<UiGameEvent>(this); }

void PopupCollection::OnClickButton(int tab) {
  // The index is -1 until the first tab is chosen, when there is no earlier tab to put back.
  if (indexMainCollection >= 0) {
    btn[indexMainCollection]->interactable = true;
    tabFaces[indexMainCollection]->SetPicture("ui/button-slate");
    tabTexts[indexMainCollection]->color = kit::palette::kMuted;
    mainCollections[indexMainCollection]->node().SetActive(false);
  }
  indexMainCollection = tab;
  // The open tab takes no presses, so it cannot be chosen again.
  btn[tab]->interactable = false;
  tabFaces[tab]->SetPicture("ui/button-amber");
  tabTexts[tab]->color = kit::palette::kText;
  mainCollections[tab]->node().SetActive(true);
}

void PopupCollection::SetNoti(int tab, bool on) {
  const auto listed = std::ranges::find(listIndexNoti, tab);
  if (!on) {
    if (listed != listIndexNoti.end()) listIndexNoti.erase(listed);
    // The main screen's badge is cleared only when no tab has a ready collection left. This method
    // does not light that badge, only the tab's own.
    if (listIndexNoti.empty()) {
      if (UiMainMenu* menu = UiMainMenu::Find()) {
        for (const Ref<ButtonBaseScreenMain>& button : menu->featureButtons) {
          if (button && button->popupType == PopupType::PopupCollection) button->SetNoti(false);
        }
      }
    }
  } else if (listed == listIndexNoti.end()) {
    listIndexNoti.push_back(tab);
  }
  noti[tab]->SetActive(on);
}

void PopupCollection::OnQBEvent(UiGameEvent record) {
  if (record.EventType != UiGameEventType::UpdateItemCollection) return;
  // The kind comes from the shared event, as the member id does in UpdateLevelItem; the record
  // passed in is used only for its event type.
  const int tab = TabOf(UiGameEvent::shared().collectionType);
  if (tab >= 0 && tab < static_cast<int>(mainCollections.size())) mainCollections[tab]->UpdateCollection();
}

}  // namespace lf
