/*
 * Mirrors three saved entries in three members: loading fills each member, writing 0 or false
 * where no value can be read, and a setter changes the member and its entry together. Setting a
 * new quest index leaves the progress and the completed flag as they were.
 */
#include "data/progress/quest_progress_data.h"

#include "data/store/secure_player_prefs.h"

namespace lf {
namespace {
// These names identify existing saves; a renamed key loads as its default.
constexpr const char* kDoingQuestIndex = "doingQuestIndex";
constexpr const char* kCurrentQuestProgress = "currentQuestProgress";
constexpr const char* kIsCurrentQuestCompleted = "isCurrentQuestCompleted";
}  // namespace

void QuestProgressData::LoadData() {
  doingQuestIndex_ = SecurePlayerPrefs::GetOrSetDefault(kDoingQuestIndex, 0);
  currentQuestProgress_ = SecurePlayerPrefs::GetOrSetDefault(kCurrentQuestProgress, 0);
  isCurrentQuestCompleted_ = SecurePlayerPrefs::GetOrSetDefault(kIsCurrentQuestCompleted, false);
}

void QuestProgressData::SetDoingQuestIndex(int32_t index) {
  doingQuestIndex_ = index;
  SecurePlayerPrefs::SetInt(kDoingQuestIndex, index);
}

void QuestProgressData::SetCurrentQuestProgress(int32_t progress) {
  currentQuestProgress_ = progress;
  SecurePlayerPrefs::SetInt(kCurrentQuestProgress, progress);
}

void QuestProgressData::SetIsCurrentQuestCompleted(bool completed) {
  isCurrentQuestCompleted_ = completed;
  SecurePlayerPrefs::SetBool(kIsCurrentQuestCompleted, completed);
}

}  // namespace lf
