#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/skills/skill.h"
#include "core/mono_singleton.h"
#include "data/collections/progress_book.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/time/tween.h"

namespace lf {

class CharacterControl;
class SkillDataManager;
struct SkillData;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// One slot of the skill bar on the main screen: the equipped skill's icon, the cooldown fill, the fill that
// runs down while the skill plays, the empty slot's plus and the lock. A tap casts a ready skill (with
// automatic casting off) or, on an empty slot, opens the skills tab.
class SkillCastButton : public Behaviour {
 public:
  Ref<ui::Image> bgImage;
  Ref<Node> bgImageRotate;
  Ref<ui::Image> skillIcon;
  Ref<ui::Image> cooldownImage;
  Ref<ui::Image> activateImage;
  Ref<ui::Button> button;
  Ref<Node> iconPlus;
  Ref<Node> lock;
  Ref<Node> notification;
  int32_t slotId = 0;

  SlotState CurrentState() const { return currentState_; }
  bool IsUnlocked() const;
  void ChangeState(SlotState newState);
  void ChangeToEmpty();
  virtual void ChangeToEquipped();
  void SetActivating(float timerDonePlay, std::function<void()> actionStartCooldown);
  void DisableActivating();
  void OffBg();
  void DoneCoolDown();
  void DisplayCooldown(float timeRemain, float cooldown);
  void SetFillAmountActiveImage(float amount);
  void SetSkillIcon(std::string_view picture);
  void HideNotification();
  void CheckAndShowNotification();
  virtual void OnClick();
  void OpenSheetSkills();

  void OnBegin() override;
  void OnRemoved() override;
  void Update() override;

 private:
  SlotState currentState_ = SlotState::Empty;
  Tween activation_;
};

// One equipped slot's state: the cooldown left, whether the skill plays, the object it spawned last.
class SkillChecker {
 public:
  SkillChecker(const SkillData& skillData, SkillCastButton* castButton);
  // A replaced or removed slot stops its activation, whose end would otherwise reach it.
  ~SkillChecker();
  SkillChecker(const SkillChecker&) = delete;
  SkillChecker& operator=(const SkillChecker&) = delete;

  int32_t SkillId() const { return skillId_; }
  const SkillData& GetSkillData() const { return *skillData_; }
  SkillCastButton* CastButton() const { return castButton_.get(); }
  float RemainTime() const { return remainTime_; }
  bool IsActivating() const { return isActivating_; }
  Skill* SpawnedSkill() const { return spawnedSkill_.get(); }
  // Casts since the slot took this skill.
  int CastCount() const { return castCount_; }
  // The cooldown at the owned cooldown bonus, read again at every use.
  float FullCooldown() const;

  bool IsReady() const { return remainTime_ <= 0; }
  void DecreaseCoolDown(float deltaTime);
  void SetActivating(float timerPlay);
  void StartCoolDown();
  void ResetCooldown();
  void CastSkill(float timerPlay);
  void ReduceCooldownByPercent(float percent);
  void ReduceCooldownBySecond(float seconds);

 private:
  void ShowCooldown();

  int32_t skillId_ = 0;
  const SkillData* skillData_;
  Ref<SkillCastButton> castButton_;
  bool isActivating_ = false;
  float remainTime_ = 0;
  Ref<Skill> spawnedSkill_;
  Tween activation_;
  int castCount_ = 0;
};

// The AUTO toggle beside the skill bar.
class AutoSkillButton : public Behaviour {
 public:
  Ref<ui::Button> button;
  Ref<Node> autoBg;
  Ref<ui::Label> text;
  void OnBegin() override;
  void OnClickAutoCast();
  void Relabel();
};

// The hero's equipped active skills: counts every slot's cooldown down each frame and casts ready skills
// when the player taps them or, with automatic casting on, as soon as they are ready, while an enemy is on
// screen, the hero lives and the game is in play. Lives with the battle scene; times in game seconds.
class SkillManager : public MonoSingleton<SkillManager> {
 public:
  static constexpr const char* kTemplatePrefix = "Prefabs/Skills/";

  std::vector<Ref<SkillCastButton>> skillElements;
  Ref<AutoSkillButton> autoCastBtn;
  bool IsAutoCast = false;

  bool IsSkillReady(int32_t slotId) const;
  void CastSkill(int32_t slotId);
  void CastSkill(SkillChecker& checker);
  void OnNewSkillEquipped(int32_t skillId, int32_t slotIndex);
  void OnNewSkillEquipped(const SkillData& skillData, int32_t slotIndex);
  void OnSkillUnEquipped(int32_t slotId);
  void SetAutoSkill(bool isAuto);
  void ResetAllSkills();
  void CompleteCooldownAllSkills();
  void ReduceCooldownAllSkills(float reductionAmount);
  void ReduceCooldownOfLongestRemainSkills(float percent, int32_t id);
  std::vector<SkillChecker*> GetLongestSkillCheckers(int32_t id);
  void CheckUseSkillRelic();

  bool IsNotiSkill() const;
  bool IsNotiAds() const;
  bool CanQuickEquipped() const;
  std::vector<const ProgressData*> GetSortedSkillElements() const;
  void TutUseSkillHero();

  SkillChecker* Checker(int32_t slotId);
  const std::map<int32_t, std::unique_ptr<SkillChecker>>& Checkers() const { return skillCheckers_; }
  // Whether a cast may happen now: an enemy on screen, the hero alive, the game in play.
  bool CanCast() const;
  CharacterControl* Hero() const;

  void OnBegin() override;
  void OnRemoved() override;
  void Update() override;

 private:
  static Task DoneTutClickUseSkill1(Ref<SkillManager> self);

  // Slots in the order they were filled, as casting walks them.
  std::map<int32_t, std::unique_ptr<SkillChecker>> skillCheckers_;
  std::vector<int32_t> order_;
};

}  // namespace lf
