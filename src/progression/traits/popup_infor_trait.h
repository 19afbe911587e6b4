#pragma once

#include <cstdint>
#include <vector>

#include "core/popup.h"
#include "data/tables/research_tables.h"
#include "engine/ui/label.h"

namespace lf {

// What traits are and how rolls, locks and set effects work: a fixed page.
class PopupInforTrait : public Popup {
 public:
  void OnInit() override {}
  void Build(Node& root);
};

// One set effect on the set-effect page: a line per tier, the rows it needs and what it gives, and the
// tier in force lit.
class ItemPopupInforTrait : public Behaviour {
 public:
  std::vector<Ref<ui::Label>> descriptionText;
  Ref<ui::Label> txtLevel;

  // `appliedTier` is the tier the hero has, -1 for none.
  void SetUp(const TraitSetEffectsData& set, int32_t appliedTier);
};

// Every set effect's tiers, opened from the trait tab's badges.
class PopupInforTraitSetEffect : public Popup {
 public:
  static constexpr int32_t kTiersShown = 5;

  const TraitTable* traitDataSo = nullptr;
  std::vector<Ref<ItemPopupInforTrait>> itemPopupInforTrait;

  // `tiers[i]` is the tier that set effect i gives the hero, -1 for none.
  void SetUp(const std::vector<int32_t>& tiers);
  void OnInit() override {}
  void Build(Node& root);
};

}  // namespace lf
