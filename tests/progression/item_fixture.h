#pragma once

#include <string>
#include <vector>

#include "core/popup_manager.h"
#include "data/collections/companions_data_manager.h"
#include "data/collections/gears_data_manager.h"
#include "data/collections/skill_data_manager.h"
#include "data/profile_fixture.h"
#include "data/progress/quest_progress_data.h"
#include "data/tables/game_tables.h"
#include "engine/scene/template.h"
#include "progression/item_screens/item_screens.h"
#include "progression/summary/summary_enhance_all_popup.h"
#include "support/popup_layer.h"

namespace lf::testing {

// The item screens over small tables: five Common skills (the second unlockable by three advertisements),
// four companions whose speed rises with their id (so does their strength), three weapons (the last two
// equally strong when worn, each level adding 2 to the worn effect) and two armours; every enhancement costs
// 2 fragments and owned effects are 5 + level percent. Every slot is open unless a test closes them. Screens
// come from their real templates.
class ItemScreenTest : public ProfileTest {
 protected:
  static constexpr int32_t kCost = 2;

  ItemScreenTest() {
    std::vector<LargeNumber> effects;
    for (int level = 0; level <= kMaxCollectibleLevel; ++level) effects.emplace_back(5.0f + level);
    for (SkillTable* table : {&tables.skills}) table->ownedEffectByRarity = {{Rarity::Common, effects}};
    tables.companions.ownedEffectByRarity = {{Rarity::Common, effects}};
    tables.skills.mergeCosts = tables.companions.mergeCosts = tables.gearMergeCosts =
        std::vector<int32_t>(kMaxCollectibleLevel, kCost);
    for (int32_t id = 0; id < 5; ++id) {
      SkillData skill{.id = id, .cooldown = 10, .stat = LargeNumber(1.5f), .statIncreasePerLevel = 0.5f};
      skill.name = "skillName_" + std::to_string(id);
      skill.description = "Deals X% damage.";
      skill.icon = "icons/skills/fairy";
      skill.skillPrefab = "Fairy";
      tables.skills.rows.push_back(skill);
    }
    tables.skills.rows[1].isAds = true;
    tables.skills.rows[1].adsCount = 3;
    for (int32_t id = 0; id < 4; ++id) {
      CompanionData companion{.id = id,
                              .name = "Pet" + std::to_string(id),
                              .atkSpeed = 1.0f + id,
                              .baseCorrectionFactor = 1,
                              .traits = {CompanionTrait::Day}};
      companion.rig = "pets/sparrow";
      companion.indexIdSkin = 1;
      companion.icon = companion.iconNoBanner = "pets/sparrow/icon-plain";
      tables.companions.rows.push_back(companion);
    }
    tables.weapons.gearType = GearType::Weapon;
    for (int32_t id = 0; id < 3; ++id) {
      tables.weapons.gearsData.push_back({.id = id,
                                          .gearType = GearType::Weapon,
                                          .type = "Axe",
                                          .baseEffect = id == 0 ? 1.0f : 9.0f,
                                          .min = 1,
                                          .max = 2,
                                          .slope = 1,
                                          .constant = 4});
    }
    tables.armors.gearType = GearType::Armor;
    for (int32_t id = 0; id < 2; ++id) {
      tables.armors.gearsData.push_back({.id = id,
                                         .gearType = GearType::Armor,
                                         .type = "Helm",
                                         .baseEffect = 1,
                                         .slope = 2,
                                         .constant = 8});
    }
    CollectionTable skillSets{.collectionType = CollectionType::Skill, .collections = {}};
    skillSets.collections.push_back({.collectioneName = "collection_Test",
                                     .requiredObjects = {},
                                     .id = {0, 2, 3},
                                     .attribute = AttributeType::ATTACK,
                                     .isPercent = true,
                                     .level = {10, 20}});
    tables.collections = {CollectionTable{.collectionType = CollectionType::Gear, .collections = {}},
                          skillSets,
                          CollectionTable{.collectionType = CollectionType::Companions, .collections = {}}};
    Start();
  }

  void Start() {
    RegisterItemScreens(runtime->templates(), tables);
    RegisterEnhanceAllSummary(runtime->templates());
    StartGame();
    quests = &managers->AddChild("QuestProgressData").Add<QuestProgressData>();
    quests->LoadData();
    quests->SetDoingQuestIndex(100);
    profile->SetLevelBossHp(1000);
    gears = &managers->AddChild("GearsDataManager").Add<GearsDataManager>();
    gears->weaponsDataSo = &tables.weapons;
    gears->armorsDataSo = &tables.armors;
    gears->mergeCosts = &tables.gearMergeCosts;
    skills = &managers->AddChild("SkillDataManager").Add<SkillDataManager>();
    skills->skillDataSo = &tables.skills;
    pets = &managers->AddChild("CompanionsDataManager").Add<CompanionsDataManager>();
    pets->companionsDataSO = &tables.companions;
    skills->LoadData();
    gears->LoadData();
    pets->LoadData();
    popups = &MakePopupLayer(*scene);
    Frames();
  }

  void RestartAll() {
    Restart();
    Start();
  }

  // A sheet of the real template, on the screen's canvas, opened and brought to its first frame.
  template <class Sheet>
  Sheet& OpenSheet(std::string_view path) {
    Node& root = runtime->templates().Get(path).Instantiate(popups->safeArena.get());
    auto& sheet = *root.Get<Sheet>();
    sheet.Open();
    Frames(2);
    return sheet;
  }

  // Owned attack and health percent from a source, as the hero roster keeps them.
  float OwnedAttack(OwnedType source) { return roster->GetPercentOwnedAtkOfOwnedType(source).ToFloat(); }
  float OwnedHealth(OwnedType source) { return roster->GetPercentOwnedHpOfOwnedType(source).ToFloat(); }

  GameTables tables;
  QuestProgressData* quests = nullptr;
  GearsDataManager* gears = nullptr;
  SkillDataManager* skills = nullptr;
  CompanionsDataManager* pets = nullptr;
  PopupManager* popups = nullptr;
};

}  // namespace lf::testing
