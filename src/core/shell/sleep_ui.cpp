/*
 * SetState refreshes the texts and shows or hides the root; while the screen is enabled, the Clock
 * and Refresh routines keep it current. Their updates compare with what is already shown and call
 * Changed, which asks for the held picture to be drawn again, only on a difference. Touched
 * answers separately whether a finger needs frames drawn.
 */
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
#include "engine/render/graphics.h"
#include "engine/scene/node.h"
#include "engine/store/device.h"
#include "engine/time/time.h"
#include "engine/ui/localization.h"
#include "engine/ui/pointer.h"

namespace lf {
namespace {

constexpr long long kSecondsPerDay = 24 * 60 * 60;
// After the last finger leaves, the screen is drawn every frame for this long, so that the handle's
// return and the button's release show.
constexpr float kSettleSeconds = 0.5f;

// Something on the screen changed: the held picture is drawn again.
void Changed() { render::Graphics::Get().Redraw(); }

void ShowText(ui::Label* label, std::string_view text) {
  if (!label || label->text() == text) return;
  label->SetText(text);
  Changed();
}

long long LocalSecondsOfDay() {
  const CalendarClock& clock = CalendarClock::Get();
  const auto now = clock.UtcNow();
  const auto local = now + clock.LocalOffset(now);
  const auto sinceMidnight = local - std::chrono::floor<std::chrono::days>(local);
  return std::chrono::duration_cast<std::chrono::seconds>(sinceMidnight).count();
}

}  // namespace

// Counts 0 to 2 give no dot, 3 to 5 one, 6 to 8 two and 9 to 11 three; 12 starts over.
int SleepUI::DotsAt(int countPoint) { return countPoint >= kDotCycle ? 0 : countPoint / kRefreshesPerDot; }

std::optional<std::string> SleepUI::BatteryText(std::optional<float> level) {
  if (!level || *level < 0.0f) return std::nullopt;
  // Rounded down, so 0.999 reads 99% and 100% needs a full charge.
  return fmt::format("{}%", static_cast<int>(std::floor(*level * 100.0f)));
}

std::string SleepUI::ClockText(long long secondsOfDay) {
  // The second remainder brings negative input into the day: -60 becomes 86340, shown as 23:59,
  // and 86400 becomes 00:00.
  const long long seconds = ((secondsOfDay % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
  return fmt::format("{:02}:{:02}", seconds / 3600, seconds / 60 % 60);
}

void SleepUI::SetState(bool isActive) {
  if (isActive) {
    countPoint_ = 0;
    inBattleText_ = ui::Localization::Get().Localize(kInBattleKey);
    ShowText(txtInBattle.get(), inBattleText_);
    ShowClock();
    ShowBattery();
    ShowLevel();
  }
  // Comes after the texts are set, so that the screen does not open with those of the previous
  // sleep.
  if (Node* root = rootCanvas.get()) root->SetActive(isActive);
  Changed();
}

std::string SleepUI::LevelText(int32_t levelBossHp) {
  // The clamp keeps levels past the last difficulty in it, and their stage then counts on to
  // kStagesPerDifficulty and beyond.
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

// Listening lasts from creation to removal, not just while enabled, so a level cleared with the
// screen hidden also updates the text.
void SleepUI::OnCreate() { QBEventManager::AddListener<QuestEvent>(this); }
void SleepUI::OnRemoved() { QBEventManager::RemoveListener<QuestEvent>(this); }

void SleepUI::OnQBEvent(QuestEvent record) {
  if (record.EventType == MainQuestType::ClearLevel) ShowLevel();
}

void SleepUI::SetLevelText(std::string_view text) { ShowText(txtLevel.get(), text); }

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
    // Steps off the matching frame; without it the same frame count could satisfy the wait again
    // at once.
    co_await NextFrame{};
  }
}

bool SleepUI::Touched() {
  const float now = Time::Get().unscaledTime;
  if (ui::EventSystem::Get().anyPressed()) lastTouch_ = now;
  // With a finger last seen at 10.0 this holds until just before 10.5. Before the first touch
  // lastTouch_ is empty and the answer is false.
  return lastTouch_ && now - *lastTouch_ < kSettleSeconds;
}

void SleepUI::ShowDots() {
  if (countPoint_ >= kDotCycle) countPoint_ = 0;
  ShowText(txtInBattle.get(),
           inBattleText_ + std::string(static_cast<std::size_t>(DotsAt(countPoint_)), '.'));
  ++countPoint_;
}

void SleepUI::ShowBattery() const {
  const std::optional<float> level = device::BatteryLevel();
  const std::optional<std::string> text = BatteryText(level);
  if (Node* group = batteryGroup.get(); group && group->activeSelf() != text.has_value()) {
    group->SetActive(text.has_value());
    Changed();
  }
  if (!text) return;
  ShowText(txtBattery.get(), *text);
  // Compared exactly, so the bar moves from 0.501 to 0.505 although the text stays at 50%.
  if (ui::Image* fill = battery.get(); fill && fill->fill.amount != *level) {
    fill->SetFillAmount(*level);
    Changed();
  }
}

void SleepUI::ShowClock() const { ShowText(txtTimer.get(), ClockText(LocalSecondsOfDay())); }

}  // namespace lf
