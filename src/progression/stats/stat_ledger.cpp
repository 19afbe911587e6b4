/*
 * Answers the stat rows from the hero roster and the player's profile, looked up anew on each
 * call, and passes a bought level on to the hero in battle. Where one of them is absent, reads
 * give zero and writes do nothing.
 */
#include "progression/stats/stat_ledger.h"

#include "battle/fighters/character_control.h"
#include "battle/fighters/player_stats.h"
#include "core/game_manager.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"

namespace lf {

int32_t ProfileStatLedger::GetLevelStats(AttributeType stat) const {
  const HeroData* heroes = HeroData::Instance();
  return heroes ? heroes->GetLevelStats(stat) : 0;
}

void ProfileStatLedger::UpgradeLevel(AttributeType stat) {
  if (HeroData* heroes = HeroData::Instance()) heroes->UpgradeLevel(stat);
  // The hero on the field fights with the new level at once.
  const GameManager* game = GameManager::Find();
  // The cast gives null for no character or one of another type, and then just the roster's level
  // changes.
  if (auto* hero = game ? dynamic_cast<CharacterControl*>(game->GetChar()) : nullptr)
    hero->GetPlayerStats().UpdateStats(stat);
}

LargeNumber ProfileStatLedger::GetStat(AttributeType stat) const {
  HeroData* heroes = HeroData::Instance();
  return heroes ? heroes->GetStat(stat) : LargeNumber();
}

int32_t ProfileStatLedger::GetCountShowAd(AttributeType stat) const {
  const HeroData* heroes = HeroData::Instance();
  return heroes ? heroes->GetCountShowAd(stat) : 0;
}

void ProfileStatLedger::SetCountShowAd(AttributeType stat, int32_t count) {
  if (HeroData* heroes = HeroData::Instance()) heroes->SetCountShowAd(stat, count);
}

LargeNumber ProfileStatLedger::Coins() const {
  const PlayerData* profile = PlayerData::Instance();
  // With a balance of zero, CanAfford refuses any price above zero.
  return profile ? profile->GetCoin() : LargeNumber();
}

void ProfileStatLedger::SetCoin(const LargeNumber& coins) {
  if (PlayerData* profile = PlayerData::Instance()) profile->SetCoin(coins);
}

}  // namespace lf
