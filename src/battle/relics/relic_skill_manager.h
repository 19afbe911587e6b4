#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/in_game_event.h"
#include "core/mono_singleton.h"
#include "core/numbers/large_number.h"
#include "core/qb_event_manager.h"
#include "core/relic_skill_event.h"
#include "data/tables/research_tables.h"
#include "data/tables/stats_mission.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"

namespace lf {

class RelicSkillManager;

// The effect object of one relic: which listener applies it and whether switching it on tells that
// listener. Its values are the relic's x and y at the relic's saved level. One per relic id, made the
// first time the relic is switched on; switched off, it waits inactive for the next time.
class RelicSkill : public Behaviour {
 public:
  RelicSkillType relicSkillType = RelicSkillType::Player;
  int32_t idRelicSkill = 0;
  bool isUseAlways = true;  // switching on raises the relic-on event
  bool isUseStart = true;   // the first switch-on raises it too
  bool isTriggerEnhance = false;

  int32_t IdRelicSkill() const { return idRelicSkill; }
  bool IsUse() const { return isUse_; }
  // Raises the relic-off event when switched off, the relic-on event when switched on (only when both
  // flags allow it; otherwise it only arms isUseStart for the next time).
  void SetIsUse(bool on);
  void SetIsUseStart(bool on) { isUseStart = on; }
  float Stats() const;
  float StatsY() const;
  // Raise the events without changing whether the effect runs.
  void OnSkill();
  void OffSkill();

 private:
  bool isUse_ = false;
};

// A timed relic effect's slot: the routine it runs and the skill object it spawned last.
struct RelicSkillRoutineInfo {
  Ref<Node> skillSpam;
  RoutineHandle routineRelicSkill;
  Ref<Behaviour> routineOwner;
  int32_t idRelicSkill = -1;
};

// The relic-on and relic-off events that carry a relic to the listener of its type.
namespace relic_events {
void TriggerOnRelicSkill(const RelicSkill* relic);
void TriggerOffRelicSkill(const RelicSkill* relic);
// Raises the on event of relic `id` when its effect is active; battle code raises triggered relics so.
void TriggerOnRelicSkill(int32_t id);
void TriggerOffRelicSkill(int32_t id);
// When relic `id` is active, runs `action` with it; raises nothing.
void TriggerOnRelicAwake(int32_t id, const std::function<void(const RelicSkill&)>& action);
}  // namespace relic_events

// The relics' saved states and levels, and their effects: an equipped relic's effect object is made from
// "Prefabs/RelicSkill/RelicSkill_<id>" and switched on; the relic screens find, upgrade and equip relics
// through it. It restarts the timed effects when every skill cooldown is reset and re-applies the pet
// relics when the companions change. Lives with the battle scene; values are in the relic table's units.
class RelicSkillManager : public MonoSingleton<RelicSkillManager>, public QBEventListener<InGameEvent> {
 public:
  static constexpr const char* kTemplatePrefix = "Prefabs/RelicSkill/RelicSkill_";
  static constexpr int32_t kRelicsPerGroup = 4;
  static constexpr int32_t kAllRelicsFound = 28;

  const RelicTable* relicDataSo = nullptr;

  RelicSkillRoutineInfo routineInfoBottles;
  RelicSkillRoutineInfo routineInfoNecklaces = NecklacesSlot();
  RelicSkillRoutineInfo routineInfoFigurines;
  RelicSkillRoutineInfo routineInfoBooks;

  void SpamRelicSkill(int32_t id, bool isEquied);
  static RelicSkillRoutineInfo NecklacesSlot() {
    RelicSkillRoutineInfo slot;
    slot.idRelicSkill = 17;
    return slot;
  }
  void DisableRelicSkill(int32_t id);
  // The effect of relic `id` when it runs, else none: the standard test of a running relic.
  RelicSkill* GetBaseRelicSkill(int32_t id) const;
  // The same through the scene's manager; none when there is no manager.
  static RelicSkill* Active(int32_t id);

  StatsMission GetStatsMissionRelic(int32_t id) const { return statsMissionRelic_.at(id); }
  void SetStatsMissionRelic(int32_t id, StatsMission state);
  int32_t GetLevelItemRelic(int32_t id) const { return levelRelic_.at(id); }
  void SetLevelRelic(int32_t id, int32_t level);
  float GetStatsRelicSkill(int32_t id) const;
  float GetStatsRelicSkillY(int32_t id) const;
  LargeNumber GetAtk(int32_t id) const;
  LargeNumber GetHp(int32_t id) const;
  void SetTotalPercentRelic(bool isIncrease, int32_t id);

  // Stops the slot's routine (running `stop` first) and returns its spawned object to the pool.
  void CheckStopRoutineGr(RelicSkillRoutineInfo& slot, const std::function<void()>& stop = {});
  // Starts a timed effect's routine in a slot, recording the relic; the owner runs it.
  void StartInSlot(RelicSkillRoutineInfo& slot, int32_t id, Behaviour& owner, Routine routine);

  bool IsCanUpgrade(RelicType group) const;
  bool IsCanUpgradeRelic(int32_t id) const;
  bool IsNotiSheetRelic() const;

  const std::vector<Ref<RelicSkill>>& Effects() const { return listBaseRelicSkill_; }

  void Init() override;
  void OnBegin() override;
  void OnRemoved() override;
  void OnQBEvent(InGameEvent record) override;

 private:
  static Task IE_ResetSlot(Ref<RelicSkillManager> self, int32_t id);
  RelicSkill* FindEffect(int32_t id) const;

  std::vector<Ref<RelicSkill>> listBaseRelicSkill_;
  std::vector<StatsMission> statsMissionRelic_;
  std::vector<int32_t> levelRelic_;
};

}  // namespace lf
