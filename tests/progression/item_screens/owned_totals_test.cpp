#include <gtest/gtest.h>

#include <random>

#include "progression/companions/sheet_companions.h"
#include "progression/gear/gears_popup.h"
#include "progression/item_fixture.h"
#include "progression/skills/sheet_skill.h"

namespace lf {
namespace {

// A seeded run of summons, enhances, equips, hero changes and restarts, played on the real screens:
// afterwards every source's owned percent equals what the owned items give when worked out afresh.
class OwnedTotalsTest : public testing::ItemScreenTest {
 protected:
  struct Screens {
    SheetSkill* skills;
    SheetCompanions* team;
    WeaponsPopup* weapons;
    ArmorsPopup* armors;
  };

  Screens Open() {
    Screens screens{&OpenSheet<SheetSkill>("UI/Sheets/SheetSkill"),
                    &OpenSheet<SheetCompanions>("UI/Sheets/SheetCompanions"), nullptr, nullptr};
    GearsPopup::Open(GearType::Weapon);
    GearsPopup::Open(GearType::Armor);
    Frames(30);
    screens.weapons = popups->Find<WeaponsPopup>();
    screens.armors = popups->Find<ArmorsPopup>();
    return screens;
  }

  // Owned effects are 5 + level for skills and companions; gear gives slope x level + constant, and the
  // worn one its equipped effect besides.
  float Fresh(OwnedType source) {
    float total = 0;
    const auto collectible = [&total](const ProgressData& record) {
      if (record.IsUnlocked()) total += 5.0f + static_cast<float>(record.level);
    };
    const auto gear = [&total, this](const GearData& row, GearType kind) {
      const ProgressData& record =
          kind == GearType::Weapon ? gears->GetPlayerWeaponData(row.id) : gears->GetPlayerArmorData(row.id);
      if (!record.IsUnlocked()) return;
      total += row.GetOwnedEffectByLevel(record.level).ToFloat();
      const ProgressData* worn = gears->GetEquipped(kind);
      if (worn && worn->id == row.id) total += row.GetEffectByLevel(record.level).ToFloat();
    };
    switch (source) {
      case OwnedType::Skills:
        for (const ProgressData& record : skills->GetProgressDatas()) collectible(record);
        break;
      case OwnedType::Companions:
        for (const CompanionData& row : tables.companions.rows) collectible(pets->GetProgressData(row.id));
        break;
      case OwnedType::Weapon:
        for (const GearData& row : tables.weapons.gearsData) gear(row, GearType::Weapon);
        break;
      default:
        for (const GearData& row : tables.armors.gearsData) gear(row, GearType::Armor);
        break;
    }
    return total;
  }
};

TEST_F(OwnedTotalsTest, ASeededRunOfSummonsEnhancesEquipsHeroChangesAndRestartsKeepsEveryOwnedTotalTrue) {
  std::mt19937 random(20261229);
  const auto pick = [&random](std::size_t n) {
    return static_cast<int32_t>(std::uniform_int_distribution<std::size_t>(0, n - 1)(random));
  };
  Screens screens = Open();
  for (int step = 0; step < 300; ++step) {
    const int32_t fragments = 1 + pick(5);
    switch (pick(10)) {
      case 0:
        skills->AddFragmentToSkill(&tables.skills.rows[pick(tables.skills.rows.size())], fragments);
        break;
      case 1:
        pets->AddFragmentToCompanion(&tables.companions.rows[pick(tables.companions.rows.size())], fragments);
        break;
      case 2:
        gears->AddFragmentToGear(
            pick(2) ? tables.weapons.gearsData[pick(3)] : tables.armors.gearsData[pick(2)], fragments);
        break;
      case 3: {
        SkillElement& tile = *screens.skills->_skillElements[pick(tables.skills.rows.size())];
        if (tile.CanEnhance()) tile.Enhance();
        screens.skills->_quickEquipButton->InvokeOnClick();
        break;
      }
      case 4:
        screens.team->_quickEnhanceButton->SetNoti(pets->CanEnhanceAll());
        screens.team->_quickEnhanceButton->InvokeOnClick();
        screens.team->QuickEquip();
        break;
      case 5: {
        GearsPopup& popup = pick(2) ? static_cast<GearsPopup&>(*screens.weapons) : *screens.armors;
        GearElement& tile = *popup._gearElements[pick(popup._gearElements.size())];
        if (tile.IsUnlocked()) tile.Equip();
        break;
      }
      case 6: {
        GearsPopup& popup = pick(2) ? static_cast<GearsPopup&>(*screens.weapons) : *screens.armors;
        GearElement& tile = *popup._gearElements[pick(popup._gearElements.size())];
        if (tile.IsUnlocked() && tile.CanEnhance()) tile.Enhance();
        popup.EnhanceAll();
        break;
      }
      case 7:
        screens.skills->EnhanceAll();
        break;
      case 8: {
        // Another hero takes the field: what the items give stays with every hero.
        const ItemHeroData& hero = heroTable.heroes[pick(heroTable.heroes.size())];
        roster->SetStatsMissionHero(hero.nameHero, StatsMission::Unlock);
        roster->SetCharacterSelect(hero);
        break;
      }
      default:
        RestartAll();
        screens = Open();
        break;
    }
    Frames();
    for (const OwnedType source : {OwnedType::Skills, OwnedType::Companions, OwnedType::Weapon}) {
      ASSERT_NEAR(OwnedAttack(source), Fresh(source), 1e-3f * (1 + Fresh(source)))
          << ToString(source) << step;
    }
    ASSERT_NEAR(OwnedHealth(OwnedType::Armor), Fresh(OwnedType::Armor), 1e-3f * (1 + Fresh(OwnedType::Armor)))
        << step;
  }
}

}  // namespace
}  // namespace lf
