/*
 * Switches the campaign panel between its wave, boss and wave-loop views by turning nodes on and
 * off. The wave track belongs to the main screen and the other parts to the panel, so most changes
 * of view touch both. Little state is kept beside the nodes: the last level shown, and whether the
 * first-tap hint still exists.
 */
#include "battle/modes/campaign_level.h"

#include "battle/fighters/heath_bar.h"
#include "battle/modes/time_count_boss.h"
#include "core/in_game_event.h"
#include "core/level_text.h"
#include "core/shell/ui_main_menu.h"
#include "engine/scene/node.h"
#include "engine/ui/localization.h"
#include "quests/tutorial/tut_data_manager.h"

namespace lf {

void CampaignLevel::OnCreate() {
  if (btnAttackBoss) btnAttackBoss->onClick.Connect(this, [this] { AttackBossNow(); });
  // Rebuilds the title from the stored level; before the first ShowLevel there is none, and the
  // title is left alone.
  ui::Localization::Get().onLanguageChanged.Connect(this, [this] {
    if (shownLevel_) SetLevel(ShownLevel(*shownLevel_));
  });
}

void CampaignLevel::OnBegin() {
  // The tutorial flags are read by now, whichever manager woke first.
  const TutDataManager* tutorials = TutDataManager::Find();
  if (tutorials && tutorials->IsFirstAttackBossNow() && firstTapBossTutorial) {
    firstTapBossTutorial->Destroy();
    firstTapBossTutorial = {};
  }
}

// The button and loop mark go off before the event is sent, so a listener asking IsLoopWave gets
// false.
void CampaignLevel::AttackBossNow() {
  SetActiveButtonAttackBoss(false);
  InGameEvent::Trigger(InGameEventType::AttackBossNow);
  SetNotTutFirstTapBoss();
}

// The emptied reference makes later calls return at once, so the tutorial flag is written only
// while the hint exists.
void CampaignLevel::SetNotTutFirstTapBoss() {
  if (!firstTapBossTutorial) return;
  firstTapBossTutorial->Destroy();
  firstTapBossTutorial = {};
  if (TutDataManager* tutorials = TutDataManager::Find()) tutorials->SetFirstAttackBossNow(true);
}

void CampaignLevel::SetActiveButtonAttackBoss(bool on) {
  if (iconLoopWave) iconLoopWave->SetActive(on);
  if (btnAttackBoss) btnAttackBoss->node().SetActive(on);
}

// The mark's own active flag is the loop state itself; there is no separate variable to keep in
// step.
bool CampaignLevel::IsLoopWave() const { return iconLoopWave && iconLoopWave->activeSelf(); }

void CampaignLevel::SetLevel(std::string_view text) {
  if (mainMenu && mainMenu->txtStage) mainMenu->txtStage->SetText(text);
}

void CampaignLevel::ShowLevel(const Level& level) {
  shownLevel_ = level;
  SetLevel(ShownLevel(level));
}

void CampaignLevel::SetTrackShown(bool shown) {
  for (const Ref<Node>& part : waveTrack)
    if (part) part->SetActive(shown);
  if (!shown && mainMenu) mainMenu->StopWaveFill();
}

void CampaignLevel::SetStageProgress(int waveCount) {
  SetTrackShown(true);
  if (mainMenu) mainMenu->SetWave(waveCount);
}

// Only brings the timer into view; the count is started by PlayTimeAttackBoss.
void CampaignLevel::StartAttackBoss() {
  if (timeCountBoss) timeCountBoss->node().SetActive(true);
  SetTrackShown(false);
}

void CampaignLevel::PlayTimeAttackBoss() {
  if (timeCountBoss) timeCountBoss->PlayTime(kBossSeconds);
}

void CampaignLevel::SetActiveHeathBarBoss(bool on) {
  if (heathBarBoss) {
    if (on) {
      heathBarBoss->ShowHeathBar();
    } else {
      heathBarBoss->AutoHideHeathBar();
    }
  }
  if (timeCountBoss) timeCountBoss->node().SetActive(on);
}

// The track's nodes are not under this panel's node, so they have to be switched separately.
void CampaignLevel::SetPanelShown(bool shown) {
  node().SetActive(shown);
  SetTrackShown(shown);
}

void CampaignLevel::WinState() {
  node().SetActive(true);
  SetActiveHeathBarBoss(false);
  SetTrackShown(true);
}

void CampaignLevel::LoseState() {
  node().SetActive(true);
  SetTrackShown(false);
  SetActiveHeathBarBoss(false);
  // The hint is a child of the attack button, so it is seen only once LoopWave(true) turns the
  // button on.
  if (firstTapBossTutorial) firstTapBossTutorial->SetActive(true);
}

}  // namespace lf
