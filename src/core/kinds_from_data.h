#pragma once

#include <cstdint>

namespace lf {

// Kinds that the player-data tables define (with their member names) and that the shared framework only
// carries: events and pictures hold them as values without needing the tables.
enum class ItemType : std::int32_t;
enum class RewardType : std::int32_t;
enum class AttributeType : std::int32_t;
enum class GearType : std::int32_t;
enum class HeroRarityType : std::int32_t;
enum class CollectionType : std::int32_t;
enum class QuestDailyDayType : std::int32_t;
enum class MainQuestType : std::int32_t;
enum class UnlockType : std::int32_t;
enum class RelicType : std::int32_t;
enum class TraitType : std::int32_t;
enum class TraitHitEffectType : std::int32_t;
enum class BlessingType : std::int32_t;
enum class SoundType : std::int32_t;
struct ItemHeroData;

}  // namespace lf
