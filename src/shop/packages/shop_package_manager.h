#pragma once

#include <map>
#include <vector>

#include "core/mono_singleton.h"
#include "data/tables/reward_tables.h"

namespace lf {

// The shop's offers as the tables give them: the packages, looked up by id, and the gem offers. Loaded at
// start-up in its place among the managers; reads no saved state. Main thread.
class ShopPackageManager : public MonoSingleton<ShopPackageManager> {
 public:
  // Set where the manager is placed; the tables outlive it.
  const std::vector<PackageData>* packageDataSO = nullptr;
  const std::vector<ItemGemData>* shopGemDataSO = nullptr;

  // Takes both lists and rebuilds the lookup; a package id listed twice is std::invalid_argument.
  void LoadData();
  // The row of a package, or nullptr when the table has none.
  const PackageData* GetPackageDataById(PackageIdType id) const;
  const std::vector<PackageData>& GetPackageDatas() const { return packageDatas_; }
  const std::vector<ItemGemData>& GetItemGemDatas() const { return itemGemDatas_; }

 private:
  std::vector<PackageData> packageDatas_;
  std::vector<ItemGemData> itemGemDatas_;
  std::map<PackageIdType, const PackageData*> packageDict_;
};

}  // namespace lf
