#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/qb_event_manager.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "data/save_fixture.h"
#include "data/store/secure_player_prefs.h"

namespace lf::testing {

// Records every event of type T raised while it lives.
template <class T>
class EventLog : public QBEventListener<T> {
 public:
  EventLog() { QBEventManager::AddListener<T>(this); }
  ~EventLog() override {
    if (Runtime::TryCurrent()) QBEventManager::RemoveListener<T>(this);
  }
  void OnQBEvent(T record) override { records.push_back(record); }
  std::vector<T> records;
};

// The profile and the hero roster on a kept node, over a small hero table: Vashrel (D), Torvik (B) and
// Pellune (C), with rank bonuses of 10, 20, 30, 40 and 50 percent and attack and health curves of 10 + 1
// per level and 100 + 10 per level. StartGame() places and loads them as the splash does.
class ProfileTest : public SaveTest {
 protected:
  ProfileTest() {
    const std::pair<const char*, HeroRarityType> heroes[] = {
        {"Vashrel", HeroRarityType::D}, {"Torvik", HeroRarityType::B}, {"Pellune", HeroRarityType::C}};
    for (const auto& [name, rank] : heroes) {
      ItemHeroData hero;
      hero.id = static_cast<int32_t>(heroTable.heroes.size());
      hero.nameHero = name;
      hero.heroRarityType = rank;
      heroTable.heroes.push_back(hero);
    }
    for (const float bonus : {10, 20, 30, 40, 50}) heroTable.percentOwnedUpgradeRank.emplace_back(bonus);
    stats.attributeMap[AttributeType::ATTACK] = StatData{.valueLevel1 = 10, .valueIncreasePerLevel = 1};
    stats.attributeMap[AttributeType::HEALTH] = StatData{.valueLevel1 = 100, .valueIncreasePerLevel = 10};
    stats.attributeMap[AttributeType::ATTACK_SPEED] = StatData{.valueLevel1 = 1, .valueIncreasePerLevel = 0};
    stats.attributeMap[AttributeType::TRIPLE_SHOT] =
        StatData{.valueLevel1 = 0.5f, .valueIncreasePerLevel = 0.01f};
  }

  // Creates the managers, roster first when asked, and loads them in the start-up order.
  void StartGame(bool rosterFirst = false) {
    managers = &scene->AddRoot("Managers");
    if (rosterFirst) PlaceRoster(*managers);
    profile = &managers->AddChild("PlayerData").Add<PlayerData>();
    if (!rosterFirst) PlaceRoster(*managers);
    profile->LoadData();
    roster->LoadData();
  }

  void RestartGame() {
    Restart();
    StartGame();
  }

  // The value saved under a key text, decrypted, or "<missing>".
  static std::string Saved(std::string_view key) { return SecurePlayerPrefs::GetString(key, "<missing>"); }

  // Every entry of the store as it is kept.
  std::map<std::string, std::string> Snapshot() {
    std::map<std::string, std::string> entries;
    for (const std::string& name : Store().Keys()) entries[name] = Store().GetString(name);
    return entries;
  }

  HeroTable heroTable;
  UpgradesStatTable stats;
  Node* managers = nullptr;
  PlayerData* profile = nullptr;
  HeroData* roster = nullptr;

 private:
  void PlaceRoster(Node& managers) {
    roster = &managers.AddChild("HeroData").Add<HeroData>();
    roster->characters = &heroTable;
    roster->upgradesStatData = &stats;
  }
};

}  // namespace lf::testing
