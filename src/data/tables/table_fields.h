/*
 * Ties the records and files of the game tables to their stored names. Each Fields overload hands
 * a visitor the stored name and a reference to the member for one record type. Files works one
 * level up, giving the visitor a file name and a callback that lists the top-level entries of that
 * file. What happens to a value is up to the visitor, so the lists hold no reading or writing
 * logic. The quoted names are the stored format: a member can be renamed freely, but a changed
 * name no longer matches existing files.
 */
#pragma once

// The stored form of every table: one list of named fields per record, walked in the same order when a
// table is read, checked or written, so the three never disagree.

#include "data/tables/game_tables.h"

// One record a line reads as a table.
// clang-format off

namespace lf {

// The record is taken by non-const reference so that a visitor can fill it in as well as look at
// it. The record's type selects the overload, so a new record type needs one of its own.
template <class V> void Fields(V& v, ItemValueLargeNumber& r) { v("item", r.item); v("value", r.value); }
template <class V> void Fields(V& v, Level& r) { v("difficulty", r.difficulty); v("stage", r.stage); }

// The id is absent because PrepareGameTables derives it from the row's position. Moving a row in
// the file therefore changes its id and the rarity the checks expect of it.
template <class V> void Fields(V& v, GearData& r) {
  v("type", r.type); v("rarity", r.rarity); v("baseEffect", r.baseEffect); v("min", r.min); v("max", r.max);
  v("slope", r.slope); v("constant", r.constant); v("isAds", r.isAds); v("adsCount", r.adsCount);
  v("icon", r.icon);
}
// Like gears, skills get their id from the row position. The soundName has to be the name of a
// clip in sounds.json.
template <class V> void Fields(V& v, SkillData& r) {
  v("name", r.name); v("description", r.description); v("cooldown", r.cooldown); v("timePlay", r.timePlay);
  v("stat", r.stat); v("statIncreasePerLevel", r.statIncreasePerLevel); v("rarity", r.rarity);
  v("icon", r.icon); v("skillPrefab", r.skillPrefab); v("soundName", r.soundName); v("isAds", r.isAds);
  v("adsCount", r.adsCount);
}
// Rows find their group by this rarity, not by position.
template <class V> void Fields(V& v, OwnedEffectByRarity& r) {
  v("rarity", r.rarity); v("ownedEffectsPercent", r.ownedEffectsPercent);
}
// Neither id nor indexIdSkin is listed, since PrepareGameTables works both out, the skin from the
// rarity.
template <class V> void Fields(V& v, CompanionData& r) {
  v("name", r.name); v("rarity", r.rarity); v("atkSpeed", r.atkSpeed);
  v("baseCorrectionFactor", r.baseCorrectionFactor); v("constant", r.constant); v("traits", r.traits);
  v("icon", r.icon); v("iconNoBanner", r.iconNoBanner); v("rig", r.rig); v("isAds", r.isAds);
  v("adsCount", r.adsCount);
}
// Serves both skills.json and companions.json, with Row deduced from the table. A name added here
// becomes part of both files.
template <class V, class Row> void Fields(V& v, CollectibleTable<Row>& r) {
  v("rows", r.rows); v("ownedEffectByRarity", r.ownedEffectByRarity); v("mergeCosts", r.mergeCosts);
}
// The id is a row position in the table that ownedType selects, so reordering that table changes
// what the reward gives.
template <class V> void Fields(V& v, PowerSurgeItem& r) {
  v("ownedType", r.ownedType); v("id", r.id); v("amountPiece", r.amountPiece);
}
template <class V> void Fields(V& v, PowerSurgeReward& r) { v("rewardTypes", r.rewardTypes); v("countAds", r.countAds); }

// Heroes must agree on the number of these entries and on each levelTarget, so a milestone is
// added to every hero at once.
template <class V> void Fields(V& v, OwnedEffect& r) {
  v("levelTarget", r.levelTarget); v("statsType", r.statsType); v("value", r.value);
}
// The itemTypePiece is tied to nameHero: its name must be "Pieces" followed by the hero's name.
// The id comes from the row position.
template <class V> void Fields(V& v, ItemHeroData& r) {
  v("nameHero", r.nameHero); v("heroRarityType", r.heroRarityType); v("effects", r.effects);
  v("obtainHeroType", r.obtainHeroType); v("maxAttack", r.maxAttack);
  v("skillBoards", r.skillBoards); v("rig", r.rig);
  v("hitEffect", r.hitEffect); v("cost", r.cost); v("uniqueSkills", r.uniqueSkills);
  v("itemTypePiece", r.itemTypePiece);
}
template <class V> void Fields(V& v, HeroTable& r) {
  v("heroes", r.heroes); v("percentOwnedUpgradeRank", r.percentOwnedUpgradeRank);
}
template <class V> void Fields(V& v, ItemUpdateHeroData& r) {
  v("cost", r.cost); v("rewardType", r.rewardType); v("amount", r.amount);
}
// The member itemValueLargeNumber is stored as "price".
template <class V> void Fields(V& v, PromotionData& r) {
  v("ownerEffect", r.ownerEffect); v("maxLevel", r.maxLevel); v("price", r.itemValueLargeNumber);
}
template <class V> void Fields(V& v, HeroUpgradeTable& r) { v("levels", r.levels); v("promotions", r.promotions); }
template <class V> void Fields(V& v, StatData& r) {
  v("a", r.a); v("b", r.b); v("d", r.d); v("r1", r.r1); v("r2", r.r2); v("maxLevel", r.maxLevel);
  v("valueLevel1", r.valueLevel1); v("valueIncreasePerLevel", r.valueIncreasePerLevel); v("k", r.k);
}
template <class V> void Fields(V& v, UpgradesStatTable& r) { v("curves", r.attributeMap); }
// The lists stored as "unlocks" and "needs" hold slot positions, and bonus must have maxLevel
// entries.
template <class V> void Fields(V& v, ItemMasteryData& r) {
  v("des", r.des); v("itemMasteryType", r.itemMasteryType); v("maxLevel", r.maxLevel);
  v("spCostPerLevel", r.spCostPerLevel); v("bonus", r.bonus); v("unlocks", r.itemMasteryUnlock);
  v("needs", r.itemMasteryNeedUnlock);
}

// The lists level, cost, bonus and time run in parallel, so adding a level means extending all
// four. The type has to equal the row's position.
template <class V> void Fields(V& v, ItemResearchData& r) {
  v("name", r.name); v("des", r.des); v("attribute", r.attributeIncreaseType); v("level", r.level);
  v("cost", r.cost); v("bonus", r.bonus); v("time", r.time); v("type", r.itemResearchType);
  v("unlocks", r.itemResearchTypesUnlock); v("needs", r.itemResearchTypesNeedUnlock);
}
// Here the id is part of the file, and the checks require it to equal the row's position.
template <class V> void Fields(V& v, RelicData& r) {
  v("id", r.id); v("name", r.name); v("describe", r.describe); v("icon", r.icon); v("x", r.x); v("y", r.y);
}
// The stored "type" goes to the member named rarity. The relics list holds relic ids, and a relic
// must appear in exactly one such list.
template <class V> void Fields(V& v, OwnedEffectByType& r) {
  v("type", r.rarity); v("ownedEffectsPercentAtk", r.ownedEffectsPercentAtk);
  v("ownedEffectsPercentHp", r.ownedEffectsPercentHp); v("relics", r.relics);
  v("updatedRelicCost", r.updatedRelicCost);
}
template <class V> void Fields(V& v, RelicTable& r) {
  v("relics", r.relics); v("relicUnlockCostData", r.relicUnlockCostData); v("relicRatesFind", r.relicRatesFind);
  v("groups", r.ownedEffectByRarityArray); v("costUpdateLevelOn100", r.costUpdateLevelOn100);
}
// Across the grades, percentValue has to add up to 100, so changing one weight means adjusting
// another.
template <class V> void Fields(V& v, TraitData& r) { v("type", r.type); v("percentValue", r.percentValue); }
template <class V> void Fields(V& v, TraitStatsData& r) {
  v("des", r.des); v("percentOwnerStats", r.percentOwnerStats); v("attribute", r.attribute);
}
template <class V> void Fields(V& v, TraitSetEffectsData& r) {
  v("des", r.des); v("type", r.type); v("millionStone", r.millionStone);
  v("percentOwnerStats", r.percentOwnerStats); v("attribute", r.attribute);
}
template <class V> void Fields(V& v, TraitTable& r) {
  v("grades", r.traitDatas); v("stats", r.traitStats); v("setEffects", r.traitSetEffectsData);
}
// The lists requiredObjects and id are paired by position and must have the same length.
template <class V> void Fields(V& v, CollectionData& r) {
  v("name", r.collectioneName); v("requiredObjects", r.requiredObjects); v("id", r.id);
  v("attribute", r.attribute); v("isPercent", r.isPercent); v("level", r.level);
}
template <class V> void Fields(V& v, CollectionTable& r) {
  v("collectionType", r.collectionType); v("collections", r.collections);
}

// The same names are listed for every quest type. The checks look at attributeType and
// targetAttributeLevel only for Enhance quests, and at dungeonType only for ClearDungeon quests.
template <class V> void Fields(V& v, MainQuestData& r) {
  v("index", r.index); v("description", r.description); v("type", r.type); v("rewardType", r.rewardType);
  v("rewardAmount", r.rewardAmount); v("requestAmount", r.requestAmount); v("level", r.level);
  v("attributeType", r.attributeType); v("targetAttributeLevel", r.targetAttributeLevel);
  v("summonType", r.summonType); v("dungeonType", r.dungeonType);
}
template <class V> void Fields(V& v, QuestDailyDayItemData& r) {
  v("type", r.questDailyDayType); v("questName", r.questName); v("count", r.count); v("reward", r.itemValue);
  v("isAds", r.isAds); v("condition", r.condition);
}
// The requireNumber refers to a main quest by its index, which counts from 1, and 0 is also
// accepted.
template <class V> void Fields(V& v, UnlockData& r) {
  v("unlockType", r.unlockType); v("requireNumber", r.requireNumber); v("requireLevel", r.requireLevel);
}
// Entries of reward and amount belong together by position.
template <class V> void Fields(V& v, DailyRewardData& r) { v("day", r.day); v("reward", r.reward); v("amount", r.amount); }

template <class V> void Fields(V& v, RewardDungeonTable& r) { v("itemType", r.itemType); v("rewards", r.rewards); }
// Besides rewards, each of the four rarity lists must cover the dungeon levels too.
template <class V> void Fields(V& v, RewardDungeonTraitTable& r) {
  v("itemType", r.itemType); v("rewards", r.rewards); v("rewardCommon", r.rewardCommon);
  v("rewardUnCommon", r.rewardUnCommon); v("rewardRare", r.rewardRare); v("rewardEpic", r.rewardEpic);
}
template <class V> void Fields(V& v, ItemRewardSpinData& r) { v("itemType", r.itemType); v("amount", r.amount); v("rate", r.rate); }
template <class V> void Fields(V& v, ItemGemData& r) {
  v("id", r.id); v("name", r.name); v("amount", r.amount); v("bonus", r.bonus); v("sprite", r.spriteGem);
  v("price", r.price);
}
template <class V> void Fields(V& v, PackageData& r) { v("id", r.id); v("name", r.name); v("tag", r.tag); v("price", r.price); }
template <class V> void Fields(V& v, DataBlessing& r) {
  v("blessingType", r.blessingType); v("startValue", r.startValue); v("endValue", r.endValue);
  v("step", r.step); v("percentBonus", r.percentBonus);
}
template <class V> void Fields(V& v, VipBlessingItem& r) { v("ads", r.ads); v("attack", r.attack); v("health", r.health); }
// Entries of rate and itemType are paired by position, and the rates of a tier are fractions that
// add up to 1.
template <class V> void Fields(V& v, WelcomeBackTier& r) {
  v("time", r.time); v("itemType", r.itemType); v("rate", r.rate); v("amount", r.amount);
}
// Holds a list of rates for a depth, where the pair below holds a single rate.
template <class V> void Fields(V& v, DepthRateCollection& r) { v("depth", r.depth); v("rates", r.rates); }
template <class V> void Fields(V& v, DepthRatePair& r) { v("depth", r.depth); v("rate", r.rate); }
template <class V> void Fields(V& v, Range& r) { v("min", r.min); v("max", r.max); }
// The member rates is a single number here, despite its plural name, and is stored as "rate".
template <class V> void Fields(V& v, RewardRatePair& r) { v("reward", r.reward); v("amount", r.amount); v("rate", r.rates); }
template <class V> void Fields(V& v, RewardDepth& r) { v("depth", r.depth); v("rewardType", r.rewardType); v("amount", r.amount); }
template <class V> void Fields(V& v, MineTable& r) {
  v("tileRates", r.tileRates); v("oreRewards", r.oreRewards); v("oreRates", r.oreRates);
  v("pickaxeReward", r.pickaxeReward); v("depthReward", r.depthReward);
}
// The amount is text that LargeNumber::Parse must accept.
template <class V> void Fields(V& v, GenerateItem& r) { v("item", r.item); v("amount", r.amount); v("price", r.price); }
template <class V> void Fields(V& v, GenerateData& r) { v("slot", r.slot); v("items", r.generateItems); }
// The member waveType is stored as "difficulty". Entries of health are number texts, one per
// stage.
template <class V> void Fields(V& v, DataBoss& r) { v("difficulty", r.waveType); v("colorRgb", r.colorRgb); v("health", r.health); }
template <class V> void Fields(V& v, TraitBossHealthTable& r) {
  v("level1", r.level1); v("growFactor", r.growFactor); v("health", r.listDataHeathBoss);
}
template <class V> void Fields(V& v, GemBossWave& r) { v("wave", r.wave); v("hpBoss", r.hpBoss); }
template <class V> void Fields(V& v, GemBossLevel& r) { v("level", r.level); v("waves", r.listData); }
// This table nests: a level holds waves and a wave holds its hpBoss. Its listDataHeathBoss is
// therefore stored as "levels", while the trait and gold tables store theirs as "health".
template <class V> void Fields(V& v, GemBossHealthTable& r) {
  v("mainLevels", r.heathBossMainLevel); v("levels", r.listDataHeathBoss);
}
template <class V> void Fields(V& v, GoldBossHealthTable& r) {
  v("level1", r.constHeathBossLevel1); v("health", r.listDataHeathBoss);
}
template <class V> void Fields(V& v, CoinEarnData& r) {
  v("index", r.index); v("welcomeBack", r.welcomeBack); v("coinPerLevel", r.coinPerLevel);
}
// The rates need one entry per rarity and add up to 1, and level counts from 1.
template <class V> void Fields(V& v, SummonRatesData& r) { v("level", r.level); v("rates", r.rates); v("exp", r.exp); }

template <class V> void Fields(V& v, AudioClipData& r) { v("name", r.name); v("type", r.type); v("volume", r.volume); v("pitch", r.pitch); }

// The files of the tables folder and what each holds.
template <class V> void Files(V& v, GameTables& t) {
  // Only the rows are stored under "gears". The kind of the table is not a field of the file,
  // though each row has its own type.
  v.File("weapons.json", [&](auto& f) { f("gears", t.weapons.gearsData); });
  v.File("armors.json", [&](auto& f) { f("gears", t.armors.gearsData); });
  v.File("gear_merge_costs.json", [&](auto& f) { f("mergeCosts", t.gearMergeCosts); });
  // Calling Fields directly puts the record's names at the top level of the file, whereas f with a
  // name, as for the gears, places the value under that name.
  v.File("skills.json", [&](auto& f) { Fields(f, t.skills); });
  v.File("companions.json", [&](auto& f) { Fields(f, t.companions); });
  v.File("power_surge.json", [&](auto& f) { f("rewards", t.powerSurge); });
  v.File("heroes.json", [&](auto& f) { Fields(f, t.heroes); });
  v.File("hero_upgrades.json", [&](auto& f) { Fields(f, t.heroUpgrades); });
  v.File("stat_upgrades.json", [&](auto& f) { Fields(f, t.statUpgrades); });
  v.File("mastery.json", [&](auto& f) { f("slots", t.mastery); });
  v.File("research.json", [&](auto& f) { f("items", t.research); });
  v.File("relics.json", [&](auto& f) { Fields(f, t.relics); });
  v.File("traits.json", [&](auto& f) { Fields(f, t.traits); });
  v.File("collections.json", [&](auto& f) { f("tables", t.collections); });
  v.File("main_quests.json", [&](auto& f) { f("quests", t.mainQuests); });
  v.File("daily_quests.json", [&](auto& f) { f("quests", t.dailyQuests); });
  v.File("unlocks.json", [&](auto& f) { f("unlocks", t.unlocks); });
  // Two separate lists share this file: the calendar weeks, and the login streak rewards from
  // consecutiveLogin.
  v.File("daily_rewards.json", [&](auto& f) { f("weeks", t.dailyRewardWeeks); f("streaks", t.consecutiveLogin); });
  v.File("dungeon_rewards.json", [&](auto& f) {
    f("gem", t.gemDungeonRewards); f("gold", t.goldDungeonRewards); f("relic", t.relicDungeonRewards);
    f("trait", t.traitDungeonRewards);
  });
  v.File("spin.json", [&](auto& f) { f("slices", t.spin); });
  v.File("shop.json", [&](auto& f) { f("gems", t.shopGems); f("packages", t.packages); });
  v.File("blessings.json", [&](auto& f) { f("blessings", t.blessings); f("vip", t.vipBlessing); });
  v.File("welcome_back.json", [&](auto& f) { f("tiers", t.welcomeBack); });
  v.File("mine.json", [&](auto& f) { Fields(f, t.mine); });
  v.File("guild_shop.json", [&](auto& f) { f("slots", t.guildShop); });
  v.File("campaign_bosses.json", [&](auto& f) { f("difficulties", t.campaignBosses); });
  v.File("dungeon_bosses.json", [&](auto& f) { f("trait", t.traitBoss); f("gem", t.gemBoss); f("gold", t.goldBoss); f("relic", t.relicBoss); });
  v.File("coins.json", [&](auto& f) { f("levels", t.coins); });
  v.File("summon.json", [&](auto& f) { f("levels", t.summonRates); });
  v.File("sounds.json", [&](auto& f) { f("clips", t.audioClips); });
}

// clang-format on

}  // namespace lf
