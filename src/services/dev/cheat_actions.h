#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/tables/attribute_type.h"
#include "data/tables/item_type.h"

namespace lf {

class AdsManager;
class HeroData;
class MainQuestManager;
class PlayerData;

// What the developer panel does to the save: campaign level, stat upgrade levels, the main quest,
// balances, hero unlocks and the advertisement test mode. Each takes the panel's raw input; input that
// cannot be read or that names nothing valid logs a warning and changes nothing, and the call answers
// whether it changed the save. Main thread, only in a game started with the developer options.
namespace cheats {

// Logged when a number field holds something other than a whole number.
inline constexpr std::string_view kNotANumber = "Input không phải là số hợp lệ!";

// A whole 32-bit number, white space around it allowed; otherwise the warning above and nothing.
std::optional<std::int32_t> ReadInt(std::string_view input);
// A quest number from 1 to `questCount`.
std::optional<std::int32_t> ReadQuestNumber(std::string_view input, std::size_t questCount);

bool SetCampaignLevel(PlayerData& profile, std::string_view input);
// Not below 0, nor above the stat's last upgrade level where its curve has one.
bool SetStatLevel(HeroData& roster, AttributeType attribute, std::string_view input);
bool JumpToQuest(MainQuestManager& quests, std::string_view input);
void CompleteCurrentQuest(MainQuestManager& quests);
// The new total of a kind that has a balance, read as a large number.
bool SetBalance(PlayerData& profile, ItemType type, std::string_view input);
// Saves the hero of that name as unlocked.
bool UnlockHero(HeroData& roster, std::string_view name);
// Flips the advertisement test mode and answers the button's new label.
std::string ToggleTestApk(AdsManager& ads);

}  // namespace cheats
}  // namespace lf
