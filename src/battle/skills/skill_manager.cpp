/*
 * Drives the skill bar: which slot holds which skill, when it may be cast, and what its button
 * shows. SkillManager keeps one SkillChecker per equipped slot, and a click or the auto-cast in
 * Update leads to the same private CastSkill. That call spawns the skill and marks the slot as
 * activating for the same play time; when the time is over, StartCoolDown lets the cooldown run,
 * and Update counts it down. Buttons hold no timing of their own beyond the activation tween,
 * whose completion calls back into the checker, so a checker must stop that tween before it goes.
 */
#include "battle/skills/skill_manager.h"

#include <algorithm>
#include <cmath>

#include "battle/fighters/character_control.h"
#include "battle/fighters/enemy_manager.h"
#include "battle/fighters/pet.h"
#include "battle/fighters/skill_cooldowns.h"
#include "battle/fighters/stats.h"
#include "battle/relics/relic_skill_manager.h"
#include "battle/skills/skill.h"
#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "core/in_game_event.h"
#include "core/object_pool.h"
#include "core/sheet_button.h"
#include "core/sheet_controller.h"
#include "core/shell/unlock_feature_button.h"
#include "data/collections/companions_data_manager.h"
#include "data/collections/skill_data_manager.h"
#include "data/player/player_data.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"
#include "quests/tutorial/tut_data_manager.h"

namespace lf {

namespace {

// The activation fill runs from 1 down to this and not to 0, so a sliver remains until
// DisableActivating hides the image.
constexpr float kActivationEnd = 0.05f;
constexpr float kRotateDegreesPerSecond = 180.0f;

// Relics that lengthen a skill's play time.
constexpr int32_t kFairyRelic = 1, kSoulbladeRelic = 12, kMeteorRelic = 16, kInfernoRelic = 19;
// Skill ids, compared with SkillChecker::SkillId in CastSkill. They are numbered apart from the
// relics: soulblade is skill 1 but relic 12.
constexpr int32_t kFairy = 0, kSoulblade = 1, kMeteor = 10, kInferno = 13;
constexpr float kSoulbladeExtraSeconds = 1.0f;
// Told about every cast, whichever skill it was; see CheckUseSkillRelic.
constexpr int32_t kThunderRelic = 4, kOwlRelic = 11;

void SetShown(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}
// Shows or hides the component's whole node, children included, where SetEnabled would switch off
// only the component.
template <class T>
void SetShown(const Ref<T>& component, bool shown) {
  if (component) component->node().SetActive(shown);
}

}  // namespace

// --- SkillCastButton

bool SkillCastButton::IsUnlocked() const { return !lock || !lock->activeSelf(); }

void SkillCastButton::OnBegin() {
  if (button) button->onClick.Connect(this, &SkillCastButton::OnClick);
}

void SkillCastButton::OnRemoved() { activation_.Kill(); }

// Turns only while the activation picture is shown. At 180 degrees a second a full turn takes two
// seconds, whatever the frame rate.
void SkillCastButton::Update() {
  if (bgImageRotate && bgImageRotate->activeSelf()) {
    const glm::vec3 euler = bgImageRotate->localEuler();
    bgImageRotate->SetLocalEuler({0, 0, euler.z - kRotateDegreesPerSecond * Time::Get().deltaTime});
  }
}

// A state other than Equipped or Empty throws before currentState_ changes, so the slot keeps its
// earlier state.
void SkillCastButton::ChangeState(SlotState newState) {
  switch (newState) {
    case SlotState::Equipped:
      ChangeToEquipped();
      break;
    case SlotState::Empty:
      ChangeToEmpty();
      break;
    default:
      throw std::out_of_range("newState");
  }
  currentState_ = newState;
}

void SkillCastButton::ChangeToEmpty() {
  currentState_ = SlotState::Empty;
  if (button) button->interactable = true;
  SetShown(iconPlus, IsUnlocked());
  SetShown(skillIcon, false);
  SetShown(cooldownImage, false);
  OffBg();
}

void SkillCastButton::ChangeToEquipped() {
  currentState_ = SlotState::Equipped;
  if (button) button->interactable = true;
  SetShown(iconPlus, false);
  SetShown(skillIcon, true);
  SetShown(cooldownImage, true);
  OffBg();
  HideNotification();
}

// Plays the slot's activation and calls actionStartCooldown at its end. The fill falls evenly:
// with 4 s of play it stands at 0.525 after 2 s. Without an activation image there is nothing to
// time, so the callback runs at once and the cooldown starts right after the cast.
void SkillCastButton::SetActivating(float timerDonePlay, std::function<void()> actionStartCooldown) {
  SetShown(activateImage, true);
  // The background is the slot's own picture: switched off, not hidden with the slot.
  if (bgImage) bgImage->SetEnabled(false);
  SetShown(bgImageRotate, true);
  // A tween from an earlier activation would write to the same fill and could start the cooldown
  // too soon.
  activation_.Kill();
  if (!activateImage) {
    if (actionStartCooldown) actionStartCooldown();
    return;
  }
  // The tween keeps its own reference and tests it at each step, since the image can go before the
  // play time ends.
  const Ref<ui::Image> fill = activateImage;
  activation_ = tween::Value(*this, 1.0f, kActivationEnd, timerDonePlay,
                             [fill](float amount) {
                               if (fill) fill->SetFillAmount(amount);
                             })
                    .SetEase(Ease::Linear)
                    .OnComplete(std::move(actionStartCooldown));
}

// Leaves bgImage switched off as SetActivating left it; OffBg, which callers run next or a state
// change runs, brings it back. The fill returns to 1 for the next activation.
void SkillCastButton::DisableActivating() {
  activation_.Kill();
  if (activateImage) activateImage->SetFillAmount(1);
  SetShown(activateImage, false);
  SetShown(bgImageRotate, false);
}

void SkillCastButton::OffBg() {
  if (!bgImage) return;
  bgImage->SetEnabled(true);
  bgImage->SetPicture("ui/slot-empty");
}

void SkillCastButton::DoneCoolDown() {
  if (bgImage) bgImage->SetPicture("ui/slot-ready");
  if (cooldownImage) cooldownImage->SetFillAmount(0);
}

void SkillCastButton::DisplayCooldown(float timeRemain, float cooldown) {
  // A cooldown of zero would divide by zero, so it shows as empty. With 3 s left of 12 the fill is
  // 0.25.
  if (cooldownImage) cooldownImage->SetFillAmount(cooldown > 0 ? timeRemain / cooldown : 0);
}

void SkillCastButton::SetFillAmountActiveImage(float amount) {
  if (activateImage) activateImage->SetFillAmount(amount);
}

void SkillCastButton::SetSkillIcon(std::string_view picture) {
  if (skillIcon && !picture.empty()) skillIcon->SetPicture(picture);
}

void SkillCastButton::HideNotification() { SetShown(notification, false); }

void SkillCastButton::CheckAndShowNotification() {
  const SkillDataManager* skills = SkillDataManager::Find();
  SetShown(notification, skills && !skills->HasShownNotification(slotId));
}

// The checks go from outermost to innermost: clicks do nothing in the tutorial state, a locked
// slot passes the click to its cover, an empty one opens the hero tab, and only then is a cast
// tried. While auto-cast is on, clicks don't cast.
void SkillCastButton::OnClick() {
  const GameManager* game = GameManager::Find();
  if (game && game->gameState == GameState::Tutorial) return;
  if (!IsUnlocked()) {
    if (auto* cover = lock->Get<UnlockFeatureButton>()) cover->OnClick();
    return;
  }
  if (currentState_ == SlotState::Empty) {
    OpenSheetSkills();
    return;
  }
  SkillManager* manager = SkillManager::Find();
  if (manager && !manager->IsAutoCast && manager->IsSkillReady(slotId)) manager->CastSkill(slotId);
}

void SkillCastButton::OpenSheetSkills() {
  if (SheetController* sheets = SheetController::Find())
    if (SheetButton* heroTab = sheets->HeroSheetButton()) heroTab->OnClick();
}

// --- SkillChecker

SkillChecker::SkillChecker(const SkillData& skillData, SkillCastButton* castButton)
    : skillId_(skillData.id), skillData_(&skillData), castButton_(castButton) {
  // A skill starts on its full cooldown when equipped, so swapping skills gives no free cast.
  remainTime_ = FullCooldown();
  if (castButton) {
    castButton->ChangeState(SlotState::Equipped);
    castButton->SetSkillIcon(skillData.icon);
    castButton->SetFillAmountActiveImage(1);
  }
  // Comes after ChangeState, which puts the empty-slot picture up; the other way round it would
  // wipe the ready picture of a skill with no cooldown.
  ShowCooldown();
}

// Both timers call back with a bare this pointer, so they have to end with the checker: its own
// delay here, the button's tween through DisableActivating.
SkillChecker::~SkillChecker() {
  activation_.Kill();
  if (SkillCastButton* button = CastButton(); button && isActivating_) button->DisableActivating();
}

// Worked out afresh at each call, so a change in the player's cooldown percentage counts at the
// next cast and in the bar's fill right away.
float SkillChecker::FullCooldown() const {
  const PlayerData* profile = PlayerData::Find();
  return skillData_->GetTimeCooldown(profile ? profile->GetPercentSkillCooldown().ToFloat() : 0.0f);
}

void SkillChecker::ShowCooldown() {
  SkillCastButton* button = CastButton();
  if (!button) return;
  button->DisplayCooldown(std::max(0.0f, remainTime_), FullCooldown());
  if (remainTime_ <= 0) button->DoneCoolDown();
}

void SkillChecker::DecreaseCoolDown(float deltaTime) {
  // The cooldown stands still while the skill plays. The last step may take remainTime_ a little
  // below zero, which is why readiness is tested with <= 0 and the display clamps it.
  if (isActivating_ || remainTime_ <= 0) return;
  remainTime_ -= deltaTime;
  ShowCooldown();
}

// Fills remainTime_ at the start of play and freezes it, so with 3 s of play and a 10 s cooldown
// the slot is ready about 13 s after the cast. Both fields must be set before the button is
// called, because a button without an activation image calls StartCoolDown straight away.
void SkillChecker::SetActivating(float timerPlay) {
  isActivating_ = true;
  remainTime_ = FullCooldown();
  if (SkillCastButton* button = CastButton()) {
    button->SetActivating(timerPlay, [this] { StartCoolDown(); });
  } else if (SkillManager* manager = SkillManager::Find()) {
    // A slot without a button on screen still plays for the whole play time.
    activation_ = tween::Delay(*manager, timerPlay, [this] { StartCoolDown(); });
  }
}

void SkillChecker::StartCoolDown() {
  isActivating_ = false;
  if (SkillCastButton* button = CastButton()) {
    button->DisableActivating();
    button->OffBg();
  }
  ShowCooldown();
}

// For a slot in play this also cuts the skill short: both timers are stopped and the spawned
// object is recycled if the pool still counts it as out. A slot that is only cooling down just
// becomes ready.
void SkillChecker::ResetCooldown() {
  if (isActivating_) {
    activation_.Kill();
    if (SkillCastButton* button = CastButton()) {
      button->DisableActivating();
      button->OffBg();
    }
    if (Skill* playing = spawnedSkill_.get(); playing && ObjectPool::IsSpawned(playing->node()))
      playing->RecycleObject();
    spawnedSkill_ = {};
  }
  isActivating_ = false;
  remainTime_ = 0;
  ShowCooldown();
}

void SkillChecker::CastSkill(float timerPlay) {
  const Template* prefab = Runtime::Current().templates().Find(std::string(SkillManager::kTemplatePrefix) +
                                                               skillData_->skillPrefab);
  if (!prefab) return;
  auto* skill = ObjectPool::Spawn<Skill>(*prefab);
  spawnedSkill_ = skill;
  ++castCount_;
  if (!skill) return;
  // Has to come before Cast, since a pooled object can still carry the values set for an earlier
  // cast.
  skill->ApplyRelicBoost();
  skill->Cast(timerPlay);
}

// percent is a fraction of the full cooldown, not of what is left: 0.2 with a full 10 s and 7 s
// left gives 5 s.
void SkillChecker::ReduceCooldownByPercent(float percent) {
  remainTime_ = std::max(0.0f, remainTime_ - FullCooldown() * percent);
  ShowCooldown();
}

void SkillChecker::ReduceCooldownBySecond(float seconds) {
  remainTime_ = std::max(0.0f, remainTime_ - seconds);
  ShowCooldown();
}

// --- AutoSkillButton

void AutoSkillButton::OnBegin() {
  if (button) button->onClick.Connect(this, &AutoSkillButton::OnClickAutoCast);
  // The label is set from code, so it has to be looked up again when the language changes.
  ui::Localization::Get().onLanguageChanged.Connect(this, [this] { Relabel(); });
  Relabel();
}

void AutoSkillButton::OnClickAutoCast() {
  if (SkillManager* manager = SkillManager::Find()) manager->SetAutoSkill(!manager->IsAutoCast);
  Relabel();
}

void AutoSkillButton::Relabel() {
  const SkillManager* manager = SkillManager::Find();
  const bool on = manager && manager->IsAutoCast;
  if (text) text->SetText(ui::Localization::Get().Localize(on ? "btnAuto_on" : "btnAuto_off"));
  SetShown(autoBg, on);
}

// --- SkillManager

CharacterControl* SkillManager::Hero() const {
  const GameManager* game = GameManager::Find();
  return game ? dynamic_cast<CharacterControl*>(game->GetChar()) : nullptr;
}

void SkillManager::OnBegin() {
  // The service keeps a callback to this manager, which OnRemoved clears so that it is not called
  // after the manager is gone.
  Runtime::Current().Service<SkillCooldowns>().resetAll = [this] { ResetAllSkills(); };
  if (Pet* pet = Pet::Find())
    pet->onBulletHit.Connect(this, [this] {
      const CompanionsDataManager* companions = CompanionsDataManager::Find();
      // The cut is in seconds and applies to every slot that is cooling down, once per pet bullet
      // hit.
      if (const float cut = companions ? companions->ReduceSkillCooldownOnHit() : 0.0f; cut > 0)
        ReduceCooldownAllSkills(cut);
    });
  skillCheckers_.clear();
  order_.clear();
  SkillDataManager* skills = SkillDataManager::Find();
  if (!skills || !skills->skillDataSo) return;
  for (const Ref<SkillCastButton>& button : skillElements)
    if (button) button->ChangeState(skills->GetSkillSlotState(button->slotId));
  // When two records name the same slot, the first one keeps it. rows.at throws on an id outside
  // the skill table.
  for (const ProgressData& record : skills->GetProgressDatas())
    if (record.IsEquipped() && !skillCheckers_.contains(record.equippedSlot))
      OnNewSkillEquipped(skills->skillDataSo->rows.at(static_cast<std::size_t>(record.id)),
                         record.equippedSlot);
  IsAutoCast = skills->IsAuto();
  // The auto button may have labelled itself before the saved setting was read, so it is refreshed
  // here.
  if (autoCastBtn) autoCastBtn->Relabel();
  // The skill sheet equips and empties slots; the bar follows at once.
  skills->onSlotChanged.Connect(this, [this](int32_t slot, int32_t skillId) {
    // A negative id means the slot was emptied. The checker is looked up first because
    // OnSkillUnEquipped uses at, which throws for a slot without one.
    if (skillId >= 0) {
      OnNewSkillEquipped(skillId, slot);
    } else if (Checker(slot)) {
      OnSkillUnEquipped(slot);
    }
  });
}

void SkillManager::OnRemoved() {
  if (SkillCooldowns* cooldowns = Runtime::Current().FindService<SkillCooldowns>())
    cooldowns->resetAll = nullptr;
}

SkillChecker* SkillManager::Checker(int32_t slotId) {
  const auto it = skillCheckers_.find(slotId);
  return it == skillCheckers_.end() ? nullptr : it->second.get();
}

bool SkillManager::IsSkillReady(int32_t slotId) const {
  const auto it = skillCheckers_.find(slotId);
  return it != skillCheckers_.end() && it->second->RemainTime() <= 0;
}

// The common gate for clicks and auto-cast: the game is in play, the hero lives, and at least one
// enemy is on screen, so a skill isn't spent on an empty field.
bool SkillManager::CanCast() const {
  const EnemyManager* enemies = EnemyManager::Find();
  const CharacterControl* hero = Hero();
  const GameManager* game = GameManager::Find();
  return enemies && !enemies->GetEnemiesInScreen().empty() && hero && !hero->GetStats().IsDead() && game &&
         game->gameState == GameState::Play;
}

void SkillManager::Update() {
  // Walks a copy of order_ and looks each slot up again, so a cast that changes the equipped slots
  // can't upset the loop.
  if (IsAutoCast && CanCast())
    for (const int32_t slot : std::vector(order_))
      if (SkillChecker* checker = Checker(slot); checker && checker->RemainTime() <= 0) CastSkill(*checker);
  const float dt = Time::Get().deltaTime;
  // Cooldowns run even when CanCast is false. They come after the auto-cast, so a slot that
  // reaches zero here is cast in the next frame at the earliest.
  for (const auto& [slot, checker] : skillCheckers_) checker->DecreaseCoolDown(dt);
}

void SkillManager::CastSkill(int32_t slotId) {
  if (!CanCast()) return;
  if (SkillChecker* checker = Checker(slotId)) CastSkill(*checker);
}

// Settles the play time, then gives the same t to the skill and to the slot so that the effect and
// the button end together. With a table time of 5 s, soulblade with its relic plays 6 s and meteor
// with its relic 10 s; fairy and inferno add their relic's own value.
void SkillManager::CastSkill(SkillChecker& checker) {
  float t = checker.GetSkillData().timePlay;
  const auto active = [](int32_t relic) { return RelicSkillManager::Active(relic); };
  switch (checker.SkillId()) {
    case kFairy:
      if (const RelicSkill* relic = active(kFairyRelic)) t += relic->Stats();
      break;
    case kSoulblade:
      if (active(kSoulbladeRelic)) t += kSoulbladeExtraSeconds;
      break;
    case kMeteor:
      if (active(kMeteorRelic)) t *= 2;
      break;
    case kInferno:
      if (const RelicSkill* relic = active(kInfernoRelic)) t += relic->Stats();
      break;
    default:
      break;
  }
  Skill::PlaySound(checker.GetSkillData().soundName);
  checker.CastSkill(t);
  checker.SetActivating(t);
  // Runs last, so relics that react to the cast find the slot already activating with its full
  // cooldown set.
  CheckUseSkillRelic();
}

void SkillManager::CheckUseSkillRelic() {
  relic_events::TriggerOnRelicSkill(kThunderRelic);
  relic_events::TriggerOnRelicSkill(kOwlRelic);
}

void SkillManager::OnNewSkillEquipped(int32_t skillId, int32_t slotIndex) {
  const SkillDataManager* skills = SkillDataManager::Find();
  if (!skills || !skills->skillDataSo) return;
  OnNewSkillEquipped(skills->skillDataSo->rows.at(static_cast<std::size_t>(skillId)), slotIndex);
}

void SkillManager::OnNewSkillEquipped(const SkillData& skillData, int32_t slotIndex) {
  // Stays null when no button has this slot; the checker then times the activation through the
  // manager.
  SkillCastButton* button = nullptr;
  for (const Ref<SkillCastButton>& element : skillElements)
    if (element && element->slotId == slotIndex) button = element.get();
  // The new checker is built before the old one is destroyed. If the old skill was playing, its
  // destructor then stops the button's tween, so the old callback can't reach the new skill's
  // slot.
  skillCheckers_[slotIndex] = std::make_unique<SkillChecker>(skillData, button);
  // order_ decides who goes first in auto-cast. A slot that swaps its skill keeps its place; a
  // newly filled one goes to the end.
  if (std::ranges::find(order_, slotIndex) == order_.end()) order_.push_back(slotIndex);
}

void SkillManager::OnSkillUnEquipped(int32_t slotId) {
  SkillChecker& checker = *skillCheckers_.at(slotId);
  // Must come before the erase, which destroys the checker that the reference points to.
  if (SkillCastButton* button = checker.CastButton()) button->ChangeState(SlotState::Empty);
  skillCheckers_.erase(slotId);
  std::erase(order_, slotId);
}

void SkillManager::SetAutoSkill(bool isAuto) {
  IsAutoCast = isAuto;
  if (SkillDataManager* skills = SkillDataManager::Find()) skills->SetIsAuto(isAuto);
}

// Unlike CompleteCooldownAllSkills, this also ends skills that are still playing.
void SkillManager::ResetAllSkills() {
  InGameEvent::Trigger(InGameEventType::ResetCooldownSkill);
  for (const auto& [slot, checker] : skillCheckers_) checker->ResetCooldown();
}

void SkillManager::CompleteCooldownAllSkills() {
  // Skips slots in play, since ResetCooldown would recycle their running skill.
  for (const auto& [slot, checker] : skillCheckers_)
    if (!checker->IsActivating() && checker->RemainTime() > 0) checker->ResetCooldown();
}

void SkillManager::ReduceCooldownAllSkills(float reductionAmount) {
  for (const auto& [slot, checker] : skillCheckers_)
    if (!checker->IsActivating() && checker->RemainTime() > 0)
      checker->ReduceCooldownBySecond(reductionAmount);
}

std::vector<SkillChecker*> SkillManager::GetLongestSkillCheckers(int32_t id) {
  std::vector<SkillChecker*> chosen;
  float maximum = 0;
  for (const int32_t slot : order_) {
    SkillChecker* checker = Checker(slot);
    if (!checker || checker->RemainTime() <= 0 || checker->IsActivating()) continue;
    // Rounding to whole seconds makes near values tie: 8.2 and 7.9 both count as 8, so both slots
    // can be chosen.
    const float rounded = std::nearbyint(checker->RemainTime());
    if (rounded < maximum) continue;
    if (rounded > maximum && checker->SkillId() != id) {
      chosen.clear();
      maximum = rounded;
    }
    chosen.push_back(checker);
  }
  return chosen;
}

void SkillManager::ReduceCooldownOfLongestRemainSkills(float percent, int32_t id) {
  // The list is complete before the first cut, so shortening one slot doesn't change which others
  // are picked.
  for (SkillChecker* checker : GetLongestSkillCheckers(id)) checker->ReduceCooldownByPercent(percent);
}

// Keeps the order of the progress records; nothing is reordered here. The pointers lead into the
// data manager's own list and hold only while that list stays unchanged.
std::vector<const ProgressData*> SkillManager::GetSortedSkillElements() const {
  std::vector<const ProgressData*> unlocked;
  if (const SkillDataManager* skills = SkillDataManager::Find())
    for (const ProgressData& record : skills->GetProgressDatas())
      if (record.IsUnlocked()) unlocked.push_back(&record);
  return unlocked;
}

bool SkillManager::IsNotiAds() const {
  const SkillDataManager* skills = SkillDataManager::Find();
  if (!skills || !skills->skillDataSo) return false;
  const auto& records = skills->GetProgressDatas();
  // Records and table rows are paired by index, so the loop stops at the end of the shorter list.
  for (std::size_t i = 0; i < records.size() && i < skills->skillDataSo->rows.size(); ++i)
    if (!records[i].IsUnlocked() && skills->skillDataSo->rows[i].isAds) return true;
  return false;
}

// Looks at as many skills from the end of the list as there are unlocked slots: with 3 slots and 5
// unlocked skills, the last 3. True if one of them isn't equipped. The min keeps the range inside
// the list when there are fewer skills than slots.
bool SkillManager::CanQuickEquipped() const {
  const auto unlockedSlots = std::ranges::count_if(
      skillElements, [](const Ref<SkillCastButton>& button) { return button && button->IsUnlocked(); });
  const std::vector<const ProgressData*> sorted = GetSortedSkillElements();
  const auto keep = std::min<std::size_t>(static_cast<std::size_t>(unlockedSlots), sorted.size());
  return std::any_of(sorted.end() - static_cast<std::ptrdiff_t>(keep), sorted.end(),
                     [](const ProgressData* record) { return !record->IsEquipped(); });
}

bool SkillManager::IsNotiSkill() const {
  if (IsNotiAds()) return true;
  const SkillDataManager* skills = SkillDataManager::Find();
  if (skills)
    for (const ProgressData& record : skills->GetProgressDatas())
      if (skills->CanEnhance(record)) return true;
  return CanQuickEquipped();
}

void SkillManager::TutUseSkillHero() {
  // Makes the first slot ready, so the click the tutorial asks for can cast.
  ResetAllSkills();
  TutDataManager* tutorials = TutDataManager::Find();
  if (!tutorials || skillElements.empty() || !skillElements[0]) return;
  const Ref<SkillManager> self(this);
  tutorials->ShowTutFocus(
      HandFocusDirection::left_down,
      [self] {
        if (self) self->StartTask(DoneTutClickUseSkill1(self));
      },
      nullptr, skillElements[0]->button.get(), nullptr, false);
}

// Waits until slot 0 has finished playing, then points at the auto-cast button. An empty slot or a
// removed manager ends the wait as well, which is why self is tested again afterwards.
Task SkillManager::DoneTutClickUseSkill1(Ref<SkillManager> self) {
  co_await WaitUntil{[self] {
    SkillChecker* first = self ? self->Checker(0) : nullptr;
    return !first || !first->IsActivating();
  }};
  TutDataManager* tutorials = TutDataManager::Find();
  if (self && tutorials && self->autoCastBtn)
    tutorials->ShowTutFocus(HandFocusDirection::left_down, nullptr, nullptr, self->autoCastBtn->button.get(),
                            nullptr, false);
}

}  // namespace lf
