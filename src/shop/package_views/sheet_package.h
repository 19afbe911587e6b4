#pragma once

#include <map>
#include <vector>

#include "core/in_game_event.h"
#include "core/qb_event_manager.h"
#include "core/sheet.h"
#include "engine/scene/ref.h"
#include "engine/ui/scroll_view.h"
#include "shop/package_views/package_controller.h"

namespace lf {

// The rule under which the package tab offers a package, read from the profile and the plain entries
// when it is asked.
bool PackageOfferedNow(PackageIdType id);

// A package's view as the package tab shows it, built under `parent` and not yet bound to its row.
PackageController& BuildPackageView(Node& parent, PackageIdType id);

// The banner that tells of the first offer's bonus, as the package and gem tabs show it at their top.
Node& BuildFirstPurchaseBanner(Node& parent);

// The shop's package tab: a scrolling list of every package view, each bound to its row and its
// condition once, when the tab first starts, and the first-purchase banner over them while no offer has
// been taken. Made once by the shop and kept. Main thread.
class SheetPackage : public Sheet, public QBEventListener<InGameEvent> {
 public:
  Ref<Node> packageContainer;
  Ref<Node> firstPurchaseReward;
  Ref<ui::ScrollView> scrollViewPackages;

  void Open() override;
  // Brings a package's view into sight; an id without a view is std::out_of_range.
  void ScrollToPackage(PackageIdType id);
  PackageController* GetPackage(PackageIdType id) const;
  const std::vector<Ref<PackageController>>& packageControllers() const { return packageControllers_; }

  void OnQBEvent(InGameEvent record) override;
  void OnCreate() override;
  void OnBegin() override;
  void OnRemoved() override;
  void Build(Node& root);

 private:
  std::vector<Ref<PackageController>> packageControllers_;
  std::map<PackageIdType, Ref<PackageController>> dictPackages_;
  bool listening_ = false;
};

}  // namespace lf
