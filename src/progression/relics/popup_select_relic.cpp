/*
 * Runs the popup in which a relic of one group is picked, equipped, enhanced or sent on to
 * promotion. SetUp or SetUpNoti fills the tiles and ends in Highlight, which makes one relic the
 * selected one. relic_, level_ and currentItemUI_ describe that selection, and the buttons act on
 * it. Changes go through RelicSkillManager, after which the buttons are chosen again by
 * SetStateButton and a UiGameEvent tells the listeners.
 */
#include "progression/relics/popup_select_relic.h"

#include <fmt/format.h>

#include "battle/relics/relic_skill_manager.h"
#include "core/collection_util.h"
#include "core/popup_manager.h"
#include "data/player/player_data.h"
#include "data/store/secure_player_prefs.h"
#include "engine/ui/localization.h"
#include "progression/collectibles/effect_sound.h"
#include "progression/relics/popup_relic_promotion.h"
#include "progression/relics/relic_rules.h"
#include "progression/relics/sheet_relics.h"
#include "quests/tutorial/tut_data_manager.h"

namespace lf {

namespace {

constexpr float kTutorialDelaySeconds = 0.5f;

std::string Localize(std::string_view key) { return ui::Localization::Get().Localize(key); }

RelicSkillManager* Relics() { return RelicSkillManager::Instance(); }

// Levels are indexes from 0. One past the end gives zero: with three values, level 2 reads the
// last and level 3 returns zero. A negative level becomes a huge index in the cast and gives zero
// too.
LargeNumber AtLevel(const std::vector<LargeNumber>& values, int32_t level) {
  const auto index = static_cast<std::size_t>(level);
  return index < values.size() ? values[index] : LargeNumber::Zero();
}

}  // namespace

// --- RelicItemUI

void RelicItemUI::OnCreate() {
  // The tile listens for as long as it exists; OnRemoved has to take the listener away again.
  QBEventManager::AddListener<UiGameEvent>(this);
  btnHover->onClick.Connect(this, [this] {
    PopupSelectRelic* owner = popupSelectRelic.get();
    // Pressing the tile that is already selected does nothing, which spares a full redraw of the
    // popup.
    if (owner && owner->RelicDataSelected() != relicData) owner->Highlight(*this);
  });
}

void RelicItemUI::OnRemoved() { QBEventManager::RemoveListener<UiGameEvent>(this); }

void RelicItemUI::OnQBEvent(UiGameEvent record) {
  // The arrow is asked for again on every tile, not only on the one whose relic rose.
  if (record.EventType == UiGameEventType::UpgradeRelicSkill) RefreshArrow();
}

void RelicItemUI::SetUp(const RelicData& relic, PopupSelectRelic& popup) {
  relicData = &relic;
  popupSelectRelic = popup;
  ic->SetPicture(relic.icon);
  // Tiles are reused between openings, so a highlight from the last one is cleared first.
  SetHighlight(false);
  RefreshArrow();
}

// The state is also kept on the tile, where Equip and SetUpNoti read it. Whoever changes a relic's
// state in the manager must update its tile as well.
void RelicItemUI::SetState(StatsMission state) {
  statsMission = state;
  holderCover->SetActive(state == StatsMission::Lock);
  equip->SetActive(state == StatsMission::Selected);
}

void RelicItemUI::RefreshArrow() {
  const RelicSkillManager* relics = Relics();
  arrow->SetActive(relics && relicData && relics->IsCanUpgradeRelic(relicData->id));
}

// --- PopupSelectRelic

void PopupSelectRelic::OnInit() {
  btnEquip->AddListener(this, &PopupSelectRelic::Equip);
  btnPromotion->AddListener(this, &PopupSelectRelic::OpenPromotion);
  enhanceButton->AddListener(this, &PopupSelectRelic::Enhance);
  btnAdsEnhanceRelic->SetAdLocation(AdLocation::EnhanceRelic);
  // A finished ad and the priced button lead to the same Enhance, which does not itself ask how
  // the level was paid for.
  btnAdsEnhanceRelic->ActionDone = [this] { Enhance(); };
}

StatsMission PopupSelectRelic::StateOf(const RelicData& relic) const {
  const RelicSkillManager* relics = Relics();
  return relics ? relics->GetStatsMissionRelic(relic.id) : StatsMission::Lock;
}

// Needs group_ to be set and the manager to exist. Tiles and relics are paired by index, up to the
// shorter of the two lists.
void PopupSelectRelic::SetUpTiles() {
  const RelicTable& table = *Relics()->relicDataSo;
  for (std::size_t i = 0; i < relicItemUI.size() && i < group_->relics.size(); ++i) {
    RelicItemUI& tile = *relicItemUI[i];
    const RelicData& relic = table.relics.at(group_->relics[i]);
    tile.SetUp(relic, *this);
    tile.SetState(StateOf(relic));
  }
  // Forgets the old selection, so the next Highlight has no earlier tile to switch off.
  currentItemUI_ = {};
}

void PopupSelectRelic::SetUp(const RelicData& relic, const OwnedEffectByType& group, ElementRelic& slot) {
  elementRelic_ = slot;
  group_ = &group;
  relic_ = &relic;
  SetUpTiles();
  for (const Ref<RelicItemUI>& tile : relicItemUI) {
    // Compares addresses, not ids, so the relic passed in must be the table's own element and not
    // a copy.
    if (tile->relicData == &relic) Highlight(*tile);
  }
}

// Opens without a given relic and picks the first that is found but not equipped, or the first
// tile if there is none. With states Lock, Selected, Unlock, Unlock the third tile is chosen. The
// tile list must not be empty.
void PopupSelectRelic::SetUpNoti(const OwnedEffectByType& group, ElementRelic& slot) {
  elementRelic_ = slot;
  group_ = &group;
  relic_ = nullptr;
  SetUpTiles();
  RelicItemUI* chosen = relicItemUI.front().get();
  for (const Ref<RelicItemUI>& tile : relicItemUI) {
    if (tile->statsMission == StatsMission::Unlock) {
      chosen = tile.get();
      break;
    }
  }
  Highlight(*chosen);
  // Started after Highlight, which decides whether the equip button that the step points at is
  // shown.
  if (UiGameEvent::shared().tutMainType == TutMainType::TutRelic) StartTask(TutorialStep());
}

// The order matters: ShowSelectedRelic reads the level into level_, the price is taken from that
// level, and SetStateButton then asks the enhance button whether that price can be paid.
void PopupSelectRelic::Highlight(RelicItemUI& tile) {
  if (RelicItemUI* previous = currentItemUI_.get()) previous->SetHighlight(false);
  currentItemUI_ = tile;
  tile.SetHighlight(true);
  relic_ = tile.relicData;
  ShowSelectedRelic();
  const StatsMission state = StateOf(*relic_);
  if (state != StatsMission::Lock) SetEnhancePrice();
  SetStateButton(state);
}

// Reads the level afresh from the manager, and the other methods rely on the level_ it stores. The
// owned bonuses come from the group's tables, so relics of one group at the same level show the
// same figures.
void PopupSelectRelic::ShowSelectedRelic() {
  const RelicSkillManager* relics = Relics();
  level_ = relics->GetLevelItemRelic(relic_->id);
  txtLevel->SetText(fmt::format("Lv.  {}", level_ + 1));
  const bool top = level_ >= relic_rules::kMaxLevelIndex;
  maxLevel->SetActive(top);
  if (top) enhanceButton->node().SetActive(false);
  txtOwnedEffect->SetText(fmt::format("ATK + {} % \n HP + {} %",
                                      AtLevel(group_->ownedEffectsPercentAtk, level_).ToString(),
                                      AtLevel(group_->ownedEffectsPercentHp, level_).ToString()));
  txtDes->SetText(CollectionUtil::ReplaceXAndY(Localize(relic_->describe),
                                               relics->GetStatsRelicSkill(relic_->id),
                                               relic_rules::ShownY(relics->GetStatsRelicSkillY(relic_->id))));
  txtType->SetText(Localize("relicGroup_" + std::string(ToString(group_->rarity))));
  txtName->SetText(Localize(relic_->name));
  icon->SetPicture(relic_->icon);
}

// The entry for the next level is its price: at index 4, shown as Lv. 5, entry 5 is used. At the
// top level there is nothing left to buy and the price stays as it was.
void PopupSelectRelic::SetEnhancePrice() {
  if (level_ < relic_rules::kMaxLevelIndex)
    enhanceButton->SetUpData(ItemType::RelicStone, AtLevel(group_->updatedRelicCost, level_ + 1));
}

void PopupSelectRelic::SetStateButton(StatsMission state) {
  const int32_t gate = relic_rules::GateIndex(level_);
  // A negative gate means the level has no promotion, and the saved flag is then not looked up.
  const bool bought =
      gate >= 0 && SecurePlayerPrefs::GetBool(relic_rules::PromotionKey(relic_->id, gate), false);
  const bool adLeft = btnAdsEnhanceRelic->GetAdsCount() > 0;
  // One rule picks the whole set of buttons from state, level, promotion, ads and money, and the
  // lines below only apply it. Its answer replaces what ShowSelectedRelic did to the enhance
  // button and the top level mark.
  const relic_rules::Offer offer =
      relic_rules::OfferFor(state, level_, bought, adLeft, enhanceButton->CanAfford());
  btnEquip->node().SetActive(offer.equip);
  btnEquip->SetState(offer.equipPressable);
  unowned->SetActive(offer.unowned);
  enhanceButton->node().SetActive(offer.enhance);
  btnAdsEnhanceRelic->node().SetActive(offer.adEnhance);
  btnPromotion->node().SetActive(offer.promotion);
  maxLevel->SetActive(offer.maxLevel);
}

// PopupRelicPromotion calls this after a purchase; there may be no relic selected, and then there
// is nothing to update.
void PopupSelectRelic::CheckPromotion() {
  if (relic_) SetStateButton(StateOf(*relic_));
}

void PopupSelectRelic::Enhance() {
  RelicSkillManager* relics = Relics();
  if (!relics || !relic_ || level_ >= relic_rules::kMaxLevelIndex) return;
  PlayEffectSound("SFX/sfx_Enhance");
  // The owned bonus follows the level: the old level's share goes, the new level's comes.
  relics->SetTotalPercentRelic(false, relic_->id);
  relics->SetLevelRelic(relic_->id, level_ + 1);
  relics->SetTotalPercentRelic(true, relic_->id);
  // Comes before the price and the buttons because it renews level_. Going from index 98 to 99
  // shows Lv. 100, the first gate, and CheckPromotion then chooses the buttons for it.
  ShowSelectedRelic();
  // Sent once the new level is stored, so tiles that refresh their arrows see it.
  UiGameEvent::Trigger(UiGameEventType::UpgradeRelicSkill);
  SetEnhancePrice();
  CheckPromotion();
}

void PopupSelectRelic::Equip() {
  RelicSkillManager* relics = Relics();
  ElementRelic* slot = elementRelic_.get();
  RelicItemUI* tile = currentItemUI_.get();
  // Only a found relic that is not yet equipped can go on; a locked or already equipped one stops
  // here.
  if (!relics || !slot || !tile || tile->statsMission != StatsMission::Unlock) return;
  // The slot holds one relic, so the old one is released first: its state goes back to Unlock, its
  // skill is disabled, and its tile follows if it is among those shown. It is read from the slot
  // before ShowSelected is given the new relic.
  if (const RelicData* old = slot->relicDataSelect; old && old != relic_) {
    relics->SetStatsMissionRelic(old->id, StatsMission::Unlock);
    relics->DisableRelicSkill(old->id);
    for (const Ref<RelicItemUI>& other : relicItemUI) {
      if (other->relicData == old) other->SetState(StatsMission::Unlock);
    }
  }
  relics->SpamRelicSkill(relic_->id, true);
  relics->SetStatsMissionRelic(relic_->id, StatsMission::Selected);
  tile->SetState(StatsMission::Selected);
  SetStateButton(StatsMission::Selected);
  slot->ShowSelected(*relic_);
  // Listeners hear of the change only after manager, tile and slot agree on it.
  UiGameEvent::Trigger(UiGameEventType::ChangeRelicSkill);
}

void PopupSelectRelic::OpenPromotion() {
  PopupManager* popups = PopupManager::Instance();
  if (!popups || !relic_) return;
  // Copied into locals so that the callback carries its own values and does not reach back into
  // this popup.
  const int32_t level = level_;
  const int32_t id = relic_->id;
  const int32_t gate = relic_rules::GateIndex(level_);
  popups->OpenPopup<PopupRelicPromotion>(
      [level, id, gate](PopupRelicPromotion& popup) { popup.SetUp(level, id, gate); });
}

// Waits half a second, then points the tutorial hand at the equip button. The checks come after
// the wait because the button may be hidden by then, or not offered for the chosen relic.
Task PopupSelectRelic::TutorialStep() {
  co_await WaitSeconds{kTutorialDelaySeconds};
  TutDataManager* tutorials = TutDataManager::Instance();
  if (!tutorials || !btnEquip->node().activeInHierarchy()) co_return;
  // The callback clears the shared tutorial type, so that SetUpNoti does not start this step
  // again.
  tutorials->ShowTutFocus(
      HandFocusDirection::left_up, [] { UiGameEvent::shared().tutMainType = TutMainType::None; }, nullptr,
      btnEquip->Button(), nullptr, false);
}

}  // namespace lf
