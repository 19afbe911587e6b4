/*
 * Builds the icon registry from a JSON table and finds its entries by kind name. LoadResource
 * reads the file and FromJson parses it, fills one vector for each list through ReadList, and
 * reports unknown kind names through CheckKinds. An unreadable file or a text that is no JSON
 * object gives a null pointer, while a missing list or an unknown kind is only logged and the
 * registry is still returned. The getters in the header then search the vectors through First.
 */
#include "core/sprite_manager.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/state_spam_enemy.h"
#include "data/tables/attribute_type.h"
#include "data/tables/item_type.h"
#include "data/tables/research_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/stats_mission.h"
#include "engine/scene/log.h"

namespace lf {
namespace {

using Json = nlohmann::json;

// A list of the table: its field, the field of its kind, and the fields of its two pictures.
struct ListFormat {
  const char* list;
  const char* key;
  // Either picture field may be null for a list that has no such picture; ReadList then leaves
  // that name empty.
  const char* sprite;
  const char* other;
};

std::vector<SpriteManager::Entry> ReadList(const Json& table, const ListFormat& format,
                                           std::string_view source) {
  std::vector<SpriteManager::Entry> entries;
  if (!table.contains(format.list)) {
    log::Error("Sprites: {} has no list \"{}\"", source, format.list);
    // A missing list stays empty, so its lookups find no picture while the other lists still load.
    return entries;
  }
  for (const Json& row : table[format.list]) {
    SpriteManager::Entry entry;
    entry.type = row.value(format.key, "");
    if (format.sprite) entry.sprite = row.value(format.sprite, "");
    if (format.other) entry.other = row.value(format.other, "");
    if (row.contains("spriteBanner")) entry.banners = row["spriteBanner"].get<std::vector<std::string>>();
    // The entry is kept even without a kind: no named kind finds it, but AllPictures still returns
    // its pictures.
    if (entry.type.empty()) log::Error("Sprites: {}: an entry of \"{}\" names no kind", source, format.list);
    entries.push_back(std::move(entry));
  }
  return entries;
}

// Each entry must name a member of its list's enumeration; a misspelt one would never be found.
template <NamedEnum E>
void CheckKinds(const std::vector<SpriteManager::Entry>& entries, std::string_view list,
                std::string_view source) {
  // Entries without a kind are skipped because ReadList has already logged them. Nothing is
  // removed from the list.
  for (const SpriteManager::Entry& entry : entries)
    if (!entry.type.empty() && !FromString<E>(entry.type))
      log::Error("Sprites: {}: \"{}\" of \"{}\" is no kind of its list", source, entry.type, list);
}

}  // namespace

std::unique_ptr<SpriteManager> SpriteManager::LoadResource(const std::string& path) {
  // Resource paths name tables by their snake-case file: "Managers/SpriteManager" is sprite_manager.json.
  constexpr std::string_view kResource = "Managers/SpriteManager";
  if (path != kResource) {
    log::Error("Sprites: no table for \"{}\"", path);
    return nullptr;
  }
  const auto file = std::filesystem::path(LF_ASSET_DIR) / "tables" / "sprite_manager.json";
  std::ifstream in(file);
  if (!in) {
    log::Error("Sprites: cannot open {}", file.string());
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  // Both arguments are views of temporaries that live until FromJson returns; the registry keeps
  // strings of its own.
  return FromJson(text.str(), file.filename().string());
}

std::unique_ptr<SpriteManager> SpriteManager::FromJson(std::string_view text, std::string_view source) {
  // The last argument turns exceptions off, so malformed text comes back as a discarded value,
  // which the next test catches.
  const Json table = Json::parse(text, nullptr, false);
  if (table.is_discarded() || !table.is_object()) {
    log::Error("Sprites: {} is not a table", source);
    return nullptr;
  }
  auto registry = std::make_unique<SpriteManager>();
  SpriteManager& r = *registry;
  r.heroRarity_ = ReadList(table, {"heroRaritySpriteDatas", "type", "sprite", nullptr}, source);
  r.statsUpgrade_ =
      ReadList(table, {"statsUpgradeSpriteDatas", "type", "sprite", "spriteOtherIcStats"}, source);
  r.items_ = ReadList(table, {"itemDatas", "type", "sprite", nullptr}, source);
  r.rewards_ = ReadList(table, {"rewardSpriteDatas", "rewardType", "sprite", nullptr}, source);
  // Dungeons have no first picture: their icon goes into other, and ReadList takes their banners
  // from spriteBanner.
  r.dungeons_ = ReadList(table, {"dungeonDatas", "type", nullptr, "spriteOtherKey"}, source);
  r.relics_ = ReadList(table, {"iconRelicDatas", "Rarity", "sprite", "spriteOtherIconLeft"}, source);
  // spriteOn lands in sprite and spriteOff in other, the order GetIconMasterySpriteData relies on.
  r.mastery_ = ReadList(table, {"masterySpriteDatas", "type", "spriteOn", "spriteOff"}, source);
  r.traitRanks_ = ReadList(table, {"spriteTraitRankDatas", "type", "sprite", nullptr}, source);
  r.traitEffects_ = ReadList(table, {"spriteTraitEffectDatas", "type", "sprite", nullptr}, source);
  r.previews_ = ReadList(table, {"iconPreviewItemDatas", "type", "sprite", nullptr}, source);
  r.blessings_ = ReadList(table, {"iconBlessingDatas", "type", "sprite", nullptr}, source);
  CheckKinds<HeroRarityType>(r.heroRarity_, "heroRaritySpriteDatas", source);
  CheckKinds<AttributeType>(r.statsUpgrade_, "statsUpgradeSpriteDatas", source);
  CheckKinds<ItemType>(r.items_, "itemDatas", source);
  CheckKinds<RewardType>(r.rewards_, "rewardSpriteDatas", source);
  CheckKinds<StateSpamEnemy>(r.dungeons_, "dungeonDatas", source);
  CheckKinds<RelicType>(r.relics_, "iconRelicDatas", source);
  CheckKinds<AttributeType>(r.mastery_, "masterySpriteDatas", source);
  CheckKinds<TraitType>(r.traitRanks_, "spriteTraitRankDatas", source);
  CheckKinds<TraitHitEffectType>(r.traitEffects_, "spriteTraitEffectDatas", source);
  CheckKinds<BlessingType>(r.blessings_, "iconBlessingDatas", source);
  return registry;
}

const SpriteManager::Entry& SpriteManager::First(const std::vector<Entry>& list, std::string_view type) {
  // Static, so that the reference returned on a miss, and the views the getters take from it, stay
  // valid after the call.
  static const Entry kNone;
  for (const Entry& entry : list)
    if (entry.type == type) return entry;
  return kNone;
}

std::vector<std::string> SpriteManager::AllPictures() const {
  std::vector<std::string> pictures;
  // A list added to the class must be added here too, or its pictures go unlisted. A name used by
  // several entries appears several times.
  for (const auto* list : {&heroRarity_, &statsUpgrade_, &items_, &rewards_, &dungeons_, &relics_, &mastery_,
                           &traitRanks_, &traitEffects_, &previews_, &blessings_}) {
    for (const Entry& entry : *list) {
      for (const std::string* name : {&entry.sprite, &entry.other})
        if (!name->empty()) pictures.push_back(*name);
      pictures.insert(pictures.end(), entry.banners.begin(), entry.banners.end());
    }
  }
  return pictures;
}

}  // namespace lf
