/*
 * Decides when an ad chest may fly and keeps the timers behind that decision. Game events ask for
 * a chest through SpawnChest, which checks the shared gap, the gap of that kind and whether a
 * chest is already flying. Each gap is stored as a moment in time plus a ready flag, and a routine
 * sets the flag when the moment comes. RestartRoutines can rebuild the waits from the stored
 * moments, which it does after a pause. The cooldown blessing is timed the same way, but its state
 * lives in the player's profile.
 */
#include "shop/chest_ads/chest_ads_manager.h"

#include <algorithm>

#include "core/event_register.h"
#include "core/shell/ui_main_menu.h"
#include "data/player/player_data.h"
#include "data/progress/quest_progress_data.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "shop/blessings/blessing_data_manager.h"
#include "shop/chest_ads/chest_ads_item.h"

namespace lf {
namespace {

using Clock = std::chrono::system_clock;

Clock::time_point Now() { return CalendarClock::Get().UtcNow(); }

// The cast drops fractions toward zero, so 74.9 seconds left reads as 74.
int64_t SecondsUntil(Clock::time_point moment) {
  return std::chrono::duration_cast<std::chrono::seconds>(moment - Now()).count();
}

// A moment already passed gives a negative count, which becomes a wait of zero.
float WholeSecondsLeft(int64_t seconds) { return static_cast<float>(std::max<int64_t>(seconds, 0)); }

// The last argument of SetOwnerEffect has the opposite sense to add, hence the negation. Adding
// and removing must use the same percentage, type and owner.
void SetCooldownBonus(bool add) {
  PlayerData::Instance()->SetOwnerEffect(AttributeType::SKILL_COOLDOWN,
                                         LargeNumber(ChestAdsManager::kCooldownBlessingPercent),
                                         OwnedType::Blessing, !add);
}

}  // namespace

void ChestAdData::SetTimeReadySpawn() { timeReadySpawn = Now() + std::chrono::seconds(timeInitPerChest); }

int64_t ChestAdData::GetTimeReadySpawn() const { return SecondsUntil(timeReadySpawn); }

bool ChestAdsManager::ReqCondition() {
  const QuestProgressData* quests = QuestProgressData::Find();
  // The comparison is strict: with the gate at 7, index 8 is the first that passes. Without quest
  // data no chest may fly.
  return quests && quests->DoingQuestIndex() > kGateQuestIndex;
}

void ChestAdsManager::LoadData() {
  // Guards against registering twice if the data is loaded again; OnRemoved relies on the same
  // flag.
  if (!listening_) {
    EventRegister::QBEventStartListening<QuestEvent>(this);
    EventRegister::QBEventStartListening<InGameEvent>(this);
    listening_ = true;
  }
  isReadySpawn_ = ReqCondition();
  timeReadySpawnChest_ = Now();
  for (ChestAdData& data : chestAdDatas) {
    data.isReadySpawn = true;
    data.timeReadySpawn = Now();
  }
  // A blessing still marked active in the profile gets its timer back, and one that ran out
  // meanwhile is ended after a zero wait.
  if (PlayerData::Instance()->IsUseCooldownChestAdBlessing())
    cooldownRoutine_ = StartRoutine(IE_CountActiveCooldown());
}

void ChestAdsManager::OnRemoved() {
  if (!listening_) return;
  EventRegister::QBEventStopListening<QuestEvent>(this);
  EventRegister::QBEventStopListening<InGameEvent>(this);
  listening_ = false;
}

void ChestAdsManager::OnQBEvent(QuestEvent record) {
  if (record.EventType != MainQuestType::ClearLevel) return;
  // A cleared level opens the shared gate as soon as the quest condition holds, even if the shared
  // gap is still running.
  if (ReqCondition()) isReadySpawn_ = true;
  // The count is compared before it is raised: the first two clears see 0 and 1 and return, the
  // third sees 2 and goes on. The count starts over even if SpawnChest then declines.
  if (chestPass_++ != kLevelsPerChest - 1) return;
  chestPass_ = 0;
  SpawnChest(Random::Shared().Value() < 0.5f ? ChestAdsType::Coin : ChestAdsType::Gem);
}

void ChestAdsManager::OnQBEvent(InGameEvent record) {
  switch (record.EventType) {
    case InGameEventType::ChangeItemType:
      if (record.ItemType == ItemType::Gem && PlayerData::Instance()->GetGem().ToInt() < kLowGems)
        SpawnChest(ChestAdsType::Gem);
      break;
    case InGameEventType::LoseState:
      // Counted like the levels, so the third loss in a row sends the chest. After a win the count
      // stands at 2 and the very next loss is enough.
      if (loseCount_++ == kLossesPerChest - 1) {
        loseCount_ = 0;
        SpawnChest(ChestAdsType::Blessing);
      }
      break;
    case InGameEventType::WinState:
      // The next loss after a win is worth a blessing chest.
      loseCount_ = kLossesPerChest - 1;
      break;
    case InGameEventType::NotEnoughCoinUpgradeStat:
      SpawnChest(ChestAdsType::Coin);
      break;
    case InGameEventType::ChangeStateSpawn:
      ClearFlyingChest();
      break;
    case InGameEventType::ReceiveBlessing: {
      const BlessingDataManager* blessings = BlessingDataManager::Find();
      ChestAdsItem* chest = chestAdsItem_.get();
      if (blessings && blessings->IsAllOn() && chest && chest->chestAdsType == ChestAdsType::Blessing) {
        chest->ClearChest();
        chestAdsItem_ = {};
      }
      break;
    }
    default:
      break;
  }
}

void ChestAdsManager::ClearFlyingChest() {
  if (ChestAdsItem* chest = chestAdsItem_.get()) chest->ClearChest();
  chestAdsItem_ = {};
  // A chest that went with its scene no longer flies.
  isChestFlying_ = false;
}

// Returns a reference into chestAdDatas itself. SpawnChest depends on that, both to change the
// entry and to work out its index.
ChestAdData& ChestAdsManager::GetChestAdData(ChestAdsType type) {
  const auto it = std::ranges::find(chestAdDatas, type, &ChestAdData::chestAdsType);
  if (it == chestAdDatas.end())
    throw std::out_of_range("no ad chest of the kind " + std::string(ToString(type)));
  return *it;
}

bool ChestAdsManager::CanSpawnChest(const ChestAdData& data) const {
  // A chest that went away with its scene does not count as flying.
  const bool flying = isChestFlying_ && chestAdsItem_;
  const UiMainMenu* menu = UiMainMenu::Find();
  return !flying && menu && menu->beforeCloud && isReadySpawn_ && data.isReadySpawn;
}

void ChestAdsManager::SpawnChest(ChestAdsType type) {
  UiMainMenu* menu = UiMainMenu::Find();
  if (!menu || !chestAdsPrefab) return;
  ChestAdData& data = GetChestAdData(type);
  if (!CanSpawnChest(data)) return;
  // Both flags are set before the chest is made, so a request arriving during its setup is
  // refused.
  isReadySpawn_ = false;
  isChestFlying_ = true;
  Node& made = chestAdsPrefab->Instantiate(&menu->GetTransformBeforeCloud());
  ChestAdsItem* chest = made.Get<ChestAdsItem>();
  chestAdsItem_ = *chest;
  chest->Init(type, *this);
  data.isReadySpawn = false;
  // Both gaps start at launch, not when the flight ends. With gaps of 75 seconds for any chest and
  // 120 for coins, a gem chest may follow a coin chest after 75 seconds, but another coin chest
  // only after 120.
  data.SetTimeReadySpawn();
  const auto index = static_cast<std::size_t>(&data - chestAdDatas.data());
  resetRoutines_.resize(chestAdDatas.size());
  // An older wait for this kind must be stopped, or it could end the new gap early.
  StopRoutine(resetRoutines_[index]);
  resetRoutines_[index] = StartRoutine(IE_CountTimeReset(type));
  SetTimeReadySpawn();
  StopRoutine(spawnRoutine_);
  spawnRoutine_ = StartRoutine(IE_CountTimeSpawn());
}

void ChestAdsManager::SetTimeReadySpawn() {
  timeReadySpawnChest_ = Now() + std::chrono::seconds(timeInitPerSpawn);
}

int64_t ChestAdsManager::GetTimeReadySpawn() const { return SecondsUntil(timeReadySpawnChest_); }

Routine ChestAdsManager::IE_CountTimeReset(ChestAdsType type) {
  co_await WaitRealSeconds{WholeSecondsLeft(GetChestAdData(type).GetTimeReadySpawn())};
  // The entry is looked up again after the wait instead of holding a reference across it.
  GetChestAdData(type).isReadySpawn = true;
}

Routine ChestAdsManager::IE_CountTimeSpawn() {
  co_await WaitRealSeconds{WholeSecondsLeft(GetTimeReadySpawn())};
  isReadySpawn_ = ReqCondition();
}

Routine ChestAdsManager::IE_CountActiveCooldown() {
  co_await WaitRealSeconds{WholeSecondsLeft(PlayerData::Instance()->GetTimeActiveCooldownChestAdBlessing())};
  PlayerData::Instance()->SetUseCooldownChestAdBlessing(false);
  SetCooldownBonus(false);
}

void ChestAdsManager::OnReceiveCoolDown() {
  PlayerData& profile = *PlayerData::Instance();
  // The new end time is stored before the routine starts, because the routine reads it to know how
  // long to wait.
  profile.SetTimeActiveCooldownChestAdBlessing(kCooldownBlessingMinutes);
  // The flag is tested before it is set, so taking the blessing again extends the time without
  // adding a second bonus.
  if (!profile.IsUseCooldownChestAdBlessing()) SetCooldownBonus(true);
  profile.SetUseCooldownChestAdBlessing(true);
  StopRoutine(cooldownRoutine_);
  cooldownRoutine_ = StartRoutine(IE_CountActiveCooldown());
}

void ChestAdsManager::OnPause(bool paused) {
  if (paused) return;
  RestartRoutines();
}

// Each wait is worked out anew from its stored moment. If 60 of 75 seconds have passed by the
// clock, 15 are waited, and an expired gap ends at once. The handles are replaced too, since the
// old ones belong to stopped routines.
void ChestAdsManager::RestartRoutines() {
  StopAllRoutines();
  cooldownRoutine_ = {};
  if (PlayerData::Instance()->IsUseCooldownChestAdBlessing())
    cooldownRoutine_ = StartRoutine(IE_CountActiveCooldown());
  spawnRoutine_ = StartRoutine(IE_CountTimeSpawn());
  resetRoutines_.assign(chestAdDatas.size(), {});
  for (std::size_t i = 0; i < chestAdDatas.size(); ++i)
    resetRoutines_[i] = StartRoutine(IE_CountTimeReset(chestAdDatas[i].chestAdsType));
}

}  // namespace lf
