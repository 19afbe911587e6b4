#include "shop/package_views/lose_offers.h"

#include <fmt/format.h>

#include <vector>

#include "core/kit/kit.h"
#include "engine/scene/node.h"
#include "shop/package_views/sheet_package.h"
#include "shop/packages/shop_package_manager.h"

namespace lf {

namespace {
constexpr glm::vec2 kCardSize{1000, 400};
constexpr PackageIdType kOffers[] = {PackageIdType::pknor6_1, PackageIdType::pkhard6_1,
                                     PackageIdType::pkvhard, PackageIdType::pkhero};
}  // namespace

void LosePackageOffers::AddTo(Node& content) {
  Node& box = content.AddChild("packages");
  box.Add<ui::RectTransform>();
  kit::Column(box, 12).align = ui::Align::Centre;
  box.Add<LosePackageOffers>();
  for (const PackageIdType id : kOffers) {
    // A shop card drawn smaller, in a slot of its drawn size, so that the popup lays it out as it shows.
    Node& slot = box.AddChild(fmt::format("slot_{}", ToString(id)));
    slot.Add<ui::RectTransform>();
    kit::Size(slot, kCardSize * kScale);
    PackageController& view = BuildPackageView(slot, id);
    view.node().Get<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, kCardSize);
    view.node().SetLocalScale(glm::vec3(kScale, kScale, 1));
  }
}

void LosePackageOffers::OnBegin() {
  const ShopPackageManager* manager = ShopPackageManager::Instance();
  if (!manager) return;
  std::vector<PackageController*> views;
  node().GetAllInChildren(views, true);
  for (PackageController* view : views) {
    const PackageIdType id = view->packageId;
    const PackageData* row = manager->GetPackageDataById(id);
    // A band the player is not in leaves no empty slot behind.
    if (!row || !PackageOfferedNow(id)) {
      view->node().parent()->SetActive(false);
      continue;
    }
    view->checkStatus = [id] { return PackageOfferedNow(id); };
    view->Init(*row);
  }
}

}  // namespace lf
