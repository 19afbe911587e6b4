#pragma once

#include <map>
#include <string>

#include "core/sheet.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "progression/heroes/button_sheet_control.h"

namespace lf {

// A tab sheet that has a tutorial step of its own to run when a hero-tab tutorial opens it: the relic,
// trait and mastery sheets (the skill sheet's step is its ShowTutAddSkill).
class TabSheetTutorial {
 public:
  virtual ~TabSheetTutorial() = default;
  virtual void StartTabTutorial() = 0;
};

// The hero bottom sheet: a frame with five tabs (hero information, skills, relics, mastery, traits) whose
// sheets it makes once each, inside itself, and shows one at a time. Closing it returns it to the hero
// information tab. The hero tab of the bottom bar opens it; its tab tutorials point at the tab buttons.
// Main thread.
class SheetHeroControl : public Sheet, public SheetTabOwner {
 public:
  // Set by the template.
  Ref<ui::Button> btnRelic;
  Ref<ui::Button> btnMastery;
  Ref<ui::Button> btnTrait;
  Ref<ui::Button> btnSkill;
  Ref<Node> sheetContainer;
  Ref<ButtonSheetControl> heroInfoSheetButton;
  Ref<ButtonSheetControl> skillSheetButton;
  Ref<ButtonSheetControl> relicSheetButton;
  Ref<ButtonSheetControl> masterySheetButton;
  Ref<ButtonSheetControl> traitSheetButton;
  std::string spOff = "ui/button-slate";
  std::string spOn = "ui/button-amber";

  ButtonSheetControl* HeroInfoSheetButton() const { return heroInfoSheetButton.get(); }
  ButtonSheetControl* SkillSheetButton() const { return skillSheetButton.get(); }
  ButtonSheetControl* RelicSheetButton() const { return relicSheetButton.get(); }
  ButtonSheetControl* MasterySheetButton() const { return masterySheetButton.get(); }
  ButtonSheetControl* TraitSheetButton() const { return traitSheetButton.get(); }
  Sheet* GetSheetOpen() const { return sheetOpen_.get(); }
  ButtonSheetControl* OpeningButton() const { return openingButton_.get(); }

  Sheet* OpenSheet(ButtonSheetControl& button, const Template& sheetTemplate) override;
  void Close() override;
  // The hero tab's share of a tutorial step: the information tab opens, then the step's own entry runs.
  void ContinueTutorial(TutMainType step) override;
  void SetAllSheetButtonBgOff();

  // The tab tutorials: a spotlight on a tab whose tap opens it and hands over to the tab's own step.
  void ShowTutAddSkill();
  void ShowTutFindRelic();
  void ShowTutTrait();
  void ShowTutMastery();

  void OnCreate() override;
  void Build(Node& root);

 private:
  void ShowTabTutorial(ui::Button* tab, ButtonSheetControl* button, std::function<void()> before);
  Task HandOver(Ref<ButtonSheetControl> button);
  Task RankUpTutorial();
  std::map<std::string, Ref<Sheet>, std::less<>> sheetsDictionary_;
  std::vector<Ref<ButtonSheetControl>> buttons_;
  Ref<ButtonSheetControl> openingButton_;
  Ref<Sheet> sheetOpen_;
};

}  // namespace lf
