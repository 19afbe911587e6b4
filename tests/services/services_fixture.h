#pragma once

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/store/pref_store.h"
#include "engine/temp_folder.h"
#include "services/analytics/analytics_manager.h"
#include "support/engine_fixture.h"

namespace lf::testing {

// Holds the data folder so that it outlasts the runtime and the store that lives in it.
struct DataFolder {
  test::TempFolder folder;
};

// A running game's data folder, save store and analytics front, for the services to be tried against.
class ServicesTest : public DataFolder, public EngineTest {
 protected:
  ServicesTest() {
    PrefStore::OpenForRuntime(folder.Path());
    managers = &scene->AddRoot("Managers");
  }

  // Brings up the analytics front over the data folder, as the splash does.
  AnalyticsManager& StartAnalytics() {
    auto& front = managers->AddChild("AnalyticsManager").Add<AnalyticsManager>();
    front.service = std::make_shared<AnalyticsLogFile>(folder.Path());
    front.remoteService = std::make_shared<RemoteConfigFile>(folder.Path());
    front.StartTask(front.OnInit());
    return front;
  }

  void WriteFile(const std::string& name, const std::string& text) const {
    std::ofstream(folder.Path() / name) << text;
  }

  // The records of analytics.jsonl, in order.
  std::vector<nlohmann::json> Records() const {
    std::vector<nlohmann::json> records;
    std::ifstream in(folder.Path() / AnalyticsLogFile::kFileName);
    for (std::string line; std::getline(in, line);) records.push_back(nlohmann::json::parse(line));
    return records;
  }
  // How many events of that name were logged.
  int Logged(std::string_view name, std::string_view kind = "event") const {
    int count = 0;
    for (const auto& record : Records())
      if (record["name"] == name && record["kind"] == kind) ++count;
    return count;
  }

  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

  Node* managers = nullptr;
};

}  // namespace lf::testing
