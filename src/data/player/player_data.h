#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/mono_singleton.h"
#include "core/numbers/large_number.h"
#include "core/state_spam_enemy.h"
#include "data/tables/attribute_type.h"
#include "data/tables/hero_tables.h"
#include "data/tables/item_type.h"
#include "data/tables/research_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/stats_mission.h"

namespace lf {

// A reward to grant: a kind and an amount.
struct Reward {
  RewardType Type = RewardType::None;
  LargeNumber Amount;

  // The member name with a blank before each inner capital: "Wooden Chest".
  std::string Name() const;
};

// A dungeon's entry state: whether it is open and how many keys are left.
struct DungeonData {
  bool IsUnlocked = false;
  int32_t KeyCount = 0;
};

// How a number of summon pulls from a chest is shared between the three summon kinds, from two uniform
// draws in [0, 1]: gears take the smaller share, companions what lies above the larger, skills the rest.
struct SummonPullSplit {
  int32_t gears = 0;
  int32_t companions = 0;
  int32_t skills = 0;
};
SummonPullSplit SplitSummonPulls(int32_t pulls, float draw1, float draw2);

// The player profile: the wallet (every balance a large number), the campaign level, dungeon keys,
// settings, the day bookkeeping, timers other features keep here, the mastery slots and the owned-effect
// totals (percent bonuses from every source). Loaded first at start-up and kept for the whole run; every
// setter saves its entry at once. Times are universal time. Main thread.
class PlayerData : public MonoSingleton<PlayerData> {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static constexpr int32_t kDungeonCount = 4;
  static constexpr int32_t kDailyDungeonKeys = 2;
  static constexpr int32_t kMasterySlotCount = 23;

  // Set where the profile is placed.
  const std::vector<ItemMasteryData>* masteryData = nullptr;
  const RelicTable* relicDataSo = nullptr;
  // The summon roll that chest rewards draw with, without summon experience: set by the summon screen's
  // roll when the game starts.
  std::function<void(SummonType type, int32_t count)> performGacha;
  // The tutorials a new balance may start, set by the tutorials when the game starts; each is given the
  // new total (and the hero-piece kind, whose check runs only when pieces are gained).
  std::function<void(const LargeNumber& total)> checkTutUpgradeExpHero;
  std::function<void(ItemType piece, const LargeNumber& total)> checkTutUprankHero;
  std::function<void(const LargeNumber& total)> checkTutTrait;

  void LoadData();

  // Wallet. GetValue of a kind without a balance is std::invalid_argument "Invalid ItemType: <name>".
  LargeNumber GetValue(ItemType type) const;
  // Stores a new total; a kind without a balance is std::out_of_range naming "_type".
  void SetValue(ItemType type, const LargeNumber& total);
  // Adds `amount` to the balance of the item kind of the same name; false when there is none.
  bool SetValue(RewardType type, const LargeNumber& amount);

  LargeNumber GetGem() const { return Balance(ItemType::Gem); }
  LargeNumber GetCoin() const { return Balance(ItemType::Coin); }
  LargeNumber GetExpShard() const { return Balance(ItemType::ExpShard); }
  LargeNumber GetTraitPoint() const { return Balance(ItemType::TraitPoint); }
  LargeNumber GetEmerald() const { return Balance(ItemType::Emerald); }
  LargeNumber GetOmamori() const { return Balance(ItemType::RelicStone); }
  LargeNumber GetMineCube() const { return Balance(ItemType::MineCube); }
  LargeNumber GetPickaxe() const { return Balance(ItemType::Pickaxe); }
  LargeNumber GetDrill() const { return Balance(ItemType::Drill); }
  LargeNumber GetBomb() const { return Balance(ItemType::Bomb); }
  LargeNumber GetExpHero() const { return Balance(ItemType::CommonMasteryPoint); }

  void SetGem(const LargeNumber& value) { StoreBalance(ItemType::Gem, value); }
  // Also raises the item-changed event.
  void SetCoin(const LargeNumber& value);
  // Also raises the item-changed event.
  void SetOmamori(const LargeNumber& value);
  void SetExpShard(const LargeNumber& value) { StoreBalance(ItemType::ExpShard, value); }
  // Also starts the trait tutorial once there are enough points.
  void SetTraitPoint(const LargeNumber& value) { SetValue(ItemType::TraitPoint, value); }
  void SetMineCube(const LargeNumber& value) { StoreBalance(ItemType::MineCube, value); }
  void SetPickaxe(const LargeNumber& value) { StoreBalance(ItemType::Pickaxe, value); }
  void SetDrill(const LargeNumber& value) { StoreBalance(ItemType::Drill, value); }
  void SetBomb(const LargeNumber& value) { StoreBalance(ItemType::Bomb, value); }
  void SetEmerald(const LargeNumber& value) { StoreBalance(ItemType::Emerald, value); }
  void SetExpHero(const LargeNumber& value) { StoreBalance(ItemType::CommonMasteryPoint, value); }
  void SetPiecesVashrel(const LargeNumber& value) { StoreBalance(ItemType::PiecesVashrel, value); }
  void SetPiecesTorvik(const LargeNumber& value) { StoreBalance(ItemType::PiecesTorvik, value); }
  void SetPiecesPellune(const LargeNumber& value) { StoreBalance(ItemType::PiecesPellune, value); }
  void SetPiecesBrakka(const LargeNumber& value) { StoreBalance(ItemType::PiecesBrakka, value); }
  void SetPiecesMoskarn(const LargeNumber& value) { StoreBalance(ItemType::PiecesMoskarn, value); }

  // Campaign and modes; the campaign level counts from 0.
  int32_t GetLevelBossHp() const { return levelBossHp_; }
  void SetLevelBossHp(int32_t level);
  int32_t GetLevelState(StateSpamEnemy mode) const;
  void SetLevelState(StateSpamEnemy mode, int32_t level);
  bool IsOtherDay() const { return isOtherDay_; }

  // Dungeons 1..4 (DungeonGem .. DungeonTrait).
  int32_t GetKeyDungeon(StateSpamEnemy dungeon) const;
  // A negative count is stored as 0. A mode without a dungeon is std::out_of_range.
  void SetKeyDungeon(StateSpamEnemy dungeon, int32_t count);
  bool IsUnlockDungeon(int32_t number) const;
  void SetUnlockDungeon(int32_t number);
  bool IsNotiDungeon() const;
  // The daily refill: every dungeon below kDailyDungeonKeys keys is raised to it.
  void ResetDungeon();
  TimePoint GetDayOpenSheetDungeon() const { return dayOpenSheetDungeon_; }
  bool GetIsAutoSweepDungeon() const { return isAutoSweep_; }
  void SetAutoSweepDungeon(bool on);

  // Grants rewards without a popup; chests become summon pulls, the master key a key of every dungeon.
  void ClaimListReward(const std::vector<Reward>& rewards);
  void ClaimGearCompanionSkill(int32_t pulls);

  // Settings.
  const std::string& GetLanguage() const { return language_; }
  void SetLanguage(const std::string& language);
  bool IsSoundOn(SoundType type) const { return type == SoundType::BGM ? isBGMOn_ : isSfxOn_; }
  void SetSound(SoundType type, bool on);
  bool IsScreenShakeOn() const { return isScreenShakeOn_; }
  void SetScreenShakeOn(bool on);
  bool IsAutoSleepOn() const { return isAutoSleepOn_; }
  void SetAutoSleepOn(bool on);
  bool IsFirstPurchase() const { return isFirstPurchase_; }
  void SetFirstPurchase(bool first);
  bool IsAutoBlessing() const { return isAutoBlessing_; }
  void SetAutoBlessing(bool on);

  // Timers and counters of other features.
  void CheckResetFreeSpin();
  void SetTimeSpin();
  int32_t GetCountSpin() const { return countSpin_; }
  void SetCountSpin(int32_t count);
  TimePoint GetTimeResetFreeSpin() const { return timeResetFreeSpin_; }
  TimePoint GetTimeNextPackageReset(PackageIdType package);
  void SetTimeNextPackageReset(PackageIdType package, TimePoint from, int32_t days);
  void SetTimeNextGemReset(TimePoint from, int32_t hours);
  void SetTimeNextGemAdReset(TimePoint from, int32_t hours);
  TimePoint GetTimeNextFreeGemReset() const { return timeResetFreeGem_; }
  TimePoint GetTimeNextFreeGemAdReset() const { return timeResetFreeGemAd_; }
  void SetTimeActiveCooldownChestAdBlessing(int32_t minutes);
  // Whole seconds until the cooldown blessing ends, negative once it has.
  int32_t GetTimeActiveCooldownChestAdBlessing() const;
  void SetUseCooldownChestAdBlessing(bool on);
  bool IsUseCooldownChestAdBlessing() const { return isUseCooldown_; }
  void SetFlyChestReward(bool ready);
  bool IsFlyChestReward() const { return isReaySpawn_; }
  void SetDateTimeOpenWelcomeBack(TimePoint at);
  TimePoint GetTimeOpenWelcomeBack() const { return timeOpenWelcomeBack_; }
  // std::out_of_range naming "summonType" for another kind.
  int32_t GetAmountSummonAd(SummonType type) const;
  void SetAmountSummonAd(SummonType type, int32_t amount);
  void SetWatchAdsCount(int32_t count);
  int32_t GetWatchAdsCount() const { return watchAdsCount_; }
  // Counts one more relic found.
  void SetLevelPriceFindRelic();
  int32_t GetLevelPriceFindRelic() const { return levelPriceFindRelic_; }
  void SetHighestDamage(const LargeNumber& damage);
  const LargeNumber& GetHighestDamage() const { return highestDamage_; }
  void SetDataJsonDailyShop(const std::string& json);
  const std::string& GetDataJsonDailyShop() const { return dataJsonDailyShop_; }

  // Mastery slots 0..22.
  StatsMission GetStatsMissionItemMastery(int32_t slot) const {
    return listStatsMissionItemMastery_.at(slot);
  }
  void SetStatMissionItemMastery(int32_t slot, StatsMission state);
  int32_t GetLevelItemMastery(int32_t slot) const { return listLevelItemMastery_.at(slot); }
  void SetLevelItemMastery(int32_t slot, int32_t level);
  bool IsNotiSheetMastery() const;

  // Owned-effect totals (percent). Adds `value` to the attribute's bonus from `source`, or removes it.
  // `showTotal` is passed on to the listeners and changes nothing here.
  void SetOwnerEffect(AttributeType attribute, const LargeNumber& value, OwnedType source, bool isReduce,
                      bool showTotal = false);
  // The total of an attribute; 100 for one without a total.
  LargeNumber GetPercentOwnerEffect(AttributeType attribute) const;
  // The per-source share of attack speed, basic and skill damage, read from the save each time.
  static LargeNumber GetPercentOwnedOfType(AttributeType attribute, OwnedType source);

  LargeNumber GetTripleShot() const { return Total(AttributeType::TRIPLE_SHOT); }
  LargeNumber GetPercentOwnerSkillDamage() const { return Total(AttributeType::DAMAGE_SKILL_NORMAL); }
  LargeNumber GetPercentOwnerBasicAttackDamage() const { return Total(AttributeType::DAMAGE_BASIC); }
  LargeNumber GetPercentOwnerCriticalDamage() const { return Total(AttributeType::CRITICAL_DAMAGE); }
  LargeNumber GetPercentOwnerCriticalChange() const { return Total(AttributeType::CRITICAL_CHANCE); }
  LargeNumber GetPercentOwnerIncreaseGold() const { return Total(AttributeType::COIN_OB); }
  LargeNumber GetResearchSpeedPercent() const { return Total(AttributeType::RESEARCH_SPEED); }
  LargeNumber GetPercentOwnerAbsenceReward() const { return Total(AttributeType::ABSENCE_REWARD); }
  LargeNumber GetPercentSkillCooldown() const { return Total(AttributeType::SKILL_COOLDOWN); }
  float GetOwnerPercentPetSpeed() const { return FloatTotal(AttributeType::PET_SPD); }
  float GetOwnerPercentPetAttack() const { return FloatTotal(AttributeType::PET_ATK); }
  float GetHeroExperienceAcquisition() const { return FloatTotal(AttributeType::HERO_EXP); }
  float PickaxeChargeSpeedFactor() const { return FloatTotal(AttributeType::TIMER_PICK_AXE); }
  float OreObtainFactor() const { return FloatTotal(AttributeType::ORE_OBTAIN_AMOUNT); }
  float GetPercentOwnerEva() const { return FloatTotal(AttributeType::EVA); }
  float GetPercentOwnerEvaMax85() const { return percentOwnerEvaMax85_; }
  float GetPercentOwnerHeathUseSkill() const { return FloatTotal(AttributeType::HETH_PERCENT5); }
  float GetOwnerPercentRangeAttack() const { return Total(AttributeType::ATTACK_RANGE).ToFloat(); }
  int32_t GetPickaxeLimit() const { return pickaxeLimit_; }
  // A dodge: the dodge chance in percent beats a random whole number from 0 to 99.
  bool IsEvaHero() const;
  // The heal after a unique skill, rolled the same way.
  bool IsHeathUseSkill() const;

  static constexpr float kMaxEvaPercent = 85;

 private:
  LargeNumber Balance(ItemType type) const;
  void StoreBalance(ItemType type, const LargeNumber& value);
  LargeNumber Total(AttributeType attribute) const { return totals_.at(attribute); }
  float FloatTotal(AttributeType attribute) const { return floatTotals_.at(attribute); }
  void StoreTotal(AttributeType attribute, const LargeNumber& value);
  void StoreFloatTotal(AttributeType attribute, float value);
  DungeonData& Dungeon(StateSpamEnemy dungeon);
  void ResetValueNewDay();
  void LoadDungeons();
  void LoadOwnedTotals();

  static void ChangePerSource(AttributeType attribute, const LargeNumber& value, OwnedType source,
                              bool isReduce);
  void SetPercentOwnerBasicAttack(const LargeNumber& value, OwnedType source, bool isReduce);
  void SetPercentOwnerSkillDamage(const LargeNumber& value, OwnedType source, bool isReduce, bool boss);
  void SetSkillCooldown(const LargeNumber& value, bool isReduce);
  void CheckPercentEva(float value, bool isReduce);

  std::map<ItemType, LargeNumber> balances_;
  std::map<AttributeType, LargeNumber> totals_;
  std::map<AttributeType, float> floatTotals_;
  float percentOwnerEvaMax85_ = 0;
  int32_t pickaxeLimit_ = 64;

  int32_t levelBossHp_ = 0;
  bool isOtherDay_ = false;
  int32_t levelPriceFindRelic_ = 0;
  TimePoint dayOpenSheetDungeon_{};
  std::map<StateSpamEnemy, DungeonData> dicKeyDungeon_;
  bool isAutoSweep_ = false;
  TimePoint timeResetFreeSpin_{};
  int32_t countSpin_ = 0;
  TimePoint timeOpenWelcomeBack_{};
  std::map<SummonType, int32_t> amountSummonAd_;
  bool isReaySpawn_ = false;
  bool isUseCooldown_ = false;
  TimePoint timeActiveCooldown_{};
  LargeNumber highestDamage_;
  std::vector<StatsMission> listStatsMissionItemMastery_;
  std::vector<int32_t> listLevelItemMastery_;
  bool isBGMOn_ = true;
  bool isSfxOn_ = true;
  bool isScreenShakeOn_ = true;
  bool isAutoSleepOn_ = true;
  bool isFirstPurchase_ = true;
  bool isAutoBlessing_ = false;
  std::string language_ = "ENG";
  TimePoint timeResetFreeGem_{};
  TimePoint timeResetFreeGemAd_{};
  std::string dataJsonDailyShop_ = "{}";
  int32_t watchAdsCount_ = 0;
};

}  // namespace lf
