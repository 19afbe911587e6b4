#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/kinds_from_data.h"
#include "core/numbers/named_enum.h"
#include "core/scriptable_singleton.h"

namespace lf {

// The registry of icons: it maps each kind of the game's enumerations (items, rewards, hero rarities,
// attributes, dungeons, relics, mastery, trait ranks and effects, previews, blessings) to the name of its
// picture below art/ ("icons/items/gem"), as Image::SetPicture takes it. Read once from its table and kept
// for the run. Each lookup scans one short list for the first entry of the asked kind; an empty name means
// no picture. Lists are keyed by member name, so the lookups take the enumeration itself and work
// wherever it is known. Main thread.
class SpriteManager : public ScriptableSingleton<SpriteManager> {
 public:
  // One entry of a list: the member name of its kind and its pictures.
  struct Entry {
    std::string type;
    std::string sprite;
    std::string other;  // the second picture: the other stat icon, the relic's tab icon, mastery's off icon
    std::vector<std::string> banners;
  };

  // The table behind "Managers/SpriteManager"; nothing when it cannot be read (logged).
  static std::unique_ptr<SpriteManager> LoadResource(const std::string& path);
  // Reads a registry from the table's text; `source` names it in log lines.
  static std::unique_ptr<SpriteManager> FromJson(std::string_view text, std::string_view source);

  template <NamedEnum E>
  std::string_view GetSpriteHeroRarity(E type) const {
    return First(heroRarity_, ToString(type)).sprite;
  }
  template <NamedEnum E>
  std::string_view GetSpriteStatsUpgrade(E attribute) const {
    return First(statsUpgrade_, ToString(attribute)).sprite;
  }
  template <NamedEnum E>
  std::string_view GetSpriteStatsUpgradeOther(E attribute) const {
    return First(statsUpgrade_, ToString(attribute)).other;
  }
  template <NamedEnum E>
  std::string_view GetSpriteItemData(E item) const {
    return First(items_, ToString(item)).sprite;
  }
  // The picture of the item of the same name when the item kinds have one (whether or not it has a
  // picture), else the reward list's own.
  template <NamedEnum Reward, NamedEnum Item = ItemType>
  std::string_view GetSpriteReward(Reward reward) const {
    if (const auto item = ConvertEnum<Item>(reward)) return GetSpriteItemData(*item);
    return First(rewards_, ToString(reward)).sprite;
  }
  template <NamedEnum E>
  std::string_view GetSpriteDungeonDataOtherKey(E dungeon) const {
    return First(dungeons_, ToString(dungeon)).other;
  }
  template <NamedEnum E>
  std::span<const std::string> GetSpriteDungeonBannerData(E dungeon) const {
    return First(dungeons_, ToString(dungeon)).banners;
  }
  template <NamedEnum E>
  std::string_view GetIconMasterySpriteData(E attribute, bool on) const {
    const Entry& entry = First(mastery_, ToString(attribute));
    return on ? entry.sprite : entry.other;
  }
  template <NamedEnum E>
  std::string_view GetSpriteIconRelicData(E relic) const {
    return First(relics_, ToString(relic)).sprite;
  }
  template <NamedEnum E>
  std::string_view GetSpriteIconRelicDataOther(E relic) const {
    return First(relics_, ToString(relic)).other;
  }
  template <NamedEnum E>
  std::string_view GetSpriteIconTraitRank(E rank) const {
    return First(traitRanks_, ToString(rank)).sprite;
  }
  template <NamedEnum E>
  std::string_view GetSpriteIconTraitEffect(E effect) const {
    return First(traitEffects_, ToString(effect)).sprite;
  }
  template <NamedEnum E>
  std::string_view GetSpriteIconPreviewItem(E item) const {
    return First(previews_, ToString(item)).sprite;
  }
  template <NamedEnum E>
  std::string_view GetSpriteIconBlessing(E blessing) const {
    return First(blessings_, ToString(blessing)).sprite;
  }

  // The member of `To` with the same name as `value`, or nothing.
  template <NamedEnum To, NamedEnum From>
  static std::optional<To> ConvertEnum(From value) {
    return FromString<To>(ToString(value));
  }

  // Every picture name the table holds, for checking that each exists.
  std::vector<std::string> AllPictures() const;

 private:
  static const Entry& First(const std::vector<Entry>& list, std::string_view type);

  std::vector<Entry> heroRarity_, statsUpgrade_, items_, rewards_, dungeons_, relics_, mastery_, traitRanks_,
      traitEffects_, previews_, blessings_;
};

}  // namespace lf
