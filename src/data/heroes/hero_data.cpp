/*
 * Works out the hero's stats from an upgrade curve, a saved level, flat bonuses and one percent
 * per source. LoadData comes first: it rebuilds the rank bonuses, picks the hero, reads the flat
 * bonuses and then asks for ATTACK. GetStat(ATTACK) is the one place that renews atk_, and from it
 * the basic and skill damage that the getters hand out, so the attack setters call it before they
 * raise their event. Percents are read from the store on first use and then kept in two maps,
 * which the setters change in place.
 */
#include "data/heroes/hero_data.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/in_game_event.h"
#include "core/ui_game_event.h"
#include "data/player/player_data.h"
#include "data/store/secure_player_prefs.h"
#include "engine/scene/log.h"

namespace lf {
namespace {

using Prefs = SecurePlayerPrefs;

constexpr float kHundredPercent = 100;
constexpr const char* kFirstHeroName = "Vashrel";
// The campaign level past which the hero's second unique skill opens.
constexpr int32_t kSecondSkillLevelBossHp = 14;
// One level and one experience counter for the whole roster, saved under the first hero's number.
constexpr const char* kLevelKey = "levelHeroCurrent0";
constexpr const char* kExperienceKey = "currentExperience0";

// The sources whose percents multiply the attack and the health, in the order they apply; the gear's own
// source (Weapon or Armor) comes last.
constexpr OwnedType kStatSources[] = {OwnedType::Skills,     OwnedType::Companions, OwnedType::Hero,
                                      OwnedType::Research,   OwnedType::Mastery,    OwnedType::Trait,
                                      OwnedType::RelicSkill, OwnedType::RelicOwned, OwnedType::Collection,
                                      OwnedType::Blessing};

// The level is matched exactly, so an entry fires on the step that lands on it and not on later
// ones.
struct StatUnlock {
  AttributeType attribute;
  int32_t level;
};
// Extra stats that open when their upgrade level is first reached.
constexpr StatUnlock kStatUnlocks[] = {{AttributeType::ATTACK_SPEED, 199},
                                       {AttributeType::DOUBLE_SHOT, 1000},
                                       {AttributeType::TRIPLE_SHOT, 349},
                                       {AttributeType::ADVANCED_ATK, 150}};

std::string RankKey(int32_t heroId) { return fmt::format("rankHero{}", heroId); }

// Turns a percent into a multiplier: 25 gives 1.25, and 0 gives 1, so a source that owns nothing
// leaves the value as it is.
LargeNumber Factor(const LargeNumber& percent) { return LargeNumber(1) + percent / kHundredPercent; }

// Relies on the rarities being numbered in rising order. A rank below the base counts as no gain
// rather than a negative one.
int32_t RanksGained(HeroRarityType rank, HeroRarityType base) {
  return std::max(0, static_cast<int32_t>(rank) - static_cast<int32_t>(base));
}

}  // namespace

HeroRarityType HeroData::GetHeroRarityTypeReally(const ItemHeroData& hero) {
  return Prefs::GetOrSetDefault(RankKey(hero.id), hero);
}

void HeroData::LoadData() {
  // The selection and the rank bonuses start empty, so a second load does not append to the first.
  heroSelect_ = nullptr;
  percentOwnedUpgradeRank_.clear();
  for (const ItemHeroData& hero : characters->heroes) {
    const HeroRarityType rank = GetHeroRarityTypeReally(hero);
    // Filled in table order but read by hero id elsewhere, so a hero's id must equal its position
    // in the table.
    percentOwnedUpgradeRank_.push_back(characters->RankBonus(RanksGained(rank, hero.heroRarityType)));

    // The hero's bare name is the key of its unlock state; renaming a hero in the table would
    // detach it from its save.
    StatsMission state = Prefs::GetOrSetDefault(hero.nameHero, StatsMission::Lock);
    // Gives the first hero to a player who does not have it yet, so a new save has someone to
    // play.
    if (state == StatsMission::Lock && hero.nameHero == kFirstHeroName) {
      state = StatsMission::Selected;
      Prefs::SetEnum(hero.nameHero, state);
    }
    // If several heroes are saved as Selected, the first in table order wins.
    if (state == StatsMission::Selected && !heroSelect_) heroSelect_ = &hero;
  }
  if (!heroSelect_) SelectFirstOwnedHero();
  atkPlus_ = Prefs::GetOrSetDefault("atkPlus", LargeNumber::Zero());
  hpPlus_ = Prefs::GetOrSetDefault("hpPlus", LargeNumber::Zero());
  // The damage values are right before anything in the battle asks for them.
  if (upgradesStatData) GetStat(AttributeType::ATTACK);
}

// A save whose selected hero was lost still plays: the first owned hero, or the first hero, takes over.
void HeroData::SelectFirstOwnedHero() {
  const auto& heroes = characters->heroes;
  // With an empty roster heroSelect_ stays null, so GetHero can return null.
  if (heroes.empty()) return;
  // Looking for Unlock is enough, because the load has just found no hero saved as Selected.
  const auto owned = std::ranges::find_if(heroes, [](const ItemHeroData& hero) {
    return Prefs::GetOrSetDefault(hero.nameHero, StatsMission::Lock) == StatsMission::Unlock;
  });
  heroSelect_ = owned != heroes.end() ? &*owned : &heroes.front();
  log::Warn("No hero was selected; {} is.", heroSelect_->nameHero);
  Prefs::SetEnum(heroSelect_->nameHero, StatsMission::Selected);
}

StatsMission HeroData::GetStatsMissionHero(const std::string& name) const {
  return Prefs::GetOrSetDefault(name, StatsMission::Lock);
}

// The UnlockHero event is raised for whatever state is set, so a listener must read the state
// itself.
void HeroData::SetStatsMissionHero(const std::string& name, StatsMission state) {
  Prefs::SetEnum(name, state);
  InGameEvent::Trigger(InGameEventType::UnlockHero);
}

// Keeps the address of the hero, so pass an entry of the roster table and not a temporary copy.
// Choosing the current hero again raises no event.
void HeroData::SetCharacterSelect(const ItemHeroData& hero) {
  if (heroSelect_ && heroSelect_->id == hero.id) return;
  heroSelect_ = &hero;
  InGameEvent::Trigger(InGameEventType::ChangeSelectHero);
}

// Adds the table entry of the new rank alone, so ranks are meant to rise one step at a time. Two
// ranks above the base, gained is 2 and entry 1 is added; entry 0 was added by the step before.
// Calling it twice for one rank adds the bonus twice.
void HeroData::SetPercentOwnedUpgradeRank(const ItemHeroData& hero, HeroRarityType rank) {
  const int32_t gained = RanksGained(rank, hero.heroRarityType);
  if (gained > 0)
    percentOwnedUpgradeRank_.at(hero.id) =
        percentOwnedUpgradeRank_.at(hero.id) + characters->percentOwnedUpgradeRank.at(gained - 1);
  // Saved even when nothing was gained. An id outside the roster has thrown before this if there
  // was a gain.
  Prefs::SetEnum(RankKey(hero.id), rank);
}

// The new rank is published and the roster updated before the event goes out, so listeners already
// see the result of the rank-up.
void UiGameEvent::TriggerUpdateRankHero(const ItemHeroData& hero, HeroRarityType rank) {
  shared().heroRarityTypeNew = rank;
  if (HeroData* roster = HeroData::Instance()) roster->SetPercentOwnedUpgradeRank(hero, rank);
  Trigger(UiGameEventType::UpdateRankHero);
}

bool HeroData::HasUnlockedSecondSkill() const {
  const PlayerData* profile = PlayerData::Instance();
  // Strictly greater: level 14 is still closed and 15 opens the skill. Without a profile it counts
  // as closed.
  return profile && profile->GetLevelBossHp() > kSecondSkillLevelBossHp;
}

int32_t HeroData::GetLevelHero(int32_t) const { return Prefs::GetOrSetDefault(kLevelKey, 1); }

void HeroData::SetLevelHero(int32_t heroId, int32_t add) {
  Prefs::SetInt(kLevelKey, GetLevelHero(heroId) + add);
  if (PlayerData* profile = PlayerData::Instance()) {
    // SetValue takes a new total and not a difference, hence the current points plus one.
    profile->SetValue(ItemType::CommonMasteryPoint, profile->GetExpHero() + LargeNumber(1));
  }
}

int32_t HeroData::GetExperienceHero(int32_t) const { return Prefs::GetInt(kExperienceKey, 0); }
void HeroData::SetExperienceHero(int32_t, int32_t experience) { Prefs::SetInt(kExperienceKey, experience); }

int32_t HeroData::GetLevelStats(AttributeType attribute) const {
  return Prefs::GetOrSetDefault(std::string(ToString(attribute)), 0);
}

// The level is saved before the unlock event, so a listener that asks for it gets the new one.
// Attack speed going from 198 to 199 raises the event; going from 199 to 200 does not.
void HeroData::UpgradeLevel(AttributeType attribute) {
  const int32_t level = GetLevelStats(attribute) + 1;
  Prefs::SetInt(ToString(attribute), level);
  for (const StatUnlock& unlock : kStatUnlocks) {
    if (unlock.attribute == attribute && unlock.level == level) InGameEvent::TriggerUnlockStats(attribute);
  }
}

int32_t HeroData::GetCountShowAd(AttributeType attribute) const {
  return Prefs::GetInt(fmt::format("CountAd{}", ToString(attribute)), 0);
}

void HeroData::SetCountShowAd(AttributeType attribute, int32_t count) {
  Prefs::SetInt(fmt::format("CountAd{}", ToString(attribute)), count);
}

LargeNumber HeroData::Health(const StatData& curve, int32_t level) {
  LargeNumber value = LargeNumber(curve.valueLevel1) +
                      LargeNumber(curve.valueIncreasePerLevel) * static_cast<float>(level + 1) + hpPlus_;
  for (const OwnedType source : kStatSources) value = value * Factor(GetPercentOwnedHpOfOwnedType(source));
  return value * Factor(GetPercentOwnedHpOfOwnedType(OwnedType::Armor));
}

// Starts from the curve value at the saved level and lets each case add its own bonuses. It is not
// const: ATTACK writes the damage fields, and the percent lookups fill their cache.
LargeNumber HeroData::GetStat(AttributeType attribute) {
  const StatData* curve = upgradesStatData ? upgradesStatData->GetStatData(attribute) : nullptr;
  if (!curve) {
    // This attribute may lack a curve and then counts as zero; for any other a missing curve is an
    // error.
    if (attribute == AttributeType::ADVANCED_ATK) return LargeNumber::Zero();
    throw std::out_of_range(fmt::format("no upgrade curve for {}", ToString(attribute)));
  }
  const int32_t level = GetLevelStats(attribute);
  // Level 0 gives valueLevel1 itself. With a start of 10 and a step of 2, level 3 gives 10 + 2 * 3
  // = 16.
  const LargeNumber base =
      LargeNumber(curve->valueLevel1) + LargeNumber(curve->valueIncreasePerLevel) * static_cast<float>(level);
  const PlayerData* profile = PlayerData::Instance();
  switch (attribute) {
    case AttributeType::ATTACK: {
      LargeNumber value = base + atkPlus_;
      for (const OwnedType source : kStatSources)
        value = value * Factor(GetPercentOwnedAtkOfOwnedType(source));
      atk_ = value * Factor(GetPercentOwnedAtkOfOwnedType(OwnedType::Weapon));
      // The health is added after the attack factors, so attack percents do not multiply it. The
      // hook may be unset, which counts as not running; while the relic runs, the table must have
      // a HEALTH curve.
      if (relicInUse && relicInUse(kRelicHealthIntoAttack)) {
        atk_ = atk_ + Health(*upgradesStatData->GetStatData(AttributeType::HEALTH),
                             GetLevelStats(AttributeType::HEALTH));
      }
      // All three read what was just written: the first two use atk_, and the boss value copies
      // the normal one, so it must come last.
      SetBasicAttack();
      SetSkillDamageNormal();
      SetSkillDamageBoss();
      return atk_;
    }
    case AttributeType::HEALTH:
      return Health(*curve, level);
    case AttributeType::HEALTH_REGEN: {
      LargeNumber value = base;
      for (const OwnedType source : kStatSources) {
        // Regeneration shares the health percents but leaves out Blessing, and the flat health
        // bonus does not enter it.
        if (source != OwnedType::Blessing) value = value * Factor(GetPercentOwnedHpOfOwnedType(source));
      }
      return value * Factor(GetPercentOwnedHpOfOwnedType(OwnedType::Armor));
    }
    case AttributeType::ATTACK_SPEED: {
      LargeNumber value = base;
      for (const OwnedType source : kStatSources) {
        const LargeNumber share =
            GetPercentOwnedOfType(AttributeType::ATTACK_SPEED, source) / kHundredPercent;
        // Mastery multiplies what has been gathered so far, while the other sources add their
        // share, so the order of kStatSources matters here. From a base of 1 with Skills 10,
        // Mastery 20 and Trait 10, the result is (1 + 0.1) * 1.2 + 0.1 = 1.42.
        value = source == OwnedType::Mastery ? value * (LargeNumber(1) + share) : value + share;
      }
      return value;
    }
    case AttributeType::CRITICAL_CHANCE:
      // Critical values are fractions, so the profile's percent is divided before it is added:
      // 0.05 with 10 percent gives 0.15.
      return base + (profile ? profile->GetPercentOwnerCriticalChange() : LargeNumber()) / kHundredPercent;
    case AttributeType::CRITICAL_DAMAGE:
      return base + (profile ? profile->GetPercentOwnerCriticalDamage() : LargeNumber()) / kHundredPercent;
    case AttributeType::TRIPLE_SHOT: {
      const LargeNumber chance =
          base + (profile ? profile->GetTripleShot() : LargeNumber()) / kHundredPercent;
      // A chance stops at 1: a base of 0.9 with 30 percent would be 1.2 and is returned as 1.
      return LargeNumber(std::min(chance.ToFloat(), 1.0f));
    }
    default:
      return base;
  }
}

// Replaces the flat bonus instead of adding to it. The damage is renewed before the event, so
// listeners read the new values.
void HeroData::SetAtkPlus(const LargeNumber& value) {
  atkPlus_ = value;
  Prefs::SetLargeNumber("atkPlus", value);
  if (upgradesStatData) GetStat(AttributeType::ATTACK);
  InGameEvent::TriggerUpdateOwnerStats(AttributeType::ATTACK);
}

void HeroData::SetHpPlus(const LargeNumber& value) {
  hpPlus_ = value;
  Prefs::SetLargeNumber("hpPlus", value);
  InGameEvent::TriggerUpdateOwnerStats(AttributeType::HEALTH);
}

LargeNumber HeroData::GetDamageSkill(int32_t enemyKind) const {
  if (enemyKind == 0) return basicSkillDamageNormal_;
  if (enemyKind == 1) return basicSkillDamageBoss_;
  return LargeNumber::Zero();
}

// The profile's percent is the whole multiplier and not an extra: 150 turns an attack of 200 into
// 300. Without a profile, 100 leaves the attack unchanged.
void HeroData::SetBasicAttack() {
  const PlayerData* profile = PlayerData::Instance();
  const LargeNumber total =
      profile ? profile->GetPercentOwnerBasicAttackDamage() : LargeNumber(kHundredPercent);
  basicAttack_ = atk_ * total / kHundredPercent;
}

void HeroData::SetSkillDamageNormal() {
  const PlayerData* profile = PlayerData::Instance();
  const LargeNumber total = profile ? profile->GetPercentOwnerSkillDamage() : LargeNumber(kHundredPercent);
  basicSkillDamageNormal_ = atk_ * total / kHundredPercent;
}

// Returns a reference into the map so that a setter can change the cached value in place.
// References into a std::map survive later insertions, so looking up another source does not break
// one already held.
LargeNumber& HeroData::CachedPercent(std::map<OwnedType, LargeNumber>& cache, const char* prefix,
                                     OwnedType source) {
  const auto it = cache.find(source);
  if (it != cache.end()) return it->second;
  return cache[source] = Prefs::GetOrSetDefault(fmt::format("{}{}", prefix, ToString(source)), LargeNumber());
}

LargeNumber HeroData::GetPercentOwnedAtkOfOwnedType(OwnedType source) {
  return CachedPercent(percentOwnedAtkDictionary_, "OwnedPercentAtk", source);
}

LargeNumber HeroData::GetPercentOwnedHpOfOwnedType(OwnedType source) {
  return CachedPercent(percentOwnedHpDictionary_, "OwnedPercentHp", source);
}

// The value is the size of the change, and isReduce gives its direction; the result is not held at
// zero. Cache, store and damage are all renewed before the event.
void HeroData::SetPercentOwnerAtk(const LargeNumber& value, OwnedType source, bool isReduce, bool showTotal) {
  LargeNumber& percent = CachedPercent(percentOwnedAtkDictionary_, "OwnedPercentAtk", source);
  percent = isReduce ? percent - value : percent + value;
  Prefs::SetLargeNumber(fmt::format("OwnedPercentAtk{}", ToString(source)), percent);
  if (upgradesStatData) GetStat(AttributeType::ATTACK);
  InGameEvent::TriggerUpdateOwnerStats(AttributeType::ATTACK, showTotal);
}

void HeroData::SetPercentOwnerHp(const LargeNumber& value, OwnedType source, bool isReduce, bool showTotal) {
  LargeNumber& percent = CachedPercent(percentOwnedHpDictionary_, "OwnedPercentHp", source);
  percent = isReduce ? percent - value : percent + value;
  Prefs::SetLargeNumber(fmt::format("OwnedPercentHp{}", ToString(source)), percent);
  InGameEvent::TriggerUpdateOwnerStats(AttributeType::HEALTH, showTotal);
}

LargeNumber HeroData::GetPercentOwnedOfType(AttributeType attribute, OwnedType source) {
  return PlayerData::GetPercentOwnedOfType(attribute, source);
}

}  // namespace lf
