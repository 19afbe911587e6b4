/*
 * Checks what wearing and enhancing weapons does to the attack bonus kept for weapons. That bonus
 * is the sum of the owned effects of all weapons held plus the equipped effect of the one worn,
 * and each action has to change it by the right difference. Weapons are given as fragments before
 * the popup opens, then its tiles and its quick equip button are used.
 */
#include <gtest/gtest.h>

#include "progression/gear/gears_popup.h"
#include "progression/item_fixture.h"

namespace lf {
namespace {

// Equipped effects at level 1 are the base effects: 1 for weapon 0, 9 for weapons 1 and 2. Owned effects
// are level + 4.
class GearsPopupTest : public testing::ItemScreenTest {
 protected:
  WeaponsPopup& Weapons() {
    GearsPopup::Open(GearType::Weapon);
    Frames(30);
    return *popups->Find<WeaponsPopup>();
  }
  // A weapon's id doubles as the index of its tile.
  GearElement& Tile(GearsPopup& popup, int32_t id) { return *popup._gearElements[id]; }
};

TEST_F(GearsPopupTest, TheWeaponBonusIsEveryOwnedEffectPlusTheWornOnesEquippedEffect) {
  for (const GearData& row : tables.weapons.gearsData) gears->AddFragmentToGear(row, 1);
  // Three weapons at level 1 own 1 + 4 each, which makes 15. Wearing weapon 1 adds 9 for 24, and
  // changing to weapon 0 swaps that 9 for 1, giving 16.
  EXPECT_FLOAT_EQ(OwnedAttack(OwnedType::Weapon), 15);
  WeaponsPopup& popup = Weapons();
  Tile(popup, 1).Equip();
  EXPECT_FLOAT_EQ(OwnedAttack(OwnedType::Weapon), 24);
  Tile(popup, 0).Equip();  // a weaker one gives back the difference
  EXPECT_FLOAT_EQ(OwnedAttack(OwnedType::Weapon), 16);
  // Equipping the weapon already worn must not add its effect a second time.
  Tile(popup, 0).Equip();
  EXPECT_FLOAT_EQ(OwnedAttack(OwnedType::Weapon), 16);
  EXPECT_EQ(Saved("equippedWeapon"), "0");
}

TEST_F(GearsPopupTest, EnhancingTheWornGearAlsoRaisesItsEquippedEffect) {
  // One fragment to own each weapon and the cost of one enhance.
  gears->AddFragmentToGear(tables.weapons.gearsData[0], 1 + kCost);
  gears->AddFragmentToGear(tables.weapons.gearsData[1], 1 + kCost);
  WeaponsPopup& popup = Weapons();
  Tile(popup, 0).Equip();
  const float before = OwnedAttack(OwnedType::Weapon);
  Tile(popup, 1).Enhance();  // not worn: its owned effect only
  EXPECT_FLOAT_EQ(OwnedAttack(OwnedType::Weapon), before + 1);
  // A copy is needed because the enhance below changes the tile's effect.
  const LargeNumber equippedBefore = Tile(popup, 0).EquippedEffect;
  Tile(popup, 0).Enhance();
  const float equippedGain = (Tile(popup, 0).EquippedEffect - equippedBefore).ToFloat();
  EXPECT_GT(equippedGain, 0);
  // The 2 is one owned point from each of the two enhances. The start is 5 + 5 + 1 = 11, so the
  // end is 13 plus the gain of the worn weapon's equipped effect.
  EXPECT_FLOAT_EQ(OwnedAttack(OwnedType::Weapon), before + 2 + equippedGain);
}

TEST_F(GearsPopupTest, QuickEquipWearsTheEarliestOfTheStrongest) {
  for (const GearData& row : tables.weapons.gearsData) gears->AddFragmentToGear(row, 1);
  WeaponsPopup& popup = Weapons();
  EXPECT_TRUE(popup._quickEquipButton->IsNoti());
  EXPECT_TRUE(Tile(popup, 1).IsNoti());
  popup._quickEquipButton->InvokeOnClick();
  EXPECT_EQ(popup.EquippedGear(), &Tile(popup, 1));
  // Weapon 2 is just as strong as the one now worn, and a tie is no reason for a notice.
  EXPECT_FALSE(popup._quickEquipButton->IsNoti());
  EXPECT_FALSE(Tile(popup, 1).IsNoti());
}

}  // namespace
}  // namespace lf
