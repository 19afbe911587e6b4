/*
 * Polls the store on each update and opens a message popup while it is failing, spaced by
 * kRepeatSeconds.
 */
#include "core/save_warning.h"

#include "core/message_popup.h"
#include "core/popup_manager.h"
#include "engine/store/pref_store.h"
#include "engine/time/time.h"
#include "engine/ui/localization.h"

namespace lf {

void SaveWarning::Update() {
  const PrefStore* store = PrefStore::FindCurrent();
  if (!store || !store->failing()) {
    // Recovery resets the flag, so the next failure warns at once instead of waiting out the rest
    // of the 300 seconds.
    warned_ = false;
    return;
  }
  const double now = Time::Get().unscaledTime;
  if (warned_ && now - warnedAt_ < kRepeatSeconds) return;
  PopupManager* popups = PopupManager::Instance();
  if (!popups) return;  // between scenes: the next one says it
  warned_ = true;
  warnedAt_ = now;
  const std::string text = ui::Localization::Get().Localize("text_DiskFull");
  popups->OpenPopup<MessagePopup>([text](MessagePopup& popup) { popup.SetText(text, false); });
}

}  // namespace lf
