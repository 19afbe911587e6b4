#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "app/game.h"
#include "core/game_manager.h"
#include "core/sprite_manager.h"
#include "data/player/player_data.h"
#include "engine/platform/application.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/temp_folder.h"
#include "engine/ui/label.h"
#include "shop/package_views/item_package.h"
#include "shop/package_views/package_controller.h"
#include "tools/playtest/attentive_player.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/screen_index.h"

namespace lf::playtest {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;
using Entries = std::map<std::string, std::string>;

const Clock::time_point kStart = std::chrono::sys_days{std::chrono::January / 7 / 2030} + 12h;

// Every balance the wallet keeps, by kind, and the fragments of every collectible together.
struct Wallet {
  std::map<ItemType, double> balances;
  double fragments = 0;
};

Wallet ReadWallet(const Entries& saved) {
  Wallet wallet;
  const PlayerData& profile = *PlayerData::Instance();
  for (int32_t number = 0; number <= static_cast<int32_t>(ItemType::ExchangePieceNone); ++number) {
    const auto type = static_cast<ItemType>(number);
    try {
      wallet.balances[type] = profile.GetValue(type).ToDouble();
    } catch (const std::invalid_argument&) {
      // A kind that only labels rewards.
    }
  }
  for (const auto& [key, value] : saved)
    if (key.find("Fragment_") != std::string::npos) wallet.fragments += std::stod(value);
  return wallet;
}

Node* FindNode(Runtime& runtime, std::string_view name) {
  Node* found = nullptr;
  ScreenIndex::ForEachRoot(runtime, [&](Node& root) {
    if (!found) found = root.name() == name ? &root : root.FindDeep(name);
  });
  return found;
}

// What a package's card shows of one content line: its picture and its amount.
struct ShownCell {
  std::string picture;
  double amount = 0;
};

std::vector<ShownCell> ShownCells(const PackageController& view) {
  std::vector<ShownCell> cells;
  const Node& items = *view.ItemPackageContainer;
  for (std::size_t i = 0; i < items.childCount(); ++i) {
    const ItemPackage* item = items.child(i).Get<ItemPackage>();
    if (!item || !items.child(i).activeSelf()) continue;
    const std::string text = item->txtDes ? std::string(item->txtDes->text()) : std::string();
    cells.push_back({item->GetSpriteIcon(),
                     text.empty() ? 0 : AttentivePlayer::ParseAmount(text.substr(1)).value_or(-1)});
  }
  return cells;
}

// The start of a player in the normal band of packages, past the tutorials that would cover the shop.
Entries Grown() {
  return {{"doingQuestIndex", "20"},
          {"levelBossHp", "60"},
          {"isShowTutLevel1", "True"},
          {"isShowTutUpgradeHero", "True"},
          {"isUpgradeRankHero", "True"},
          {"ATTACK", "300"},
          {"HEALTH", "300"}};
}

class ShopOffersTest : public testing::Test {
 protected:
  Driver& Start(Clock::time_point at, Entries load = {}) {
    driver_.reset();
    DriverOptions options;
    options.dataDir = folder_.Path();
    options.seed = ++seed_;
    options.clock = at;
    options.start = StartGame;
    options.load = std::move(load);
    driver_ = std::make_unique<Driver>(std::move(options));
    driver_->Run(4);
    driver_->Down({540, 960});
    driver_->Up();
    driver_->Run(6);
    CloseAll();
    // The battle waits, so that only what the visit claims or buys moves the wallet.
    if (GameManager* game = GameManager::Find()) game->gameState = GameState::Tutorial;
    return *driver_;
  }
  Driver& game() { return *driver_; }

  void CloseAll() {
    for (int tries = 0; tries < 12; ++tries) {
      const View view = driver_->Look();
      if (view.popups.empty()) return;
      const std::string close = view.popups.back() + "/btnClose";
      if (std::ranges::any_of(view.controls, [&](const SeenControl& c) { return c.path == close; })) {
        driver_->Tap(close);
      } else {
        driver_->Down({540, 1750});
        driver_->Up();
      }
      driver_->Run(1.5);
    }
    ADD_FAILURE() << "popups stay open";
  }

  void OpenTab(std::string_view tab) {
    for (int wait = 0; wait < 15; ++wait) {
      try {
        driver_->Tap("tabShop");
        break;
      } catch (const PlaytestError&) {
        driver_->Run(2);  // a flying chest passes
      }
    }
    driver_->Run(1);
    driver_->Tap(tab);
    driver_->Run(1.5);
  }

  PackageController& ViewOf(PackageIdType id) {
    Node* node = FindNode(driver_->app().runtime(), fmt::format("package_{}", ToString(id)));
    EXPECT_TRUE(node) << ToString(id);
    return *node->Get<PackageController>();
  }

  // Presses the package's buy button and waits out the reward popup and what follows it.
  void Take(PackageIdType id) {
    ViewOf(id).btnBuy->InvokeOnClick();
    driver_->Run(5);
    EXPECT_EQ(std::ranges::count(driver_->Look().popups, "RewardPopupShop"), 1)
        << ToString(id) << " shows its reward";
    CloseAll();
  }

  test::TempFolder folder_;
  std::unique_ptr<Driver> driver_;
  std::uint64_t seed_ = 0;
};

// Which wallet kind a cell's picture shows, when it shows one.
std::optional<ItemType> KindOf(std::string_view picture) {
  for (int32_t number = 0; number <= static_cast<int32_t>(ItemType::ExchangePieceNone); ++number) {
    const auto type = static_cast<ItemType>(number);
    if (SpriteManager::Instance()->GetSpriteItemData(type) == picture) return type;
  }
  return std::nullopt;
}

int32_t PullsOf(std::string_view picture) {
  const SpriteManager& sprites = *SpriteManager::Instance();
  if (picture == sprites.GetSpriteReward(RewardType::WoodenChest)) return 15;
  if (picture == sprites.GetSpriteReward(RewardType::GreenChest)) return 35;
  if (picture == sprites.GetSpriteReward(RewardType::KingsChest)) return 105;
  return 0;
}

// Every package on the tab, taken by its button: the wallet grows by exactly what its card shows, cell by
// cell, and nothing else of the wallet moves. The three entitlements then hold after a restart.
TEST_F(ShopOffersTest, EveryPackageGrantsExactlyWhatItsCardShows) {
  Start(kStart, Grown());
  OpenTab("SheetShop/btnPackage");
  const std::vector<PackageIdType> offered = {
      PackageIdType::pkMiniFree, PackageIdType::pkGemAd,    PackageIdType::pkhero,
      PackageIdType::pk3dark,    PackageIdType::pknor6_1,   PackageIdType::pkenhance,
      PackageIdType::pkmine,     PackageIdType::pkdungeon,  PackageIdType::pkminedes,
      PackageIdType::pkrelic,    PackageIdType::pkblessing, PackageIdType::pkad,
      PackageIdType::pkadreward};
  for (const PackageIdType id : offered) {
    SCOPED_TRACE(ToString(id));
    const std::vector<ShownCell> cells = ShownCells(ViewOf(id));
    ASSERT_FALSE(cells.empty());
    const Wallet before = ReadWallet(game().Saved());
    Take(id);
    const Wallet after = ReadWallet(game().Saved());
    std::map<ItemType, double> expected;
    double fragments = 0;
    for (const ShownCell& cell : cells) {
      if (const auto kind = KindOf(cell.picture)) {
        expected[*kind] += cell.amount;
      } else if (const int32_t pulls = PullsOf(cell.picture)) {
        fragments += pulls * cell.amount;
      } else if (cell.picture == SpriteManager::Instance()->GetSpriteReward(RewardType::MasterDungeonKey)) {
        for (const ItemType key :
             {ItemType::EvilHuntKey, ItemType::GoldRushKey, ItemType::EvilLairKey, ItemType::GiantDemonKey})
          expected[key] += cell.amount;
      } else if (cell.amount > 0) {
        fragments += cell.amount;  // fragments of the gear shown
      }
    }
    if (before.balances.at(ItemType::PiecesTorvik) == after.balances.at(ItemType::PiecesTorvik) - 10 &&
        !expected.contains(ItemType::PiecesTorvik))
      expected[ItemType::PiecesTorvik] += 10;  // the first offer's ten pieces, when Torvik is already ours
    for (const auto& [type, amount] : before.balances)
      EXPECT_NEAR(after.balances.at(type) - amount, expected[type], 0.5) << ToString(type);
    EXPECT_NEAR(after.fragments - before.fragments, fragments, 0.5) << "fragments";
  }

  const Entries saved = game().Saved();
  EXPECT_EQ(saved.at("OnBuyPackRemoveAds"), "1");
  EXPECT_EQ(saved.at("PopupRemoveVideoAd"), "1");
  EXPECT_EQ(saved.at("isAutoBlessing"), "True");

  // After a restart twenty-five minutes on, past a blessing's twenty: the entitlements hold, the blessings
  // are still lit, the three packages are no longer offered, and a rewarded action pays without an ad.
  Start(kStart + 25min);
  const Entries restarted = game().Saved();
  for (const char* blessing : {"isUseCooldownAtk", "isUseCooldownSkill", "isUseCooldownGold"})
    EXPECT_EQ(restarted.at(blessing), "True") << blessing;
  OpenTab("SheetShop/btnPackage");
  for (const PackageIdType id : {PackageIdType::pkad, PackageIdType::pkadreward, PackageIdType::pkblessing}) {
    const Wallet before = ReadWallet(game().Saved());
    ViewOf(id).btnBuy->InvokeOnClick();
    game().Run(3);
    EXPECT_EQ(std::ranges::count(game().Look().popups, "RewardPopupShop"), 0) << ToString(id);
    EXPECT_EQ(ReadWallet(game().Saved()).balances, before.balances)
        << ToString(id) << " grants nothing again";
    CloseAll();
  }
  OpenTab("SheetShop/btnGemShop");
  const double gems = ReadWallet(game().Saved()).balances.at(ItemType::Gem);
  game().Tap("SheetShop/SheetGemShop/scrollGems/btnAd");
  game().Run(3);
  EXPECT_NEAR(ReadWallet(game().Saved()).balances.at(ItemType::Gem) - gems, 100, 0.5)
      << "the advertisement's gems come without one";
  EXPECT_EQ(std::ranges::count(game().Look().popups, "PopupAds"), 0);
  EXPECT_EQ(game().Look().errors, 0);
}

// A package that resets by time comes back when due with the game shut: still locked a minute before,
// open a minute after.
TEST_F(ShopOffersTest, ATimedPackageComesBackWhenDueWithTheGameShut) {
  Start(kStart, Grown());
  OpenTab("SheetShop/btnPackage");
  Take(PackageIdType::pkenhance);
  EXPECT_FALSE(ViewOf(PackageIdType::pkenhance).btnBuy->interactable);
  for (const auto& [at, open] :
       {std::pair{kStart + 23h + 59min, false}, std::pair{kStart + 24h + 1min, true}}) {
    Start(at);
    OpenTab("SheetShop/btnPackage");
    EXPECT_EQ(ViewOf(PackageIdType::pkenhance).btnBuy->interactable, open);
  }

  EXPECT_EQ(game().Look().errors, 0);
}

// What the free gem claim of the gem tab reads now.
std::string FreeGemText(const View& view) {
  for (const SeenText& text : view.texts)
    if (text.path == "SheetShop/SheetGemShop/scrollGems/btnReceive/txt") return text.text;
  return "not shown";
}

// Timed offers come back at their time with the game left open: in the background while their tab
// shows, or behind another tab.
TEST_F(ShopOffersTest, TimedOffersComeBackWithTheGameOpen) {
  Start(kStart, Grown());
  OpenTab("SheetShop/btnGemShop");
  game().Tap("SheetShop/SheetGemShop/scrollGems/btnReceive");
  game().Run(3);
  CloseAll();
  EXPECT_EQ(FreeGemText(game().Look()), "01h:59m");
  game().Away(2 * 3600 - 60);
  EXPECT_EQ(FreeGemText(game().Look()), "00h:00m") << "the background counts";
  game().Away(60);
  EXPECT_EQ(FreeGemText(game().Look()), "Free");
  double gems = ReadWallet(game().Saved()).balances.at(ItemType::Gem);
  game().Tap("SheetShop/SheetGemShop/scrollGems/btnReceive");
  game().Run(3);
  EXPECT_NEAR(ReadWallet(game().Saved()).balances.at(ItemType::Gem) - gems, 50, 0.5);
  CloseAll();

  OpenTab("SheetShop/btnPackage");
  PackageController& view = ViewOf(PackageIdType::pkenhance);
  const std::string price(view.txtPrice->text());
  Take(PackageIdType::pkenhance);
  OpenTab("SheetShop/btnGemShop");
  game().Away(24 * 3600 + 60);
  game().Run(2);
  OpenTab("SheetShop/btnPackage");
  EXPECT_TRUE(view.btnBuy->interactable) << "the package comes back behind another tab";
  Take(PackageIdType::pkenhance);
  EXPECT_FALSE(view.btnBuy->interactable);
  game().Away(24 * 3600 + 60);
  EXPECT_TRUE(view.btnBuy->interactable) << "and in the background";
  EXPECT_EQ(view.txtPrice->text(), price);
  EXPECT_EQ(game().Look().errors, 0);
}

// The daily shop's offers that show as sold, by their place in the list.
std::vector<int> SoldOffers(const View& view) {
  constexpr std::string_view kSold = "SheetCollectorGuild/contentHolder/txtSold";
  std::vector<int> sold;
  for (const SeenText& text : view.texts)
    if (text.path.starts_with(kSold)) sold.push_back(std::stoi(text.path.substr(kSold.size())));
  return sold;
}

bool Reaches(const View& view, std::string_view control) {
  return std::ranges::any_of(view.controls, [&](const SeenControl& c) { return c.path == control; });
}

// A daily-shop offer bought by a tap stays sold, and cannot be bought again, on reopening the guild and
// after a restart the same universal day; the next universal day and a refresh both bring a fresh list.
TEST_F(ShopOffersTest, ADailyShopOfferStaysSoldUntilTheNextUniversalDayOrARefresh) {
  Entries grown = Grown();
  grown["doingQuestIndex"] = "45";
  grown["gem"] = "5000";
  const auto openGuild = [this] {
    CloseAll();
    game().Tap("tabExplore");
    game().Run(1.5);
    game().Tap("SheetExplore/sheetButtonCampaign");
    game().Run(1.5);
    game().Tap("SheetExplore/SheetCampaign/scrollDoors/btnCollectorGuild");
    game().Run(3);
  };
  const auto gems = [this] { return ReadWallet(game().Saved()).balances.at(ItemType::Gem); };
  const auto buy = [&](int offer) {
    const double before = gems();
    game().Tap(fmt::format("SheetCollectorGuild/contentHolder/btnBuy{}", offer));
    game().Run(3);
    CloseAll();
    return before - gems();
  };

  Start(kStart, grown);
  openGuild();
  ASSERT_TRUE(SoldOffers(game().Look()).empty());
  EXPECT_GT(buy(1), 0) << "the offer takes its price";
  EXPECT_EQ(SoldOffers(game().Look()), std::vector<int>{1});

  game().Tap("SheetCollectorGuild/btnClose");
  game().Run(1);
  openGuild();
  View view = game().Look();
  EXPECT_EQ(SoldOffers(view), std::vector<int>{1}) << "reopened";
  EXPECT_FALSE(Reaches(view, "SheetCollectorGuild/contentHolder/btnBuy1")) << "the sold overlay covers it";

  Start(kStart + 11h + 59min);
  openGuild();
  view = game().Look();
  EXPECT_EQ(SoldOffers(view), std::vector<int>{1}) << "the same universal day, after a restart";
  EXPECT_FALSE(Reaches(view, "SheetCollectorGuild/contentHolder/btnBuy1"));

  Start(kStart + 12h + 1min);
  openGuild();
  EXPECT_TRUE(SoldOffers(game().Look()).empty()) << "the next universal day";
  EXPECT_GT(buy(0), 0);
  EXPECT_EQ(SoldOffers(game().Look()), std::vector<int>{0});
  const double before = gems();
  game().Tap("SheetCollectorGuild/refreshBtn");
  game().Run(6);  // the advertisement, then the offers pop in one by one
  view = game().Look();
  EXPECT_TRUE(SoldOffers(view).empty()) << "a refresh";
  EXPECT_TRUE(Reaches(view, "SheetCollectorGuild/contentHolder/btnBuy0"));
  EXPECT_NEAR(gems(), before, 0.5) << "the refresh costs no gems";
  EXPECT_EQ(view.errors, 0);
}

}  // namespace
}  // namespace lf::playtest
