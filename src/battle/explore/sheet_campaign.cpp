/*
 * Opens what lies behind the campaign doors: the mine loads a scene, while research and the
 * collector guild go through OpenChild, which builds a sheet on the first press and reopens it
 * afterwards. Those sheets hang under the popup manager and not under this one, so CloseChildren
 * has to be called to shut them along with the explore sheet. The tutorial methods focus a door
 * and, for research, pass the step on to the research sheet.
 */
#include "battle/explore/sheet_campaign.h"

#include "core/popup_manager.h"
#include "core/sheet_controller.h"
#include "core/shell/scene_controller.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/template.h"
#include "quests/tutorial/tut_data_manager.h"

namespace lf {

void SheetCampaign::OnCreate() {
  btnMine->onClick.Connect(this, &SheetCampaign::OpenMine);
  btnResearch->onClick.Connect(this, [this] { OpenChild(kResearchPath, sheetResearch_); });
  btnCollectorGuild->onClick.Connect(this, [this] { OpenChild(kCollectorGuildPath, sheetCollectorGuild_); });
}

void SheetCampaign::OpenMine() {
  if (SceneController* scenes = SceneController::Instance()) scenes->LoadScene("MineScene");
}

void SheetCampaign::OpenChild(std::string_view path, Ref<Sheet>& made) {
  const Template* sheetTemplate = Runtime::Current().templates().Find(path);
  SheetController* sheets = SheetController::Find();
  PopupManager* popups = MonoSingleton<PopupManager>::Find();
  if (!sheetTemplate || !sheets || !popups) return;
  if (!made) {
    Node& root = sheetTemplate->Instantiate(&popups->Transform());
    Sheet* sheet = root.Get<Sheet>();
    if (!sheet) return;
    made = *sheet;
    // The controller is told of a sheet when it is made; later presses find `made` filled and go
    // straight to Open.
    sheets->AddSheet(*sheet);
  }
  if (Sheet* sheet = made.get()) sheet->Open();
}

// Emits the button's own signal, so a triggered opening takes the same path as a press.
void SheetCampaign::TriggerOpenResearch() { btnResearch->onClick.Emit(); }
void SheetCampaign::TriggerOpenMine() { btnMine->onClick.Emit(); }

void SheetCampaign::CloseChildren() {
  for (const Ref<Sheet>& child : {sheetResearch_, sheetCollectorGuild_}) {
    if (child && child->node().activeSelf()) child->Close();
  }
}

bool SheetCampaign::IsSheetChildrenOpen() const {
  const auto shown = [](const Ref<Sheet>& sheet) { return sheet && sheet->node().activeSelf(); };
  return shown(sheetResearch_) || shown(sheetCollectorGuild_);
}

void SheetCampaign::OnClickTutMine() {
  if (TutDataManager* tutorials = TutDataManager::Find())
    tutorials->ShowTutFocus(HandFocusDirection::right_down, nullptr, nullptr, btnMine.get(), nullptr, false);
}

void SheetCampaign::OnClickTutResearch() {
  if (TutDataManager* tutorials = TutDataManager::Find())
    tutorials->ShowTutFocus(
        HandFocusDirection::right_down, [this] { DoneTutResearch(); }, nullptr, btnResearch.get(), nullptr,
        false);
}

void SheetCampaign::DoneTutResearch() { StartTask(StartResearchTutorial()); }

Task SheetCampaign::StartResearchTutorial() {
  co_await NextFrame{};
  co_await NextFrame{};
  // The research sheet carries on its own tutorial once it is shown.
  if (Sheet* research = sheetResearch_.get()) research->ContinueTutorial(TutMainType::Quest73);
}

}  // namespace lf
