#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/mono_singleton.h"
#include "core/numbers/large_number.h"
#include "data/tables/attribute_type.h"
#include "data/tables/hero_tables.h"
#include "data/tables/stats_mission.h"

namespace lf {

// The hero roster and the hero's computed stats: each hero's rank and unlock state, the one hero level
// and experience of the whole roster, the coin upgrade level of each stat, the attack and health percents
// owned from every source and two flat bonuses, and from these the attack, health and other stats, the
// basic attack damage and the skill damage that the battle reads. Percents are in percent, damage in
// attack units. The damage values are kept up to date whenever a bonus changes, with or without a battle,
// and are right from the end of the load. Loaded second at start-up; saves at once. Main thread.
class HeroData : public MonoSingleton<HeroData> {
 public:
  static constexpr std::array<ItemType, 5> AllHeroTypes = {ItemType::PiecesVashrel, ItemType::PiecesTorvik,
                                                           ItemType::PiecesPellune, ItemType::PiecesBrakka,
                                                           ItemType::PiecesMoskarn};
  // The relic skill that adds the hero's health to its attack while it runs.
  static constexpr int32_t kRelicHealthIntoAttack = 26;

  // Set where the roster is placed.
  const UpgradesStatTable* upgradesStatData = nullptr;
  const HeroUpgradeTable* dataUpdateHeroSo = nullptr;
  const HeroTable* characters = nullptr;
  // Whether a relic skill is running; set by the relic skills while they exist, so none on the splash or
  // in the mine.
  std::function<bool(int32_t relicId)> relicInUse;

  void LoadData();

  // Roster.
  const std::vector<ItemHeroData>& GetItemHeroDatas() const { return characters->heroes; }
  const ItemHeroData* GetHeroData(ItemType piece) const { return characters->GetHero(piece); }
  const ItemHeroData* GetHeroByName(const std::string& name) const { return characters->GetHeroByName(name); }
  const ItemHeroData* GetHero() const { return heroSelect_; }
  const HeroUpgradeTable* GetDataUpdateHeroSo() const { return dataUpdateHeroSo; }
  StatsMission GetStatsMissionHero(const std::string& name) const;
  void SetStatsMissionHero(const std::string& name, StatsMission state);
  // Not saved: the next start selects the first hero saved as Selected.
  void SetCharacterSelect(const ItemHeroData& hero);
  LargeNumber GetPercentOwnedUpgradeRank(int32_t heroId) const { return percentOwnedUpgradeRank_.at(heroId); }
  // The hero's rank now: the one saved for it, else its base rank, which is then saved.
  static HeroRarityType GetHeroRarityTypeReally(const ItemHeroData& hero);
  // A rank-up of `hero` to `rank`: adds what that rank brings and saves the rank.
  void SetPercentOwnedUpgradeRank(const ItemHeroData& hero, HeroRarityType rank);
  bool HasUnlockedSecondSkill() const;
  static OwnedType GetOwnedType(int32_t value) { return static_cast<OwnedType>(value); }

  // The one level and experience of the roster; the hero id does not enter the key.
  int32_t GetLevelHero(int32_t heroId) const;
  // Raises the level by `add` and pays one common mastery point, whatever `add` is.
  void SetLevelHero(int32_t heroId, int32_t add);
  int32_t GetExperienceHero(int32_t heroId) const;
  void SetExperienceHero(int32_t heroId, int32_t experience);

  int32_t GetLevelStats(AttributeType attribute) const;
  void UpgradeLevel(AttributeType attribute);
  int32_t GetCountShowAd(AttributeType attribute) const;
  void SetCountShowAd(AttributeType attribute, int32_t count);
  // The stat with its upgrades and owned bonuses; ATTACK also refreshes the damage values. Only the
  // attributes with an upgrade curve (ATTACK to NORMAL_ENEMY_DAMAGE) are asked.
  LargeNumber GetStat(AttributeType attribute);

  const LargeNumber& GetAtkPlus() const { return atkPlus_; }
  const LargeNumber& GetHpPlus() const { return hpPlus_; }
  void SetAtkPlus(const LargeNumber& value);
  void SetHpPlus(const LargeNumber& value);

  const LargeNumber& GetBasicDamage() const { return basicAttack_; }
  // By enemy kind: 0 a normal enemy, 1 a boss; zero for any other.
  LargeNumber GetDamageSkill(int32_t enemyKind) const;
  void SetBasicAttack();
  void SetSkillDamageNormal();
  void SetSkillDamageBoss() { basicSkillDamageBoss_ = basicSkillDamageNormal_; }

  LargeNumber GetPercentOwnedAtkOfOwnedType(OwnedType source);
  LargeNumber GetPercentOwnedHpOfOwnedType(OwnedType source);
  // Adds (or removes) an attack or health percent of a source, refreshes the damage values and raises
  // the owned-effect event. The display flag is passed on.
  void SetPercentOwnerAtk(const LargeNumber& value, OwnedType source, bool isReduce, bool showTotal = false);
  void SetPercentOwnerHp(const LargeNumber& value, OwnedType source, bool isReduce, bool showTotal = false);
  static LargeNumber GetPercentOwnedOfType(AttributeType attribute, OwnedType source);

 private:
  LargeNumber& CachedPercent(std::map<OwnedType, LargeNumber>& cache, const char* prefix, OwnedType source);
  LargeNumber Health(const StatData& curve, int32_t level);
  void SelectFirstOwnedHero();

  const ItemHeroData* heroSelect_ = nullptr;
  LargeNumber atk_;
  LargeNumber basicAttack_;
  LargeNumber basicSkillDamageNormal_;
  LargeNumber basicSkillDamageBoss_;
  LargeNumber atkPlus_;
  LargeNumber hpPlus_;
  std::vector<LargeNumber> percentOwnedUpgradeRank_;
  std::map<OwnedType, LargeNumber> percentOwnedAtkDictionary_;
  std::map<OwnedType, LargeNumber> percentOwnedHpDictionary_;
};

}  // namespace lf
