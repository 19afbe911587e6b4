/*
 * Copies both offer tables and indexes the packages by id with pointers into its own copy, so a
 * row handed out holds only until the next LoadData.
 */
#include "shop/packages/shop_package_manager.h"

#include <stdexcept>
#include <string>

namespace lf {

void ShopPackageManager::LoadData() {
  packageDatas_ = packageDataSO ? *packageDataSO : std::vector<PackageData>{};
  itemGemDatas_ = shopGemDataSO ? *shopGemDataSO : std::vector<ItemGemData>{};
  packageDict_.clear();
  for (const PackageData& row : packageDatas_) {
    // emplace refuses an id already present; rows before the repeat stay indexed.
    if (!packageDict_.emplace(row.id, &row).second)
      throw std::invalid_argument("Package " + std::string(ToString(row.id)) + " is listed twice");
  }
}

const PackageData* ShopPackageManager::GetPackageDataById(PackageIdType id) const {
  const auto found = packageDict_.find(id);
  return found == packageDict_.end() ? nullptr : found->second;
}

}  // namespace lf
