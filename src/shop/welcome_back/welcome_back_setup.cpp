/*
 * Registers the templates of the welcome-back popup and its cell, and connects the main menu's
 * button to the popup. The template's builder hands the popup its tables and cell template, then
 * builds its nodes. The button's callbacks open the popup, report the seconds since the last
 * claim, or queue the popup through PopupManager.
 */
#include "shop/welcome_back/welcome_back_setup.h"

#include <chrono>

#include "core/popup_manager.h"
#include "core/shell/button_base_screen_main.h"
#include "core/shell/ui_main_menu.h"
#include "data/player/player_data.h"
#include "data/tables/game_tables.h"
#include "engine/scene/template.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "shop/welcome_back/popup_welcome_back.h"

namespace lf {
namespace {

constexpr const char* kCellTemplate = "UI/ItemWelcomeBack";

bool QueueWelcomeBack() {
  PopupManager* popups = MonoSingleton<PopupManager>::Find();
  if (popups) popups->AddPopupInQueue<PopupWelcomeBack>();
  // Tells the caller whether the manager existed, so that it can try again later.
  return popups != nullptr;
}

Task QueueWelcomeBackNextFrame() {
  co_await NextFrame{};
  // This is the single retry: its result is dropped, so a manager still missing now means nothing
  // is queued.
  QueueWelcomeBack();
}

}  // namespace

void RegisterWelcomeBack(Templates& templates, const GameTables& tables) {
  const Template& cell = templates.Register(kCellTemplate, &ItemWelcomeBack::Build);
  // The builder keeps references to the tables and the cell template, so both must live as long as
  // popups can be built.
  templates.Register("UI/Popups/PopupWelcomeBack", [&tables, &cell](Node& root) {
    auto& popup = root.Add<PopupWelcomeBack>();
    popup.gearData = {&tables.weapons, &tables.armors};
    popup.welcomeBackDataSo = &tables.welcomeBack;
    popup.itemWelcomeBackPrefab = &cell;
    popup.Build(root);
  });
}

void WireWelcomeBack(UiMainMenu& menu) {
  for (const Ref<ButtonBaseScreenMain>& feature : menu.featureButtons) {
    ButtonBaseScreenMain* button = feature.get();
    if (!button || button->popupType != PopupType::PopupWelcomeBack) continue;
    button->openPopup = [] {
      if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup<PopupWelcomeBack>();
    };
    button->secondsSinceWelcomeBack = [] {
      const PlayerData* profile = PlayerData::Find();
      // Without a profile the time away is zero, as if a claim had just been made.
      if (!profile) return int64_t{0};
      const auto away = CalendarClock::Get().UtcNow() - profile->GetTimeOpenWelcomeBack();
      return static_cast<int64_t>(std::chrono::duration_cast<std::chrono::seconds>(away).count());
    };
    // At start-up the button unlocks as the main screen wakes, before the popup layer does: the queueing
    // then waits a frame for it.
    button->queueWelcomeBack = [button] {
      if (!QueueWelcomeBack()) button->StartTask(QueueWelcomeBackNextFrame());
    };
  }
}

}  // namespace lf
