/*
 * Turns the raw text of the developer panel into changes of the save, checking the input in full
 * before writing. Numbers pass through Trimmed and ReadInt, quest numbers through a range check on
 * top, and a balance through LargeNumber. The reader that refuses a text logs the warning itself,
 * so its callers just return. No state is kept here between calls: the objects passed in and the
 * secure store hold the results.
 */
#include "services/dev/cheat_actions.h"

#include <charconv>
#include <stdexcept>

#include "core/numbers/large_number.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "data/store/secure_player_prefs.h"
#include "data/tables/stats_mission.h"
#include "engine/scene/log.h"
#include "quests/main_quest/main_quest_manager.h"
#include "services/ads/ads_manager.h"

namespace lf::cheats {
namespace {

// Text of nothing but white space gives an empty view. The view points into the caller's text, so
// it must not outlive it.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

std::optional<std::int32_t> ReadInt(std::string_view input) {
  const std::string_view text = Trimmed(input);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "12a" reads 12 but ends early and is
  // refused. 3000000000 is refused as out of range. A minus sign is accepted, a leading plus is
  // not.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
    log::Warn("{}", kNotANumber);
    return std::nullopt;
  }
  return value;
}

std::optional<std::int32_t> ReadQuestNumber(std::string_view input, std::size_t questCount) {
  const std::optional<std::int32_t> number = ReadInt(input);
  if (!number) return std::nullopt;
  // With 12 quests, 12 passes while 0 and 13 are refused. With no quests no number passes.
  if (*number < 1 || static_cast<std::size_t>(*number) > questCount) {
    log::Warn("There is no main quest {}: the quests run from 1 to {}", *number, questCount);
    return std::nullopt;
  }
  return number;
}

bool SetCampaignLevel(PlayerData& profile, std::string_view input) {
  const std::optional<std::int32_t> level = ReadInt(input);
  if (!level) return false;
  if (*level < 0) {
    log::Warn("A campaign level is not below 0, and {} is", *level);
    return false;
  }
  profile.SetLevelBossHp(*level);
  return true;
}

bool SetStatLevel(HeroData& roster, AttributeType attribute, std::string_view input) {
  const std::optional<std::int32_t> level = ReadInt(input);
  if (!level) return false;
  const StatData* curve = roster.upgradesStatData ? roster.upgradesStatData->GetStatData(attribute) : nullptr;
  // Without a curve, or with a maxLevel of 0, there is no upper bound. With a maxLevel of 50,
  // level 50 is stored and 51 refused.
  const bool capped = curve && curve->maxLevel > 0;
  if (*level < 0 || (capped && *level > curve->maxLevel)) {
    log::Warn("{} has no upgrade level {}", ToString(attribute), *level);
    return false;
  }
  // The roster reads the level from the store whenever it computes the stat.
  SecurePlayerPrefs::SetInt(ToString(attribute), *level);
  return true;
}

bool JumpToQuest(MainQuestManager& quests, std::string_view input) {
  const std::optional<std::int32_t> number = ReadQuestNumber(input, quests.QuestsData().size());
  if (!number) return false;
  quests.JumpToQuest(*number);
  return true;
}

void CompleteCurrentQuest(MainQuestManager& quests) { quests.CompleteCurrentQuest(); }

bool SetBalance(PlayerData& profile, ItemType type, std::string_view input) {
  LargeNumber total;
  try {
    total = LargeNumber::Parse(Trimmed(input));
    // Asked first, so that a kind without a balance is turned away before anything is written.
    profile.GetValue(type);
  } catch (const std::invalid_argument& error) {
    log::Warn("The balance of {} stays as it was: {}", ToString(type), error.what());
    return false;
  }
  profile.SetValue(type, total);
  return true;
}

bool UnlockHero(HeroData& roster, std::string_view name) {
  const std::string heroName(Trimmed(name));
  // The name must match a hero first, so that no unlock is saved under a mistyped name.
  if (!roster.characters || !roster.GetHeroByName(heroName)) {
    log::Warn("There is no hero named '{}'", heroName);
    return false;
  }
  roster.SetStatsMissionHero(heroName, StatsMission::Unlock);
  return true;
}

std::string ToggleTestApk(AdsManager& ads) {
  // The label is built from the flag read back after the change, so it shows what the manager
  // holds.
  ads.SetTestAPK(!ads.TestAPK());
  return fmt::format("Test APK: {}", ads.TestAPK() ? "True" : "False");
}

}  // namespace lf::cheats
