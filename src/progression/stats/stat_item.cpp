/*
 * Runs the coin upgrades of the stat panel. A press or hold on ButtonUpgradeStats calls
 * StatItem::UpdateStat, which pays through the ledger; the coin change this raises comes back
 * through OnQBEvent to CheckStatButtonUpgrade, which recolours the price, swaps in the
 * advertisement or retires the row at its highest level. That check also sets the button's
 * isUpgrade_, so a hold ends by itself when the coins run out. After a level change SetText has to
 * run before the check, which judges by the cached level_ and coinUpgrade_.
 */
#include "progression/stats/stat_item.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/audio_manager.h"
#include "core/quest_event.h"
#include "core/ui_game_event.h"
#include "data/tables/item_type.h"
#include "data/tables/quest_kinds.h"
#include "data/tables/reward_tables.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "services/ads/ads_manager.h"

namespace lf {

// --- the upgrade button

void ButtonUpgradeStats::OnCreate() {
  if (ui::Button* engineButton = button.get()) {
    engineButton->onDown.Connect(this, &ButtonUpgradeStats::OnPointerDown);
    engineButton->onUp.Connect(this, &ButtonUpgradeStats::OnPointerUp);
  }
}

void ButtonUpgradeStats::OnEnable() {
  // The row hides this button for an advertisement or at the highest level, perhaps in mid-hold;
  // shown again, it must not go on buying.
  StopRoutine(repeat_);
  isHolding_ = false;
}

void ButtonUpgradeStats::UpdateBg(bool affordable) {
  if (affordable == isUpgrade_) return;
  isUpgrade_ = affordable;
  if (ui::Image* bg = imageBg.get()) bg->SetPicture(affordable ? spCanUpgrade : spNoUpgrade);
}

void ButtonUpgradeStats::OnPointerDown() {
  StatItem* row = statItem.get();
  if (!row || !isUpgrade_) return;
  isHolding_ = true;
  row->UpdateStat(StatItem::kPressAnimationSeconds);
  // The purchase just made may have hidden this button, so its state is looked at again before a
  // routine starts on it.
  if (node().activeInHierarchy()) repeat_ = StartRoutine(Repeat());
}

void ButtonUpgradeStats::OnPointerUp() {
  isHolding_ = false;
  // A short tap gets past this too, since the routine starts with the press and not after the hold
  // time.
  if (!repeat_) return;
  StopRoutine(repeat_);
  InGameEvent::Trigger(InGameEventType::UpdateTotalStatsEnd);
}

Routine ButtonUpgradeStats::Repeat() {
  float timer = 0;
  while (isHolding_ && timer < holdTime) {
    co_await NextFrame{};
    timer += Time::Get().deltaTime;
  }
  // UpdateBg(false) from the row clears isUpgrade_, which ends the repeat even while the finger
  // stays down.
  while (isHolding_ && isUpgrade_) {
    // After the first wait the clock only creeps, one frame per repeat, so the quick pace comes late.
    timer += Time::Get().deltaTime;
    // At 60 frames a second the clock needs about 108 repeats to creep from 0.2 to 2.0, so the
    // fast pace comes after roughly 11 seconds of holding.
    const float interval = stat_rules::RepeatInterval(timer);
    if (StatItem* row = statItem.get()) row->UpdateStat(interval);
    co_await WaitSeconds{interval};
  }
}

// --- the row

void StatItem::OnCreate() {
  if (ui::Button* ad = btnAds.get()) ad->onClick.Connect(this, &StatItem::OnAdsClick);
  QBEventManager::AddListener<InGameEvent>(this);
  listening_ = true;
  // Read before SetText, which arms the advertisement offer from this count. SetText in turn fills
  // level_ for ShowLockObj, and ShowLockObj sets isLock_ for the final check.
  if (ledger) timeShowAd_ = ledger->GetCountShowAd(attributeType);
  SetText();
  ShowLockObj();
  CheckStatButtonUpgrade();
}

void StatItem::OnRemoved() {
  if (listening_) QBEventManager::RemoveListener<InGameEvent>(this);
  listening_ = false;
}

// The saved level may reach the curve's highest level: that last purchase is the one at which the hero
// roster opens the next row, so stopping one short would keep that row locked for good.
bool StatItem::IsMaxLevel() const { return data && level_ > data->maxLevel; }

void StatItem::SetText() {
  if (!ledger || !data) return;
  // The row shows the saved level plus one. With maxLevel 199, a saved 198 shows LV 199 and can
  // still be bought; a saved 199 gives 200, which IsMaxLevel takes as the end.
  level_ = ledger->GetLevelStats(attributeType) + 1;
  if (IsAdsOk()) isAdsReady_ = true;
  stats_ = ledger->GetStat(attributeType);
  coinUpgrade_ = data->GetCost(level_ - 1);
  if (ui::Label* value = txtStats.get())
    value->SetText(stat_rules::ValueText(attributeType, stats_, isPercent));
  if (ui::Label* lv = txtLevel.get()) lv->SetText(fmt::format("LV {}", level_));
  if (ui::Label* price = txtCoinUpgrade.get()) price->SetText(coinUpgrade_.ToString());
}

void StatItem::UpdateStat(float seconds) {
  if (!ledger || isLock_ || IsMaxLevel()) return;
  // Copied because SetText below overwrites coinUpgrade_ with the next level's price.
  const LargeNumber price = coinUpgrade_;
  // The price is checked at the moment of buying, not only when the coins last changed.
  if (!stat_rules::CanAfford(price, ledger->Coins())) {
    if (ButtonUpgradeStats* upgrade = buttonUpgrade.get()) upgrade->UpdateBg(false);
    return;
  }
  // Counted before SetText, so the sixth coin upgrade (6 > 5) arms the offer in the same purchase.
  ledger->SetCountShowAd(attributeType, ++timeShowAd_);
  PlayAnimationUpdate(seconds);
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(SoundType::SFX, "SFX/sfx_Enhance");
  ledger->UpgradeLevel(attributeType);
  // Has to come before SetCoin: the coin change makes this row check itself, and it must then see
  // the new level and price.
  SetText();
  ledger->SetCoin(ledger->Coins() - price);
  RaiseEnhance();
}

// Reports one level per call, so a full advertisement bonus counts three times towards the quests.
void StatItem::RaiseEnhance() const {
  QuestEvent::Trigger(MainQuestType::Enhance);
  if (attributeType == AttributeType::ATTACK)
    UiGameEvent::TriggerCheckDailyQuest(QuestDailyDayType::EnhanceAtk);
  if (attributeType == AttributeType::HEALTH)
    UiGameEvent::TriggerCheckDailyQuest(QuestDailyDayType::EnhanceHP);
}

void StatItem::OnAdsClick() {
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  // The view may end after the row is gone.
  ads->ShowVideoReward(AdLocation::EnhanceStats, [row = Ref<StatItem>(*this)] {
    if (StatItem* alive = row.get()) alive->GrantAdLevels();
  });
}

void StatItem::GrantAdLevels() {
  if (!ledger || isLock_) return;
  PlayAnimationUpdate(kPressAnimationSeconds);
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(SoundType::SFX, "SFX/sfx_Enhance");
  // SetText in the loop renews level_ for the limit test. With maxLevel 199 and a saved level of
  // 197, two levels are granted and the third is dropped.
  for (int32_t i = 0; i < kAdBonusLevels && !IsMaxLevel(); ++i) {
    ledger->UpgradeLevel(attributeType);
    RaiseEnhance();
    SetText();
  }
  timeShowAd_ = 0;
  ledger->SetCountShowAd(attributeType, 0);
  // Cleared after the loop, because SetText arms the offer again while the old count is still
  // above the threshold.
  isAdsReady_ = false;
  ShowUpgradeOrAd(true);
  // No coins were spent, so no coin change will trigger this check. It also hides the upgrade
  // button again if the bonus reached the highest level.
  CheckStatButtonUpgrade();
}

void StatItem::ShowUpgradeOrAd(bool upgrade) {
  if (ButtonUpgradeStats* button = buttonUpgrade.get()) button->node().SetActive(upgrade);
  if (ui::Button* ad = btnAds.get()) ad->node().SetActive(!upgrade);
}

void StatItem::PlayAnimationUpdate(float seconds) {
  if (Node* glow = enhanceHighlight.get()) {
    glow->SetActive(true);
    tween::Delay(*this, seconds / 2, [this] {
      if (Node* shown = enhanceHighlight.get()) shown->SetActive(false);
    });
  }
  const glm::vec3 punch{kEnhanceScale - 1, kEnhanceScale - 1, 0};
  for (Node* part : {buttonUpgrade ? &buttonUpgrade->node() : nullptr, icon ? &icon->node() : nullptr,
                     txtStats ? &txtStats->node() : nullptr}) {
    if (!part) continue;
    // Repeats can follow each other every 0.02 seconds; killing the earlier tweens keeps the
    // punches from piling up.
    tween::KillAll(*part, true);
    tween::PunchScale(*part, punch, seconds);
  }
}

void StatItem::CheckStatButtonUpgrade() {
  if (isLock_ || !ledger) return;
  ButtonUpgradeStats* upgrade = buttonUpgrade.get();
  // Tested before the price, since a finished row shows neither button, whatever the balance.
  if (IsMaxLevel()) {
    if (Node* marker = maxLevelObj.get()) marker->SetActive(true);
    if (upgrade) upgrade->node().SetActive(false);
    if (ui::Button* ad = btnAds.get()) ad->node().SetActive(false);
    if (listening_) QBEventManager::RemoveListener<InGameEvent>(this);
    // Keeps OnRemoved from removing the listener a second time.
    listening_ = false;
    if (StatsHeroControl* panel = statsHeroControl.get()) panel->ChangePosStatsItemMax(*this);
    return;
  }
  const bool affordable = stat_rules::CanAfford(coinUpgrade_, ledger->Coins());
  if (upgrade) upgrade->UpdateBg(affordable);
  if (ui::Label* price = txtCoinUpgrade.get())
    price->color = affordable ? kit::palette::kText : kit::palette::kUnaffordable;
  if (!affordable) InGameEvent::TriggerNotEnoughCoinUpgradeStat();
  if (!isAdsReady_) return;
  // With an offer armed, the advertisement takes the button's place while the price is out of
  // reach, and the upgrade button returns once it is affordable.
  ShowUpgradeOrAd(affordable);
  if (!affordable && node().activeInHierarchy()) {
    // Offer the advertisement for a while, then let the next coin change decide again.
    isAdsReady_ = false;
    // During the pause the check returns early at isAdsReady_, so coin changes leave the
    // advertisement button standing.
    tween::Delay(*this, kAdOfferPauseSeconds, [this] { isAdsReady_ = IsAdsOk(); });
  }
}

void StatItem::ShowLockObj() {
  const int32_t levelStatUnlock = ledger && attributeTypeUnlock != AttributeType::NA
                                      ? ledger->GetLevelStats(attributeTypeUnlock)
                                      : levelUnlock;
  // Without a stat to wait for, both sides are equal and the row is open. With levelUnlock 199, a
  // level of 198 locks it and 199 does not.
  isLock_ = levelStatUnlock < levelUnlock;
  if (Node* lock = lockObj.get()) lock->SetActive(isLock_);
  if (ButtonUpgradeStats* upgrade = buttonUpgrade.get()) upgrade->node().SetActive(!isLock_ && !IsMaxLevel());
}

void StatItem::Unlock() {
  // Cleared first, because CheckStatButtonUpgrade does nothing on a locked row.
  isLock_ = false;
  if (Node* lock = lockObj.get()) lock->SetActive(false);
  if (ButtonUpgradeStats* upgrade = buttonUpgrade.get()) upgrade->node().SetActive(true);
  SetText();
  CheckStatButtonUpgrade();
}

void StatItem::SetBack(std::string_view picture) {
  if (ui::Image* back = imgBack.get()) back->SetPicture(picture);
}

void StatItem::OnQBEvent(InGameEvent record) {
  const InGameEvent::Shared& shared = InGameEvent::shared();
  switch (record.EventType) {
    case InGameEventType::ChangeItemType:
      if (record.ItemType == ItemType::Coin) CheckStatButtonUpgrade();
      break;
    case InGameEventType::UnlockStats:
      // Compares the stat this row waits for, not the stat it upgrades.
      if (isLock_ && shared.attributeTypeUnlock == attributeTypeUnlock) Unlock();
      break;
    case InGameEventType::UpdateOwnerEffect:
      if (shared.attributeTypeUpdateOwner == attributeType) SetText();
      break;
    default:
      break;
  }
}

// --- the panel

void StatsHeroControl::ChangePosStatsItemMax(StatItem& row) {
  const auto it = std::find_if(statItems.begin(), statItems.end(),
                               [&row](const Ref<StatItem>& item) { return item.get() == &row; });
  if (it == statItems.end()) return;
  // Copied out before the erase, which invalidates the iterator.
  Ref<StatItem> moved = *it;
  statItems.erase(it);
  statItems.push_back(moved);
  LayBackgrounds();
}

void StatsHeroControl::LayBackgrounds() {
  int index = 0;
  for (const Ref<StatItem>& item : statItems) {
    if (StatItem* row = item.get()) {
      row->node().SetSiblingIndex(index);
      // Even positions take the first picture and odd ones the second, so moving one row means
      // laying them all again.
      row->SetBack(sprites[index % 2]);
    }
    ++index;
  }
}

}  // namespace lf
