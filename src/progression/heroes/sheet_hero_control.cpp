/*
 * Shows one tab sheet at a time and leads hero tutorials to the tab they concern. Sheets are kept
 * by template path, so a tab opened again gets the instance made before, and the button colours
 * are set in the same pass that swaps the sheets. A tutorial step first opens the information tab,
 * then either calls that sheet or puts a spotlight on another tab, whose sheet takes over after
 * the tap. Waits of a few frames separate these stages, so references are read again after each
 * wait.
 */
#include "progression/heroes/sheet_hero_control.h"

#include "core/kit/kit.h"
#include "core/sheet_controller.h"
#include "data/player/player_data.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/time/routine.h"
#include "progression/heroes/sheet_hero_infor.h"
#include "progression/skills/sheet_skill.h"
#include "quests/tutorial/tut_data_manager.h"

namespace lf {
namespace {
// The rank-up step waits a few frames more, for the hero list to be set up.
constexpr int kRankUpWaitFrames = 5;
// The relic tutorial finds a relic: it needs the stones for one.
constexpr int32_t kTutorialRelicStones = 10;
}  // namespace

void SheetHeroControl::OnCreate() {
  // These are copies of the references, so the five button fields must be set before this runs; a
  // button assigned later would not be switched off with the others.
  buttons_ = {heroInfoSheetButton, skillSheetButton, relicSheetButton, masterySheetButton, traitSheetButton};
}

// Returns the sheet now shown, or null when the template carries no Sheet; in that case the open
// tab and the button colours stay as they were.
Sheet* SheetHeroControl::OpenSheet(ButtonSheetControl& button, const Template& sheetTemplate) {
  auto found = sheetsDictionary_.find(sheetTemplate.path());
  // An entry can outlive its sheet, so a dead reference counts as missing and insert_or_assign
  // below replaces it; a plain insert would keep the dead one.
  if (found == sheetsDictionary_.end() || !found->second) {
    Node& root = sheetTemplate.Instantiate(sheetContainer ? sheetContainer.get() : &node());
    auto* made = root.Get<Sheet>();
    if (!made) return nullptr;
    root.SetActive(false);
    found = sheetsDictionary_.insert_or_assign(sheetTemplate.path(), Ref<Sheet>(*made)).first;
  }
  Sheet& sheet = *found->second;
  // Choosing the tab that is already open neither closes nor reopens its sheet.
  if (sheetOpen_.get() == &sheet) return &sheet;
  if (Sheet* open = sheetOpen_.get()) open->Close();
  openingButton_ = button;
  // All tabs go off before the chosen one goes on; the other way round, the chosen tab would lose
  // its highlight too.
  SetAllSheetButtonBgOff();
  if (ui::Image* bg = button.GetBtnBgImg()) bg->SetPicture(spOn);
  if (ui::Label* name = button.nameButton.get()) name->color = render::kWhite;
  sheet.Open();
  sheetOpen_ = sheet;
  return &sheet;
}

void SheetHeroControl::SetAllSheetButtonBgOff() {
  for (const Ref<ButtonSheetControl>& ref : buttons_) {
    ButtonSheetControl* tab = ref.get();
    if (!tab) continue;
    if (ui::Image* bg = tab->GetBtnBgImg()) bg->SetPicture(spOff);
    if (ui::Label* name = tab->nameButton.get()) name->color = kit::palette::kMuted;
  }
}

void SheetHeroControl::Close() {
  Sheet::Close();
  if (ButtonSheetControl* info = heroInfoSheetButton.get()) info->OnClick();
}

// The information tab must yield its sheet for any step to run, even for steps that then move to
// another tab. Steps without a case only open that tab.
void SheetHeroControl::ContinueTutorial(TutMainType step) {
  ButtonSheetControl* infoTab = heroInfoSheetButton.get();
  if (!infoTab) return;
  infoTab->OnClick();
  auto* info = dynamic_cast<SheetHeroInfor*>(infoTab->GetSheet());
  if (!info) return;
  try {
    switch (step) {
      case TutMainType::Quest12:
        info->ShowTutGear();
        break;
      case TutMainType::Quest25:
        ShowTutAddSkill();
        break;
      case TutMainType::TutUpgradeExpHero:
        info->ShowTutUpgradeHero();
        break;
      case TutMainType::UpRankHero:
        StartTask(RankUpTutorial());
        break;
      case TutMainType::TutRelic:
        ShowTutFindRelic();
        break;
      case TutMainType::Quest93:
        ShowTutMastery();
        break;
      case TutMainType::TutTrait:
        ShowTutTrait();
        break;
      default:
        break;
    }
  } catch (const std::exception& error) {
    log::Warn("{}", error.what());
  }
}

Task SheetHeroControl::RankUpTutorial() {
  for (int i = 0; i < kRankUpWaitFrames; ++i) co_await NextFrame{};
  // The tab and its sheet are looked up after the wait, since either may have gone in the
  // meantime; then the step ends quietly.
  if (ButtonSheetControl* infoTab = heroInfoSheetButton.get())
    if (auto* info = dynamic_cast<SheetHeroInfor*>(infoTab->GetSheet())) info->ShowTutUpgradeRankHero();
}

// Nothing is shown, and the preparation in before does not run, if the tutorial manager, the tab
// or its control is missing.
void SheetHeroControl::ShowTabTutorial(ui::Button* tab, ButtonSheetControl* button,
                                       std::function<void()> before) {
  TutDataManager* tutorials = TutDataManager::Instance();
  if (!tutorials || !tab || !button) return;
  const Ref<ButtonSheetControl> target = *button;
  tutorials->ShowTutFocus(
      HandFocusDirection::left_down,
      [this, target, before = std::move(before)] {
        // The preparation runs at the tap and ahead of the hand-over, so the tab's own step
        // already finds the currency it needs.
        if (before) before();
        StartTask(HandOver(target));
      },
      nullptr, tab, nullptr, false);
}

// The tab opens through its own control; two frames later its sheet takes the tutorial on.
Task SheetHeroControl::HandOver(Ref<ButtonSheetControl> button) {
  co_await NextFrame{};
  co_await NextFrame{};
  ButtonSheetControl* tab = button.get();
  Sheet* sheet = tab ? tab->GetSheet() : nullptr;
  // The skill sheet is asked first because it has its own entry; the others are found through
  // TabSheetTutorial. A null sheet fails both casts, and nothing starts.
  if (auto* skills = dynamic_cast<SheetSkill*>(sheet)) {
    skills->ShowTutAddSkill();
  } else if (auto* step = dynamic_cast<TabSheetTutorial*>(sheet)) {
    step->StartTabTutorial();
  }
}

void SheetHeroControl::ShowTutAddSkill() { ShowTabTutorial(btnSkill.get(), skillSheetButton.get(), nullptr); }

// Tops the stones up to 10 and does not add 10: a player with 3 ends with 10, one with 25 keeps
// 25.
void SheetHeroControl::ShowTutFindRelic() {
  ShowTabTutorial(btnRelic.get(), relicSheetButton.get(), [] {
    PlayerData* profile = PlayerData::Instance();
    if (profile && profile->GetValue(ItemType::RelicStone) < LargeNumber(kTutorialRelicStones))
      profile->SetValue(ItemType::RelicStone, LargeNumber(kTutorialRelicStones));
  });
}

void SheetHeroControl::ShowTutTrait() { ShowTabTutorial(btnTrait.get(), traitSheetButton.get(), nullptr); }

// Grants one point only to a player who has exactly zero, so repeating the step with points in
// hand gives nothing more.
void SheetHeroControl::ShowTutMastery() {
  ShowTabTutorial(btnMastery.get(), masterySheetButton.get(), [] {
    PlayerData* profile = PlayerData::Instance();
    if (profile && profile->GetValue(ItemType::CommonMasteryPoint) == LargeNumber::Zero())
      profile->SetValue(ItemType::CommonMasteryPoint, LargeNumber(1));
  });
}

}  // namespace lf
