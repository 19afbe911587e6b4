#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/qb_event_manager.h"
#include "core/unlock_event.h"
#include "data/tables/quest_tables.h"
#include "engine/scene/ref.h"
#include "engine/scene/signal.h"
#include "engine/time/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace lf {

// The two gauges that open features: the main quest in progress and the campaign's progress.
struct UnlockProgress {
  int32_t doingQuestIndex = 0;
  int32_t levelBossHp = 0;
};

// Whether a requirement is met. A quest requirement is met from that quest on, a level requirement from
// that absolute stage on; "coming soon" never is, and mine requirements are not defined (an error).
bool GetUnlockStatus(const UnlockData& requirement, const UnlockProgress& progress);
// The localization key of the text that tells a locked requirement: "text_UnlockatQuest_12",
// "text_UnlockatNormal_2-5", "hero_CommingSoon"; empty for a mine requirement.
std::string UnlockRequirementKey(const UnlockData& requirement);
// Writes the requirement into a small lock's label, in the few words it has room for: "Quest 25" for a
// quest, the stage alone ("10-10") for a campaign stage, naming the same quest or stage as the full text,
// in the player's language as it changes. Nothing for a mine requirement.
void ShowShortRequirement(ui::Label& label, const UnlockData& requirement);

// A lock over a feature's button: it stays until the requirement is met, tells the requirement when
// tapped, and hides itself for good once met, running its unlock actions. It checks when created and on
// each unlock event of its requirement's kind until then. Main thread.
class UnlockFeatureButton : public Behaviour, public QBEventListener<UnlockEvent> {
 public:
  // Set by the scene.
  UnlockData _unlockRequirement;
  Ref<ui::Button> _button;
  Signal<> _onUnlock;
  // Where the gauges are read; the player's profile in play.
  std::function<UnlockProgress()> readProgress;

  bool IsUnlocked() const { return isUnlocked_; }
  void CheckUnlockRequirement();
  void Unlock();
  void OnClick();
  std::string GetTextUnlockRequirement() const;

  void OnCreate() override;
  void OnRemoved() override;
  void OnQBEvent(UnlockEvent record) override;

 private:
  bool isUnlocked_ = false;
};

}  // namespace lf
