/*
 * Works out member levels and collection bonuses without keeping any state of its own. Member
 * levels come from the data manager of the member's kind, and saved collection levels come from
 * the player preferences. NextBonus is the base of the rest: IsFinished and StatLine both read an
 * empty result as a finished collection.
 */
#include "progression/collections/collection_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/collections/companions_data_manager.h"
#include "data/collections/gears_data_manager.h"
#include "data/collections/skill_data_manager.h"
#include "data/store/secure_player_prefs.h"

namespace lf::collection_rules {

namespace {
// A locked record counts as 0 whatever level it stores.
int32_t OwnedLevel(const ProgressData& record) { return record.IsUnlocked() ? record.level : 0; }
}  // namespace

// A manager that is not there reads as level 0, the same as an unowned member; -1 is left for a
// type outside the three kinds.
int32_t MemberLevel(CollectionType type, int32_t id) {
  switch (type) {
    case CollectionType::Skill:
      if (SkillDataManager* skills = SkillDataManager::Find()) return OwnedLevel(skills->GetProgressData(id));
      return 0;
    case CollectionType::Companions:
      if (CompanionsDataManager* team = CompanionsDataManager::Find())
        return OwnedLevel(team->GetProgressData(id));
      return 0;
    case CollectionType::Gear:
      if (GearsDataManager* gears = GearsDataManager::Find())
        return OwnedLevel(gears->GetPlayerWeaponData(id));
      return 0;
  }
  return -1;
}

std::optional<int32_t> NextBonus(const CollectionData& collection, int32_t level) {
  // With three entries, levels 1 to 3 read entries 0 to 2 and level 4 gives none. Level 0 becomes
  // -1, which must be turned away before the cast to an unsigned index.
  const int32_t entry = level - 1;
  if (entry < 0 || entry >= static_cast<int32_t>(collection.level.size())) return std::nullopt;
  return collection.level[static_cast<std::size_t>(entry)];
}

bool IsFinished(const CollectionData& collection, int32_t level) { return !NextBonus(collection, level); }

std::string StatLine(const CollectionData& collection, int32_t level, std::string_view statName,
                     std::string_view maxWord) {
  const std::optional<int32_t> bonus = NextBonus(collection, level);
  if (!bonus) return fmt::format("{} {}", statName, maxWord);
  // Before the first enhance the line shows no bonus yet.
  const int32_t shown = level > 1 ? *bonus : 0;
  return fmt::format("{} +{}{}", statName, shown, collection.isPercent ? "%" : "");
}

bool AnyReady(const std::vector<CollectionTable>& tables) {
  // A collection with no saved level is at 1; reading it writes nothing.
  const auto claimedLevelOf = [](const std::string& name) { return SecurePlayerPrefs::GetInt(name, 1); };
  // Stops at the first table that reports a ready collection. The lambdas hold references to
  // locals, so they are valid only during this call.
  return std::ranges::any_of(tables, [&](const CollectionTable& table) {
    return table.IsCheckNotiButtonCollection(
        [&table](int32_t id) { return MemberLevel(table.collectionType, id); }, claimedLevelOf);
  });
}

}  // namespace lf::collection_rules
