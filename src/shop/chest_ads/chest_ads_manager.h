#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "core/in_game_event.h"
#include "core/mono_singleton.h"
#include "core/numbers/named_enum.h"
#include "core/qb_event_manager.h"
#include "core/quest_event.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"
#include "engine/time/routine.h"

namespace lf {

class ChestAdsItem;

LF_NAMED_ENUM(ChestAdsType, int32_t, (Coin, 0), (Gem, 1), (Blessing, 2))

// One kind of ad chest and the gap before it may fly again.
struct ChestAdData {
  using TimePoint = std::chrono::system_clock::time_point;

  ChestAdsType chestAdsType = ChestAdsType::Coin;
  int32_t timeInitPerChest = 0;  // seconds
  bool isReadySpawn = true;
  TimePoint timeReadySpawn{};

  void SetTimeReadySpawn();
  // Whole seconds left; negative once passed.
  int64_t GetTimeReadySpawn() const;
};

// Sends an ad chest across the campaign screen when the game gives a reason (every third cleared level,
// gems running low, losses, coins short for a stat): one chest at a time, with a gap after any chest and
// a longer one per kind. Tapping it offers coins, gems or a ten-minute skill-cooldown blessing for a
// rewarded advertisement; the manager also keeps that blessing's timer. Nothing of it is saved but the
// blessing, which the profile keeps. Lives across scenes; loaded at start-up; main thread, universal time.
class ChestAdsManager : public MonoSingleton<ChestAdsManager>,
                        public QBEventListener<QuestEvent>,
                        public QBEventListener<InGameEvent> {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static constexpr int32_t kCooldownBlessingMinutes = 10;
  static constexpr float kCooldownBlessingPercent = 40;
  // The main quest after which chests may fly.
  static constexpr int32_t kGateQuestIndex = 7;
  static constexpr int32_t kLevelsPerChest = 3;
  static constexpr int32_t kLossesPerChest = 3;
  static constexpr int32_t kLowGems = 1000;

  // Set where the manager is placed.
  std::vector<ChestAdData> chestAdDatas;
  const Template* chestAdsPrefab = nullptr;
  int32_t timeInitPerSpawn = 75;  // seconds after any chest

  void LoadData();

  // Sends a chest of the kind unless one flies, the gaps forbid it or there is no battle screen.
  void SpawnChest(ChestAdsType type);
  bool CanSpawnChest(const ChestAdData& data) const;
  ChestAdData& GetChestAdData(ChestAdsType type);
  void SetTimeReadySpawn();
  int64_t GetTimeReadySpawn() const;
  // The blessing chest's reward: ten minutes of shorter skill cooldowns from now, one bonus however often.
  void OnReceiveCoolDown();
  void SetChestAdFly(bool flying) { isChestFlying_ = flying; }
  void SetActiveSpawnChest(bool ready) { isReadySpawn_ = ready; }
  bool IsChestFlying() const { return isChestFlying_; }
  ChestAdsItem* FlyingChest() const { return chestAdsItem_.get(); }
  // The cleared levels counted toward the next chest; a watched chest starts them over.
  void ResetChestPass() { chestPass_ = 0; }

  void OnQBEvent(QuestEvent record) override;
  void OnQBEvent(InGameEvent record) override;
  void OnPause(bool paused) override;
  void OnRemoved() override;

 private:
  static bool ReqCondition();
  void RestartRoutines();
  Routine IE_CountTimeSpawn();
  Routine IE_CountTimeReset(ChestAdsType type);
  Routine IE_CountActiveCooldown();
  void ClearFlyingChest();

  Ref<ChestAdsItem> chestAdsItem_;
  bool isChestFlying_ = false;
  bool isReadySpawn_ = false;
  bool listening_ = false;
  TimePoint timeReadySpawnChest_{};
  int32_t chestPass_ = 0;
  int32_t loseCount_ = 0;
  RoutineHandle spawnRoutine_;
  std::vector<RoutineHandle> resetRoutines_;
  RoutineHandle cooldownRoutine_;
};

}  // namespace lf
