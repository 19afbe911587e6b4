/*
 * Runs a countdown: PlayTime starts one tween that drives both the bar and the label, TimeOut ends
 * it by killing the hero, and deactivating the node fills the bar for the next start.
 */
#include "battle/modes/time_count_boss.h"

#include <cmath>
#include <string>

#include "battle/fighters/character_control.h"
#include "battle/fighters/fighter_states.h"
#include "battle/fighters/stats.h"
#include "engine/scene/node.h"

namespace lf {

void TimeCountBoss::PlayTime(float seconds) {
  node().SetActive(true);
  // A restart drops the earlier countdown, whose end would otherwise kill the hero too soon.
  countdown_.Kill();
  ui::Image* fill = imgTimeCount.get();
  if (!fill) return;
  const float from = fill->fill.amount;
  const float to = valueEnd;
  countdown_ =
      tween::Value(*this, 0.0f, 1.0f, seconds,
                   [this, from, to, seconds](float t) {
                     if (imgTimeCount) imgTimeCount->SetFillAmount(from + (to - from) * t);
                     // Rounded up: with 30 seconds, halfway shows 15, and the label stays at 1
                     // until the time is really over.
                     if (txtTime)
                       txtTime->SetText(std::to_string(static_cast<int>(std::ceil(seconds * (1 - t)))));
                   })
          .SetEase(Ease::Linear)
          .OnComplete([this] { TimeOut(); });
}

void TimeCountBoss::TimeOut() {
  if (CharacterControl* fighter = hero.get()) {
    fighter->Machine().SetState(&fighter->Dying());
    fighter->GetStats().SetDead(true);
  }
  node().SetActive(false);
}

void TimeCountBoss::OnDisable() {
  countdown_.Kill();
  if (imgTimeCount) imgTimeCount->SetFillAmount(1.0f);
}

}  // namespace lf
