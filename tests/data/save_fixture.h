#pragma once

#include <chrono>
#include <memory>

#include "engine/store/pref_store.h"
#include "engine/temp_folder.h"
#include "engine/time/time.h"
#include "support/engine_fixture.h"

namespace lf::testing {

// A runtime whose preference store lives in a temporary data folder, under a calendar clock that moves
// only when told to. Restart() commits, ends the runtime and starts a new one on the same folder, as a
// player closing and opening the game.
class SaveTest : public EngineTest {
 protected:
  using TimePoint = std::chrono::system_clock::time_point;
  // 2026-03-14 09:30:00 UTC.
  static constexpr TimePoint kStart = TimePoint(std::chrono::seconds(1'773'480'600));

  SaveTest() { Open(); }

  void Restart() {
    PrefStore::Current().Commit();
    now = clock->UtcNow();
    runner.reset();
    runtime.reset();
    runtime = std::make_unique<Runtime>();
    runner = std::make_unique<FrameRunner>(*runtime);
    runtime->scenes().Register("Test", [](Scene&) {});
    scene = &runtime->scenes().Load("Test");
    Open();
  }

  ManualClock& Clock() { return *clock; }
  PrefStore& Store() { return PrefStore::Current(); }

  test::TempFolder folder;
  ManualClock* clock = nullptr;
  TimePoint now = kStart;

 private:
  void Open() {
    PrefStore::OpenForRuntime(folder.Path());
    auto manual = std::make_unique<ManualClock>(now);
    clock = manual.get();
    CalendarClock::Set(std::move(manual));
  }
};

}  // namespace lf::testing
