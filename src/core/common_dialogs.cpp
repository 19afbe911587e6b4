/*
 * Ties popup component types to template paths in the registry it is handed. It opens nothing and
 * keeps no state.
 */
#include "core/common_dialogs.h"

#include "core/message_change_total_stats_popup.h"
#include "core/message_popup.h"
#include "core/popup_confirm.h"
#include "core/popup_noti.h"
#include "core/popup_preview_item.h"
#include "engine/scene/template.h"

namespace lf {

void RegisterCommonDialogs(Templates& templates) {
  templates.RegisterComponent<PopupConfirm>("UI/Popups/PopupConfirm");
  templates.RegisterComponent<MessagePopup>("UI/Popups/MessagePopup");
  templates.RegisterComponent<PopupNoti>("UI/Popups/PopupNoti");
  // PopupNoAd has no header named after it in the list above, so one of those headers must go on
  // declaring it.
  templates.RegisterComponent<PopupNoAd>("UI/Popups/PopupNoAd");
  templates.RegisterComponent<PopupPreviewItem>("UI/Popups/PopupPreviewItem");
  templates.RegisterComponent<MessageChangeTotalStatsPopup>("UI/Popups/MessageChangeTotalStatsPopup");
}

}  // namespace lf
