#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/button_base.h"
#include "core/sheet.h"
#include "core/shell/unlock_feature_button.h"
#include "data/collections/progress_book.h"
#include "data/tables/collectible_tables.h"
#include "engine/anim/canvas_figure.h"
#include "engine/ui/label.h"
#include "progression/collectibles/collectible_element.h"
#include "progression/collectibles/collectible_slot.h"

namespace lf {

class SheetCompanions;
class CompanionSlot;

// The kin lines of a companion: one line per trait, the lines beyond its traits hidden.
class PetTraitsDisplay : public Behaviour {
 public:
  std::vector<Ref<Node>> _petTraits;
  std::vector<Ref<ui::Label>> _petTraitTexts;

  void Display(const std::vector<CompanionTrait>& traits);
};

// Builds a row of kin lines under `parent`.
PetTraitsDisplay& BuildPetTraits(Node& parent);

// A tile of the companion sheet: one companion of the table with its level, fragments and place on the
// team. Its strength is attack x attack speed (damage a second, in hero-attack units). It enhances its
// companion, keeping the hero's owned attack bonus of source Companions equal to what the companion's
// level gives. Main thread.
class CompanionElement : public CollectibleElement {
 public:
  using Slot = CompanionSlot;

  Ref<SheetCompanions> _sheetCompanions;
  Ref<CompanionSlot> _equippedSlot;
  const CompanionData* Data = nullptr;
  LargeNumber OwnedEffect;

  ProgressData& Progress() const;
  LargeNumber Attack() const;
  LargeNumber BaseAttack() const;
  float AtkSpeed() const;
  float BaseAtkSpeed() const { return Data->atkSpeed; }
  LargeNumber Dps() const { return Attack() * AtkSpeed(); }
  int32_t Level() const { return Progress().level; }
  bool IsUnlocked() const { return Progress().IsUnlocked(); }
  bool IsEquipped() const { return Progress().IsEquipped(); }
  bool IsNotiDps() const { return IsNoti(); }

  void Init(const CompanionData& row);
  void SetInfo(const CompanionData& row);
  void UpdateFragmentProcess() override;
  bool CanEnhance() const;
  void Enhance();
  void Equip(CompanionSlot& slot);
  void EquipToSlot(CompanionSlot& slot);
  void UnEquip();
  void Unlock() override;
  void DisplaySelecting(CompanionElement& tile);
  void OnCloseBoardSelect();
  void ShowDetailPopup();
  void SetNotiDps(bool on) { SetNoti(on); }

  bool HasRow() const override { return Data != nullptr; }
  bool IsOwned() const override { return IsUnlocked(); }
  bool IsAdsUnlockable() const override { return Data->isAds; }
  void Build(Node& root) { BuildTile(root); }
};

// A place of the team: empty (a plus, when open) or showing its companion's figure. Slot 0 holds the main
// companion, the one that fights. Locked until its requirement is met. Main thread.
class CompanionSlot : public CollectibleSlot<CompanionElement> {
 public:
  Ref<ui::Image> _back;
  Ref<CanvasFigure> _skeletonGraphic;
  Ref<UnlockFeatureButton> _lock;
  Ref<Node> _notification;

  void Init(int32_t slotId) { _slotId = slotId; }
  CompanionElement* GetCompanionElement() const { return Holding(); }
  bool IsUnlocked() const override { return !_lock || _lock->IsUnlocked(); }
  bool IsMainSlot() const { return _slotId == 0; }

  void SetCompanion(CompanionElement* tile);
  void SetSkeletonDataAsset(const std::string& rig, int32_t skin);
  void ChangeToEmpty() override;
  void ChangeToEquipped() override;
  void HideNotification();
  void CheckAndShowNotification();

  void Build(Node& root, float size);
};

// The pet tab's sheet: every companion of the table as a tile, the five places of the team (the first
// fights beside the hero; all add to its damage and speed), the team's attack and speed, the main
// companion's kin, quick equip (the strongest owned companions) and enhance all. Made once and kept.
// Main thread.
class SheetCompanions : public Sheet {
 public:
  Ref<Node> _companionElementsContainer;
  std::vector<Ref<CompanionSlot>> _companionSlots;
  Ref<ui::Button> _boardSelecting;
  Ref<CompanionElement> _selectingCompanion;
  Ref<ButtonBase> _quickEquipButton;
  Ref<ButtonBase> _quickEnhanceButton;
  Ref<ui::Label> _totalOwnedEffect;
  Ref<ui::Label> _totalAttackText;
  Ref<ui::Label> _attackSpeed;
  Ref<PetTraitsDisplay> _petTraitsDisplay;
  Ref<Node> _statsGroup;
  Ref<Node> _warning;
  Ref<Node> _buttonsGroup;
  Ref<Node> _bgBlack;
  std::vector<Ref<CompanionElement>> _companionElements;
  // The rows; set where the sheet is made.
  const CompanionTable* companionsDataSO = nullptr;

  void Open() override;
  void Close() override;
  CompanionSlot* GetSlotAt(int32_t index) const;
  CompanionSlot* GetEmptySlotIndex() const;
  int32_t GetCountSlotUnlock() const;
  void InitCompanionElements();
  void InitEquipSlots();
  void StartSelectingSlot(CompanionElement& tile);
  void DisplaySelectingCompanion(CompanionElement& tile);
  void CloseBoardSelect();
  void QuickEquip();
  // The owned tiles, strongest first, at most `count`.
  std::vector<CompanionElement*> GetSortedElements(int32_t count) const;
  void EnhanceAll();
  void CheckNotiCompanionsDpsMaxNotEquip();
  void CheckAndHideNotification();
  void OnChangeCompanion(CompanionSlot& slot);
  void UpdateTotalOwnedEffect();
  void UpdateTotalStats();
  void DisplayCompanionTraits(const CompanionData& row);
  void ShowTutAddPet();
  void OnClickDone();
  // The companion tutorial of quest 36 arrives through the pet tab and goes on here.
  void ContinueTutorial(TutMainType step) override;
  bool isChangePetThisFrame() const { return isChangePetThisFrame_; }

  void OnCreate() override;
  void Build(Node& root);

 private:
  Task RefreshPetAtEndOfFrame();
  Task CheckNextFrame();
  std::vector<Ref<CompanionElement>> sortedElements_;
  bool isInitData_ = false;
  bool isChangePetThisFrame_ = false;
};

}  // namespace lf
