#include "core/shell/sleep_ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/level_text.h"
#include "core/numbers/level.h"
#include "core/shell/sleep_mode_manager.h"
#include "data/player/player_data.h"
#include "data/tables/quest_kinds.h"
#include "engine/scene/node.h"
#include "engine/store/device.h"
#include "engine/time/time.h"
#include "engine/ui/localization.h"

namespace lf {
namespace {

constexpr long long kSecondsPerDay = 24 * 60 * 60;

long long LocalSecondsOfDay() {
  const CalendarClock& clock = CalendarClock::Get();
  const auto now = clock.UtcNow();
  const auto local = now + clock.LocalOffset(now);
  const auto sinceMidnight = local - std::chrono::floor<std::chrono::days>(local);
  return std::chrono::duration_cast<std::chrono::seconds>(sinceMidnight).count();
}

}  // namespace

int SleepUI::DotsAt(int countPoint) { return countPoint >= kDotCycle ? 0 : countPoint / kRefreshesPerDot; }

std::optional<std::string> SleepUI::BatteryText(std::optional<float> level) {
  if (!level || *level < 0.0f) return std::nullopt;
  return fmt::format("{}%", static_cast<int>(std::floor(*level * 100.0f)));
}

std::string SleepUI::ClockText(long long secondsOfDay) {
  const long long seconds = ((secondsOfDay % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
  return fmt::format("{:02}:{:02}", seconds / 3600, seconds / 60 % 60);
}

void SleepUI::SetState(bool isActive) {
  if (isActive) {
    countPoint_ = 0;
    inBattleText_ = ui::Localization::Get().Localize(kInBattleKey);
    if (ui::Label* text = txtInBattle.get()) text->SetText(inBattleText_);
    ShowClock();
    ShowBattery();
    ShowLevel();
  }
  if (Node* root = rootCanvas.get()) root->SetActive(isActive);
}

std::string SleepUI::LevelText(int32_t levelBossHp) {
  const int32_t tier =
      std::clamp(levelBossHp / Level::kStagesPerDifficulty, 0, static_cast<int32_t>(Count<Difficulty>()) - 1);
  Level level;
  level.difficulty = static_cast<Difficulty>(tier);
  level.stage = levelBossHp - tier * Level::kStagesPerDifficulty;
  return ShownLevel(level);
}

void SleepUI::ShowLevel() {
  if (const PlayerData* profile = PlayerData::Find()) SetLevelText(LevelText(profile->GetLevelBossHp()));
}

void SleepUI::OnCreate() { QBEventManager::AddListener<QuestEvent>(this); }
void SleepUI::OnRemoved() { QBEventManager::RemoveListener<QuestEvent>(this); }

void SleepUI::OnQBEvent(QuestEvent record) {
  if (record.EventType == MainQuestType::ClearLevel) ShowLevel();
}

void SleepUI::SetLevelText(std::string_view text) {
  if (ui::Label* label = txtLevel.get()) label->SetText(text);
}

void SleepUI::OnEnable() {
  clock_ = StartRoutine(Clock());
  refresh_ = StartRoutine(Refresh());
}

void SleepUI::OnDisable() {
  StopRoutine(clock_);
  StopRoutine(refresh_);
}

Routine SleepUI::Clock() {
  while (true) {
    ShowClock();
    co_await WaitSeconds{1.0f};
  }
}

Routine SleepUI::Refresh() {
  while (true) {
    const SleepModeManager* sleep = SleepModeManager::Find();
    const int every = sleep ? sleep->RenderSleep() : SleepModeManager::kRenderSleepFrames;
    co_await WaitUntil{[every] { return Time::Get().frameCount % every == 0; }};
    ShowDots();
    ShowBattery();
    co_await NextFrame{};
  }
}

void SleepUI::ShowDots() {
  if (countPoint_ >= kDotCycle) countPoint_ = 0;
  if (ui::Label* text = txtInBattle.get())
    text->SetText(inBattleText_ + std::string(static_cast<std::size_t>(DotsAt(countPoint_)), '.'));
  ++countPoint_;
}

void SleepUI::ShowBattery() const {
  const std::optional<float> level = device::BatteryLevel();
  const std::optional<std::string> text = BatteryText(level);
  if (Node* group = batteryGroup.get()) group->SetActive(text.has_value());
  if (!text) return;
  if (ui::Label* label = txtBattery.get()) label->SetText(*text);
  if (ui::Image* fill = battery.get()) fill->SetFillAmount(*level);
}

void SleepUI::ShowClock() const {
  if (ui::Label* label = txtTimer.get()) label->SetText(ClockText(LocalSecondsOfDay()));
}

}  // namespace lf
