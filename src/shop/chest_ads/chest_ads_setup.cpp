/*
 * Registers the chest and its popup as templates and creates the manager that launches them.
 * Registration has to come before AddChestAdsManager, which looks the chest template up.
 */
#include "shop/chest_ads/chest_ads_setup.h"

#include "core/shell/startup.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/template.h"
#include "shop/chest_ads/chest_ads_item.h"
#include "shop/chest_ads/chest_ads_manager.h"
#include "shop/chest_ads/popup_ads_chest.h"

namespace lf {
namespace {

constexpr const char* kChestTemplate = "Prefabs/ChestAdsItem";

// Seconds before a kind may fly again: coins come most often, gems least.
constexpr ChestAdData kKinds[] = {{.chestAdsType = ChestAdsType::Coin, .timeInitPerChest = 120},
                                  {.chestAdsType = ChestAdsType::Gem, .timeInitPerChest = 300},
                                  {.chestAdsType = ChestAdsType::Blessing, .timeInitPerChest = 180}};

}  // namespace

void RegisterChestAds(Templates& templates) {
  templates.RegisterComponent<ChestAdsItem>(kChestTemplate);
  templates.RegisterComponent<PopupAdsChest>("UI/Popups/PopupAdsChest");
  // The manager is looked up when the loader runs, not now, so it may be placed after this
  // registration.
  Startup::Get().AddLoader("ChestAdsManager", [] {
    if (ChestAdsManager* chests = ChestAdsManager::Instance()) chests->LoadData();
  });
}

void AddChestAdsManager(Node& managers) {
  auto& chests = managers.AddChild("ChestAdsManager").Add<ChestAdsManager>();
  // The manager gets its own copy of the kinds because it changes their ready flags and times as
  // chests fly.
  chests.chestAdDatas.assign(std::begin(kKinds), std::end(kKinds));
  chests.chestAdsPrefab = &Runtime::Current().templates().Get(kChestTemplate);
}

}  // namespace lf
