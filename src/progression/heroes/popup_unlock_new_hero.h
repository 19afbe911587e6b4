#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/button_base.h"
#include "core/popup.h"
#include "data/tables/hero_tables.h"
#include "engine/anim/canvas_figure.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

class ItemHeroOwnedEffect;

// One unique-skill line of the hero popups: the skill's icon and name over a text the popup gives.
class SkillInforPopupUnlockNewHero : public Component {
 public:
  Ref<ui::Label> txtDes;
  Ref<ui::Label> txtNameSkill;
  Ref<ui::Image> ic;

  void SetUp(const SkillData& skill, const std::string& text);
};

// A skill line for a dialog's column.
SkillInforPopupUnlockNewHero& MakeSkillLine(Node& parent, std::string name);
// A dialog's hero block: the banner in its well with the rank badge at its corner and the name below.
struct HeroBlock {
  CanvasFigure* banner;
  ui::Image* rank;
  ui::Label* name;
};
HeroBlock MakeHeroBlock(Node& parent, glm::vec2 size);

// Fills the skill lines of a popup: line j shows skill j with the text `textOf` gives, and lines without
// a skill hide.
void SetUpSkillLines(const std::vector<Ref<SkillInforPopupUnlockNewHero>>& lines, const ItemHeroData& hero,
                     const std::function<std::string(const SkillData&)>& textOf);

// The announcement of a hero just obtained, wherever it came from: its banner, rank, skills and
// milestones. Setting it up grants the hero its own milestones that the shared level has reached; the
// caller has already made the hero owned.
class PopupUnlockNewHero : public Popup {
 public:
  std::vector<Ref<ItemHeroOwnedEffect>> itemsHeroOwnedEffects;
  Ref<CanvasFigure> animHelper;
  Ref<ui::Label> txtNameHero;
  Ref<ui::Image> icRank;
  std::vector<Ref<SkillInforPopupUnlockNewHero>> skillDatas;
  Ref<ui::Button> btnOk;

  // Opens the announcement of the roster's hero of that name; nullptr, and nothing opens, for no such hero.
  static PopupUnlockNewHero* Announce(const std::string& heroName);

  const ItemHeroData* itemHeroData() const { return itemHeroData_; }
  void SetUp(const ItemHeroData& hero);
  void OnInit() override;
  void Build(Node& root);

 private:
  const ItemHeroData* itemHeroData_ = nullptr;
};

// A look at a hero not yet owned: its banner, base rank, skills and the stats its milestones raise.
class PopupHeroPreview : public Popup {
 public:
  std::vector<Ref<ui::Image>> icOwnerEffect;
  Ref<CanvasFigure> animHelper;
  Ref<ui::Label> txtNameHero;
  Ref<ui::Image> icRank;
  std::vector<Ref<SkillInforPopupUnlockNewHero>> skillDatas;

  void ShowPreview(const ItemHeroData& hero);
  void OnInit() override {}
  void Build(Node& root);
};

// A control that opens the preview of its hero.
class TriggerPreviewHero : public ButtonBase {
 public:
  void Init(const ItemHeroData& hero) { itemHeroData_ = &hero; }
  void OnCreate() override;

 private:
  void Open();
  const ItemHeroData* itemHeroData_ = nullptr;
};

}  // namespace lf
