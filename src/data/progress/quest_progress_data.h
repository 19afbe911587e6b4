#pragma once

#include <cstdint>

#include "core/mono_singleton.h"

namespace lf {

// Where the player stands in the main quest chain: the quest in progress, the progress counted toward
// it and whether it waits to be claimed. With the campaign level it is what unlocks features. Loaded
// third at start-up; every change is saved at once. Main thread.
class QuestProgressData : public MonoSingleton<QuestProgressData> {
 public:
  void LoadData();

  int32_t DoingQuestIndex() const { return doingQuestIndex_; }
  void SetDoingQuestIndex(int32_t index);
  int32_t CurrentQuestProgress() const { return currentQuestProgress_; }
  void SetCurrentQuestProgress(int32_t progress);
  bool IsCurrentQuestCompleted() const { return isCurrentQuestCompleted_; }
  void SetIsCurrentQuestCompleted(bool completed);

 private:
  int32_t doingQuestIndex_ = 0;
  int32_t currentQuestProgress_ = 0;
  bool isCurrentQuestCompleted_ = false;
};

}  // namespace lf
