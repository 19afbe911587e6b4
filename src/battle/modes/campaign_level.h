#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/numbers/level.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace lf {

class HeathBar;
class TimeCountBoss;
class UiMainMenu;

// The campaign's panel at the top of the main screen: the level's name, the track of its waves, and during
// a boss the boss's health with the time limit in the track's place; after a loss to the boss, the wave
// loop's mark and the button that calls the boss again. Its nodes sit in the main screen's stage zone.
class CampaignLevel : public Behaviour {
 public:
  static constexpr float kBossSeconds = 30.0f;

  // Wiring: the main screen's stage name and wave marks, and the panel's own parts.
  Ref<UiMainMenu> mainMenu;
  std::vector<Ref<Node>> waveTrack;  // the track and its marks, hidden while a boss fights
  Ref<Node> firstTapBossTutorial;    // the hint over the attack-boss button until its first press
  Ref<ui::Button> btnAttackBoss;
  Ref<Node> iconLoopWave;
  Ref<HeathBar> heathBarBoss;
  Ref<TimeCountBoss> timeCountBoss;

  HeathBar& HeathBarBoss() const { return *heathBarBoss; }

  void AttackBossNow();
  void SetActiveButtonAttackBoss(bool on);
  void LoopWave(bool on) { SetActiveButtonAttackBoss(on); }
  bool IsLoopWave() const;
  void SetLevel(std::string_view text);
  // Names `level` on the stage title, and names it anew in the player's language when that changes.
  void ShowLevel(const Level& level);
  // The track shows `waveCount` waves done.
  void SetStageProgress(int waveCount);
  // The camera's boss zoom: the timer in the track's place.
  void StartAttackBoss();
  void PlayTimeAttackBoss();
  void SetActiveHeathBarBoss(bool on);
  // The panel with the track, or neither (while a stage ends).
  void SetPanelShown(bool shown);
  void WinState();
  void LoseState();
  void SetNotTutFirstTapBoss();

  void OnCreate() override;
  void OnBegin() override;

  // The panel's parts on its node, which covers the screen, as battle.png lays the stage zone out; the
  // track is the main screen's.
  void Build(Node& root, UiMainMenu& menu);

 private:
  void SetTrackShown(bool shown);

  std::optional<Level> shownLevel_;
};

}  // namespace lf
