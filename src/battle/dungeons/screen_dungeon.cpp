/*
 * Drives the overlay of a dungeon run: the run's mode calls in to show the intro, start the timer
 * and update the counters, while the lose event and the run button act on the screen from the
 * other side. Parts are checked before use because the layout makes some of them only for certain
 * dungeons.
 */
#include "battle/dungeons/screen_dungeon.h"

#include <fmt/format.h>

#include <string>

#include "battle/fighters/enemy_manager.h"
#include "battle/modes/time_count_boss.h"
#include "data/heroes/hero_data.h"
#include "engine/anim/canvas_figure.h"
#include "engine/scene/node.h"

namespace lf {

void ScreenDungeon::OnCreate() {
  // btnRun has to be set before this runs, since the click is connected nowhere else in this
  // class.
  if (btnRun) btnRun->onClick.Connect(this, &ScreenDungeon::OnClickRun);
}

void ScreenDungeon::OnEnable() {
  QBEventManager::AddListener<InGameEvent>(this);
  InGameEvent::Trigger(InGameEventType::ResetDefaultSizeCamera);
}

void ScreenDungeon::OnDisable() {
  QBEventManager::RemoveListener<InGameEvent>(this);
  // Hidden again so that the next run starts without it until PlayTime. The trait dungeon keeps
  // its button in view and locks it instead.
  if (Dungeon() != StateSpamEnemy::DungeonTrait && btnRun) btnRun->node().SetActive(false);
  if (Dungeon() == StateSpamEnemy::DungeonGem) SetActiveActivityBossFight(true);
}

void ScreenDungeon::SetUpAnimAndSpine() {
  SetActiveActivityBossFight(true);
  CanvasFigure* figure = animHelperUiPlayer.get();
  const HeroData* heroes = HeroData::Find();
  const ItemHeroData* hero = heroes ? heroes->GetHero() : nullptr;
  // Without a figure or a hero the band still shows; only the hero's picture is left as it was.
  if (!figure || !hero) return;
  figure->SetRig(hero->rig + "-banner", "default");
  figure->State().SetSkin(ToString(HeroData::GetHeroRarityTypeReally(*hero)));
  figure->State().SetToSetupPose();
  if (figure->State().HasClip("idle")) figure->State().SetClip(0, "idle", true);
}

void ScreenDungeon::SetActiveActivityBossFight(bool on) {
  if (activityBossFight) activityBossFight->SetActive(on);
}

void ScreenDungeon::PlayTime() {
  if (timeCountBoss) timeCountBoss->PlayTime(TimeLimitSeconds());
  if (btnRun && Dungeon() != StateSpamEnemy::DungeonTrait) btnRun->node().SetActive(true);
}

void ScreenDungeon::StopTime() {
  if (timeCountBoss) timeCountBoss->node().SetActive(false);
}

void ScreenDungeon::UpdateWave(int current, int total) {
  if (txtWave) txtWave->SetText(fmt::format("{} / {}", current, total));
}

void ScreenDungeon::SetLevel(int level) {
  // Levels count from zero but are shown from one, so level 0 reads "1".
  if (txtLevel) txtLevel->SetText(std::to_string(level + 1));
}

void ScreenDungeon::SetRunPressable(bool pressable) {
  if (btnRun) btnRun->interactable = pressable;
}

void ScreenDungeon::OnClickRun() {
  InGameEvent::Trigger(InGameEventType::ResetDefaultSizeCamera);
  // The mode changes while this screen is still active; hiding it comes last and drops the event
  // listener through OnDisable.
  if (EnemyManager* enemies = EnemyManager::Find()) enemies->ChangeState(StateSpamEnemy::Normal);
  node().SetActive(false);
}

void ScreenDungeon::OnQBEvent(InGameEvent record) {
  if (record.EventType != InGameEventType::LoseState) return;
  // After a loss nobody may leave by the button: trait locks it, the others hide it.
  if (Dungeon() == StateSpamEnemy::DungeonTrait) {
    if (node().activeSelf()) SetRunPressable(false);
  } else if (btnRun) {
    btnRun->node().SetActive(false);
  }
}

}  // namespace lf
