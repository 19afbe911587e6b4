// The fly-to-counter claims that credit the wallet: each landing adds its share to the player profile.

#include <array>
#include <memory>

#include "core/fly_item_manager.h"
#include "core/in_game_event.h"
#include "core/ui_game_event.h"
#include "data/player/player_data.h"
#include "data/tables/item_type.h"

namespace lf {
namespace {

// Reads the balance at the moment of landing, so amounts earned or spent while the icon was in the
// air are kept. Without a profile the share is dropped.
void Credit(ItemType item, const LargeNumber& share) {
  if (PlayerData* profile = PlayerData::Instance()) profile->SetValue(item, profile->GetValue(item) + share);
}

std::string IconOf(ItemType item) {
  const SpriteManager* icons = SpriteManager::Instance();
  return icons ? std::string(icons->GetSpriteItemData(item)) : std::string();
}

}  // namespace

// Nothing is credited by the call itself: the wallet grows inside the landing callbacks, so a
// caller must not add the value as well. The caller's own callbacks run after the credit and can
// read the new balance.
void FlyItemManager::ClaimFlyItem(ItemValue value, Node& parent, glm::vec3 startPos, Ref<Node> endPos,
                                  RandomDirectionRange splashRange, float splashDuration, float delay,
                                  std::function<void()> onEachComplete, std::function<void()> onComplete,
                                  bool isUi) {
  const WholeClaimSplit split = SplitWholeClaim(value.value);
  const ItemType item = value.item;
  Flight flight{IconOf(item), split.icons, nullptr, nullptr};
  flight.onEach = [item, share = split.share, each = std::move(onEachComplete)] {
    // The credit goes before the notice because counters read the profile during the dispatch; the
    // other way round they would show the amount from before this landing.
    Credit(item, LargeNumber(share));
    UiGameEvent::TriggerFlyItem(item);
    if (each) each();
  };
  flight.onLast = [item, last = split.last, done = std::move(onComplete)] {
    Credit(item, LargeNumber(last));
    UiGameEvent::TriggerFlyItem(item);
    // Reaches counters such as ItemCoin, which listen for balance changes and take no notice of
    // FlyItem.
    InGameEvent::TriggerChangeItemType(item);
    if (done) done();
  };
  Launch(std::move(flight), parent, startPos, std::move(endPos), splashRange, splashDuration, delay, isUi);
}

// Here the caller asks for a number of icons and may pass a label that counts down what is still
// to land. These callbacks credit the wallet but raise no bus notice themselves.
void FlyItemManager::ClaimFlyItem(const ItemValueLargeNumber& value, Node& parent, glm::vec3 startPos,
                                  Ref<Node> endPos, RandomDirectionRange splashRange, float splashDuration,
                                  float delay, int itemCount, std::function<void()> onEachComplete,
                                  std::function<void()> onComplete, bool isUi, Ref<ui::Label> counter) {
  const LargeClaimSplit split = SplitLargeClaim(value.value, itemCount);
  const ItemType item = value.item;
  // The amount sits behind a shared pointer so that copies of the callback count down the same
  // number. With a value of 100 and a share of 30, successive landings show 70, 40 and 10.
  auto remaining = std::make_shared<LargeNumber>(value.value);
  Flight flight{IconOf(item), split.icons, nullptr, nullptr};
  flight.onEach = [item, share = split.share, counter, remaining, each = std::move(onEachComplete)] {
    if (ui::Label* label = counter.get()) {
      *remaining = *remaining - share;
      label->SetText(remaining->ToString());
    }
    Credit(item, share);
    if (each) each();
  };
  flight.onLast = [item, last = split.last, counter, done = std::move(onComplete)] {
    // Writing 0 outright ends the countdown at zero even if the equal shares do not add up exactly
    // to the value.
    if (ui::Label* label = counter.get()) label->SetText("0");
    Credit(item, last);
    if (done) done();
  };
  Launch(std::move(flight), parent, startPos, std::move(endPos), splashRange, splashDuration, delay, isUi);
}

// Picks evenly among the keys whose dungeon the player has unlocked. With none unlocked, or
// without a profile, the result is None, which callers must expect.
ItemType FlyItemManager::RandomKeyDungeon(Random& random) {
  constexpr std::array<std::pair<ItemType, StateSpamEnemy>, 4> kKeys{{
      {ItemType::EvilHuntKey, StateSpamEnemy::DungeonGem},
      {ItemType::EvilLairKey, StateSpamEnemy::DungeonRelic},
      {ItemType::GoldRushKey, StateSpamEnemy::DungeonGold},
      {ItemType::GiantDemonKey, StateSpamEnemy::DungeonTrait},
  }};
  const PlayerData* profile = PlayerData::Instance();
  std::vector<ItemType> open;
  for (const auto& [key, dungeon] : kKeys)
    if (profile && profile->IsUnlockDungeon(static_cast<int32_t>(dungeon))) open.push_back(key);
  if (open.empty()) return ItemType::None;
  // Indexing this way relies on Range leaving out its upper bound: with three open keys it gives
  // 0, 1 or 2.
  return open[static_cast<std::size_t>(random.Range(0, static_cast<int>(open.size())))];
}

}  // namespace lf
