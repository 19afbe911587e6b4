#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/in_game_event.h"
#include "core/mono_singleton.h"
#include "core/numbers/named_enum.h"
#include "core/qb_event_manager.h"
#include "core/quest_event.h"
#include "data/tables/quest_tables.h"
#include "engine/time/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

class HandFocus;
class Sheet;
class QuestProgressData;

// How a quest's gems fly to the counter: 20 a picture, at most 20 pictures, each carrying an even share
// and the last one the remainder, so that every gem lands. A reward under 20 flies as one picture.
struct GemFlight {
  int icons = 1;
  int share = 0;
  int last = 0;
};
GemFlight SplitGemReward(int amount);

// The main quest chain and its card on the main screen: one quest at a time, its progress counted from
// quest events, a claim that pays the reward and starts the next quest, and the tutorials that certain
// quests open. The quest number in progress is what much of the game unlocks by. Once the last quest is
// claimed the chain stays finished, also after a restart. Main thread; lives in the gameplay scene.
class MainQuestManager : public MonoSingleton<MainQuestManager>,
                         public QBEventListener<QuestEvent>,
                         public QBEventListener<InGameEvent> {
 public:
  static constexpr int kGemsPerIcon = 20;
  static constexpr int kMaxGemIcons = 20;
  static constexpr int kLastHintedQuest = 25;  // the stat hints and the card's hand stop after it
  static constexpr float kHintSeconds = 1.0f;
  static constexpr float kPulseScale = 1.08f;
  static constexpr float kPulseSeconds = 0.45f;

  // Set by the scene: the quest rows and the card's parts.
  std::span<const MainQuestData> _data;
  Ref<ui::Button> _button;
  Ref<ui::Label> _questIndexText;
  Ref<ui::Label> _descriptionText;
  Ref<ui::Label> textAmount;
  Ref<ui::Label> _rewardAmount;
  Ref<ui::Image> _rewardIcon;
  Ref<Node> _notification;
  Ref<Node> glow;
  // Pulses while the reward is ready.
  Ref<Node> scaleText;
  // The card's bar: the count against the goal, full once the goal is met.
  Ref<ui::Image> progressFill;
  Ref<HandFocus> tutorialQuest;
  Ref<Node> posIcGem;
  Ref<ui::RectTransform> rectTransform;
  // Where flying gems land: the gem counter of the main menu.
  Ref<Node> gemCounter;

  std::span<const MainQuestData> QuestsData() const { return _data; }
  // The 1-based quest in progress; one past the last once the chain is finished.
  int IndexDoingQuest() const;
  bool IsChainFinished() const;

  void StartQuest(int questIndex);
  void ShowQuest(int questIndex);
  void JumpToQuest(int index) { StartQuest(index); }
  void CompleteCurrentQuest() { CompleteQuest(); }
  Routine IE_StartHighlightQuest(float timer, std::function<void()> done);

  void OnQBEvent(QuestEvent record) override;
  void OnQBEvent(InGameEvent record) override;

  // The member of T named as `value` is, when T has one.
  template <class T, class U>
  static std::optional<T> ConvertEnum(U value) {
    return FromString<T>(ToString(value));
  }

  void OnBegin() override;
  void OnRemoved() override;

 private:
  void HideQuest();
  void CheckTutStartedQuest();
  void CheckTutComplete();
  void UpdateProgressQuest(MainQuestType type);
  void CompleteQuest();
  void ShowNotification();
  void HideNotification();
  void OnClickButton();
  void ClaimReward();
  void QuestNavigate();
  Routine HideTut(AttributeType attribute);
  // A frame after the shop opened: its summon tab shows the panel of the quest's kind.
  Routine ScrollToSummon(Ref<Sheet> shop, SummonType type);
  void WriteAmount(int have, int goal);
  void SetNumberText();
  const MainQuestData& Doing() const { return *_doingQuest; }

  const MainQuestData* _doingQuest = nullptr;
  bool isShowNavigate = false;
  Tween pulse_;
};

}  // namespace lf
