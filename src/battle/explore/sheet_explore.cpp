/*
 * Hosts the dungeon and campaign sheets as two tabs, one open at a time. OpenSheet makes a sheet
 * on the first use of its template, keeps it by path and closes the one it replaces; the two click
 * handlers call it and then switch the tab buttons. The badge is refreshed when the sheet is shown
 * and when a dungeon notification arrives. ContinueTutorial opens the tab a step needs and, after
 * a short wait, passes the step to the sheet open there.
 */
#include "battle/explore/sheet_explore.h"

#include "battle/explore/sheet_campaign.h"
#include "battle/explore/sheet_dungeon.h"
#include "core/ui_game_event.h"
#include "data/player/player_data.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "quests/tutorial/tut_data_manager.h"

namespace lf {

namespace {
constexpr int kMineCubesForResearch = 200;
const Template& Get(std::string_view path) { return Runtime::Current().templates().Get(path); }
}  // namespace

void SheetExplore::OnCreate() {
  sheetButtonDungeon->onClick.Connect(this, &SheetExplore::OnClickSheetDungeon);
  sheetButtonCampaign->onClick.Connect(this, &SheetExplore::OnClickSheetCampaign);
  QBEventManager::AddListener<NotificationEvent>(this);
  // The dungeon tab is opened here and not in OnEnable, so showing the sheet again does not force
  // the player back to it.
  OnClickSheetDungeon();
}

void SheetExplore::OnRemoved() { QBEventManager::RemoveListener<NotificationEvent>(this); }

void SheetExplore::OnEnable() { ShowBadge(); }

void SheetExplore::OnQBEvent(NotificationEvent record) {
  if (record.EventType == NotificationType::NotiDungeon) ShowBadge();
}

void SheetExplore::ShowBadge() {
  const PlayerData* profile = PlayerData::Find();
  if (notiDungeon) notiDungeon->SetActive(profile && profile->IsNotiDungeon());
}

Sheet* SheetExplore::OpenSheet(const Template& sheetTemplate) {
  // operator[] adds an empty Ref for a new path. If the template turns out to hold no sheet, the
  // entry stays empty and the next call tries again.
  Ref<Sheet>& made = sheetsDictionary_[sheetTemplate.path()];
  if (!made) {
    Node& root = sheetTemplate.Instantiate(sheetContainer ? sheetContainer.get() : &node());
    Sheet* sheet = root.Get<Sheet>();
    if (!sheet) throw std::logic_error(sheetTemplate.path() + " holds no sheet");
    made = *sheet;
  }
  Sheet* sheet = made.get();
  // A press for the sheet already open ends here; going on would close it and open it again.
  if (sheet == sheetOpen_.get()) return sheet;
  if (Sheet* open = sheetOpen_.get()) open->Close();
  sheet->Open();
  sheetOpen_ = *sheet;
  return sheet;
}

void SheetExplore::Close() {
  Sheet::Close();
  // Uses find because the campaign tab may not have been opened yet, and operator[] would add an
  // entry for it. The campaign's child sheets hang outside this node, so closing this sheet does
  // not reach them.
  if (const auto made = sheetsDictionary_.find(kCampaignPath); made != sheetsDictionary_.end()) {
    if (auto* campaign = dynamic_cast<SheetCampaign*>(made->second.get())) campaign->CloseChildren();
  }
}

void SheetExplore::OnClickSheetDungeon() {
  OpenSheet(Get(kDungeonPath));
  // The open tab's button is disabled and the other enabled, so a press can only switch tabs.
  sheetButtonDungeon->interactable = false;
  sheetButtonCampaign->interactable = true;
  tabDungeon.SetOpen(true);
  tabCampaign.SetOpen(false);
}

void SheetExplore::OnClickSheetCampaign() {
  OpenSheet(Get(kCampaignPath));
  sheetButtonDungeon->interactable = true;
  sheetButtonCampaign->interactable = false;
  tabDungeon.SetOpen(false);
  tabCampaign.SetOpen(true);
}

bool SheetExplore::IsSheetDungeonOpen() const {
  return dynamic_cast<SheetDungeon*>(sheetOpen_.get()) != nullptr;
}

void SheetExplore::OnClickTutResearch() {
  // Raises the cubes to 200 and does not lower them: 150 becomes 200, 350 stays as it is.
  if (PlayerData* profile = PlayerData::Find();
      profile && profile->GetValue(ItemType::MineCube) < LargeNumber(kMineCubesForResearch))
    profile->SetValue(ItemType::MineCube, LargeNumber(kMineCubesForResearch));
  ActionClickDone();
}

void SheetExplore::OnClickTutMine() {
  ActionClickDone();
  if (TutDataManager* tutorials = TutDataManager::Find()) tutorials->SetShowTutMine(true);
}

void SheetExplore::ActionClickDone() { StartTask(SpotlightCampaign()); }

Task SheetExplore::SpotlightCampaign() {
  co_await NextFrame{};
  co_await NextFrame{};
  // The tab may have changed during the two frames; the cast then gives null and the step is
  // dropped.
  auto* campaign = dynamic_cast<SheetCampaign*>(sheetOpen_.get());
  if (!campaign) co_return;
  // Read after the wait, so the door focused belongs to the step in progress now, not to the one
  // that started the task.
  const TutMainType step = UiGameEvent::shared().tutMainType;
  if (step == TutMainType::Quest72) campaign->OnClickTutMine();
  if (step == TutMainType::Quest73) campaign->OnClickTutResearch();
}

void SheetExplore::ContinueTutorial(TutMainType step) {
  switch (step) {
    case TutMainType::Quest43:
    case TutMainType::Quest44:
    case TutMainType::Quest92:
    case TutMainType::Quest108:
      StartTask(ContinueInDungeons());
      break;
    case TutMainType::Quest72:
      // The tab has to be opened first, since SpotlightCampaign gives up unless the campaign sheet
      // is the open one.
      OnClickSheetCampaign();
      OnClickTutMine();
      break;
    case TutMainType::Quest73:
      OnClickSheetCampaign();
      OnClickTutResearch();
      break;
    default:
      break;
  }
}

Task SheetExplore::ContinueInDungeons() {
  OnClickSheetDungeon();
  // Gives the newly opened tab a frame before the focus is placed on one of its tiles.
  co_await NextFrame{};
  if (auto* dungeons = dynamic_cast<SheetDungeon*>(sheetOpen_.get())) dungeons->ShowTut();
}

}  // namespace lf
