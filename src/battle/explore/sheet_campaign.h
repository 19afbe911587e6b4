#pragma once

#include <string>

#include "core/sheet.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"

namespace lf {

// The campaign hub of the explore sheet: the doors to the mine (a scene of its own), to research and to
// the collector guild. The sheets behind the doors are made on the first press and kept. Main thread.
class SheetCampaign : public Sheet {
 public:
  static constexpr std::string_view kResearchPath = "UI/Sheets/SheetResearch";
  static constexpr std::string_view kCollectorGuildPath = "UI/Sheets/SheetCollectorGuild";

  Ref<ui::Button> btnMine, btnResearch, btnCollectorGuild;

  void OpenMine();
  void TriggerOpenResearch();
  void TriggerOpenMine();
  bool IsSheetChildrenOpen() const;
  // The research and guild sheets lie over the whole screen: they close with the explore sheet.
  void CloseChildren();
  void OnClickTutMine();
  void OnClickTutResearch();
  void DoneTutResearch();

  void OnCreate() override;
  void Build(Node& root);

 private:
  void OpenChild(std::string_view path, Ref<Sheet>& made);
  Task StartResearchTutorial();

  Ref<Sheet> sheetResearch_, sheetCollectorGuild_;
};

}  // namespace lf
