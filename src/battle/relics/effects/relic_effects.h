#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "battle/relics/relic_skill_manager.h"
#include "core/numbers/large_number.h"

namespace lf {

class BaseEnemy;
class CharacterControl;
class Pet;
class Template;
class Templates;

// A listener of one kind of relic effect: switched on, a relic's effect is applied; switched off, it is
// taken back. Lives with the battle scene.
class RelicSkillControl : public Behaviour, public QBEventListener<RelicSkillEvent> {
 public:
  RelicSkillType relicSkillType = RelicSkillType::Player;

  void OnQBEvent(RelicSkillEvent record) override;
  void OnCreate() override { QBEventManager::AddListener<RelicSkillEvent>(this); }
  void OnRemoved() override { QBEventManager::RemoveListener<RelicSkillEvent>(this); }

 protected:
  virtual void OnRelicSkill(const RelicSkill& relic) = 0;
  virtual void OffRelicSkill(const RelicSkill& relic) = 0;
  static RelicSkillManager* Manager() { return RelicSkillManager::Find(); }
};

// The pet's relics and those that need companions: enemy speed (0), the ice spike loop (2), the pet's
// attack speed during the breathing buff (5), the spike every few pet attacks (9), the owl's raised shot
// (11), the companion coefficients (8, 10, 14, 15) and the attack of many day companions (21).
class PetRelicSkill : public RelicSkillControl {
 public:
  const Template* iceSpike = nullptr;
  bool isIceSpikeRunning = false;

  PetRelicSkill() { relicSkillType = RelicSkillType::Pet; }

 protected:
  void OnRelicSkill(const RelicSkill& relic) override;
  void OffRelicSkill(const RelicSkill& relic) override;

 private:
  static Routine IE_IceSpikeLoop(Ref<PetRelicSkill> self, float wait, bool repeat);
  static Routine IE_Owl(Ref<PetRelicSkill> self, float percent);
  Pet* GetPet() const;

  float petSpeedBeforeBuff_ = 0;
  bool petBuffed_ = false;
  int owlRun_ = 0;
};

// The hero's relics: the owned attack and health percents of source RelicSkill (18, 20, 21, 23, 24, 27),
// which are always set to what the active relics give now; the cooldown refill at low health (6); the
// blade aura (13) and friendship arrow (17) at new waves; the health-into-attack relic (26).
class PlayerRelicSkill : public RelicSkillControl, public QBEventListener<InGameEvent> {
 public:
  static constexpr float kLowHealthFraction = 0.2f;
  const Template* rainBow = nullptr;
  bool isUseOnyx = false;
  bool isUseBladeAura = false;
  bool isUseFriendShipNeckLade = false;

  PlayerRelicSkill() { relicSkillType = RelicSkillType::Player; }
  using RelicSkillControl::OnQBEvent;
  void OnQBEvent(InGameEvent record) override;
  void OnCreate() override;
  void OnBegin() override;
  void OnRemoved() override;
  void FixedStep() override;

  // The owned attack and health percent that the active relics give now.
  static LargeNumber RelicAttackPercent();
  static LargeNumber RelicHealthPercent();
  // Sets the hero's RelicSkill owned percents to those values, whatever they were.
  static void ApplyOwnedPercents();

 protected:
  void OnRelicSkill(const RelicSkill& relic) override;
  void OffRelicSkill(const RelicSkill& relic) override;

 private:
  static Routine IE_BladeAura(Ref<PlayerRelicSkill> self, float speed);
  static Routine IE_Friendship(Ref<PlayerRelicSkill> self);
  CharacterControl* Hero() const;
};

// The skills' relics: the boosts of pooled skill objects (1, 7, 12, 16, 19), the thunder bolt after
// every cast (4), the soulblade loop (3) and the mythic loop (25).
class SkillRelicSkill : public RelicSkillControl {
 public:
  const Template* thunderStrikes = nullptr;
  const Template* soulbladeInvocation = nullptr;
  std::vector<const Template*> mythicSkills;
  std::map<int32_t, const Template*> boosted;  // relic id to the skill it boosts

  SkillRelicSkill() { relicSkillType = RelicSkillType::Skill; }

 protected:
  void OnRelicSkill(const RelicSkill& relic) override;
  void OffRelicSkill(const RelicSkill& relic) override;

 private:
  static Routine IE_Soulblade(Ref<SkillRelicSkill> self, float every);
  static Routine IE_Mythic(Ref<SkillRelicSkill> self, float every);
};

// The enemies' side of relics 0 (move speed) and 22 (damage): every enemy's values are worked out from
// those it was set up with and the relics active now, when it joins the field and when either relic
// switches. Lives with the battle scene.
class EnemyRelicSkill : public Behaviour, public QBEventListener<RelicSkillEvent> {
 public:
  static constexpr int32_t kSpeedRelic = 0;
  static constexpr int32_t kDamageRelic = 22;

  void OnCreate() override;
  void OnRemoved() override;
  void OnQBEvent(RelicSkillEvent record) override;
  void FixedStep() override { Refresh(); }
  // Applies the active relics to every enemy on the list.
  void Refresh();
  static float SpeedFactor();
  static float DamageFactor();

 private:
  struct Base {
    std::uint32_t serial = 0;
    float moveSpeed = 0;
    LargeNumber damage;
    float appliedSpeed = 1;
    float appliedDamage = 1;
  };
  std::map<const BaseEnemy*, Base> bases_;
};

// Registers the relic effect objects "Prefabs/RelicSkill/RelicSkill_<id>" and the listeners' template.
void RegisterRelicTemplates(Templates& templates);
// Adds the relic manager and its listeners under `managers`.
void AddRelicSkills(Node& managers, const RelicTable& relics);

}  // namespace lf
