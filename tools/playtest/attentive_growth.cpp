// The keen player's rounds of growth: every few minutes of play it visits the sheets that have something
// new for it, uses what each offers, and goes back to the battle.
#include "tools/playtest/attentive_player.h"

#include <nlohmann/json.hpp>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

#include "data/tables/game_tables.h"
#include "engine/platform/application.h"
#include "engine/scene/runtime.h"
#include "tools/playtest/screen_index.h"

namespace lf::playtest {
namespace {

using Entries = std::map<std::string, std::string>;

// A round starts this often, counted in seconds of play outside rounds; the first one a minute in.
constexpr double kRoundSeconds = 240;
constexpr double kFirstRoundSeconds = 60;
// No sheet holds it longer than this, nor a whole round.
constexpr double kErrandSeconds = 25;
constexpr double kRoundLimitSeconds = 120;
// What it waits after opening a sheet before it reads it: the sheet slides up, its cells come in.
constexpr double kSettleSeconds = 1.0;
// Gems it keeps for the summons that the main quests ask for: one pull of eleven and change.
constexpr double kGemReserve = 600;
constexpr double kElevenPullGems = 500;
constexpr double kThirtyFivePullGems = 1500;
constexpr double kGemsPerHeroPrice = 2;
// How long it holds the enhance button at a time, and how often in one round.
constexpr double kEnhanceHoldSeconds = 3;
constexpr int kEnhanceHoldsPerRound = 8;
constexpr double kEnhanceRepeatSeconds = 0.2;
constexpr double kShardsLeftByAHold = 3;
// Relic enhances in one visit to one relic.
constexpr int kRelicEnhancesPerVisit = 10;
// Mastery upgrades in one round.
constexpr int kMasteryUpgradesPerRound = 20;
// Advertisement summons: one a day of each kind, and only while this many advertisements stay in the
// day's allowance for the stats' free levels.
constexpr int kAdsKeptForStats = 4;
constexpr int kMaxRank = 5;  // SS

int Whole(const Entries& saved, const std::string& key, int fallback = 0) {
  const auto it = saved.find(key);
  return it == saved.end() ? fallback : std::atoi(it->second.c_str());
}

double Amount(const Entries& saved, const std::string& key) {
  const auto it = saved.find(key);
  return it == saved.end() ? 0 : AttentivePlayer::ParseAmount(it->second).value_or(0);
}

// The entries whose names begin with one of `prefixes`, joined: a change in it means something new.
std::string Signature(const Entries& saved, std::initializer_list<std::string_view> prefixes) {
  std::string joined;
  for (const auto& [name, value] : saved)
    for (const std::string_view prefix : prefixes)
      if (name.starts_with(prefix)) joined += name + '=' + value + ';';
  return joined;
}

// The front reachable control that NAME names, or null.
const SeenControl* Reach(const View& view, std::string_view name) {
  for (auto it = view.controls.rbegin(); it != view.controls.rend(); ++it)
    if (ScreenIndex::Names(name, it->path)) return &*it;
  return nullptr;
}

bool Showing(const View& view, std::string_view sheet) {
  return std::ranges::find(view.sheets, sheet) != view.sheets.end();
}

std::string FrontPopupName(const View& view) {
  return view.popups.empty() ? std::string() : view.popups.back();
}

// The rank of a hero by its saved name ("D" .. "SS") as a number.
int RankNumber(std::string_view rank) {
  constexpr std::array<std::string_view, 6> kRanks{"D", "C", "B", "A", "S", "SS"};
  const auto it = std::ranges::find(kRanks, rank);
  return it == kRanks.end() ? 0 : static_cast<int>(it - kRanks.begin());
}

}  // namespace

// What one round remembers, and what the rounds add up to.
struct AttentivePlayer::Growth {
  enum class Outcome { Busy, Done };
  // A way to a sheet: {the sheet, the control that shows it}, outermost first.
  using Route = std::vector<std::pair<std::string_view, std::string_view>>;

  // What an errand reads and touches.
  struct Visit {
    Driver& driver;
    const View& view;
    const Entries& saved;
    const GameTables& tables;
  };

  struct Errand {
    const char* name;
    // Whether it has something to do now; it may note what it saw.
    std::function<bool(Growth&, const Visit&)> due;
    std::function<Outcome(Growth&, const Visit&)> step;
    // Popups it works through itself; the others are the keen player's usual business.
    std::vector<std::string_view> popups;
  };

  double sinceRound = kRoundSeconds - kFirstRoundSeconds;
  bool active = false;
  double roundSeconds = 0;
  std::size_t errand = 0;
  // Whether the current errand has begun, how long ago, and how long since it last touched something.
  bool begun = false;
  double errandSeconds = 0;
  double settled = 0;
  // The calendar clock as the save writes its moments ("2030-01-07T09:00:00"), to compare them as text.
  std::string now;
  // Per errand: what the save showed when it last went there.
  std::map<std::string, std::string> seen;
  // Things tried this round, so that a press that did nothing is not pressed again and again.
  std::set<std::string> tried;
  int enhanceHolds = 0;
  int relicEnhances = 0;
  int masteryUpgrades = 0;
  // Advertisement summons of the calendar day `adSummonDay`, by kind.
  long long adSummonDay = -1;
  std::set<int> adSummonsToday;
  // Gems spent at the prices it paid, and heroes unlocked or bought, over all rounds.
  double gemsSpent = 0;
  int heroesGained = 0;
  // Advertisements left in the keen player's allowance for today; negative without a limit.
  int adsLeftToday = -1;

  static const std::vector<Errand>& Errands();

  void StartRound() {
    active = true;
    roundSeconds = 0;
    errand = 0;
    NextErrand();
    enhanceHolds = 0;
    masteryUpgrades = 0;
    exchanges = 0;
  }

  void NextErrand() {
    begun = false;
    errandSeconds = 0;
    settled = kSettleSeconds;
    relicEnhances = 0;
    tried.clear();
  }

  // Goes through `route` ({sheet shown, control that shows it}, outermost first): Busy while it taps its
  // way there or lets the sheet settle, nullopt once there, Done when the way is barred.
  std::optional<Outcome> Go(const Visit& visit, const Route& route) {
    for (const auto& [sheet, control] : route) {
      if (Showing(visit.view, sheet)) continue;
      const SeenControl* button = Reach(visit.view, control);
      if (!button || !button->enabled) return Outcome::Done;
      visit.driver.Tap(button->path);
      settled = 0;
      return Outcome::Busy;
    }
    if (settled < kSettleSeconds) return Outcome::Busy;
    return std::nullopt;
  }

  // Taps the control NAME names once this round when it is reachable and enabled.
  bool TapOnce(const Visit& visit, std::string_view name, const std::string& key = {}) {
    const std::string mark = key.empty() ? std::string(name) : key;
    if (tried.contains(mark)) return false;
    const SeenControl* control = Reach(visit.view, name);
    if (!control || !control->enabled) return false;
    tried.insert(mark);
    visit.driver.Tap(control->path);
    settled = 0;
    return true;
  }

  bool Tap(const Visit& visit, std::string_view name) {
    const SeenControl* control = Reach(visit.view, name);
    if (!control || !control->enabled) return false;
    visit.driver.Tap(control->path);
    settled = 0;
    return true;
  }

  // Closes the front popup by its own close button; true when it did.
  bool ClosePopup(const Visit& visit) {
    const std::string popup = FrontPopupName(visit.view);
    return !popup.empty() && Tap(visit, popup + "/btnClose");
  }

  // With `popup` in front, which asks a price: pays by `button` when it can, else closes it; false when
  // another popup is in front.
  bool Pay(const Visit& visit, std::string_view popup, std::string_view button) {
    if (FrontPopupName(visit.view) != popup) return false;
    if (!Tap(visit, fmt::format("{}/{}", popup, button))) ClosePopup(visit);
    return true;
  }

  // Gems it may spend on something that is no quest's.
  static double SpareGems(const Entries& saved) { return Amount(saved, "gem") - kGemReserve; }

  bool Fresh(const std::string& errand, const std::string& signature) {
    const auto it = seen.find(errand);
    return it == seen.end() || it->second != signature;
  }

  // --- the hero sheet

  struct HeroChoice {
    int face = -1;
    std::string button;
  };

  // The hero to show and what to press for it: a locked hero that its pieces unlock or plenty of gems
  // buy, then a rank-up that leaves enough pieces to finish the most nearly complete locked hero by exchange.
  HeroChoice ChooseHero(const Entries& saved, const GameTables& tables) {
    const auto& heroes = tables.heroes.heroes;
    int mostLockedPieces = 0;
    bool anyLocked = false;
    for (const ItemHeroData& hero : heroes) {
      const auto state = saved.find(hero.nameHero);
      if (state == saved.end() || state->second == "Lock") {
        anyLocked = true;
        mostLockedPieces = std::max(mostLockedPieces, Whole(saved, "pieces" + hero.nameHero));
      }
    }
    for (std::size_t i = 0; i < heroes.size(); ++i) {
      const ItemHeroData& hero = heroes[i];
      const auto state = saved.find(hero.nameHero);
      const int pieces = Whole(saved, "pieces" + hero.nameHero);
      const bool locked = state == saved.end() || state->second == "Lock";
      const std::string key = fmt::format("hero{}", i);
      if (!locked || tried.contains(key)) continue;
      if (pieces >= ItemHeroData::kPiecesFirstRankUp) return {static_cast<int>(i), "btnUnlock"};
      // Gems buy a hero only when they are plenty: they do more as summons, and pieces come anyway.
      if (hero.obtainHeroType == ObtainHeroType::Purchase &&
          SpareGems(saved) >= kGemsPerHeroPrice * hero.cost.ToDouble())
        return {static_cast<int>(i), "btnPurchase"};
    }
    for (std::size_t i = 0; i < heroes.size(); ++i) {
      const ItemHeroData& hero = heroes[i];
      const auto state = saved.find(hero.nameHero);
      if (state == saved.end() || state->second == "Lock" || tried.contains(fmt::format("hero{}", i)))
        continue;
      const int id = static_cast<int>(i);
      const auto rank = saved.find(fmt::format("rankHero{}", id));
      if (rank != saved.end() && RankNumber(rank->second) >= kMaxRank) continue;
      const int needed = ItemHeroData::PiecesForRankUp(Whole(saved, fmt::format("CountUpgradeRank{}", id)));
      const int pieces = Whole(saved, "pieces" + hero.nameHero);
      const int keep = anyLocked ? 2 * (ItemHeroData::kPiecesFirstRankUp - mostLockedPieces) : 0;
      if (pieces >= needed + keep) return {id, "btnUpgradeRank"};
    }
    return {};
  }

  Outcome HeroStep(const Visit& visit) {
    if (Pay(visit, "PopupUpgradeRankHero", "btnUpgradeRank") ||
        Pay(visit, "PopupHeroPromotion", "btnPromotion"))
      return Outcome::Busy;
    if (auto way = Go(visit, {{"SheetHeroControl", "tabHero"}, {"SheetHeroInfor", "heroInfoSheetButton"}}))
      return *way;
    const auto& heroes = visit.tables.heroes.heroes;
    const std::string shown = FindText(visit.view, "SheetHeroInfor/txtNameHero").value_or("");
    const HeroChoice choice = ChooseHero(visit.saved, visit.tables);
    if (choice.face >= 0) {
      const ItemHeroData& hero = heroes[static_cast<std::size_t>(choice.face)];
      if (shown != hero.nameHero) {
        if (!TapOnce(visit, fmt::format("SheetHeroInfor/face{}", choice.face),
                     fmt::format("face{}", choice.face)))
          tried.insert(fmt::format("hero{}", choice.face));
        return Outcome::Busy;
      }
      tried.insert(fmt::format("hero{}", choice.face));
      if (Tap(visit, "SheetHeroInfor/" + choice.button)) {
        if (choice.button != "btnUpgradeRank") ++heroesGained;
        if (choice.button == "btnPurchase") gemsSpent += hero.cost.ToDouble();
      }
      return Outcome::Busy;
    }
    if (TapOnce(visit, "SheetHeroInfor/btnPromotion")) return Outcome::Busy;
    // Levelling: the level is shared, so any owned hero's sheet serves; the shown one may be locked.
    const SeenControl* enhance = Reach(visit.view, "SheetHeroInfor/btnEnhance");
    if (!enhance) {
      for (std::size_t i = 0; i < heroes.size(); ++i)
        if (visit.saved.contains(heroes[i].nameHero) && visit.saved.at(heroes[i].nameHero) == "Selected" &&
            TapOnce(visit, fmt::format("SheetHeroInfor/face{}", i), "selected"))
          return Outcome::Busy;
      return Outcome::Done;
    }
    // The button counts its shards ("12/1"). A press without one opens the way to more instead, so a
    // hold stops well short of the last: each repeat takes at least kEnhanceRepeatSeconds.
    const std::string count = FindText(visit.view, "SheetHeroInfor/btnEnhance/txtPrice").value_or("0");
    const double shards = ParseAmount(count.substr(0, count.find('/'))).value_or(0);
    if (!enhance->enabled || shards < 1 || enhanceHolds >= kEnhanceHoldsPerRound) return Outcome::Done;
    ++enhanceHolds;
    const double hold = std::min(kEnhanceHoldSeconds, (shards - kShardsLeftByAHold) * kEnhanceRepeatSeconds);
    if (hold > kEnhanceRepeatSeconds)
      visit.driver.Hold(enhance->path, hold);
    else
      visit.driver.Tap(enhance->path);
    return Outcome::Busy;
  }

  bool HeroDue(const Entries& saved, const GameTables& tables) {
    if (Amount(saved, "expShard") >= 1 || ChooseHero(saved, tables).face >= 0) return true;
    // At a promotion gate that is still closed.
    const int level = Whole(saved, "levelHeroCurrent0", 1);
    for (std::size_t gate = 0; gate < tables.heroUpgrades.promotions.size(); ++gate) {
      const auto closed = saved.find(fmt::format("IsMaxLevelHeroPromotion0{}", gate));
      if (tables.heroUpgrades.promotions[gate].maxLevel == level &&
          (closed == saved.end() || closed->second == "True"))
        return true;
    }
    return false;
  }

  // --- gear, skills and companions: enhance all, then quick equip

  // On the sheet at the end of `route`, or in `popup` that `opener` there opens: enhance all, then quick
  // equip; the summary that follows is the usual business.
  Outcome CollectionStep(const Visit& visit, std::string_view popup, std::string_view opener,
                         const Route& route) {
    if (!popup.empty() && FrontPopupName(visit.view) != popup) {
      if (tried.contains("opened")) return Outcome::Done;  // closed again
      if (auto way = Go(visit, route)) return *way;
      tried.insert("opened");
      return Tap(visit, opener) ? Outcome::Busy : Outcome::Done;
    }
    if (popup.empty()) {
      if (auto way = Go(visit, route)) return *way;
    } else if (settled < kSettleSeconds) {
      return Outcome::Busy;
    }
    const std::string place(popup.empty() ? route.back().first : popup);
    if (TapOnce(visit, place + "/_enhanceAllButton") || TapOnce(visit, place + "/_quickEnhanceButton") ||
        TapOnce(visit, place + "/_quickEquipButton"))
      return Outcome::Busy;
    if (!popup.empty()) ClosePopup(visit);
    return Outcome::Done;
  }

  // --- relics: find, equip what waits, enhance and promote

  Outcome RelicStep(const Visit& visit) {
    if (Pay(visit, "PopupRelicPromotion", "btnPromotion")) return Outcome::Busy;
    if (FrontPopupName(visit.view) == "PopupSelectRelic") {
      if (settled < kSettleSeconds) return Outcome::Busy;
      if (TapOnce(visit, "PopupSelectRelic/btnEquip", fmt::format("equip{}", relicTile)))
        return Outcome::Busy;
      if (relicEnhances < kRelicEnhancesPerVisit && Tap(visit, "PopupSelectRelic/enhanceButton")) {
        ++relicEnhances;
        return Outcome::Busy;
      }
      if (TapOnce(visit, "PopupSelectRelic/btnPromotion", fmt::format("promotion{}", relicTile)))
        return Outcome::Busy;
      ClosePopup(visit);
      return Outcome::Busy;
    }
    if (auto way = Go(visit, {{"SheetHeroControl", "tabHero"}, {"SheetRelic", "relicSheetButton"}}))
      return *way;
    if (TapOnce(visit, "SheetRelic/btnFindRelic",
                fmt::format("find{}", Whole(visit.saved, "levelPriceFindRelic"))))
      return Outcome::Busy;
    constexpr int kRelicTypes = 7;
    for (int type = 0; type < kRelicTypes; ++type) {
      const auto state = visit.saved.find(fmt::format("elementRelic{}", type));
      if (state == visit.saved.end() || state->second == "Lock") continue;
      if (TapOnce(visit, fmt::format("SheetRelic/tile{}", type))) {
        relicTile = type;
        relicEnhances = 0;
        return Outcome::Busy;
      }
    }
    return Outcome::Done;
  }

  // --- mastery: node by node, the first open one below its top level

  Outcome MasteryStep(const Visit& visit) {
    if (auto way = Go(visit, {{"SheetHeroControl", "tabHero"}, {"SheetMastery", "masterySheetButton"}}))
      return *way;
    const auto& nodes = visit.tables.mastery;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      // The root opens with the sheet; the others with what they depend on.
      const auto state = visit.saved.find(fmt::format("statsMissionItemMastery{}", i));
      const bool open = i == 0 || (state != visit.saved.end() && state->second == "Unlock");
      if (!open || Whole(visit.saved, fmt::format("levelItemMastery{}", i)) >= nodes[i].maxLevel) continue;
      if (Amount(visit.saved, "expHero") < nodes[i].spCostPerLevel) return Outcome::Done;
      const std::string node = fmt::format("SheetMastery/bgLevel{}", i);
      if (!tried.contains(node)) {
        tried.insert(node);
        try {
          visit.driver.Reveal(node);
          visit.driver.Tap(node);
        } catch (const PlaytestError&) {
          return Outcome::Done;
        }
        settled = 0;
        return Outcome::Busy;
      }
      if (masteryUpgrades < kMasteryUpgradesPerRound && Tap(visit, "SheetMastery/btnUpgrade")) {
        ++masteryUpgrades;
        return Outcome::Busy;
      }
      return Outcome::Done;
    }
    return Outcome::Done;
  }

  // --- summons: for the quest that asks, with gems to spare, and the advertisement pulls of the day

  static int WantedKind(const View& view) {
    const std::string quest = Lower(FindText(view, "btnQuest/txtDes").value_or(""));
    if (!quest.starts_with("summon")) return -1;
    if (quest.find("gear") != std::string::npos) return 0;
    if (quest.find("skill") != std::string::npos) return 1;
    return 2;
  }

  // The summon kinds open so far: gear with the hero tab, skills and companions with their quests.
  static int KindsOpen(const Entries& saved) {
    const int quest = Whole(saved, "doingQuestIndex");
    constexpr std::array<int, 3> kQuests{12, 25, 36};
    return static_cast<int>(std::ranges::count_if(kQuests, [&](int at) { return quest >= at; }));
  }

  // The kind to pull for gems: the one the quest asks for, else the one pulled least.
  int GemKind(const Visit& visit) const {
    const int wanted = WantedKind(visit.view);
    if (wanted >= 0 && wanted < KindsOpen(visit.saved)) return wanted;
    constexpr std::array<const char*, 3> kKinds{"Gears", "Skills", "Companions"};
    int least = -1;
    for (int kind = 0; kind < KindsOpen(visit.saved); ++kind)
      if (least < 0 ||
          Whole(visit.saved, fmt::format("summonedTime_{}", kKinds[static_cast<std::size_t>(kind)])) <
              Whole(visit.saved, fmt::format("summonedTime_{}", kKinds[static_cast<std::size_t>(least)])))
        least = kind;
    return least;
  }

  bool AdSummonsLeft() const { return adsLeftToday < 0 || adsLeftToday > kAdsKeptForStats; }

  Outcome SummonStep(const Visit& visit) {
    if (FrontPopupName(visit.view) == "SummonRewardPopup") {
      if (settled >= kSettleSeconds) Tap(visit, "SummonRewardPopup/btnClose");
      return Outcome::Busy;
    }
    if (auto way = Go(visit, {{"SheetShop", "tabShop"}, {"SheetSummon", "btnSummon"}})) return *way;
    const int kind = GemKind(visit);
    const double gems = Amount(visit.saved, "gem");
    const bool forQuest = kind >= 0 && kind == WantedKind(visit.view);
    const double spare = forQuest ? gems : gems - kGemReserve;
    if (kind >= 0) {
      for (const auto& [pull, price] :
           {std::pair{"gachaX35", kThirtyFivePullGems}, {"gachaX11", kElevenPullGems}}) {
        if (spare < price) continue;
        const std::string button = fmt::format("SheetSummon/{}{}", pull, kind);
        if (!tried.contains(button)) {
          try {
            visit.driver.Reveal(button);
          } catch (const PlaytestError&) {
            // In sight already, or not there at all: the tap says which.
          }
        }
        if (Tap(visit, button)) {
          gemsSpent += price;
          return Outcome::Busy;
        }
      }
    }
    for (int adKind = 0; adKind < KindsOpen(visit.saved); ++adKind) {
      if (adSummonsToday.contains(adKind) || !AdSummonsLeft()) continue;
      const std::string button = fmt::format("SheetSummon/gachaX20{}", adKind);
      try {
        visit.driver.Reveal(button);
      } catch (const PlaytestError&) {
      }
      adSummonsToday.insert(adKind);
      if (TapOnce(visit, button)) {
        if (adsLeftToday > 0) --adsLeftToday;
        return Outcome::Busy;
      }
    }
    return Outcome::Done;
  }

  bool SummonDue(const Entries& saved, const View& view) const {
    if (KindsOpen(saved) == 0) return false;
    const int wanted = WantedKind(view);
    if (wanted >= 0 && wanted < KindsOpen(saved) && Amount(saved, "gem") >= kElevenPullGems) return true;
    if (SpareGems(saved) >= kElevenPullGems) return true;
    return static_cast<int>(adSummonsToday.size()) < KindsOpen(saved) && AdSummonsLeft();
  }

  // --- the collector guild: the day's offers, then pieces for a hero still locked

  Outcome GuildStep(const Visit& visit) {
    const std::string popup = FrontPopupName(visit.view);
    if (popup == "PopupSelectHeroPiece") {
      const std::string cell = fmt::format("PopupSelectHeroPiece/itemHeroFragment{}", pickHero);
      if (!tried.contains(cell + "picked") && Tap(visit, cell)) {
        tried.insert(cell + "picked");
        return Outcome::Busy;
      }
      if (!Tap(visit, "PopupSelectHeroPiece/btnOke")) ClosePopup(visit);
      return Outcome::Busy;
    }
    if (auto way = Go(visit, {{"SheetExplore", "tabExplore"},
                              {"SheetCampaign", "sheetButtonCampaign"},
                              {"SheetCollectorGuild", "btnCollectorGuild"}}))
      return *way;
    if (Showing(visit.view, "SheetItem")) {
      if (const std::optional<int> offer = OfferToBuy(visit.saved)) {
        const std::string button = fmt::format("SheetCollectorGuild/contentHolder/btnBuy{}", *offer);
        if (TapOnce(visit, button)) {
          gemsSpent += offerPrice;
          return Outcome::Busy;
        }
        tried.insert(button);
      }
      if (!ExchangePlan(visit.saved, visit.tables)) return Outcome::Done;
      if (TapOnce(visit, "SheetCollectorGuild/sheetButtonExchange")) return Outcome::Busy;
      return Outcome::Done;
    }
    if (!Showing(visit.view, "SheetExchange")) return Outcome::Done;
    const std::optional<std::pair<int, int>> plan = ExchangePlan(visit.saved, visit.tables);
    if (!plan) return Outcome::Done;
    const auto [collect, give] = *plan;
    // The collect slot first, then the give slot, each through the choice of heroes.
    if (!tried.contains("collect")) {
      tried.insert("collect");
      pickHero = collect;
      return Tap(visit, "SheetCollectorGuild/face1") ? Outcome::Busy : Outcome::Done;
    }
    if (!tried.contains("give")) {
      tried.insert("give");
      pickHero = give;
      return Tap(visit, "SheetCollectorGuild/face0") ? Outcome::Busy : Outcome::Done;
    }
    if (TapOnce(visit, "SheetCollectorGuild/btnMax")) return Outcome::Busy;
    if (TapOnce(visit, "SheetCollectorGuild/btnExchange")) {
      ++exchanges;
      return Outcome::Busy;
    }
    return Outcome::Done;
  }

  // The daily offer to buy: hero pieces first, then the others, with gems to spare for each; by its place
  // among the shown offers.
  std::optional<int> OfferToBuy(const Entries& saved) {
    const auto text = saved.find("dataJsonDailyShop");
    if (text == saved.end()) return std::nullopt;
    const nlohmann::json shop = nlohmann::json::parse(text->second, nullptr, false);
    if (!shop.is_object() || !shop.contains("items")) return std::nullopt;
    std::optional<int> choice;
    bool choiceIsPieces = false;
    int place = 0;
    for (const nlohmann::json& item : shop["items"]) {
      const int here = place++;
      if (item.value("isSold", true) || tried.contains(fmt::format("offer{}", here))) continue;
      const double price = item.value("price", 0);
      if (price > SpareGems(saved)) continue;
      const bool pieces = item.value("itemType", -1) == static_cast<int>(ItemType::HeroPiece);
      if (!choice || (pieces && !choiceIsPieces)) {
        choice = here;
        choiceIsPieces = pieces;
        offerPrice = price;
      }
    }
    if (choice) tried.insert(fmt::format("offer{}", *choice));
    return choice;
  }

  // The exchange worth making: {hero to collect, hero to give} by their places in the choice of heroes,
  // when the pieces of owned heroes, two for one, finish the locked hero with the most pieces.
  std::optional<std::pair<int, int>> ExchangePlan(const Entries& saved, const GameTables& tables) const {
    if (exchanges > 0) return std::nullopt;
    const auto& heroes = tables.heroes.heroes;
    int collect = -1, give = -1;
    int spareHalves = 0;
    for (std::size_t i = 0; i < heroes.size(); ++i) {
      const auto state = saved.find(heroes[i].nameHero);
      const int pieces = Whole(saved, "pieces" + heroes[i].nameHero);
      if (state == saved.end() || state->second == "Lock") {
        if (collect < 0 ||
            pieces > Whole(saved, "pieces" + heroes[static_cast<std::size_t>(collect)].nameHero))
          collect = static_cast<int>(i);
      } else if (pieces >= 2) {
        spareHalves += pieces / 2;
        if (give < 0 || pieces > Whole(saved, "pieces" + heroes[static_cast<std::size_t>(give)].nameHero))
          give = static_cast<int>(i);
      }
    }
    if (collect < 0 || give < 0) return std::nullopt;
    const int have = Whole(saved, "pieces" + heroes[static_cast<std::size_t>(collect)].nameHero);
    const int fromGive = Whole(saved, "pieces" + heroes[static_cast<std::size_t>(give)].nameHero) / 2;
    if (have >= ItemHeroData::kPiecesFirstRankUp || have + spareHalves < ItemHeroData::kPiecesFirstRankUp ||
        fromGive == 0)
      return std::nullopt;
    return std::pair{collect, give};
  }

  bool GuildDue(const Entries& saved, const GameTables& tables) {
    const auto text = saved.find("dataJsonDailyShop");
    if (text == saved.end() || text->second == "{}") return true;
    return OfferToBuyPeek(saved) || ExchangePlan(saved, tables).has_value();
  }

  bool OfferToBuyPeek(const Entries& saved) {
    const std::set<std::string> kept = tried;
    const bool any = OfferToBuy(saved).has_value();
    tried = kept;
    return any;
  }

  int pickHero = 0;
  int relicTile = 0;
  double offerPrice = 0;
  int exchanges = 0;
};

const std::vector<AttentivePlayer::Growth::Errand>& AttentivePlayer::Growth::Errands() {
  using G = Growth;
  const auto quest = [](const Visit& v, int at) { return Whole(v.saved, "doingQuestIndex") >= at; };
  const auto level = [](const Visit& v, int at) { return Whole(v.saved, "levelBossHp") >= at; };
  // Gear opens with the hero tab, skills with their quest and the pet with its tab; the relic, mastery
  // and trait tabs with the campaign levels that their tutorials wait for, the explore tab with the mine.
  constexpr int kGearQuest = 12, kSkillQuest = 25, kPetQuest = 36;
  constexpr int kExploreLevel = 29, kRelicLevel = 64, kMasteryLevel = 65, kTraitLevel = 89;
  // Whether the entries under `prefixes` changed since it last went to `errand`; it notes them.
  const auto changed = [](G& g, const Visit& v, const std::string& errand,
                          std::initializer_list<std::string_view> prefixes) {
    const std::string signature = Signature(v.saved, prefixes);
    if (!g.Fresh(errand, signature)) return false;
    g.seen[errand] = signature;
    return true;
  };
  // A kind of gear: its entries ("weapon") and the popup that the hero sheet's button opens.
  const auto gear = [=](const char* name, std::string_view entries, std::string_view popup,
                        std::string_view opener) {
    const Route heroInfo{{"SheetHeroControl", "tabHero"}, {"SheetHeroInfor", "heroInfoSheetButton"}};
    const std::string equipped =
        fmt::format("equipped{}{}", char(std::toupper(entries[0])), entries.substr(1));
    return Errand{name,
                  [=](G& g, const Visit& v) {
                    return quest(v, kGearQuest) && changed(g, v, name, {entries, equipped});
                  },
                  [=](G& g, const Visit& v) { return g.CollectionStep(v, popup, opener, heroInfo); },
                  {popup}};
  };
  static const std::vector<Errand> errands{
      {"hero",
       [=](G& g, const Visit& v) { return quest(v, kGearQuest) && g.HeroDue(v.saved, v.tables); },
       [](G& g, const Visit& v) { return g.HeroStep(v); },
       {"PopupUpgradeRankHero", "PopupHeroPromotion"}},
      gear("weapons", "weapon", "WeaponsPopup", "SheetHeroInfor/btnWeapon"),
      gear("armours", "armor", "ArmorsPopup", "SheetHeroInfor/btnArmor"),
      {"skills",
       [=](G& g, const Visit& v) {
         return quest(v, kSkillQuest) &&
                changed(g, v, "skills", {"skillFragment", "skillLevel", "levelBossHp"});
       },
       [](G& g, const Visit& v) {
         return g.CollectionStep(v, "", "",
                                 {{"SheetHeroControl", "tabHero"}, {"SheetSkill", "skillSheetButton"}});
       },
       {}},
      {"companions",
       [=](G& g, const Visit& v) {
         return quest(v, kPetQuest) &&
                changed(g, v, "companions", {"companionFragment", "companionLevel", "levelBossHp"});
       },
       [](G& g, const Visit& v) { return g.CollectionStep(v, "", "", {{"SheetCompanions", "tabPet"}}); },
       {}},
      {"relics",
       [=](G& g, const Visit& v) {
         return level(v, kRelicLevel) && Amount(v.saved, "omamori") > 0 &&
                changed(g, v, "relics", {"omamori", "emerald", "statsMissionRelic"});
       },
       [](G& g, const Visit& v) { return g.RelicStep(v); },
       {"PopupSelectRelic", "PopupRelicPromotion"}},
      {"mastery",
       [=](G& g, const Visit& v) {
         return level(v, kMasteryLevel) && Amount(v.saved, "expHero") > 0 &&
                changed(g, v, "mastery", {"expHero"});
       },
       [](G& g, const Visit& v) { return g.MasteryStep(v); },
       {}},
      {"traits",
       [=](G&, const Visit& v) {
         // The first roll fills the empty rows; a later one redraws good rows as readily as bad.
         constexpr int kTraitRows = 5;
         constexpr int kRollPrice = 5;
         bool empty = false;
         for (int row = 0; row < kTraitRows; ++row)
           empty = empty || Whole(v.saved, fmt::format("traitData{}", row), -1) < 0;
         return level(v, kTraitLevel) && empty && Whole(v.saved, "traitPoint") >= kRollPrice;
       },
       [](G& g, const Visit& v) {
         if (auto way = g.Go(v, {{"SheetHeroControl", "tabHero"}, {"SheetTrait", "traitSheetButton"}}))
           return *way;
         g.TapOnce(v, "SheetTrait/btnChange");
         return Outcome::Done;
       },
       {}},
      {"summons",
       [](G& g, const Visit& v) { return g.SummonDue(v.saved, v.view); },
       [](G& g, const Visit& v) { return g.SummonStep(v); },
       {"SummonRewardPopup"}},
      {"free gems",
       [=](G& g, const Visit& v) {
         const auto next = v.saved.find("timeResetFreeGem");
         return quest(v, kGearQuest) && (next == v.saved.end() || next->second <= g.now);
       },
       [](G& g, const Visit& v) {
         if (auto way = g.Go(v, {{"SheetShop", "tabShop"}, {"SheetGemShop", "btnGemShop"}})) return *way;
         g.TapOnce(v, "SheetGemShop/btnReceive");
         return Outcome::Done;
       },
       {}},
      {"guild",
       [=](G& g, const Visit& v) { return level(v, kExploreLevel) && g.GuildDue(v.saved, v.tables); },
       [](G& g, const Visit& v) { return g.GuildStep(v); },
       {"PopupSelectHeroPiece"}},
  };
  return errands;
}

AttentivePlayer::AttentivePlayer() : growth_(std::make_unique<Growth>()) {}
AttentivePlayer::~AttentivePlayer() = default;

double AttentivePlayer::gemsSpent() const { return growth_->gemsSpent; }
int AttentivePlayer::heroesGained() const { return growth_->heroesGained; }

bool AttentivePlayer::Grow(Driver& driver, const View& view) {
  Growth& g = *growth_;
  if (view.scene != "GamePlayScene") return false;
  if (!g.active) {
    g.sinceRound += kStepSeconds;
    // Rounds begin in the campaign's plain play: not in a dungeon, a boss fight or a tutorial.
    if (g.sinceRound < kRoundSeconds || view.spotlight || !view.popups.empty() || view.state != "Play" ||
        view.mode != "Normal")
      return false;
    g.StartRound();
  }
  g.roundSeconds += kStepSeconds;
  g.errandSeconds += kStepSeconds;
  g.settled += kStepSeconds;
  // A tutorial that begins leads; the round gives way to it, as it does when the round runs long.
  const auto& errands = Growth::Errands();
  if (view.spotlight || g.roundSeconds > kRoundLimitSeconds) g.errand = errands.size();
  const long long day = std::chrono::floor<std::chrono::days>(driver.clockNow()).time_since_epoch().count();
  if (day != g.adSummonDay) {
    g.adSummonDay = day;
    g.adSummonsToday.clear();
  }
  g.adsLeftToday = adsPerDay_ < 0 ? -1 : (day == adsDay_ ? std::max(0, adsPerDay_ - adsToday_) : adsPerDay_);
  const std::time_t seconds = std::chrono::system_clock::to_time_t(driver.clockNow());
  std::tm universal{};
  gmtime_r(&seconds, &universal);
  g.now = fmt::format("{:%FT%T}", universal);
  const Growth::Visit visit{driver, view, saved_, driver.app().runtime().Service<GameTables>()};
  while (g.errand < errands.size()) {
    const Growth::Errand& errand = errands[g.errand];
    const std::string popup = FrontPopupName(view);
    // Someone else's popup in front: the keen player's usual handling closes or takes it.
    if (!popup.empty() && std::ranges::find(errand.popups, popup) == errand.popups.end()) return false;
    if (!g.begun && !errand.due(g, visit)) {
      ++g.errand;
      g.NextErrand();
      continue;
    }
    g.begun = true;
    if (g.errandSeconds <= kErrandSeconds && errand.step(g, visit) == Growth::Outcome::Busy) return true;
    // Done, or out of time: what it opened of its own closes before the next errand.
    if (!popup.empty() && g.ClosePopup(visit)) return true;
    ++g.errand;
    g.NextErrand();
  }
  g.active = false;
  g.sinceRound = 0;
  return false;
}

}  // namespace lf::playtest
