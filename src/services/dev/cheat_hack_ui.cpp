/*
 * Connects the panel's buttons to the cheat actions and developer grants, and shows or hides the
 * panel. Each handler carries its button's index, and that index alone decides what a press does,
 * so the order in which Build adds the buttons must match the constants here and in the header.
 * Build has to run before OnBegin, which connects just the buttons that are set by then. A press
 * looks up the manager it needs at that moment and does nothing when there is none.
 */
#include "services/dev/cheat_hack_ui.h"

#include <array>
#include <string>

#include "battle/relics/relic_skill_manager.h"
#include "core/kit/kit.h"
#include "core/multi_language_manager.h"
#include "core/numbers/named_enum.h"
#include "data/collections/companions_data_manager.h"
#include "data/collections/skill_data_manager.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "data/tables/attribute_type.h"
#include "data/tables/item_type.h"
#include "engine/scene/log.h"
#include "engine/ui/text_field.h"
#include "quests/main_quest/main_quest_manager.h"
#include "services/ads/ads_manager.h"
#include "services/dev/cheat_actions.h"

namespace lf {
namespace {

// The stats of buttons 1 to 7, in button order.
constexpr std::array kStatButtons = {AttributeType::ATTACK,         AttributeType::HEALTH,
                                     AttributeType::HEALTH_REGEN,   AttributeType::DOUBLE_SHOT,
                                     AttributeType::TRIPLE_SHOT,    AttributeType::CRITICAL_DAMAGE,
                                     AttributeType::CRITICAL_CHANCE};
// These indices follow the labels of the layout. The stats take 1 to 7 and the languages start at
// 11, so a button inserted in between shifts every index after it.
constexpr std::size_t kLevelButton = 0;
constexpr std::size_t kFirstStatButton = 1;
constexpr std::size_t kJumpQuestButton = 8;
constexpr std::size_t kCompleteQuestButton = 9;
constexpr std::size_t kBalanceButton = 10;

}  // namespace

// Fills the list of item kinds, hides the panel and connects the buttons. Running it twice would
// connect every handler a second time, and the toggle would then open and close the panel in one
// press.
void CheatHackUI::OnBegin() {
  if (ui::Dropdown* kinds = dropdown.get()) {
    kinds->options.clear();
    // The rows are added in the order of Members, because OnPress uses the chosen row as an index
    // into the same sequence.
    for (const EnumMember<ItemType>& member : Members<ItemType>()) kinds->options.emplace_back(member.name);
    kinds->SetValue(0, false);
  }
  SetOpen(false);
  if (ui::Button* toggle = btnOn.get())
    toggle->onClick.Connect(this, [this] { SetOpen(!(cheat && cheat->activeSelf())); });
  for (const Ref<ui::Button>& close : {btnClose, outside})
    if (ui::Button* button = close.get()) button->onClick.Connect(this, [this] { SetOpen(false); });
  for (std::size_t index = 0; index < btn.size(); ++index)
    if (ui::Button* button = btn[index].get())
      button->onClick.Connect(this, [this, index] { OnPress(index); });
  for (std::size_t index = 0; index < debugButtons.size(); ++index)
    if (ui::Button* button = debugButtons[index].get())
      button->onClick.Connect(this, [this, index] { OnDebug(static_cast<DebugEntry>(index)); });
}

// Switches the cover node, which holds the dimmed background and the panel. The toggle button lies
// outside that node and stays visible.
void CheatHackUI::SetOpen(bool open) {
  if (Node* panel = cheat.get()) panel->SetActive(open);
}

// The index picks the action by ranges: 7 gives kStatButtons[6], the critical chance, and 13 gives
// kLanguages[2], "INDO". An index outside every range does nothing.
void CheatHackUI::OnPress(std::size_t index) {
  const std::string input = inputField ? inputField->text() : std::string();
  if (index == kLevelButton) {
    if (PlayerData* profile = PlayerData::Instance()) cheats::SetCampaignLevel(*profile, input);
  } else if (index >= kFirstStatButton && index < kFirstStatButton + kStatButtons.size()) {
    if (HeroData* roster = HeroData::Instance())
      cheats::SetStatLevel(*roster, kStatButtons[index - kFirstStatButton], input);
  } else if (index == kJumpQuestButton) {
    if (MainQuestManager* quests = MainQuestManager::Instance()) cheats::JumpToQuest(*quests, input);
  } else if (index == kCompleteQuestButton) {
    if (MainQuestManager* quests = MainQuestManager::Instance()) cheats::CompleteCurrentQuest(*quests);
  } else if (index == kBalanceButton) {
    // The chosen row is checked against the kinds before it is used as an index, so a negative or
    // too large value changes nothing.
    const int chosen = dropdown ? dropdown->value() : 0;
    const auto kinds = Members<ItemType>();
    if (PlayerData* profile = PlayerData::Instance();
        profile && chosen >= 0 && static_cast<std::size_t>(chosen) < kinds.size())
      cheats::SetBalance(*profile, kinds[static_cast<std::size_t>(chosen)].value, input);
  } else if (index >= kFirstLanguageButton && index < kFirstLanguageButton + std::size(kLanguages)) {
    if (MultiLanguageManager* languages = MultiLanguageManager::Instance())
      languages->SetLocalization(kLanguages[index - kFirstLanguageButton]);
  } else if (index == kTestApkButton) {
    if (AdsManager* ads = AdsManager::Instance()) {
      const std::string label = cheats::ToggleTestApk(*ads);
      // The button can be dereferenced without a check, since only a button that was set got a
      // handler with this index.
      kit::ButtonLabel(*btn[index]).SetText(label);
    }
  } else if (index == kUnlockHeroButton) {
    if (HeroData* roster = HeroData::Instance()) cheats::UnlockHero(*roster, input);
  }
}

// The entry is a button's position cast to the enum, so the buttons must be in DebugEntry order. A
// position past the last entry matches no case and does nothing.
void CheatHackUI::OnDebug(DebugEntry entry) {
  switch (entry) {
    case DebugEntry::Coin:
      if (PlayerData* profile = PlayerData::Instance()) options.Coin(*profile);
      break;
    case DebugEntry::Gem:
      if (PlayerData* profile = PlayerData::Instance()) options.Gem(*profile);
      break;
    case DebugEntry::TraitPoint:
      if (PlayerData* profile = PlayerData::Instance()) options.TraitPoint(*profile);
      break;
    case DebugEntry::UnlockAllSkills:
      if (SkillDataManager* skills = SkillDataManager::Instance()) options.UnlockAllSkills(*skills);
      break;
    case DebugEntry::UnlockAllCompanions:
      if (CompanionsDataManager* companions = CompanionsDataManager::Instance())
        options.UnlockAllCompanions(*companions);
      break;
    case DebugEntry::SpamRelicSkill:
    case DebugEntry::RemoveRelicSkill:
      SwitchRelic(entry == DebugEntry::SpamRelicSkill);
      break;
  }
}

// The relic is the one the input field names, else the options' own; an id outside the relics is refused.
void CheatHackUI::SwitchRelic(bool on) {
  RelicSkillManager* relics = RelicSkillManager::Find();
  if (!relics || !relics->relicDataSo) return;
  const std::string input = inputField ? std::string(inputField->text()) : std::string();
  // Only a truly empty field falls back to the options' id. A field with just spaces goes to
  // ReadInt, which warns and refuses it.
  const std::optional<std::int32_t> typed =
      input.empty() ? std::optional(options.id) : cheats::ReadInt(input);
  if (!typed) return;
  // Ids count from 0: with 20 relics, 19 is accepted and 20 refused.
  if (*typed < 0 || *typed >= static_cast<std::int32_t>(relics->relicDataSo->relics.size())) {
    log::Warn("No relic {}", *typed);
    return;
  }
  // The id is remembered for the next press. Typing 4 and switching it on, then clearing the field
  // and pressing off, stops relic 4.
  options.id = *typed;
  if (on) {
    relics->SpamRelicSkill(options.id, true);
  } else {
    relics->DisableRelicSkill(options.id);
  }
}

}  // namespace lf
