/*
 * Keeps the count, end time and on/off state of three timed blessings, saves them as they change
 * and adds or removes their bonus in the player's profile. LoadData must run first, with
 * dataBlessingSo already set, because ending an expired blessing reads the bonus table. Changes of
 * state go through SetActiveBlessing, which holds the rule that the bonus taken back equals the
 * one given. This class runs no timer: a blessing ends when CheckBlessingStatus or an outside
 * caller switches it off.
 */
#include "shop/blessings/blessing_data_manager.h"

#include <algorithm>
#include <stdexcept>

#include "core/in_game_event.h"
#include "data/player/player_data.h"
#include "data/store/secure_player_prefs.h"
#include "engine/time/time.h"
#include "engine/ui/localization.h"
#include "quests/tutorial/tut_data_manager.h"

namespace lf {
namespace {

using Prefs = SecurePlayerPrefs;

// What each blessing raises, where it is saved, what it is called and which table it reads.
struct BlessingRow {
  AttributeType attribute;
  const char* countKey;
  const char* endKey;
  const char* activeKey;
  const char* nameKey;
  std::size_t table;
};

// Rows are found by the number of the BlessingType, so their order must match the enum. The last
// column is a separate numbering for dataBlessingSo, where Gold comes first.
constexpr BlessingRow kRows[] = {
    {AttributeType::ATTACK, "countAdsAtk", "timeStartCooldownAtk", "isUseCooldownAtk", "blessing_2", 1},
    {AttributeType::SKILL_COOLDOWN, "countAdsSkill", "timeStartCooldownSkill", "isUseCooldownSkill",
     "blessing_3", 2},
    {AttributeType::COIN_OB, "countAdsGold", "timeStartCooldownGold", "isUseCooldownGold", "blessing_1", 0},
};
constexpr BlessingType kLoadOrder[] = {BlessingType::Atk, BlessingType::Cooldown, BlessingType::Gold};
constexpr BlessingType kSwitchOnOrder[] = {BlessingType::Gold, BlessingType::Atk, BlessingType::Cooldown};

const BlessingRow& Row(BlessingType type) {
  const auto index = static_cast<std::size_t>(type);
  // A negative number turns into a huge one in the cast, so this single test covers both ends.
  if (index >= std::size(kRows)) throw std::out_of_range("no blessing numbered " + std::to_string(index));
  return kRows[index];
}

BlessingDataManager::TimePoint Now() { return CalendarClock::Get().UtcNow(); }

}  // namespace

BlessingDataManager::Blessing& BlessingDataManager::Slot(BlessingType type) {
  // Called only for its range check, which throws before the array is indexed.
  Row(type);
  return blessings_[static_cast<std::size_t>(type)];
}

const BlessingDataManager::Blessing& BlessingDataManager::Slot(BlessingType type) const {
  Row(type);
  return blessings_[static_cast<std::size_t>(type)];
}

void BlessingDataManager::LoadData() {
  // A first run stores the current time as the end, so the blessing has no time left.
  for (const BlessingType type : kLoadOrder) Slot(type).end = Prefs::GetOrSetDefault(Row(type).endKey, Now());
  for (const BlessingType type : kLoadOrder) Slot(type).count = Prefs::GetOrSetDefault(Row(type).countKey, 0);
  for (const BlessingType type : kLoadOrder)
    Slot(type).active = Prefs::GetOrSetDefault(Row(type).activeKey, false);
  isAutoBlessing_ = PlayerData::Instance()->IsAutoBlessing();
  // Has to come last: it needs the ends, the active flags and the auto-blessing flag loaded above.
  CheckBlessingStatus();
}

void BlessingDataManager::CheckBlessingStatus() {
  if (isAutoBlessing_) {
    // A blessing that is already on is left alone even if its time ran out. The main-screen
    // button's countdown then finds no seconds left and renews it.
    SetAllUse();
    return;
  }
  for (const BlessingType type : kLoadOrder) {
    if (IsUseBlessing(type) && GetTimeActive(type) <= 0) SetActiveBlessing(type, false);
  }
}

void BlessingDataManager::SetAllUse() {
  for (const BlessingType type : kSwitchOnOrder) {
    if (!IsUseBlessing(type)) SetActiveBlessing(type, true);
  }
}

void BlessingDataManager::SetActiveBlessing(BlessingType type, bool on) {
  Blessing& blessing = Slot(type);
  const BlessingRow& row = Row(type);
  if (on) {
    // The old bonus must go before the count changes, because GetStatsBlessing works from the
    // current count. Going from 3 to 4 activations moves the level from 1 to 2; removing
    // afterwards would take level 2's bonus although level 1's was given.
    if (blessing.active) ApplyBonus(type, false);
    // At the cap of 58 the level stays at 29, while the time is still renewed.
    blessing.count = std::min(blessing.count + 1, kMaxCountAds);
    Prefs::SetInt(row.countKey, blessing.count);
    blessing.end = Now() + kActiveTime;
    Prefs::SetDatetime(row.endKey, blessing.end);
  } else if (!blessing.active) {
    // Nothing was given, so nothing is taken back.
    return;
  }
  // Switching off leaves the count alone, so ApplyBonus below takes back the same amount that was
  // added.
  blessing.active = on;
  Prefs::SetBool(row.activeKey, on);
  ApplyBonus(type, on);
}

void BlessingDataManager::ApplyBonus(BlessingType type, bool add) {
  // The last argument is the reverse of add: true takes the bonus away.
  PlayerData::Instance()->SetOwnerEffect(GetAttributeReference(type), GetStatsBlessing(type),
                                         OwnedType::Blessing, !add);
}

int64_t BlessingDataManager::GetTimeActive(BlessingType type) const {
  // The cast truncates toward zero, so with 0.9 seconds left the result is 0 and
  // CheckBlessingStatus already treats the blessing as over.
  return std::chrono::duration_cast<std::chrono::seconds>(Slot(type).end - Now()).count();
}

LargeNumber BlessingDataManager::GetStatsBlessing(BlessingType type) const {
  const std::vector<LargeNumber>& bonus = dataBlessingSo->at(Row(type).table).percentBonus;
  // Levels beyond the table use its last entry: level 29 with ten entries reads index 9. An empty
  // table throws std::out_of_range from at.
  return bonus.at(std::min<std::size_t>(GetLevel(type), bonus.size() - 1));
}

std::string BlessingDataManager::GetNameBlessing(BlessingType type) const {
  return ui::Localization::Get().Localize(Row(type).nameKey);
}

AttributeType BlessingDataManager::GetAttributeReference(BlessingType type) { return Row(type).attribute; }

bool BlessingDataManager::IsAllOn() const {
  return std::ranges::all_of(blessings_, [](const Blessing& blessing) { return blessing.active; });
}

void BlessingDataManager::OnBuyAutoBlessing() {
  TutDataManager* tutorials = TutDataManager::Instance();
  for (const BlessingType type : kSwitchOnOrder) {
    // Marks the free activation as used, so the cell in the popup offers the advertisement button
    // from then on.
    if (tutorials) tutorials->SetShowAdsItemBlessing(static_cast<int>(type), true);
    if (!IsUseBlessing(type)) SetActiveBlessing(type, true);
  }
  isAutoBlessing_ = true;
  PlayerData::Instance()->SetAutoBlessing(true);
  // Sent last, because the main-screen button answers by reading the remaining time of all three
  // blessings.
  InGameEvent::Trigger(InGameEventType::OnBuyAutoBlessing);
}

}  // namespace lf
