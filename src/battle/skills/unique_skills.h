#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "battle/skills/skill.h"
#include "core/in_game_event.h"
#include "core/qb_event_manager.h"

namespace lf {

class WorldFigure;
struct ItemHeroData;

// A hero's own skill: placed by the hero, it makes the hero play its skill clip and deals its damage
// through its area in short pulses (or through a list of enemies). Whichever way it leaves the field (its
// end, a stage end, a reset or a hero change) the hero's bar, the hero's damage and the enemies it froze are
// given back. Times in game seconds; damage from the hero's skill factor of skill 1 or 2.
class BaseSkillCharacter : public Skill, public QBEventListener<InGameEvent> {
 public:
  Ref<WorldFigure> animHelper;
  Ref<DamageDetector> damageDetector;
  int32_t skillNumber = 1;  // 1 or 2: which of the hero's skills

  void Cast(float) override {}
  // Plays the skill; `done` runs at its end.
  void Play(std::function<void()> done);
  virtual LargeNumber GetSkillDamage();
  void TakenDamageEnemy(BaseEnemy& enemy);

  void OnEnable() override;
  void OnDisable() override;
  void OnQBEvent(InGameEvent record) override;

 protected:
  virtual Routine UseSkill() = 0;
  // The damage base of this skill: the hero's damage times the hero row's factor.
  LargeNumber DamageBase() const;
  void PlaceAtTarget();
  void PlaceAtHero();
  void HeroPlays(std::string_view clip);
  void OwnPlays(std::string_view clip);
  void FaceHero();
  void HideBar();
  void ShowBar();
  // The hero's own hits strike the enemies on screen with `damage` until RestoreHeroDamage.
  void LendHeroDamage(const LargeNumber& damage);
  void RestoreHeroDamage();
  void FreezeEnemies(InGameEventType raised);
  void ResumeEnemies(InGameEventType raised);
  Routine Hits(int pulses, float period, bool startOff = false);
  void HeroSetState();
  // The skill's end: the hero's heal and state, then back to the pool.
  void Finish();

 private:
  std::function<void()> done_;
  bool hidBar_ = false;
  bool lentDamage_ = false;
  bool froze_ = false;
};

// The hero's unique-skill state: two cooldowns, a queue of at most one waiting skill, the objects playing.
class UseSkillState : public UniqueSkillState {
 public:
  static constexpr int32_t kSecondSkillFromLevel = 15;
  static constexpr const char* kTemplatePrefix = "Prefabs/UniqueSkills/";

  UseSkillState(CharacterControl& hero, const ItemHeroData& row);

  void Enter() override;
  void TryUseSkill(int index, std::function<void()> onUse, bool isEnemy) override;
  void EnqueueSkill(int index);
  void TryUseNextSkill();
  void ResetCoolDownAndRecycleObj() override;
  bool IsUsingSkill() const { return isUsingSkill_; }
  const std::vector<SkillCooldownData>& Cooldowns() const { return skillCooldowns_; }

 private:
  void UseSkill(int index);

  CharacterControl& hero_;
  const ItemHeroData& heroData_;
  std::deque<int> skillQueue_;
  std::vector<SkillCooldownData> skillCooldowns_;
  bool isUsingSkill_ = false;
  std::vector<Ref<BaseSkillCharacter>> objectsPool_;
};

// The ten skills of the five heroes, in hero order.
class SkillVashrel1 : public BaseSkillCharacter {
 protected:
  Routine UseSkill() override;
  LargeNumber GetSkillDamage() override { return DamageBase() / 5.0f; }
};
class SkillVashrel2 : public BaseSkillCharacter {
 public:
  Ref<Node> effect;
  Ref<CircleCollider> circleCollider2D;

 protected:
  Routine UseSkill() override;
  LargeNumber GetSkillDamage() override { return DamageBase() / 7.0f; }
};
class SkillTorvik1 : public BaseSkillCharacter {
 protected:
  Routine UseSkill() override;
  LargeNumber GetSkillDamage() override { return DamageBase() / 3.0f; }
};
class SkillTorvik2 : public BaseSkillCharacter {
 public:
  Ref<Node> vfx;

 protected:
  Routine UseSkill() override;
};
class SkilPellune1 : public BaseSkillCharacter {
 public:
  Ref<Node> effect;

 protected:
  Routine UseSkill() override;
  LargeNumber GetSkillDamage() override { return DamageBase() / 0.5f; }
};
class SkillPellune2 : public BaseSkillCharacter {
 public:
  Ref<Node> effect;

 protected:
  Routine UseSkill() override;
  LargeNumber GetSkillDamage() override { return DamageBase() / 5.0f; }
};
class SkillBrakka1 : public BaseSkillCharacter {
 public:
  Ref<Node> vfxSkill;

 protected:
  Routine UseSkill() override;
};
class SkillBrakka2 : public BaseSkillCharacter {
 public:
  Ref<Node> skillStart;
  Ref<Node> skillEnd;

 protected:
  Routine UseSkill() override;
};
class SkillMoskarn1 : public BaseSkillCharacter {
 protected:
  Routine UseSkill() override;
  LargeNumber GetSkillDamage() override { return DamageBase() / 5.0f; }
};
class SkillMoskarn2 : public BaseSkillCharacter {
 public:
  Ref<Node> skillStart;
  Ref<Node> skillMid;
  Ref<Node> skillEnd;

 protected:
  Routine UseSkill() override;
  LargeNumber GetSkillDamage() override;
};

// Registers the ten unique skills' objects under "Prefabs/UniqueSkills/<name>".
void RegisterUniqueSkillTemplates(Templates& templates);
// Gives the hero its unique-skill state for every hero it wears.
void GiveHeroUniqueSkills(CharacterControl& hero);

}  // namespace lf
