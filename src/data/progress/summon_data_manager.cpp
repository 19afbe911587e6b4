/*
 * Keeps a level, experience and a count for each summon kind, and an index of the rate rows by
 * level. Loading must come before the other calls, since they look entries up with at(), which
 * throws for a missing one.
 */
#include "data/progress/summon_data_manager.h"

#include <fmt/format.h>

#include "data/store/secure_player_prefs.h"

namespace lf {
namespace {

using Prefs = SecurePlayerPrefs;

std::string LevelKey(SummonType type) { return fmt::format("summonLevel_{}", ToString(type)); }
std::string ExpKey(SummonType type) { return fmt::format("summonExp_{}", ToString(type)); }
std::string SummonedKey(SummonType type) { return fmt::format("summonedTime_{}", ToString(type)); }

}  // namespace

void SummonDataManager::LoadData() {
  summonDatas_.clear();
  for (const auto& member : Members<SummonType>()) {
    SummonPlayerData& data = summonDatas_[member.value];
    data.level = Prefs::GetOrSetDefault(LevelKey(member.value), 1);
    data.exp = Prefs::GetOrSetDefault(ExpKey(member.value), 0);
    data.summonedTime = Prefs::GetOrSetDefault(SummonedKey(member.value), 0);
  }
  summonRates_.clear();
  if (!summonDataSo) return;
  // Rows are indexed by address, so the table must stay in place.
  for (const SummonRatesData& row : *summonDataSo) summonRates_[row.level] = &row;
}

void SummonDataManager::IncreaseExp(SummonType type, int32_t exp) {
  SummonPlayerData& data = summonDatas_.at(type);
  if (data.level >= kMaxSummonLevel) return;
  data.exp += exp;
  // The cost stands in the row of the level being reached, and experience restarts from the
  // surplus: at 90, a gain of 30 against a cost of 100 gives one level and leaves 20.
  const SummonRatesData& next = GetSummonRate(data.level + 1);
  if (data.exp >= next.exp) {
    ++data.level;
    data.exp -= next.exp;
  }
  Prefs::SetInt(LevelKey(type), data.level);
  Prefs::SetInt(ExpKey(type), data.exp);
}

void SummonDataManager::IncreaseSummonedTime(SummonType type, int32_t count) {
  SummonPlayerData& data = summonDatas_.at(type);
  data.summonedTime += count;
  Prefs::SetInt(SummonedKey(type), data.summonedTime);
}

}  // namespace lf
