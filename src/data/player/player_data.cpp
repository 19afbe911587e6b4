/*
 * Keeps the player's wallet, dungeons, timers, settings and counters in memory and writes changes
 * through to the store. LoadData fills them with saved values or first-start defaults; the dungeon
 * and mastery setters throw before it has run. SetValue takes a new total for an item, runs the
 * tutorial hooks and notifications of some types and raises the change event, while its reward
 * overload turns an added amount into such a total. ClaimListReward tries that overload first and
 * sends chests to the summon through a random split. Dungeon keys live in their own map beside the
 * balances.
 */
#include "data/player/player_data.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "core/in_game_event.h"
#include "core/notification_event.h"
#include "core/ui_game_event.h"
#include "data/heroes/hero_data.h"
#include "data/store/secure_player_prefs.h"
#include "engine/scene/log.h"
#include "engine/time/random.h"
#include "engine/time/time.h"

namespace lf {
namespace {

using Prefs = SecurePlayerPrefs;
using namespace std::chrono_literals;

constexpr int32_t kStartingDungeonKeys = 3;
constexpr int32_t kStartingDrillsAndBombs = 3;
constexpr int32_t kStartingAdSummonAmount = 20;
// Summon pulls paid per chest, shared out among gears, companions and skills.
constexpr int32_t kWoodenChestPulls = 15;
constexpr int32_t kGreenChestPulls = 35;
constexpr int32_t kKingsChestPulls = 105;

// The key strings are part of existing saves, so changing one loses the balance stored under it.
// Some differ from the item's name: RelicStone is kept under omamori and CommonMasteryPoint under
// expHero.
struct BalanceKey {
  ItemType type;
  const char* key;
};
// The wallet's saved entries; the four dungeon keys are kept with the dungeons.
constexpr BalanceKey kBalanceKeys[] = {
    {ItemType::Gem, "gem"},
    {ItemType::RelicStone, "omamori"},
    {ItemType::Coin, "coin"},
    {ItemType::ExpShard, "expShard"},
    {ItemType::TraitPoint, "traitPoint"},
    {ItemType::MineCube, "mineCube"},
    {ItemType::Pickaxe, "pickaxe"},
    {ItemType::Drill, "drill"},
    {ItemType::Bomb, "bomb"},
    {ItemType::Emerald, "emerald"},
    {ItemType::CommonMasteryPoint, "expHero"},
    {ItemType::PiecesVashrel, "piecesVashrel"},
    {ItemType::PiecesTorvik, "piecesTorvik"},
    {ItemType::PiecesPellune, "piecesPellune"},
    {ItemType::PiecesBrakka, "piecesBrakka"},
    {ItemType::PiecesMoskarn, "piecesMoskarn"},
};

// Null marks an item without a wallet entry. GetValue and SetValue test for it before they go on
// to the balance.
const char* BalanceKeyOf(ItemType type) {
  for (const auto& entry : kBalanceKeys) {
    if (entry.type == type) return entry.key;
  }
  return nullptr;
}

// The dungeon a key item opens, or Normal for any other item.
StateSpamEnemy DungeonOfKey(ItemType type) {
  switch (type) {
    case ItemType::EvilHuntKey:
      return StateSpamEnemy::DungeonGem;
    case ItemType::GoldRushKey:
      return StateSpamEnemy::DungeonGold;
    case ItemType::EvilLairKey:
      return StateSpamEnemy::DungeonRelic;
    case ItemType::GiantDemonKey:
      return StateSpamEnemy::DungeonTrait;
    default:
      return StateSpamEnemy::Normal;
  }
}

// The number is the dungeon's StateSpamEnemy value, counted from 1, so renumbering that enum would
// move saved keys to other dungeons.
std::string DungeonKey(int32_t number) { return fmt::format("KeyDungeon{}", number); }
std::string DungeonUnlockKey(int32_t number) { return fmt::format("KeyDungeon{}Unlock", number); }

const char* AdSummonKey(SummonType type) {
  switch (type) {
    case SummonType::Gears:
      return "amountSummonGears";
    case SummonType::Skills:
      return "amountSummonSkills";
    case SummonType::Companions:
      return "amountSummonCompanions";
  }
  // Reached for a value outside the three types; SetAmountSummonAd ignores such a call.
  return nullptr;
}

// Times here are UTC, so a new day begins at midnight UTC and not at the player's local midnight.
PlayerData::TimePoint Now() { return CalendarClock::Get().UtcNow(); }

std::string DayText(PlayerData::TimePoint at) {
  const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(at));
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()));
}

// Compares calendar days and not elapsed time: 23:59 and 00:01 two minutes later are different
// days.
bool SameDay(PlayerData::TimePoint a, PlayerData::TimePoint b) {
  return std::chrono::floor<std::chrono::days>(a) == std::chrono::floor<std::chrono::days>(b);
}

// Under the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes
// 4.
int32_t RoundHalfToEven(float value) { return static_cast<int32_t>(std::nearbyint(value)); }

}  // namespace

// Puts a space before each capital letter after the first character, so WoodenChest reads Wooden
// Chest. Neighbouring capitals are split apart as well.
std::string Reward::Name() const {
  std::string name;
  for (const char c : ToString(Type)) {
    if (!name.empty() && c >= 'A' && c <= 'Z') name += ' ';
    name += c;
  }
  return name;
}

// The two draws cut the range 0 to 1 into three parts: below the lower cut is gears, above the
// higher is companions, and skills take the rest, so the three sum to pulls. With 15 pulls and
// draws 0.5 and 0.2, gears get 3, companions 7.5 rounded to 8, and skills 4.
SummonPullSplit SplitSummonPulls(int32_t pulls, float draw1, float draw2) {
  const float lo = std::min(draw1, draw2);
  const float hi = std::max(draw1, draw2);
  SummonPullSplit split;
  split.gears = RoundHalfToEven(lo * static_cast<float>(pulls));
  split.companions = RoundHalfToEven((1 - hi) * static_cast<float>(pulls));
  // Taken as the remainder, so rounding cannot change the sum. It can be 0, or -1 when both other
  // shares round up from a half.
  split.skills = pulls - split.gears - split.companions;
  return split;
}

void PlayerData::LoadData() {
  levelBossHp_ = Prefs::GetOrSetDefault("levelBossHp", 0);
  const std::string today = DayText(Now());
  if (Prefs::GetOrSetDefault("lastTimeLogin", "") != today) {
    isOtherDay_ = true;
    Prefs::SetString("lastTimeLogin", today);
    // Runs before the daily shop is read at the end of the load, so that read picks up the emptied
    // shop.
    ResetValueNewDay();
  }

  for (const ItemType type : {ItemType::Coin, ItemType::ExpShard, ItemType::Emerald, ItemType::TraitPoint,
                              ItemType::Gem, ItemType::RelicStone, ItemType::MineCube}) {
    balances_[type] = Prefs::GetOrSetDefault(BalanceKeyOf(type), LargeNumber::Zero());
  }
  for (const ItemType type : {ItemType::Drill, ItemType::Bomb}) {
    balances_[type] = Prefs::GetOrSetDefault(BalanceKeyOf(type), LargeNumber(kStartingDrillsAndBombs));
  }
  // A first start fills the pickaxes up to the limit.
  pickaxeLimit_ = Prefs::GetOrSetDefault("pickaxeLimit", pickaxeLimit_);
  // The limit has to be read first, since it is the default for this balance.
  balances_[ItemType::Pickaxe] = Prefs::GetOrSetDefault("pickaxe", LargeNumber(pickaxeLimit_));
  balances_[ItemType::CommonMasteryPoint] = Prefs::GetOrSetDefault("expHero", LargeNumber::Zero());
  LoadOwnedTotals();
  LoadDungeons();

  isAutoSweep_ = Prefs::GetOrSetDefault("isAutoSweep", false);
  // Defaulting to the present moment makes the free spin due at once on a first start.
  timeResetFreeSpin_ = Prefs::GetOrSetDefault("timeResetFreeSpin", Now());
  countSpin_ = Prefs::GetOrSetDefault("countSpin", 0);
  for (const SummonType type : {SummonType::Gears, SummonType::Companions, SummonType::Skills}) {
    amountSummonAd_[type] = Prefs::GetOrSetDefault(AdSummonKey(type), kStartingAdSummonAmount);
  }
  isReaySpawn_ = Prefs::GetOrSetDefault("isReaySpawn", false);
  timeActiveCooldown_ = Prefs::GetOrSetDefault("timeActiveCooldown", Now());
  isUseCooldown_ = Prefs::GetOrSetDefault("isUseCooldown", false);
  timeOpenWelcomeBack_ = Prefs::GetOrSetDefault("timeOpenWelcomeBack", Now());
  highestDamage_ = Prefs::GetOrSetDefault("highestDamage", LargeNumber::Zero());
  levelPriceFindRelic_ = Prefs::GetOrSetDefault("levelPriceFindRelic", 0);
  // Both lists are rebuilt by appending, with the slot number as index, so they must be emptied
  // before a repeated load.
  listStatsMissionItemMastery_.clear();
  listLevelItemMastery_.clear();
  for (int32_t slot = 0; slot < kMasterySlotCount; ++slot) {
    listStatsMissionItemMastery_.push_back(
        Prefs::GetOrSetDefault(fmt::format("statsMissionItemMastery{}", slot), StatsMission::Lock));
    listLevelItemMastery_.push_back(Prefs::GetOrSetDefault(fmt::format("levelItemMastery{}", slot), 0));
  }
  watchAdsCount_ = Prefs::GetOrSetDefault("watchAdsCount", 0);
  language_ = Prefs::GetOrSetDefault("language", "ENG");
  isBGMOn_ = Prefs::GetOrSetDefault("isBGMOn", true);
  isSfxOn_ = Prefs::GetOrSetDefault("isSfxOn", true);
  isScreenShakeOn_ = Prefs::GetOrSetDefault("isScreenShakeOn", true);
  isAutoSleepOn_ = Prefs::GetOrSetDefault("isAutoSleepOn", true);
  isFirstPurchase_ = Prefs::GetOrSetDefault("isFirstPurchase", true);
  isAutoBlessing_ = Prefs::GetOrSetDefault("isAutoBlessing", false);

  // Must follow LoadDungeons, which reads both the saved day and the counts that are topped up. On
  // a first start the day defaults to now, so no top-up happens and the starting keys stand.
  if (!SameDay(dayOpenSheetDungeon_, Now())) ResetDungeon();

  timeResetFreeGem_ = Prefs::GetOrSetDefault("timeResetFreeGem", Now());
  timeResetFreeGemAd_ = Prefs::GetOrSetDefault("timeResetFreeGemAd", Now());
  for (const ItemType type : {ItemType::PiecesVashrel, ItemType::PiecesTorvik, ItemType::PiecesPellune,
                              ItemType::PiecesBrakka, ItemType::PiecesMoskarn}) {
    balances_[type] = Prefs::GetOrSetDefault(BalanceKeyOf(type), LargeNumber::Zero());
  }
  dataJsonDailyShop_ = Prefs::GetOrSetDefault("dataJsonDailyShop", "{}");
}

// Numbers run from 1 to kDungeonCount and double as enum values. The map then holds exactly these
// dungeons, which is how later lookups tell a real dungeon from another mode.
void PlayerData::LoadDungeons() {
  dayOpenSheetDungeon_ = Prefs::GetOrSetDefault("dayOpenSheetDungeon", Now());
  dicKeyDungeon_.clear();
  for (int32_t number = 1; number <= kDungeonCount; ++number) {
    DungeonData& dungeon = dicKeyDungeon_[static_cast<StateSpamEnemy>(number)];
    dungeon.KeyCount = Prefs::GetOrSetDefault(DungeonKey(number), kStartingDungeonKeys);
    dungeon.IsUnlocked = Prefs::GetOrSetDefault(DungeonUnlockKey(number), false);
  }
}

void PlayerData::ResetValueNewDay() { SetDataJsonDailyShop("{}"); }

// An item that has not been loaded or stored reads as zero.
LargeNumber PlayerData::Balance(ItemType type) const {
  const auto it = balances_.find(type);
  return it == balances_.end() ? LargeNumber::Zero() : it->second;
}

// Needs a type that has a wallet key. It raises no event, so the caller has to do that.
void PlayerData::StoreBalance(ItemType type, const LargeNumber& value) {
  balances_[type] = value;
  Prefs::SetLargeNumber(BalanceKeyOf(type), value);
}

// Dungeon keys are answered from the dungeon map, since they have no wallet entry. An item that is
// neither throws instead of reading as zero.
LargeNumber PlayerData::GetValue(ItemType type) const {
  if (const StateSpamEnemy dungeon = DungeonOfKey(type); dungeon != StateSpamEnemy::Normal) {
    return LargeNumber(GetKeyDungeon(dungeon));
  }
  if (!BalanceKeyOf(type)) throw std::invalid_argument(fmt::format("Invalid ItemType: {}", ToString(type)));
  return Balance(type);
}

// Raises the change event itself, so a direct call needs nothing more.
void PlayerData::SetCoin(const LargeNumber& value) {
  StoreBalance(ItemType::Coin, value);
  InGameEvent::TriggerChangeItemType(ItemType::Coin);
}

void PlayerData::SetOmamori(const LargeNumber& value) {
  StoreBalance(ItemType::RelicStone, value);
  InGameEvent::TriggerChangeItemType(ItemType::RelicStone);
}

// Takes the new total: to add 5 to a balance of 20, pass 25. Each case stores the value in its own
// way, and the event at the end is common to all.
void PlayerData::SetValue(ItemType type, const LargeNumber& total) {
  switch (type) {
    case ItemType::Coin:
      SetCoin(total);
      break;
    case ItemType::RelicStone:
      // Compared before the store, while the getter still returns the old total. Spending raises
      // no notification.
      if (total > GetOmamori()) NotificationEvent::Trigger(NotificationType::ChangeValueOmamori);
      SetOmamori(total);
      break;
    case ItemType::ExpShard:
      // This hook runs before the store, so a balance read inside it is still the old one; the new
      // total comes as the argument. The trait hook below runs after the store.
      if (checkTutUpgradeExpHero) checkTutUpgradeExpHero(total);
      StoreBalance(type, total);
      break;
    case ItemType::TraitPoint:
      StoreBalance(type, total);
      if (checkTutTrait) checkTutTrait(total);
      break;
    case ItemType::CommonMasteryPoint:
      if (total > GetExpHero()) NotificationEvent::Trigger(NotificationType::ChangeValueExpHero);
      SetExpHero(total);
      break;
    case ItemType::PiecesVashrel:
    case ItemType::PiecesTorvik:
    case ItemType::PiecesPellune:
    case ItemType::PiecesBrakka:
    case ItemType::PiecesMoskarn: {
      // Only pieces gained call for the rank-up tutorial: a spend is the player ranking up already.
      const bool gained = total > Balance(type);
      // The gain was measured against the old balance just above; storing first would compare the
      // total with itself.
      StoreBalance(type, total);
      if (gained && checkTutUprankHero) checkTutUprankHero(type, total);
      break;
    }
    case ItemType::EvilHuntKey:
    case ItemType::GoldRushKey:
    case ItemType::EvilLairKey:
    case ItemType::GiantDemonKey:
      SetKeyDungeon(DungeonOfKey(type), total.ToInt());
      break;
    default:
      // Other items need just a wallet entry. One without a key is refused before anything is
      // written.
      if (!BalanceKeyOf(type)) throw std::out_of_range("_type");
      StoreBalance(type, total);
      break;
  }
  // Comes after the store, so listeners that read the balance get the new one.
  InGameEvent::TriggerChangeItemType(type);
}

// Finds the item by name: a reward whose name is also an ItemType name is added to that balance.
// False means there is no such item and nothing changed, which leaves chests and the master key to
// ClaimListReward. A matching item that has no balance makes GetValue throw.
bool PlayerData::SetValue(RewardType type, const LargeNumber& amount) {
  const std::optional<ItemType> item = FromString<ItemType>(ToString(type));
  if (!item) return false;
  SetValue(*item, GetValue(*item) + amount);
  return true;
}

void PlayerData::SetLevelBossHp(int32_t level) {
  levelBossHp_ = level;
  Prefs::SetInt("levelBossHp", level);
}

int32_t PlayerData::GetLevelState(StateSpamEnemy mode) const {
  return Prefs::GetInt(fmt::format("level{}", ToString(mode)), 0);
}

void PlayerData::SetLevelState(StateSpamEnemy mode, int32_t level) {
  Prefs::SetInt(fmt::format("level{}", ToString(mode)), level);
}

// For changes, where an unknown dungeon is an error. The read-only getters answer 0 or false
// instead.
DungeonData& PlayerData::Dungeon(StateSpamEnemy dungeon) {
  const auto it = dicKeyDungeon_.find(dungeon);
  if (it == dicKeyDungeon_.end()) throw std::out_of_range(fmt::format("no dungeon {}", ToString(dungeon)));
  return it->second;
}

int32_t PlayerData::GetKeyDungeon(StateSpamEnemy dungeon) const {
  const auto it = dicKeyDungeon_.find(dungeon);
  return it == dicKeyDungeon_.end() ? 0 : it->second.KeyCount;
}

// Counts are held at zero or above, so -2 is stored as 0. Both the map and the store are up to
// date before the two events go out.
void PlayerData::SetKeyDungeon(StateSpamEnemy dungeon, int32_t count) {
  DungeonData& data = Dungeon(dungeon);
  data.KeyCount = std::max(count, 0);
  Prefs::SetInt(DungeonKey(static_cast<int32_t>(dungeon)), data.KeyCount);
  InGameEvent::TriggerChangeKeyDungeon(dungeon);
  NotificationEvent::Trigger(NotificationType::NotiDungeon);
}

bool PlayerData::IsUnlockDungeon(int32_t number) const {
  const auto it = dicKeyDungeon_.find(static_cast<StateSpamEnemy>(number));
  return it != dicKeyDungeon_.end() && it->second.IsUnlocked;
}

void PlayerData::SetUnlockDungeon(int32_t number) {
  DungeonData& data = Dungeon(static_cast<StateSpamEnemy>(number));
  // A repeated unlock stops here, so the notification goes out just once per dungeon.
  if (data.IsUnlocked) return;
  data.IsUnlocked = true;
  Prefs::SetBool(DungeonUnlockKey(number), true);
  NotificationEvent::Trigger(NotificationType::NotiDungeon);
}

// True as soon as one dungeon is both open and has a key; keys of a locked dungeon do not count.
bool PlayerData::IsNotiDungeon() const {
  for (const auto& [dungeon, data] : dicKeyDungeon_) {
    if (data.IsUnlocked && data.KeyCount > 0) return true;
  }
  return false;
}

// Tops up instead of resetting: a dungeon at or above kDailyDungeonKeys keeps what it has. The day
// is renewed even if no count changes, which stops a second top-up on the same day.
void PlayerData::ResetDungeon() {
  dayOpenSheetDungeon_ = Now();
  Prefs::SetDatetime("dayOpenSheetDungeon", dayOpenSheetDungeon_);
  for (auto& [dungeon, data] : dicKeyDungeon_) {
    if (data.KeyCount >= kDailyDungeonKeys) continue;
    data.KeyCount = kDailyDungeonKeys;
    Prefs::SetInt(DungeonKey(static_cast<int32_t>(dungeon)), data.KeyCount);
  }
}

void PlayerData::SetAutoSweepDungeon(bool on) {
  isAutoSweep_ = on;
  Prefs::SetBool("isAutoSweep", on);
}

// Plain items are settled by SetValue, and the switch handles just what it turned down. Two wooden
// chests become one summon of 2 * 15 = 30 pulls.
void PlayerData::ClaimListReward(const std::vector<Reward>& rewards) {
  for (const Reward& reward : rewards) {
    if (SetValue(reward.Type, reward.Amount)) continue;
    switch (reward.Type) {
      case RewardType::WoodenChest:
        ClaimGearCompanionSkill(reward.Amount.ToInt() * kWoodenChestPulls);
        break;
      case RewardType::GreenChest:
        ClaimGearCompanionSkill(reward.Amount.ToInt() * kGreenChestPulls);
        break;
      case RewardType::KingsChest:
        ClaimGearCompanionSkill(reward.Amount.ToInt() * kKingsChestPulls);
        break;
      case RewardType::MasterDungeonKey:
        // The amount goes to each dungeon in full, locked ones included, and is not shared among
        // them.
        for (int32_t number = 1; number <= kDungeonCount; ++number) {
          const auto dungeon = static_cast<StateSpamEnemy>(number);
          SetKeyDungeon(dungeon, GetKeyDungeon(dungeon) + reward.Amount.ToInt());
        }
        break;
      default:
        // An unknown reward is logged and skipped, so the rest of the list is still paid out.
        log::Error("Item type is not defined: {}", ToString(reward.Type));
        break;
    }
  }
}

void PlayerData::ClaimGearCompanionSkill(int32_t pulls) {
  Random& random = Random::Shared();
  const float first = random.Value();
  const SummonPullSplit split = SplitSummonPulls(pulls, first, random.Value());
  // The summon is a hook that may be unset. The pulls are then dropped with an error in the log,
  // not kept for later.
  if (!performGacha) {
    log::Error("No summon is in place to draw {} pulls.", pulls);
    return;
  }
  for (const auto& [type, count] :
       {std::pair{SummonType::Gears, split.gears}, std::pair{SummonType::Companions, split.companions},
        std::pair{SummonType::Skills, split.skills}}) {
    // Passes over a type whose share came to zero or less, so the hook receives positive counts.
    if (count > 0) performGacha(type, count);
  }
}

void PlayerData::SetLanguage(const std::string& language) {
  language_ = language;
  Prefs::SetString("language", language);
}

// Any type other than BGM sets the effects switch.
void PlayerData::SetSound(SoundType type, bool on) {
  (type == SoundType::BGM ? isBGMOn_ : isSfxOn_) = on;
  Prefs::SetBool(type == SoundType::BGM ? "isBGMOn" : "isSfxOn", on);
}

void PlayerData::SetScreenShakeOn(bool on) {
  isScreenShakeOn_ = on;
  Prefs::SetBool("isScreenShakeOn", on);
}

void PlayerData::SetAutoSleepOn(bool on) {
  isAutoSleepOn_ = on;
  Prefs::SetBool("isAutoSleepOn", on);
}

void PlayerData::SetFirstPurchase(bool first) {
  isFirstPurchase_ = first;
  Prefs::SetBool("isFirstPurchase", first);
}

void PlayerData::SetAutoBlessing(bool on) {
  isAutoBlessing_ = on;
  Prefs::SetBool("isAutoBlessing", on);
}

// Grants at most one free spin: an unused one blocks the next, however many days pass. The new
// wait runs from this check and not from the old due time: due at 10:00 but checked at 15:00, the
// next is due at 15:00 tomorrow.
void PlayerData::CheckResetFreeSpin() {
  if (countSpin_ == 1 || Now() < timeResetFreeSpin_) return;
  SetTimeSpin();
  SetCountSpin(1);
}

void PlayerData::SetTimeSpin() {
  timeResetFreeSpin_ = Now() + std::chrono::days(1);
  Prefs::SetDatetime("timeResetFreeSpin", timeResetFreeSpin_);
}

void PlayerData::SetCountSpin(int32_t count) {
  countSpin_ = count;
  Prefs::SetInt("countSpin", count);
}

// The first request for a package saves the present moment as its reset time, so later requests
// return that same moment until a new one is set.
PlayerData::TimePoint PlayerData::GetTimeNextPackageReset(PackageIdType package) {
  return Prefs::GetOrSetDefault(fmt::format("package_reset{}", ToString(package)), Now());
}

// The caller chooses the starting point, so a reset can be counted from the old due time or from
// now.
void PlayerData::SetTimeNextPackageReset(PackageIdType package, TimePoint from, int32_t days) {
  Prefs::SetDatetime(fmt::format("package_reset{}", ToString(package)), from + std::chrono::days(days));
}

// The new time is in place before the notification, so a listener that checks the free gem sees
// the wait already running.
void PlayerData::SetTimeNextGemReset(TimePoint from, int32_t hours) {
  timeResetFreeGem_ = from + std::chrono::hours(hours);
  Prefs::SetDatetime("timeResetFreeGem", timeResetFreeGem_);
  NotificationEvent::Trigger(NotificationType::FreeGem);
}

void PlayerData::SetTimeNextGemAdReset(TimePoint from, int32_t hours) {
  timeResetFreeGemAd_ = from + std::chrono::hours(hours);
  Prefs::SetDatetime("timeResetFreeGemAd", timeResetFreeGemAd_);
  NotificationEvent::Trigger(NotificationType::FreeGem);
}

// Saves the end of the wait and not its length, so time spent with the game closed counts too.
void PlayerData::SetTimeActiveCooldownChestAdBlessing(int32_t minutes) {
  timeActiveCooldown_ = Now() + std::chrono::minutes(minutes);
  Prefs::SetDatetime("timeActiveCooldown", timeActiveCooldown_);
}

// Whole seconds left, cut towards zero: 90.7 seconds gives 90. Once the wait is over the result
// turns negative, so test for zero or less.
int32_t PlayerData::GetTimeActiveCooldownChestAdBlessing() const {
  return static_cast<int32_t>(
      std::chrono::duration_cast<std::chrono::seconds>(timeActiveCooldown_ - Now()).count());
}

void PlayerData::SetUseCooldownChestAdBlessing(bool on) {
  isUseCooldown_ = on;
  Prefs::SetBool("isUseCooldown", on);
}

void PlayerData::SetFlyChestReward(bool ready) {
  isReaySpawn_ = ready;
  Prefs::SetBool("isReaySpawn", ready);
}

void PlayerData::SetDateTimeOpenWelcomeBack(TimePoint at) {
  timeOpenWelcomeBack_ = at;
  Prefs::SetDatetime("timeOpenWelcomeBack", at);
}

// The counts exist from LoadData on; asking earlier throws, as does an unknown type.
int32_t PlayerData::GetAmountSummonAd(SummonType type) const {
  const auto it = amountSummonAd_.find(type);
  if (it == amountSummonAd_.end()) throw std::out_of_range("summonType");
  return it->second;
}

// An unknown type has no key and is ignored, unlike in the getter, which throws.
void PlayerData::SetAmountSummonAd(SummonType type, int32_t amount) {
  const char* key = AdSummonKey(type);
  if (!key) return;
  amountSummonAd_[type] = amount;
  Prefs::SetInt(key, amount);
}

void PlayerData::SetWatchAdsCount(int32_t count) {
  watchAdsCount_ = count;
  Prefs::SetInt("watchAdsCount", count);
  UiGameEvent::Trigger(UiGameEventType::AdsCount);
}

// Goes up by one step per call and has no upper limit here.
void PlayerData::SetLevelPriceFindRelic() {
  ++levelPriceFindRelic_;
  Prefs::SetInt("levelPriceFindRelic", levelPriceFindRelic_);
}

// Stores the value without comparing it to the old one, so the caller decides whether it is a
// record.
void PlayerData::SetHighestDamage(const LargeNumber& damage) {
  highestDamage_ = damage;
  Prefs::SetLargeNumber("highestDamage", damage);
}

void PlayerData::SetDataJsonDailyShop(const std::string& json) {
  dataJsonDailyShop_ = json;
  Prefs::SetString("dataJsonDailyShop", json);
}

void PlayerData::SetStatMissionItemMastery(int32_t slot, StatsMission state) {
  // A slot outside the loaded list throws here, before anything reaches the store.
  listStatsMissionItemMastery_.at(slot) = state;
  Prefs::SetEnum(fmt::format("statsMissionItemMastery{}", slot), state);
}

void PlayerData::SetLevelItemMastery(int32_t slot, int32_t level) {
  listLevelItemMastery_.at(slot) = level;
  Prefs::SetInt(fmt::format("levelItemMastery{}", slot), level);
}

// Tells whether the points pay for one more level in some open slot. With 5 points, an open slot
// costing 3 is enough, while a locked one at 1 is passed over. Without a mastery table the answer
// is false.
bool PlayerData::IsNotiSheetMastery() const {
  if (!masteryData) return false;
  const LargeNumber points = GetExpHero();
  // The table and the saved slots may differ in length; going by the shorter keeps both indexes in
  // range.
  const std::size_t slots = std::min(masteryData->size(), listStatsMissionItemMastery_.size());
  for (std::size_t slot = 0; slot < slots; ++slot) {
    const StatsMission state = listStatsMissionItemMastery_[slot];
    // Selected counts as open too, since it is a state beyond Lock.
    if (state != StatsMission::Unlock && state != StatsMission::Selected) continue;
    if (LargeNumber((*masteryData)[slot].spCostPerLevel) <= points) return true;
  }
  return false;
}

}  // namespace lf
