#pragma once

#include <map>
#include <string>

#include "core/kit/dialog.h"
#include "core/notification_event.h"
#include "core/qb_event_manager.h"
#include "core/sheet.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"
#include "engine/time/routine.h"

namespace lf {

// The explore tab's sheet: two tabs of its own, the dungeon list and the campaign hub, each tab sheet
// made once under the container and kept. It shows the dungeon badge while a dungeon is open and holds a
// key, and carries on the tutorials that the explore tab leads to. Main thread.
class SheetExplore : public Sheet, public QBEventListener<NotificationEvent> {
 public:
  static constexpr std::string_view kDungeonPath = "UI/Sheets/SheetDungeon";
  static constexpr std::string_view kCampaignPath = "UI/Sheets/SheetCampaign";

  Ref<ui::Button> sheetButtonDungeon, sheetButtonCampaign;
  kit::Tab tabDungeon{}, tabCampaign{};
  Ref<Node> sheetContainer;
  Ref<Node> notiDungeon;

  void OnClickSheetDungeon();
  void OnClickSheetCampaign();
  Sheet* OpenSheet(const Template& sheetTemplate);
  Sheet* GetSheetOpen() const { return sheetOpen_.get(); }
  bool IsSheetDungeonOpen() const;
  void OnClickTutResearch();
  void OnClickTutMine();
  void ActionClickDone();
  void ContinueTutorial(TutMainType step) override;
  // Also closes what the campaign hub opened over the screen.
  void Close() override;

  void OnCreate() override;
  void OnEnable() override;
  void OnRemoved() override;
  void OnQBEvent(NotificationEvent record) override;
  void Build(Node& root);

 private:
  void ShowBadge();
  Task SpotlightCampaign();
  Task ContinueInDungeons();

  std::map<std::string, Ref<Sheet>, std::less<>> sheetsDictionary_;
  Ref<Sheet> sheetOpen_;
};

}  // namespace lf
