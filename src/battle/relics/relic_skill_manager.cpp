/*
 * Loads relic states and levels from the player prefs, makes effect objects on demand and tells
 * the listeners when an effect goes on or off. Control runs from SpamRelicSkill or
 * DisableRelicSkill through SetIsUse to Raise, which fills one shared event that the relic
 * listeners read. Values flow the other way: an effect's Stats asks the manager, which looks up
 * the table row at the level held in memory. OnBegin must have filled the state and level lists
 * before anything asks by id, because the lookups use at() and throw on an unknown id.
 */
#include "battle/relics/relic_skill_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/object_pool.h"
#include "core/ui_game_event.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "data/store/secure_player_prefs.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/template.h"

namespace lf {

namespace {

// Saved progress is found by these exact keys, for example "statsMissionRelic7" and
// "levelSkillRelic7" for id 7; with another format OnBegin would no longer find existing saves.
std::string StateKey(int32_t id) { return fmt::format("statsMissionRelic{}", id); }
std::string LevelKey(int32_t id) { return fmt::format("levelSkillRelic{}", id); }

// The tolerance is one millionth of the larger magnitude: 100 and 100.00005 count as equal, since
// 0.00005 is below 0.0001. The tiny floor keeps the tolerance above zero, so that two zeros do not
// count as different.
bool FloatsDiffer(float a, float b) {
  const float tolerance =
      std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::min());
  return std::abs(a - b) >= tolerance;
}

// A null relic raises nothing, which lets the id overloads pass on the result of Active unchecked.
// The shared event is overwritten by the next raise, so a listener that needs the relic later has
// to keep its own reference.
void Raise(const RelicSkill* relic, bool on) {
  if (!relic) return;
  RelicSkillEvent::Shared& shared = RelicSkillEvent::shared();
  shared.e.EventType = relic->relicSkillType;
  shared.RelicSkill = Ref<Component>(const_cast<RelicSkill*>(relic));
  shared.isOn = on;
  QBEventManager::TriggerEvent(shared.e);
}

}  // namespace

// --- the effect object

void RelicSkill::SetIsUse(bool on) {
  if (isUse_ == on) return;
  // Set before the event goes out, so a listener that asks Active(id) while handling it already
  // sees the new state: none during off, this effect during on.
  isUse_ = on;
  if (!on) {
    Raise(this, false);
    return;
  }
  if (isUseAlways && isUseStart) {
    Raise(this, true);
  } else {
    // With isUseStart false, the first switch-on marks the effect as in use but stays silent;
    // after an off, the next one raises the event if isUseAlways is set.
    isUseStart = true;
  }
}

float RelicSkill::Stats() const {
  const RelicSkillManager* manager = RelicSkillManager::Find();
  return manager ? manager->GetStatsRelicSkill(idRelicSkill) : 0.0f;
}

float RelicSkill::StatsY() const {
  const RelicSkillManager* manager = RelicSkillManager::Find();
  return manager ? manager->GetStatsRelicSkillY(idRelicSkill) : 0.0f;
}

void RelicSkill::OnSkill() { Raise(this, true); }
void RelicSkill::OffSkill() { Raise(this, false); }

// --- the events

void relic_events::TriggerOnRelicSkill(const RelicSkill* relic) { Raise(relic, true); }
void relic_events::TriggerOffRelicSkill(const RelicSkill* relic) { Raise(relic, false); }
void relic_events::TriggerOnRelicSkill(int32_t id) { Raise(RelicSkillManager::Active(id), true); }
// Has an effect only while the relic is in use. After SetIsUse(false) Active gives null, so the
// off event is not raised a second time.
void relic_events::TriggerOffRelicSkill(int32_t id) { Raise(RelicSkillManager::Active(id), false); }

void relic_events::TriggerOnRelicAwake(int32_t id, const std::function<void(const RelicSkill&)>& action) {
  const RelicSkill* relic = RelicSkillManager::Active(id);
  if (!relic) return;
  RelicSkillEvent::shared().RelicSkill = Ref<Component>(const_cast<RelicSkill*>(relic));
  if (action) action(*relic);
}

// --- the manager

void RelicSkillManager::Init() {
  // The hero's attack reads this relic whenever it is worked out again.
  if (HeroData* heroes = HeroData::Find())
    heroes->relicInUse = [](int32_t id) { return RelicSkillManager::Active(id) != nullptr; };
}

void RelicSkillManager::OnBegin() {
  const std::size_t count = relicDataSo ? relicDataSo->relics.size() : 0;
  statsMissionRelic_.clear();
  levelRelic_.clear();
  // Every state and level is loaded before the first effect is switched on, because a listener may
  // read any relic's values during the on event.
  for (std::size_t i = 0; i < count; ++i) {
    const auto id = static_cast<int32_t>(i);
    statsMissionRelic_.push_back(SecurePlayerPrefs::GetOrSetDefault(StateKey(id), StatsMission::Lock));
    levelRelic_.push_back(SecurePlayerPrefs::GetOrSetDefault(LevelKey(id), 0));
  }
  // Passing false leaves isUseStart as the template has it, so a relic restored from the save can
  // come into use without raising its event.
  for (std::size_t i = 0; i < count; ++i)
    if (statsMissionRelic_[i] == StatsMission::Selected) SpamRelicSkill(static_cast<int32_t>(i), false);
  QBEventManager::AddListener<InGameEvent>(this);
}

void RelicSkillManager::OnRemoved() {
  QBEventManager::RemoveListener<InGameEvent>(this);
  if (HeroData* heroes = HeroData::Find()) heroes->relicInUse = nullptr;
}

RelicSkill* RelicSkillManager::FindEffect(int32_t id) const {
  for (const Ref<RelicSkill>& effect : listBaseRelicSkill_)
    if (effect && effect->idRelicSkill == id) return effect.get();
  return nullptr;
}

void RelicSkillManager::SpamRelicSkill(int32_t id, bool isEquied) {
  RelicSkill* effect = FindEffect(id);
  if (!effect) {
    const Template& prefab = Runtime::Current().templates().Get(fmt::format("{}{}", kTemplatePrefix, id));
    effect = prefab.Instantiate(&node()).Get<RelicSkill>();
    if (!effect) throw std::logic_error(fmt::format("{}{} carries no relic skill", kTemplatePrefix, id));
    // Must come before SetIsUse, which reads the flag. Only a new effect needs it, as a silent
    // first switch-on arms the flag itself.
    if (isEquied) effect->SetIsUseStart(true);
    // Listed before it is switched on, so that Active(id) finds it while the on event is handled.
    listBaseRelicSkill_.emplace_back(effect);
  }
  effect->SetIsUse(true);
}

void RelicSkillManager::DisableRelicSkill(int32_t id) {
  if (RelicSkill* effect = FindEffect(id)) effect->SetIsUse(false);
}

RelicSkill* RelicSkillManager::GetBaseRelicSkill(int32_t id) const {
  RelicSkill* effect = FindEffect(id);
  return effect && effect->IsUse() ? effect : nullptr;
}

RelicSkill* RelicSkillManager::Active(int32_t id) {
  const RelicSkillManager* manager = Find();
  return manager ? manager->GetBaseRelicSkill(id) : nullptr;
}

// Changes the stored state only; switching the effect is left to SpamRelicSkill and
// DisableRelicSkill. An unknown id throws before anything is saved.
void RelicSkillManager::SetStatsMissionRelic(int32_t id, StatsMission state) {
  statsMissionRelic_.at(id) = state;
  SecurePlayerPrefs::SetEnum(StateKey(id), state);
}

void RelicSkillManager::SetLevelRelic(int32_t id, int32_t level) {
  RelicSkill* active = GetBaseRelicSkill(id);
  const float before = GetStatsRelicSkill(id);
  levelRelic_.at(id) = level;
  SecurePlayerPrefs::SetInt(LevelKey(id), level);
  const float after = GetStatsRelicSkill(id);
  // An active effect is restarted only if its x value really changed. The new level is already
  // stored when the off event goes out, so Stats() gives the new value there; a listener that
  // takes back an amount must have remembered what it applied.
  if (FloatsDiffer(before, after) && active && active->isTriggerEnhance) {
    active->SetIsUse(false);
    active->SetIsUse(true);
  }
}

float RelicSkillManager::GetStatsRelicSkill(int32_t id) const {
  return relicDataSo->relics.at(id).GetStats(levelRelic_.at(id));
}

float RelicSkillManager::GetStatsRelicSkillY(int32_t id) const {
  return relicDataSo->relics.at(id).GetStatsY(levelRelic_.at(id));
}

LargeNumber RelicSkillManager::GetAtk(int32_t id) const {
  // Integer division picks the group: ids 16 to 19 all give 4. A level outside the group's list
  // yields a default LargeNumber instead of throwing.
  const auto* group = relicDataSo->GetOwnedEffectByType(static_cast<RelicType>(id / kRelicsPerGroup));
  if (!group) return {};
  const auto level = static_cast<std::size_t>(levelRelic_.at(id));
  return level < group->ownedEffectsPercentAtk.size() ? group->ownedEffectsPercentAtk[level] : LargeNumber();
}

LargeNumber RelicSkillManager::GetHp(int32_t id) const {
  const auto* group = relicDataSo->GetOwnedEffectByType(static_cast<RelicType>(id / kRelicsPerGroup));
  if (!group) return {};
  const auto level = static_cast<std::size_t>(levelRelic_.at(id));
  return level < group->ownedEffectsPercentHp.size() ? group->ownedEffectsPercentHp[level] : LargeNumber();
}

// Both percents are read at the level held at the time of the call, so calls before and after
// SetLevelRelic pass different amounts.
void RelicSkillManager::SetTotalPercentRelic(bool isIncrease, int32_t id) {
  HeroData& heroes = *HeroData::Instance();
  heroes.SetPercentOwnerAtk(GetAtk(id), OwnedType::RelicOwned, !isIncrease, false);
  heroes.SetPercentOwnerHp(GetHp(id), OwnedType::RelicOwned, !isIncrease, true);
  UiGameEvent::Trigger(UiGameEventType::ChangeTotalOwnedEffectRelic);
}

void RelicSkillManager::CheckStopRoutineGr(RelicSkillRoutineInfo& slot, const std::function<void()>& stop) {
  // A slot without a routine is left untouched and `stop` is not run. Otherwise `stop` still sees
  // the slot filled, as it is cleared afterwards.
  if (!slot.routineRelicSkill) return;
  if (stop) stop();
  if (Behaviour* owner = slot.routineOwner.get()) owner->StopRoutine(slot.routineRelicSkill);
  slot.routineRelicSkill = {};
  // An object that is already inactive is not recycled again.
  if (Node* spawned = slot.skillSpam.get(); spawned && spawned->activeInHierarchy())
    ObjectPool::Recycle(*spawned);
  slot.skillSpam = {};
}

// Overwrites the slot without stopping what ran there. Call CheckStopRoutineGr first, or the
// earlier routine can no longer be stopped through the slot.
void RelicSkillManager::StartInSlot(RelicSkillRoutineInfo& slot, int32_t id, Behaviour& owner,
                                    Routine routine) {
  slot.idRelicSkill = id;
  slot.routineOwner = &owner;
  slot.routineRelicSkill = owner.StartRoutine(std::move(routine));
}

bool RelicSkillManager::IsCanUpgradeRelic(int32_t id) const {
  const StatsMission state = statsMissionRelic_.at(id);
  if (state != StatsMission::Unlock && state != StatsMission::Selected) return false;
  const auto* group = relicDataSo->GetOwnedEffectByType(static_cast<RelicType>(id / kRelicsPerGroup));
  const PlayerData* profile = PlayerData::Find();
  if (!group || !profile) return false;
  const auto level = static_cast<std::size_t>(levelRelic_.at(id));
  // The cost list also sets the top level: with three costs, levels 0 to 2 can be upgraded and
  // level 3 cannot. Having exactly the price is enough.
  return level < group->updatedRelicCost.size() && group->updatedRelicCost[level] <= profile->GetOmamori();
}

bool RelicSkillManager::IsCanUpgrade(RelicType group) const {
  const auto* row = relicDataSo->GetOwnedEffectByType(group);
  return row && std::ranges::any_of(row->relics, [this](int32_t id) { return IsCanUpgradeRelic(id); });
}

// True when some relic can be upgraded or the next find can be paid for. The find price is looked
// up by the profile's find level, and from 28 on no find is offered.
bool RelicSkillManager::IsNotiSheetRelic() const {
  for (std::size_t id = 0; id < levelRelic_.size(); ++id)
    if (IsCanUpgradeRelic(static_cast<int32_t>(id))) return true;
  const PlayerData* profile = PlayerData::Find();
  if (!profile || profile->GetLevelPriceFindRelic() >= kAllRelicsFound) return false;
  const auto level = static_cast<std::size_t>(profile->GetLevelPriceFindRelic());
  const auto& prices = relicDataSo->relicUnlockCostData;
  return level < prices.size() && profile->GetOmamori() >= prices[level];
}

void RelicSkillManager::OnQBEvent(InGameEvent record) {
  switch (record.EventType) {
    case InGameEventType::ResetCooldownSkill:
      for (RelicSkillRoutineInfo* slot :
           {&routineInfoBottles, &routineInfoNecklaces, &routineInfoFigurines, &routineInfoBooks})
        if (slot->routineRelicSkill) StartTask(IE_ResetSlot(this, slot->idRelicSkill));
      break;
    case InGameEventType::ChangePet:
      // The list is walked while listeners run, so a listener must not make a new effect here:
      // growing the vector would invalidate the loop.
      for (const Ref<RelicSkill>& effect : listBaseRelicSkill_) {
        if (!effect || effect->relicSkillType != RelicSkillType::Pet || !effect->IsUse()) continue;
        effect->SetIsUse(false);
        effect->SetIsUse(true);
      }
      break;
    default:
      break;
  }
}

// Restarts through the events alone, so the relic counts as in use throughout. The off event goes
// out before the wait, the on event once the game is in Play or there is no game manager to wait
// for.
Task RelicSkillManager::IE_ResetSlot(Ref<RelicSkillManager> self, int32_t id) {
  const Ref<RelicSkill> relic = self->GetBaseRelicSkill(id);
  if (!relic) co_return;
  relic_events::TriggerOffRelicSkill(relic.get());
  co_await WaitUntil{[] {
    const GameManager* game = GameManager::Find();
    return !game || game->gameState == GameState::Play;
  }};
  // Checked again because the relic may have been switched off or removed during the wait; raising
  // the on event then would start an effect that nothing is due to stop.
  if (relic && relic->IsUse()) relic_events::TriggerOnRelicSkill(relic.get());
}

}  // namespace lf
