/*
 * Tests a feature's requirement against the player's progress, words it as a localization key or a
 * short label, and runs the lock that covers the feature. CheckUnlockRequirement sets isUnlocked_
 * from a fresh reading of the gauges, at creation and on matching unlock events. When the test
 * passes, Unlock ends the listening, emits _onUnlock and hides the node. While it fails, a tap
 * goes through OnClick to a popup with the localized requirement.
 */
#include "core/shell/unlock_feature_button.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/message_popup.h"
#include "core/popup_manager.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/ui/localization.h"
#include "engine/ui/localized_label.h"

namespace lf {
namespace {
constexpr const char* kMineNotDefined = "Chua lam";
}  // namespace

bool GetUnlockStatus(const UnlockData& requirement, const UnlockProgress& progress) {
  switch (requirement.unlockType) {
    case UnlockType::Quest:
      // Reaching the quest is enough: with requireNumber 12, index 11 stays locked and 12 unlocks.
      return progress.doingQuestIndex >= requirement.requireNumber;
    case UnlockType::Level:
      return progress.levelBossHp >= requirement.requireLevel.ConvertToInt();
    case UnlockType::Mine:
      // CheckUnlockRequirement catches this and logs it, so such a lock stays closed.
      throw std::runtime_error(kMineNotDefined);
    case UnlockType::ComingSoon:
      return false;
  }
  throw std::out_of_range(fmt::format("Chua co: {}", ToString(requirement.unlockType)));
}

std::string UnlockRequirementKey(const UnlockData& requirement) {
  switch (requirement.unlockType) {
    case UnlockType::Quest:
      return fmt::format("text_UnlockatQuest_{}", requirement.requireNumber);
    case UnlockType::Level: {
      Level level = requirement.requireLevel;
      level.colorRgb.clear();
      std::string text = level.ToString();
      // The dashes must lose their spaces before spaces turn into underscores, or " - " would no
      // longer be found: "Normal 2 - 5" becomes "Normal 2-5", then "Normal_2-5".
      for (std::size_t at = text.find(" - "); at != std::string::npos; at = text.find(" - "))
        text.replace(at, 3, "-");
      for (char& c : text)
        if (c == ' ') c = '_';
      return "text_Unlockat" + text;
    }
    case UnlockType::Mine:
      return {};
    case UnlockType::ComingSoon:
      return "hero_CommingSoon";
  }
  throw std::out_of_range(fmt::format("Chua co: {}", ToString(requirement.unlockType)));
}

void ShowShortRequirement(ui::Label& label, const UnlockData& requirement) {
  switch (requirement.unlockType) {
    case UnlockType::Quest:
      label.node().Add<ui::LocalizedLabel>().SetKey("text_SlotAtQuest",
                                                    {std::to_string(requirement.requireNumber)});
      return;
    case UnlockType::Level:
      label.SetText(requirement.requireLevel.ToChapterText());
      return;
    case UnlockType::Mine:
      return;
    case UnlockType::ComingSoon:
      label.node().Add<ui::LocalizedLabel>().SetKey("hero_CommingSoon");
      return;
  }
  throw std::out_of_range(fmt::format("Chua co: {}", ToString(requirement.unlockType)));
}

void UnlockFeatureButton::OnCreate() {
  CheckUnlockRequirement();
  if (ui::Button* button = _button.get()) button->onClick.Connect(this, &UnlockFeatureButton::OnClick);
  // A lock that the check above has opened has nothing left to wait for.
  if (!isUnlocked_) QBEventManager::AddListener<UnlockEvent>(this);
}

void UnlockFeatureButton::OnRemoved() { QBEventManager::RemoveListener<UnlockEvent>(this); }

void UnlockFeatureButton::CheckUnlockRequirement() {
  try {
    // Without a reader both gauges count as zero. A throw comes before the assignment, so
    // isUnlocked_ keeps its old value.
    isUnlocked_ = GetUnlockStatus(_unlockRequirement, readProgress ? readProgress() : UnlockProgress{});
  } catch (const std::exception& error) {
    const Node* parent = node().parent();
    const Node* grandparent = parent ? parent->parent() : nullptr;
    log::Error("{} | {}{}", error.what(), parent ? parent->name() : std::string(),
               grandparent ? " | " + grandparent->name() : std::string());
    return;
  }
  if (isUnlocked_) Unlock();
}

void UnlockFeatureButton::Unlock() {
  // The subscription ends before the actions run, so that an unlock event raised by one of them
  // does not start another check here.
  QBEventManager::RemoveListener<UnlockEvent>(this);
  _onUnlock.Emit();
  node().SetActive(false);
}

void UnlockFeatureButton::OnClick() {
  if (isUnlocked_) return;
  const std::string text = GetTextUnlockRequirement();
  if (PopupManager* popups = PopupManager::Instance())
    popups->OpenPopup<MessagePopup>([text](MessagePopup& popup) { popup.SetText(text, true); });
}

std::string UnlockFeatureButton::GetTextUnlockRequirement() const {
  // A mine requirement has only an empty key, so it returns before Localize is asked for one.
  if (_unlockRequirement.unlockType == UnlockType::Mine) {
    log::Error("{}", kMineNotDefined);
    return {};
  }
  return ui::Localization::Get().Localize(UnlockRequirementKey(_unlockRequirement));
}

void UnlockFeatureButton::OnQBEvent(UnlockEvent record) {
  if (record.UnlockType == _unlockRequirement.unlockType) CheckUnlockRequirement();
}

}  // namespace lf
