// The keen player's trips out of the campaign: the dungeons while it holds keys, the research sheet when
// no research runs, and the mine once its pickaxes have piled up.

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "data/store/secure_player_prefs.h"
#include "data/tables/research_tables.h"
#include "mine/state/mine_data_manager.h"
#include "tools/playtest/attentive_player.h"
#include "tools/playtest/view_reading.h"

namespace lf::playtest {
namespace {

using Saved = std::map<std::string, std::string>;

// How often, in seconds of play, it thinks of a trip while the campaign plays calmly.
constexpr double kTripCheckSeconds = 15;
// A trip that gets nowhere for this long is given up; the sheets are then closed as usual.
constexpr double kTripPatienceSeconds = 60;
// After a dungeon lost at its first level it grows by this many campaign levels before it tries again.
constexpr int kLevelsBeforeDungeonRetry = 3;
// Between two looks at the research tree at least this long passes.
constexpr double kResearchLookSeconds = 5 * 60;
// It goes down the mine with at least this many pickaxes, and digs until this few are left.
constexpr int kPickaxesForAVisit = 30;
constexpr int kPickaxesKept = 4;
// Research costs mine cubes; below this many it does not look.
constexpr double kCubesForResearch = 100;

// The dungeons by number, as the save and the tiles count them (the tile of dungeon n is `btnEnter{n-1}`).
struct DungeonName {
  int number;
  std::string_view mode;
};
constexpr std::array kDungeons{DungeonName{1, "DungeonGem"}, DungeonName{2, "DungeonGold"},
                               DungeonName{3, "DungeonRelic"}, DungeonName{4, "DungeonTrait"}};
constexpr int kTraitDungeon = 4;

int Whole(const Saved& saved, const std::string& key) {
  const auto it = saved.find(key);
  if (it == saved.end()) return 0;
  int value = 0;
  std::from_chars(it->second.data(), it->second.data() + it->second.size(), value);
  return value;
}

double Amount(const Saved& saved, const std::string& key) {
  const auto it = saved.find(key);
  return it == saved.end() ? 0 : AttentivePlayer::ParseAmount(it->second).value_or(0);
}

// The pickaxes it will find down the mine. The saved count stands still up here; the mine adds what grew
// back as it opens: one a regrowth period since the stored clock, up to the limit.
int PickaxesDownTheMine(const Saved& saved, std::chrono::system_clock::time_point now) {
  const int owned = Whole(saved, "pickaxe");
  const int limit = Whole(saved, "pickaxeLimit");
  const auto clock = saved.find("_regenPickaxeStartTime");
  if (owned >= limit || clock == saved.end()) return owned;
  const auto since = SecurePlayerPrefs::ReadDateTime(clock->second);
  if (!since || *since > now) return owned;
  const double periodMinutes =
      MineDataManager::kBaseRegenMinutes / (1.0 + Amount(saved, "pickaxeChargeSpeedFactor") / 100.0);
  const double minutes = std::chrono::duration<double, std::ratio<60>>(now - *since).count();
  return static_cast<int>(std::min<double>(limit, owned + std::floor(minutes / periodMinutes)));
}

// The front reachable control whose path is `name` or ends with "/" and it.
const SeenControl* Reach(const View& view, std::string_view name) {
  for (auto it = view.controls.rbegin(); it != view.controls.rend(); ++it) {
    const std::string_view path = it->path;
    if (path == name ||
        (path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '/'))
      return &*it;
  }
  return nullptr;
}

const SeenControl* Pressable(const View& view, std::string_view name) {
  const SeenControl* control = Reach(view, name);
  return control && control->enabled ? control : nullptr;
}

bool TapIfPressable(Driver& driver, const View& view, std::string_view name) {
  const SeenControl* control = Pressable(view, name);
  if (!control) return false;
  driver.Tap(control->path);
  return true;
}

std::string_view FrontPopupName(const View& view) {
  return view.popups.empty() ? std::string_view() : std::string_view(view.popups.back());
}

bool IsDungeonMode(const std::optional<std::string>& mode) {
  return mode && std::ranges::any_of(kDungeons, [&](const DungeonName& d) { return d.mode == *mode; });
}

// "63/64" of the pickaxe counter: the pickaxes owned.
std::optional<int> Owned(const std::optional<std::string>& counter) {
  if (!counter) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(counter->data(), counter->data() + counter->size(), value);
  if (error != std::errc()) return std::nullopt;
  return value;
}

// The pickaxe-use goal's bar, "7/40": the only bare "txt" of the mine's screen.
std::optional<std::string> PickaxeUses(const View& view) {
  for (const SeenText& text : view.texts)
    if (text.path == "txt") return text.text;
  return std::nullopt;
}

}  // namespace

// What it remembers of the mine's board between digs: the saved board as it read it on the way in, kept
// up to date with what its own digs do to it. Rows below what was saved are unknown to it, and it digs
// only where it knows a lit tile to be. Cells are the save's: the top row in sight is row -1.
class MineBoardMemory {
 public:
  enum class Tile { Blank = 0, Dirt = 1, Rock = 2, CrackedRock = 3 };
  static constexpr int kColumns = 6;
  static constexpr int kRowsInSight = 7;

  // False when the save holds no board it can read.
  bool Read(const std::string& saved) {
    const nlohmann::json board = nlohmann::json::parse(saved, nullptr, false);
    if (board.is_discarded() || !board.contains("Tiles") || !board["Tiles"].is_array()) return false;
    cells_.clear();
    top_ = -1;
    for (const nlohmann::json& tile : board["Tiles"]) {
      if (!tile.contains("Cell") || !tile.contains("Type")) continue;
      const glm::ivec2 at{tile["Cell"].value("x", 0), tile["Cell"].value("y", 0)};
      cells_[Key(at)] = {static_cast<Tile>(tile["Type"].get<int>()), tile.value("IsIlluminated", false)};
    }
    // A new board is saved just before it first moves up.
    Scroll();
    return !cells_.empty();
  }

  // The lit tile in sight it would dig next: the deepest, a cracked rock or dirt before a whole rock.
  std::optional<glm::ivec2> Next() const {
    std::optional<glm::ivec2> best;
    int bestRank = 0;
    for (int y = top_ - kRowsInSight + 1; y <= top_; ++y) {
      for (int x = 0; x < kColumns; ++x) {
        const auto cell = cells_.find(Key({x, y}));
        if (cell == cells_.end() || cell->second.tile == Tile::Blank || !cell->second.lit ||
            passedOver_.contains(cell->first))
          continue;
        const int rank = (top_ - y) * 2 + (cell->second.tile == Tile::Rock ? 0 : 1);
        if (!best || rank > bestRank) {
          best = glm::ivec2{x, y};
          bestRank = rank;
        }
      }
    }
    return best;
  }

  // One pickaxe on `at`; the rows that the board then scrolls by.
  int Dig(glm::ivec2 at) {
    const auto cell = cells_.find(Key(at));
    if (cell == cells_.end()) return 0;
    if (cell->second.tile == Tile::Rock) {
      cell->second.tile = Tile::CrackedRock;
      return 0;
    }
    cell->second.tile = Tile::Blank;
    Light(at);
    return Scroll();
  }

  // A cell it tried in vain: it looks for another.
  void PassOver(glm::ivec2 at) { passedOver_.insert(Key(at)); }

  // The row of `at` counted from the top row in sight, 0 to 6.
  int RowInSight(glm::ivec2 at) const { return top_ - at.y; }

 private:
  struct Cell {
    Tile tile = Tile::Blank;
    bool lit = false;
  };
  static long long Key(glm::ivec2 at) { return static_cast<long long>(at.y) * 16 + at.x; }

  // Light runs through dug-out cells and lights the first tile each way.
  void Light(glm::ivec2 from) {
    constexpr std::array<glm::ivec2, 4> kWays{glm::ivec2{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    std::deque<glm::ivec2> queue{from};
    std::set<long long> seen{Key(from)};
    while (!queue.empty()) {
      const glm::ivec2 at = queue.front();
      queue.pop_front();
      for (const glm::ivec2 way : kWays) {
        const glm::ivec2 next = at + way;
        if (next.x < 0 || next.x >= kColumns || next.y > top_ || !seen.insert(Key(next)).second) continue;
        const auto cell = cells_.find(Key(next));
        if (cell == cells_.end()) continue;
        cell->second.lit = true;
        if (cell->second.tile == Tile::Blank) queue.push_back(next);
      }
    }
  }

  // The board moves up a row while its lowest row in sight holds a lit hole.
  int Scroll() {
    int rows = 0;
    const auto litHole = [this](int y) {
      for (int x = 0; x < kColumns; ++x) {
        const auto cell = cells_.find(Key({x, y}));
        if (cell != cells_.end() && cell->second.tile == Tile::Blank && cell->second.lit) return true;
      }
      return false;
    };
    while (litHole(top_ - kRowsInSight + 1)) {
      for (int x = 0; x < kColumns; ++x) cells_.erase(Key({x, top_}));
      --top_;
      ++rows;
    }
    return rows;
  }

  std::map<long long, Cell> cells_;
  std::set<long long> passedOver_;
  int top_ = -1;
};

// The trip under way and what it has learnt on the way: the state behind AttentivePlayer's trips.
class ExploreTrips {
 public:
  explicit ExploreTrips(double mineVisitSeconds) : mineVisitSeconds_(mineVisitSeconds) {}
  bool Act(Driver& driver, const View& view, const Saved& saved);
  bool Dig(Driver& driver, const View& view, const Saved& saved);

 private:
  enum class Trip { None, Dungeon, Research, Mine };

  void Observe(const View& view, const Saved& saved);
  bool DungeonPopup(Driver& driver, const View& view, const Saved& saved);
  // Closes a dungeon's popup that offers nothing it wants, and heads back to the battle.
  bool GiveUp(Driver& driver, const View& view, std::string_view close);
  bool StartTrip(Driver& driver, const View& view, const Saved& saved);
  std::optional<int> DungeonToPlay(const Saved& saved) const;
  bool ResearchDue(const Saved& saved) const;
  bool GoTo(Driver& driver, const View& view, std::string_view hubTab, std::string_view door);
  bool Research(Driver& driver, const Saved& saved);
  bool ReturnToBattle(Driver& driver, const View& view);

  Trip trip_ = Trip::None;
  double tripSeconds_ = 0;
  double sinceCheck_ = 0;
  double mineVisitSeconds_;
  double sinceMine_ = 0;
  double sinceResearch_ = kResearchLookSeconds;
  int dungeon_ = 0;
  bool sweeping_ = false;
  bool fighting_ = false;
  bool returning_ = false;
  // The level a dungeon was lost at, and the campaign level then.
  struct Loss {
    int level = 0;
    int campaignLevel = 0;
  };
  std::map<int, Loss> losses_;
  // The cheapest research upgrade on the tree when it last looked; unknown before.
  std::optional<double> cheapestPrice_;
  std::optional<std::string> lastState_;

  // The visit down the mine.
  bool inMine_ = false;
  double mineSeconds_ = 0;
  double digWait_ = 0;
  bool digsDone_ = false;
  std::optional<MineBoardMemory> board_;
  std::optional<glm::ivec2> pendingDig_;
  std::optional<std::string> usesBefore_;
  bool retried_ = false;
  int refusals_ = 0;
};

void ExploreTrips::Observe(const View& view, const Saved& saved) {
  // A dungeon lost at its saved level: it does not fight that level again until stronger.
  if (view.state == "Lose" && lastState_ != "Lose" && IsDungeonMode(view.mode)) {
    for (const DungeonName& dungeon : kDungeons)
      if (dungeon.mode == *view.mode && dungeon.number != kTraitDungeon)
        losses_[dungeon.number] = {Whole(saved, fmt::format("level{}", dungeon.mode)),
                                   Whole(saved, "levelBossHp")};
  }
  lastState_ = view.state;
}

std::optional<int> ExploreTrips::DungeonToPlay(const Saved& saved) const {
  for (const DungeonName& dungeon : kDungeons) {
    const auto open = saved.find(fmt::format("KeyDungeon{}Unlock", dungeon.number));
    if (open == saved.end() || open->second != "True") continue;
    if (Whole(saved, fmt::format("KeyDungeon{}", dungeon.number)) <= 0) continue;
    const auto loss = losses_.find(dungeon.number);
    const int level = Whole(saved, fmt::format("level{}", dungeon.mode));
    // Lost at the first level and no stronger since: nothing below to sweep, so it waits.
    if (loss != losses_.end() && loss->second.level == level && level == 0 &&
        Whole(saved, "levelBossHp") < loss->second.campaignLevel + kLevelsBeforeDungeonRetry)
      continue;
    return dungeon.number;
  }
  return std::nullopt;
}

bool ExploreTrips::ResearchDue(const Saved& saved) const {
  // It waits until it has the cubes for the cheapest upgrade it saw last.
  if (Amount(saved, "mineCube") < cheapestPrice_.value_or(kCubesForResearch)) return false;
  // One research runs at a time.
  return std::ranges::none_of(Members<ItemResearchType>(), [&](const EnumMember<ItemResearchType>& item) {
    const auto state = saved.find(fmt::format("statsMission{}", item.name));
    return state != saved.end() && state->second == "InProgress";
  });
}

bool ExploreTrips::Act(Driver& driver, const View& view, const Saved& saved) {
  inMine_ = false;
  Observe(view, saved);
  if (DungeonPopup(driver, view, saved)) return true;
  sinceMine_ += AttentivePlayer::kStepSeconds;
  sinceResearch_ += AttentivePlayer::kStepSeconds;
  if (trip_ == Trip::None) {
    sinceCheck_ += AttentivePlayer::kStepSeconds;
    return StartTrip(driver, view, saved);
  }
  tripSeconds_ += AttentivePlayer::kStepSeconds;
  if (tripSeconds_ > kTripPatienceSeconds) {
    trip_ = Trip::None;
    return false;
  }
  if (returning_) return ReturnToBattle(driver, view);
  switch (trip_) {
    case Trip::Dungeon:
      if (fighting_) {
        // The fight plays by itself; once it is over and its popups are closed the trip is done.
        if (IsDungeonMode(view.mode) || !view.popups.empty()) {
          tripSeconds_ = 0;
          return false;
        }
        trip_ = Trip::None;
        return false;
      }
      return GoTo(driver, view, "sheetButtonDungeon", fmt::format("btnEnter{}", dungeon_ - 1));
    case Trip::Research:
      if (Reach(view, "SheetResearch/btnClose")) return Research(driver, saved);
      return GoTo(driver, view, "sheetButtonCampaign", "btnResearch");
    case Trip::Mine:
      if (view.scene != "GamePlayScene") {
        trip_ = Trip::None;
        return false;
      }
      return GoTo(driver, view, "sheetButtonCampaign", "btnMine");
    case Trip::None:
      break;
  }
  return false;
}

bool ExploreTrips::StartTrip(Driver& driver, const View& view, const Saved& saved) {
  if (sinceCheck_ < kTripCheckSeconds) return false;
  // Only while the campaign plays calmly: no popup, sheet, tutorial or boss under way.
  const bool calm = view.popups.empty() && !view.spotlight && view.sheets.empty() && view.mode == "Normal" &&
                    view.state == "Play" && !FindText(view, "txtTime") && Reach(view, "tabExplore");
  if (!calm) return false;
  sinceCheck_ = 0;
  tripSeconds_ = 0;
  sweeping_ = fighting_ = returning_ = false;
  if (const std::optional<int> dungeon = DungeonToPlay(saved)) {
    trip_ = Trip::Dungeon;
    dungeon_ = *dungeon;
  } else if (sinceResearch_ >= kResearchLookSeconds && ResearchDue(saved)) {
    trip_ = Trip::Research;
    sinceResearch_ = 0;
  } else if (sinceMine_ >= mineVisitSeconds_ &&
             PickaxesDownTheMine(saved, driver.clockNow()) >= kPickaxesForAVisit) {
    trip_ = Trip::Mine;
    sinceMine_ = 0;
  } else {
    return false;
  }
  driver.Tap("tabExplore");
  return true;
}

bool ExploreTrips::GoTo(Driver& driver, const View& view, std::string_view hubTab, std::string_view door) {
  if (const SeenControl* target = Reach(view, door)) {
    driver.Tap(target->path);
    if (trip_ == Trip::Mine) trip_ = Trip::None;
    return true;
  }
  if (TapIfPressable(driver, view, hubTab)) return true;
  // The hub's tab is open but the door is out of reach: scrolled away, or locked.
  if (Reach(view, hubTab)) {
    try {
      driver.Reveal(door);
      return true;
    } catch (const PlaytestError&) {
      trip_ = Trip::None;
      return false;
    }
  }
  if (TapIfPressable(driver, view, "tabExplore")) return true;
  trip_ = Trip::None;
  return false;
}

bool ExploreTrips::DungeonPopup(Driver& driver, const View& view, const Saved& saved) {
  if (view.spotlight) return false;
  const std::string_view front = FrontPopupName(view);
  if (front == "PopupDungeonLevelSelect") {
    const int level =
        trip_ == Trip::Dungeon
            ? Whole(saved, fmt::format("level{}", kDungeons[static_cast<std::size_t>(dungeon_ - 1)].mode))
            : -1;
    const auto loss = losses_.find(dungeon_);
    const bool lostHere =
        level >= 0 && loss != losses_.end() && loss->second.level == level &&
        Whole(saved, "levelBossHp") < loss->second.campaignLevel + kLevelsBeforeDungeonRetry;
    // Lost at the next level and no stronger since: the level below is swept instead.
    if (lostHere && level > 0) {
      if (!sweeping_ && TapIfPressable(driver, view, "PopupDungeonLevelSelect/btnBack")) {
        sweeping_ = true;
        return true;
      }
      if (sweeping_ && TapIfPressable(driver, view, "PopupDungeonLevelSelect/btnSweep")) return true;
    } else if (TapIfPressable(driver, view, "PopupDungeonLevelSelect/btnBattle")) {
      fighting_ = true;
      return true;
    }
    return GiveUp(driver, view, "PopupDungeonLevelSelect/btnClose");
  }
  if (front == "PopupDungeonLevelSelectTrait") {
    if (TapIfPressable(driver, view, "PopupDungeonLevelSelectTrait/btnBattle")) {
      fighting_ = true;
      return true;
    }
    return GiveUp(driver, view, "PopupDungeonLevelSelectTrait/btnClose");
  }
  if (front == "PopupSweepDungeon")
    return TapIfPressable(driver, view, "PopupSweepDungeon/btnMax") ||
           TapIfPressable(driver, view, "PopupSweepDungeon/btnSweep");
  if (front == "PopupRewardAutoDungeon") {
    if (!TapIfPressable(driver, view, "PopupRewardAutoDungeon/rewardButton")) return false;
    // The sweep is done; back to the battle.
    returning_ = trip_ == Trip::Dungeon;
    return true;
  }
  // A win the tutorial led to is left to the tutorial, whose next page comes with the message's closing.
  if (front == "MessageRewardDungeon" && trip_ == Trip::Dungeon) {
    // A key left: straight on to the next level, which no one has beaten yet.
    if (TapIfPressable(driver, view, "MessageRewardDungeon/key")) {
      fighting_ = true;
      return true;
    }
    return TapIfPressable(driver, view, "MessageRewardDungeon/btnClose");
  }
  return false;
}

bool ExploreTrips::GiveUp(Driver& driver, const View& view, std::string_view close) {
  if (!TapIfPressable(driver, view, close)) return false;
  returning_ = trip_ != Trip::None;
  return true;
}

bool ExploreTrips::Research(Driver& driver, const Saved& saved) {
  // One research at a time: it looks at each node the tree offers and starts the cheapest it can pay.
  const double cubes = Amount(saved, "mineCube");
  std::optional<std::pair<double, std::string>> cheapest;
  cheapestPrice_.reset();
  for (std::size_t i = 0; i < Members<ItemResearchType>().size(); ++i) {
    const std::string node = fmt::format("SheetResearch/bgLevel{}", i);
    try {
      driver.Reveal(node);
      driver.Tap(node);
    } catch (const PlaytestError&) {
      continue;
    }
    // A locked node, or one at its last level, offers no upgrade.
    const View seen = driver.Look();
    const SeenControl* upgrade = Reach(seen, "SheetResearch/btnUpgrade");
    const std::optional<std::string> price = FindText(seen, "SheetResearch/btnUpgrade/txtPrice");
    const std::optional<double> cost = price ? AttentivePlayer::ParseAmount(*price) : std::nullopt;
    if (!upgrade || !cost) continue;
    if (!cheapestPrice_ || *cost < *cheapestPrice_) cheapestPrice_ = *cost;
    if (upgrade->enabled && *cost <= cubes && (!cheapest || *cost < cheapest->first))
      cheapest = {*cost, node};
  }
  if (cheapest) {
    driver.Reveal(cheapest->second);
    driver.Tap(cheapest->second);
    driver.Tap("SheetResearch/btnUpgrade");
    // The next level of that node, and what it opens, cost more: looked at afresh next time.
    cheapestPrice_.reset();
  }
  returning_ = true;
  return true;
}

bool ExploreTrips::ReturnToBattle(Driver& driver, const View& view) {
  if (TapIfPressable(driver, view, "SheetResearch/btnClose")) return true;
  const SeenControl* battle = Reach(view, "tabBattle");
  // The battle tab stands low while another tab's sheet is open.
  if (battle && battle->rect.height < 200) {
    driver.Tap(battle->path);
    return true;
  }
  trip_ = Trip::None;
  returning_ = false;
  return false;
}

bool ExploreTrips::Dig(Driver& driver, const View& view, const Saved& saved) {
  if (!inMine_) {
    inMine_ = true;
    mineSeconds_ = digWait_ = 0;
    digsDone_ = false;
    board_.reset();
    pendingDig_.reset();
    retried_ = false;
    refusals_ = 0;
  }
  if (digsDone_) return false;
  // The board slides in, or a new one is dug out for the first time, before it can be dug.
  constexpr double kSettleSeconds = 4;
  mineSeconds_ += AttentivePlayer::kStepSeconds;
  if (mineSeconds_ < kSettleSeconds) return true;
  // The goals it has reached pay first.
  digWait_ -= AttentivePlayer::kStepSeconds;
  if (digWait_ <= 0 &&
      (TapIfPressable(driver, view, "btnDepthReward") || TapIfPressable(driver, view, "btnUseReward"))) {
    // The reward's popup, and what it pays as it flies to its counter, take presses on the board until
    // they have gone.
    constexpr double kAfterPopupSeconds = 3;
    digWait_ = kAfterPopupSeconds;
    return true;
  }
  if (digWait_ > 0) return true;
  const std::optional<int> owned = Owned(FindText(view, "txtPickaxeAmount"));
  if (!board_) {
    board_.emplace();
    const auto stored = saved.find("MineSaveData");
    if (stored == saved.end() || !board_->Read(stored->second) || !owned) {
      digsDone_ = true;
      return false;
    }
  }
  if (pendingDig_) {
    const glm::ivec2 cell = *std::exchange(pendingDig_, std::nullopt);
    if (PickaxeUses(view) != usesBefore_) {
      constexpr double kScrollRowSeconds = 0.8;
      digWait_ = kScrollRowSeconds * board_->Dig(cell);
      retried_ = false;
      refusals_ = 0;
      if (digWait_ > 0) return true;
    } else if (!retried_) {
      // The pickaxe-use goal did not count the swing (the pickaxe count may have grown meanwhile, by a
      // goal's reward): once more, a moment later, as something over the board may have taken the press.
      constexpr double kRetrySeconds = 2;
      retried_ = true;
      digWait_ = kRetrySeconds;
      return true;
    } else {
      // That cell will not be dug; another may. A board that takes none is not as it remembers it.
      constexpr int kRefusalsToLeave = 3;
      retried_ = false;
      board_->PassOver(cell);
      if (++refusals_ >= kRefusalsToLeave) {
        digsDone_ = true;
        return false;
      }
    }
  }
  const std::optional<glm::ivec2> next = board_->Next();
  if (!next || !owned || *owned <= kPickaxesKept) {
    digsDone_ = true;
    return false;
  }
  // The board fills the screen between the top and the tool bar, seven rows of six cells; its size
  // follows the screen's height.
  constexpr float kDesignHeight = 1920;
  constexpr float kCellUnits = 180;
  constexpr float kToolBarUnits = 360;
  const float height = driver.screenSize().y;
  const float cell = kCellUnits * height / kDesignHeight;
  const float bottom = height / 2 + (kDesignHeight / 2 - kToolBarUnits) * height / kDesignHeight;
  const float top = bottom - MineBoardMemory::kRowsInSight * cell;
  const glm::vec2 at{driver.screenSize().x / 2 + (static_cast<float>(next->x) - 2.5f) * cell,
                     top + (static_cast<float>(board_->RowInSight(*next)) + 0.5f) * cell};
  driver.Down(at);
  driver.Up();
  pendingDig_ = next;
  usesBefore_ = PickaxeUses(view);
  // The swing strikes, and what it digs out flies to its counters.
  constexpr double kSwingSeconds = 1.0;
  digWait_ = kSwingSeconds;
  return true;
}

bool AttentivePlayer::Explore(Driver& driver, const View& view) {
  if (!trips_) trips_ = std::make_shared<ExploreTrips>(mineVisitSeconds_);
  return trips_->Act(driver, view, saved_);
}

bool AttentivePlayer::DigInMine(Driver& driver, const View& view) {
  if (!trips_) trips_ = std::make_shared<ExploreTrips>(mineVisitSeconds_);
  return trips_->Dig(driver, view, saved_);
}

}  // namespace lf::playtest
