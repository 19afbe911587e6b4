// The owned-effect totals of the player profile: every percent bonus from every source lands here.

#include <fmt/format.h>

#include "core/in_game_event.h"
#include "core/ui_game_event.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "data/store/secure_player_prefs.h"
#include "engine/scene/log.h"
#include "engine/time/random.h"

namespace lf {
namespace {

using Prefs = SecurePlayerPrefs;

constexpr float kHundredPercent = 100;

// Ties an attribute to its save entry and to the value used when the save holds none. A fallback
// of 100 marks a total that already includes its base, while 0 marks a pure bonus.
struct TotalKey {
  AttributeType attribute;
  const char* key;
  float fallback;
};

// Large-number totals in the order they are loaded.
constexpr TotalKey kTotals[] = {
    {AttributeType::ATTACK_RANGE, "percentOwnerAttackRange", 100},
    {AttributeType::CRITICAL_CHANCE, "percentOwnerCriticalChange", 0},
    {AttributeType::CRITICAL_DAMAGE, "percentOwnerCriticalDamage", 0},
    {AttributeType::DAMAGE_BASIC, "percentOwnerBasicAttackDamage", 100},
    {AttributeType::DAMAGE_SKILL_NORMAL, "percentOwnerSkillDamage", 100},
    {AttributeType::ABSENCE_REWARD, "percentOwnerAbsenceReward", 100},
    {AttributeType::SKILL_COOLDOWN, "percentSkillCooldown", 0},
    {AttributeType::TRIPLE_SHOT, "percentOwnerTripleShot", 0},
    {AttributeType::COIN_OB, "OwnerPercentIncreaseGold", 0},
    {AttributeType::RESEARCH_SPEED, "researchSpeedPercent", 0},
};

// Single-precision totals, all starting at 0.
constexpr TotalKey kFloatTotals[] = {
    {AttributeType::TIMER_PICK_AXE, "pickaxeChargeSpeedFactor", 0},
    {AttributeType::ORE_OBTAIN_AMOUNT, "oreObtainFactor", 0},
    {AttributeType::HERO_EXP, "heroExperienceAcquisition", 0},
    {AttributeType::EVA, "percentOwnerEva", 0},
    {AttributeType::HETH_PERCENT5, "percentOwnerHeathUseSkill", 0},
    {AttributeType::PET_SPD, "petSpeed", 0},
    {AttributeType::PET_ATK, "petAttack", 0},
};
// Save entry for the dodge percentage that does not fit under the cap of 85.
constexpr const char* kEvaAbove85 = "percentOwnerEvaMax85";

// Linear search that returns a pointer into the static table, or null when the attribute is not
// listed there. The two tables are separate, so the caller has to pass the one that holds the
// attribute.
template <std::size_t N>
const TotalKey* KeyOf(const TotalKey (&keys)[N], AttributeType attribute) {
  for (const TotalKey& entry : keys) {
    if (entry.attribute == attribute) return &entry;
  }
  return nullptr;
}

// Only sums are kept, so taking a bonus away needs the same value that was added.
LargeNumber Changed(const LargeNumber& total, const LargeNumber& value, bool isReduce) {
  return isReduce ? total - value : total + value;
}

HeroData* Roster() { return HeroData::Instance(); }

}  // namespace

// Has to run before totals are read or changed: Total and FloatTotal look up with at(), which
// throws for an attribute that was never put in the map.
void PlayerData::LoadOwnedTotals() {
  for (const TotalKey& entry : kFloatTotals) {
    floatTotals_[entry.attribute] = Prefs::GetOrSetDefault(entry.key, entry.fallback);
  }
  percentOwnerEvaMax85_ = Prefs::GetOrSetDefault(kEvaAbove85, 0.0f);
  for (const TotalKey& entry : kTotals) {
    totals_[entry.attribute] = Prefs::GetOrSetDefault(entry.key, LargeNumber(entry.fallback));
  }
}

// Updates memory and save together so that they cannot drift apart. The attribute must be listed
// in kTotals, because the lookup result is used without a null check; StoreFloatTotal has the same
// requirement for kFloatTotals.
void PlayerData::StoreTotal(AttributeType attribute, const LargeNumber& value) {
  totals_[attribute] = value;
  Prefs::SetLargeNumber(KeyOf(kTotals, attribute)->key, value);
}

void PlayerData::StoreFloatTotal(AttributeType attribute, float value) {
  floatTotals_[attribute] = value;
  Prefs::SetFloat(KeyOf(kFloatTotals, attribute)->key, value);
}

// The key joins the attribute name and the source name, so renaming either enumerator's text would
// orphan saved bonuses. A source that never gave a bonus reads as zero.
LargeNumber PlayerData::GetPercentOwnedOfType(AttributeType attribute, OwnedType source) {
  return Prefs::GetOrSetDefault(fmt::format("PercentOwned{}{}", ToString(attribute), ToString(source)),
                                LargeNumber::Zero());
}

// Read, change and write back one source's share. The key format must stay identical to the one in
// GetPercentOwnedOfType, or the next read would miss what was written here.
void PlayerData::ChangePerSource(AttributeType attribute, const LargeNumber& value, OwnedType source,
                                 bool isReduce) {
  const LargeNumber changed = Changed(GetPercentOwnedOfType(attribute, source), value, isReduce);
  Prefs::SetLargeNumber(fmt::format("PercentOwned{}{}", ToString(attribute), ToString(source)), changed);
}

// Routes a bonus to the place that keeps its attribute: the hero roster, a plain running total, or
// a helper where the sources do not simply add up. The source matters only for the roster and the
// per-source attributes; elsewhere it is ignored.
void PlayerData::SetOwnerEffect(AttributeType attribute, const LargeNumber& value, OwnedType source,
                                bool isReduce, bool showTotal) {
  const float amount = value.ToFloat();
  const auto sign = [isReduce](float v) { return isReduce ? -v : v; };
  switch (attribute) {
    case AttributeType::ATTACK:
      // Attack and health are handed to the roster, and the call does nothing when there is no
      // roster instance.
      if (HeroData* roster = Roster()) roster->SetPercentOwnerAtk(value, source, isReduce, showTotal);
      return;
    case AttributeType::HEALTH:
      if (HeroData* roster = Roster()) roster->SetPercentOwnerHp(value, source, isReduce, showTotal);
      return;
    case AttributeType::ATTACK_SPEED:
      // Attack speed has no combined total here, just the share of each source, which readers
      // fetch through GetPercentOwnedOfType.
      ChangePerSource(attribute, value, source, isReduce);
      InGameEvent::TriggerUpdateOwnerStats(attribute, showTotal);
      return;
    case AttributeType::CRITICAL_CHANCE:
    case AttributeType::CRITICAL_DAMAGE:
    case AttributeType::TRIPLE_SHOT:
    case AttributeType::ATTACK_RANGE:
      StoreTotal(attribute, Changed(Total(attribute), value, isReduce));
      // Raised after the store, so a listener that reads the total back gets the new value.
      InGameEvent::TriggerUpdateOwnerStats(attribute, showTotal);
      return;
    case AttributeType::COIN_OB:
      StoreTotal(attribute, Changed(Total(attribute), isReduce ? LargeNumber(amount) : value, isReduce));
      return;
    case AttributeType::RESEARCH_SPEED:
    case AttributeType::ABSENCE_REWARD:
      StoreTotal(attribute, Changed(Total(attribute), value, isReduce));
      return;
    case AttributeType::DAMAGE_SKILL_NORMAL:
      SetPercentOwnerSkillDamage(value, source, isReduce, false);
      return;
    case AttributeType::DAMAGE_SKILL_BOSS:
      SetPercentOwnerSkillDamage(value, source, isReduce, true);
      return;
    case AttributeType::DAMAGE_BASIC:
      SetPercentOwnerBasicAttack(value, source, isReduce);
      return;
    case AttributeType::PICK_AXE_LIMIT:
      pickaxeLimit_ += isReduce ? -value.ToInt() : value.ToInt();
      Prefs::SetInt("pickaxeLimit", pickaxeLimit_);
      return;
    case AttributeType::TIMER_PICK_AXE:
    case AttributeType::ORE_OBTAIN_AMOUNT:
    case AttributeType::HERO_EXP:
    case AttributeType::HETH_PERCENT5:
      StoreFloatTotal(attribute, FloatTotal(attribute) + sign(amount));
      return;
    case AttributeType::PET_SPD:
    case AttributeType::PET_ATK:
      StoreFloatTotal(attribute, FloatTotal(attribute) + sign(amount));
      UiGameEvent::Trigger(UiGameEventType::UpdatePercentStatsPet);
      return;
    case AttributeType::EVA:
      CheckPercentEva(amount, isReduce);
      return;
    case AttributeType::SKILL_COOLDOWN:
      SetSkillCooldown(value, isReduce);
      return;
    default:
      return;  // no owned total
  }
}

void PlayerData::SetPercentOwnerBasicAttack(const LargeNumber& value, OwnedType source, bool isReduce) {
  // The share is saved first because the total below is rebuilt from the saved shares instead of
  // being adjusted.
  ChangePerSource(AttributeType::DAMAGE_BASIC, value, source, isReduce);
  const LargeNumber mastery = GetPercentOwnedOfType(AttributeType::DAMAGE_BASIC, OwnedType::Mastery);
  const LargeNumber ring = GetPercentOwnedOfType(AttributeType::DAMAGE_BASIC, OwnedType::RingBuff);
  // Mastery multiplies the ring bonus and its base of 100. With mastery 50 and ring 20 the total
  // is 1.5 * 120 = 180; with both at zero it is 100, the same as the load fallback.
  StoreTotal(AttributeType::DAMAGE_BASIC,
             (LargeNumber(1) + mastery / kHundredPercent) * (ring + LargeNumber(kHundredPercent)));
  if (HeroData* roster = Roster()) roster->SetBasicAttack();
}

void PlayerData::SetPercentOwnerSkillDamage(const LargeNumber& value, OwnedType source, bool isReduce,
                                            bool boss) {
  constexpr AttributeType kSkill = AttributeType::DAMAGE_SKILL_NORMAL;
  // Normal and boss bonuses share one set of per-source entries, so a boss bonus also counts in
  // later normal updates.
  ChangePerSource(kSkill, value, source, isReduce);
  const LargeNumber ring = GetPercentOwnedOfType(kSkill, OwnedType::RingBuff) + LargeNumber(kHundredPercent);
  const LargeNumber hero = GetPercentOwnedOfType(kSkill, OwnedType::Hero);
  // The boss variant leaves the trait factor out until the next normal update brings it back.
  const LargeNumber traitFactor =
      boss ? LargeNumber(1)
           : LargeNumber(1) + GetPercentOwnedOfType(kSkill, OwnedType::Trait) / kHundredPercent;
  // The hero share is added after the multiplication, so traits do not scale it. With ring 20,
  // trait 50 and hero 30 this gives 1.5 * 120 + 30 = 210, or 120 + 30 = 150 for the boss variant.
  StoreTotal(kSkill, traitFactor * ring + hero);
  if (HeroData* roster = Roster()) {
    roster->SetSkillDamageNormal();
    roster->SetSkillDamageBoss();
  }
}

// Removal divides by the same factor that adding multiplied by, so bonuses can be removed in any
// order. A value being removed must not be 100, since kept would then be a zero divisor.
void PlayerData::SetSkillCooldown(const LargeNumber& value, bool isReduce) {
  const LargeNumber hundred(kHundredPercent);
  const LargeNumber left = hundred - Total(AttributeType::SKILL_COOLDOWN);
  const LargeNumber kept = hundred - value;
  // Reductions multiply: what is left of the cooldown shrinks by each one in turn.
  const LargeNumber changed = isReduce ? hundred - left * hundred / kept : hundred - left * kept / hundred;
  StoreTotal(AttributeType::SKILL_COOLDOWN, changed);
}

// Holds dodge at 85 or less and banks the excess, so that a later removal uses up the excess
// before the visible chance drops. The bank is above zero only while dodge stands at 85, and the
// two together equal the sum of the bonuses.
void PlayerData::CheckPercentEva(float value, bool isReduce) {
  float& eva = floatTotals_[AttributeType::EVA];
  float& above = percentOwnerEvaMax85_;
  const float sum = isReduce ? eva - value : eva + value;
  if (sum > kMaxEvaPercent) {
    eva = kMaxEvaPercent;
    // Dodge 80 plus 10 makes 90: 85 is kept and 5 is banked.
    above += sum - kMaxEvaPercent;
  } else if (above <= kMaxEvaPercent - sum) {
    // The bank fits into the gap and is emptied. Taking 10 from 85 with 5 banked gives 75 + 5 =
    // 80.
    eva = sum + above;
    above = 0;
  } else {
    eva = kMaxEvaPercent;
    // The bank covers the whole gap. Taking 10 from 85 with 20 banked leaves dodge at 85 and 10 in
    // the bank.
    above -= kMaxEvaPercent - sum;
  }
  // Both halves are saved on every change, because either one alone would misstate the sum after a
  // reload.
  Prefs::SetFloat(kEvaAbove85, above);
  Prefs::SetFloat("percentOwnerEva", eva);
}

LargeNumber PlayerData::GetPercentOwnerEffect(AttributeType attribute) const {
  switch (attribute) {
    case AttributeType::TRIPLE_SHOT:
    case AttributeType::COIN_OB:
    case AttributeType::RESEARCH_SPEED:
    case AttributeType::SKILL_COOLDOWN:
      return Total(attribute);
    case AttributeType::DAMAGE_SKILL_NORMAL:
    case AttributeType::DAMAGE_SKILL_BOSS:
      // Boss skill damage has no total of its own and reads the shared one, which reflects
      // whichever variant was stored last.
      return Total(AttributeType::DAMAGE_SKILL_NORMAL);
    case AttributeType::DAMAGE_BASIC:
    case AttributeType::DAMAGE_BASIC_BOSS:
      return Total(AttributeType::DAMAGE_BASIC);
    case AttributeType::TIMER_PICK_AXE:
    case AttributeType::ORE_OBTAIN_AMOUNT:
    case AttributeType::EVA:
    case AttributeType::PET_SPD:
    case AttributeType::PET_ATK:
      return LargeNumber(FloatTotal(attribute));
    default:
      // 100 percent is neutral for a caller that uses the result as a multiplier.
      return LargeNumber(kHundredPercent);
  }
}

bool PlayerData::IsEvaHero() const {
  // The comparison is strict, so 0 never dodges and 85 wins on draws 0 to 84. A fraction acts as
  // if rounded up: 12.5 beats 0 to 12, which is 13 draws in 100.
  return GetPercentOwnerEva() > static_cast<float>(Random::Shared().Range(0, 100));
}

bool PlayerData::IsHeathUseSkill() const {
  // Unlike dodge, this chance has no cap, and anything above 99 succeeds every time. Each call
  // draws again, so ask once per skill use.
  return GetPercentOwnerHeathUseSkill() > static_cast<float>(Random::Shared().Range(0, 100));
}

}  // namespace lf
