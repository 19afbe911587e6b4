/*
 * Saves one owed reward in SecurePlayerPrefs as a type and an amount, where the type key's
 * presence alone says that something is owed.
 */
#include "shop/spin/spin_ledger.h"

#include <string_view>

#include "data/store/secure_player_prefs.h"

namespace lf {

namespace {
constexpr std::string_view kPendingTypeKey = "spinPendingType";
constexpr std::string_view kPendingAmountKey = "spinPendingAmount";
}  // namespace

// There is room for one reward: recording again before it is settled replaces the one held.
void SpinLedger::Record(const Reward& reward) {
  SecurePlayerPrefs::SetEnum(kPendingTypeKey, reward.Type);
  SecurePlayerPrefs::SetLargeNumber(kPendingAmountKey, reward.Amount);
}

std::optional<Reward> SpinLedger::Pending() {
  if (!SecurePlayerPrefs::HasKey(kPendingTypeKey)) return std::nullopt;
  return Reward{SecurePlayerPrefs::GetEnum<RewardType>(kPendingTypeKey),
                SecurePlayerPrefs::GetLargeNumber(kPendingAmountKey)};
}

void SpinLedger::Forget() {
  SecurePlayerPrefs::DeleteKey(kPendingTypeKey);
  SecurePlayerPrefs::DeleteKey(kPendingAmountKey);
}

bool SpinLedger::Settle(const std::function<void(const Reward&)>& pay) {
  // Read into a local copy, since the saved keys are gone by the time it is paid.
  const auto pending = Pending();
  if (!pending) return false;
  // Forget first: should paying open something that settles again, the reward is not paid twice.
  Forget();
  pay(*pending);
  return true;
}

}  // namespace lf
