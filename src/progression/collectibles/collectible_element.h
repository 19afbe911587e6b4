#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

// A tile of a collectible list, as the skill, companion and gear lists share it: the rarity frame and the
// icon, the level, the fragment bar against the merge cost with its ready arrow, the lock of an item not
// owned yet, the equipped mark and the red dot. The tiles of each list derive from it and add their rules.
// Canvas units; main thread.
class CollectibleElement : public Behaviour {
 public:
  static constexpr float kTileSize = 168;

  // Set by the layout.
  Ref<ui::Button> _button;
  Ref<ui::Image> _frame;
  Ref<ui::Image> _icon;
  Ref<Node> levelObj;
  Ref<ui::Label> txtLevel;
  Ref<ui::Image> _fragmentFill;
  Ref<ui::Label> _fragmentText;
  Ref<Node> arrow;
  Ref<Node> _lock;
  Ref<Node> _equipped;
  Ref<Node> notiEpuip;

  void BuildTile(Node& root, float size = kTileSize);

  // What each list says of its own tile.
  virtual bool HasRow() const = 0;
  virtual bool IsOwned() const = 0;
  virtual bool IsAdsUnlockable() const = 0;
  virtual void UpdateFragmentProcess() = 0;
  virtual void Unlock() = 0;

  // Shown again: the bar is brought up to date; an owned tile unlocks, a locked one shows its lock and,
  // when advertisements can earn it, its red dot.
  void OnEnable() override;

  // The frame of a rarity index (0 common to 6 exotic) and the icon picture.
  void ShowLook(std::string_view icon, int32_t rarity);
  // "lv. 12", with the prefix that the list writes.
  void ShowLevel(std::string_view prefix, int32_t level);
  // The bar of fragments against the cost of the level (`costOf`): green with the arrow once they cover
  // it; full, with the word for the top, at the top level, which costs nothing more.
  void ShowFragments(int32_t have, int32_t level, const std::function<int32_t(int32_t)>& costOf);
  // A locked tile shows its lock in place of its level.
  void ShowOwned(bool owned);
  void ShowEquipped(bool on);
  void SetNoti(bool on);
  bool IsNoti() const;

  // On the spare tile while the player picks a slot: the tile it lies over, shrunk out of sight.
  CollectibleElement* Covered() const { return covered_.get(); }
  // Takes the look of `tile` (its fragment bar is the caller's), lies over it and shrinks it.
  void Cover(CollectibleElement& tile, std::string_view levelPrefix, int32_t level);
  void Uncover();

 private:
  Ref<CollectibleElement> covered_;
};

}  // namespace lf
