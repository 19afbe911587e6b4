#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/button_base.h"
#include "core/popup.h"
#include "data/collections/progress_book.h"
#include "data/tables/collectible_tables.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/collectibles/collectible_element.h"

namespace lf {

class GearsPopup;

// A tile of a gear popup: one weapon or armour with its level and fragments. Each owned gear adds its
// owned effect to the hero's attack percent (weapons) or health percent (armour); the worn one adds its
// equipped effect as well. Percent; main thread.
class GearElement : public CollectibleElement {
 public:
  const GearData* _data = nullptr;
  Ref<GearsPopup> _gearsPopup;
  LargeNumber OwnedEffect;     // as last applied
  LargeNumber EquippedEffect;  // at its current level

  ProgressData& Progress() const;
  bool IsEquipped() const;
  bool IsUnlocked() const { return Progress().IsUnlocked(); }
  int32_t Level() const { return Progress().level; }

  void Init(const GearData& row, GearsPopup& popup, bool isEquipped);
  void UpdateFragmentProcess() override;
  bool CanEnhance() const;
  void Enhance();
  void Equip();
  // Only the worn mark: gear is never taken off, only replaced.
  void UnEquip() { ShowEquipped(false); }
  void Unlock() override;
  // Adds (or takes off) a percent of the popup's bonus: health of source Armor, attack of source Weapon.
  static void SetOwnedEffect(const LargeNumber& value, GearType kind, bool isReduce,
                             bool _isShowText = false);
  void ShowDetailPopup();
  void SetNotiLargestGear(bool on) { SetNoti(on); }
  void DisplayInfo(const GearData& row);

  bool HasRow() const override { return _data != nullptr; }
  bool IsOwned() const override { return IsUnlocked(); }
  bool IsAdsUnlockable() const override { return _data->isAds; }
  void Build(Node& root) { BuildTile(root); }
};

// The weapon or the armour popup: every gear of its kind as a tile, the worn one's panel, quick equip
// (wear the owned gear with the largest equipped effect) and enhance all. Opened from the hero's gear
// buttons; made once per kind and reused, so its tiles keep their state between openings. Main thread.
class GearsPopup : public Popup {
 public:
  // Set by the template.
  GearType gearType = GearType::Weapon;
  const GearsTable* gearsTable = nullptr;
  Ref<Node> _weaponsContainer;
  std::vector<Ref<GearElement>> _gearElements;
  Ref<ui::Label> _level;
  Ref<ui::Label> _ownedEffect;
  Ref<ui::Label> _equippedEffect;
  Ref<ui::Label> _name;
  Ref<ui::Image> _levelImage;
  Ref<ui::Label> _fragmentBar;
  Ref<ui::Image> _icon;
  Ref<ui::Image> _frame;
  Ref<Node> _wornPanel;
  Ref<ui::Label> _totalOwnedEffect;
  Ref<ButtonBase> _enhanceAllButton;
  Ref<ButtonBase> _quickEquipButton;
  Ref<ui::Label> txtTitle;

  // Opens the popup of a kind: weapons for Weapon, armour for Armor; `shown` runs once it has opened.
  static void Open(GearType kind, std::function<void(GearsPopup&)> shown = nullptr);

  virtual GearType GetGearType() const = 0;
  virtual std::string GetAttributeName() const = 0;
  virtual void OnClickDone() {}

  GearElement* EquippedGear() const { return _equippedGear.get(); }
  GearElement* LargestEffectGear() const { return largestEffectGear_.get(); }
  void EquipNewGear(GearElement& tile);
  void QuickEquip();
  GearElement* GetLargestEffectGear();
  void EnhanceAll();
  bool CanEnhanceAnyGear() const;
  void CheckNotiEquipGearLargest();
  void CheckAndHideNotificationEnhanceAll();
  void UpdateTotalOwnedEffect();
  void DisplayEquippedGear();
  void DisplayEquippedGearData();
  void LocalizeText();
  static std::string HandleStringRarity(GearRarity rarity);
  // The gear tutorial: the hand on quick equip.
  void ShowTut();

  void OnInit() override;
  void OnBeforeShow() override;
  void OnShowDone() override;
  void Build(Node& root);

 private:
  Task UpdateTotalNextFrame();
  Ref<GearElement> _equippedGear;
  Ref<GearElement> largestEffectGear_;
};

class WeaponsPopup : public GearsPopup {
 public:
  WeaponsPopup() { gearType = GearType::Weapon; }
  GearType GetGearType() const override { return GearType::Weapon; }
  std::string GetAttributeName() const override;
};

class ArmorsPopup : public GearsPopup {
 public:
  // Set where the popup is made: whether the hero sheet shows its hero panel, and that panel's weapon
  // tutorial, which follows the armour tutorial's page.
  std::function<bool()> isHeroInfoOpen;
  std::function<void()> showTutWeapon;

  ArmorsPopup() { gearType = GearType::Armor; }
  GearType GetGearType() const override { return GearType::Armor; }
  std::string GetAttributeName() const override;
  void OnClickDone() override;
};

}  // namespace lf
