#include "app/game.h"

#include "app/scenes.h"
#include "core/fly_item_manager.h"
#include "core/message_change_total_stats_popup.h"
#include "core/message_popup.h"
#include "core/popup_confirm.h"
#include "core/popup_noti.h"
#include "core/popup_preview_item.h"
#include "core/shell/loading_scene_controller.h"
#include "core/shell/splash_scene.h"
#include "core/wallet/popup_confirm_purchase.h"
#include "engine/platform/application.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace lf {

void StartGame(Application& app) {
  Runtime& runtime = app.runtime();
  Templates& templates = runtime.templates();
  templates.RegisterComponent<PopupConfirm>("UI/Popups/PopupConfirm");
  templates.RegisterComponent<MessagePopup>("UI/Popups/MessagePopup");
  templates.RegisterComponent<PopupNoti>("UI/Popups/PopupNoti");
  templates.RegisterComponent<PopupNoAd>("UI/Popups/PopupNoAd");
  templates.RegisterComponent<PopupPreviewItem>("UI/Popups/PopupPreviewItem");
  templates.RegisterComponent<MessageChangeTotalStatsPopup>("UI/Popups/MessageChangeTotalStatsPopup");
  templates.RegisterComponent<PopupConfirmPurchase>("UI/Popups/PopupConfirmPurchase");
  templates.RegisterComponent<ItemIconUI>("UI/ItemIconUI");

  SceneManager& scenes = runtime.scenes();
  scenes.Register("SplashScene", BuildSplashScene);
  scenes.Register("LoadingScene", BuildLoadingScene);
  scenes.Register("GamePlayScene", BuildGamePlayScene);
  scenes.Load("SplashScene");
}

}  // namespace lf
