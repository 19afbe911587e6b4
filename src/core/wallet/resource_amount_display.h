#pragma once

#include "core/in_game_event.h"
#include "core/kinds_from_data.h"
#include "core/numbers/large_number.h"
#include "core/qb_event_manager.h"
#include "core/ui_game_event.h"
#include "engine/time/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

// A live count of one wallet item. Each kind of counter refreshes on its own events (a change of the
// balance, a flown icon landing, being shown); none polls. Main thread.
class ResourceAmountDisplay : public Behaviour,
                              public QBEventListener<InGameEvent>,
                              public QBEventListener<UiGameEvent> {
 public:
  ItemType _resourceType{};
  Ref<ui::Label> _text;
  Ref<ui::Image> _resourceIcon;
  bool isOnEnable = false;

  // Shows the balance, while the profile is there.
  virtual void UpdateValue();

  void OnQBEvent(InGameEvent record) override;
  void OnQBEvent(UiGameEvent record) override;
  void OnBegin() override;
  void OnEnable() override;
  void OnRemoved() override;

 private:
  bool begun_ = false;
};

// The player's coins, or gems: refreshed when shown and when that balance changes; listening from creation.
class ItemCoin : public Behaviour, public QBEventListener<InGameEvent> {
 public:
  Ref<ui::Label> txtAmount;
  bool isAutoSetValue = true;

  void SetText();
  void OnQBEvent(InGameEvent record) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnRemoved() override;

 protected:
  virtual ItemType Kind() const;
};

class ItemGem : public ItemCoin {
 protected:
  ItemType Kind() const override;
};

// A balance that changes only as fly-in icons of its item land.
class TextItem : public Behaviour, public QBEventListener<UiGameEvent> {
 public:
  Ref<ui::Label> txtAmount;
  ItemType itemType{};
  Ref<ui::Image> iconImage;

  void OnQBEvent(UiGameEvent record) override;
  void OnCreate() override;
  void OnRemoved() override;
};

// "LV." and the selected hero's level, with the selected hero's portrait; refreshed at start, on a hero
// update (the level) and on a change of the selected hero (the portrait).
class HeroLevelDisplay : public Behaviour,
                         public QBEventListener<InGameEvent>,
                         public QBEventListener<UiGameEvent> {
 public:
  Ref<ui::Label> txtLevelHero;
  Ref<ui::Image> icIcon;

  void OnQBEvent(InGameEvent record) override;
  void OnQBEvent(UiGameEvent record) override;
  void OnBegin() override;
  void OnRemoved() override;
  // The sheet raises its level a step at a time after the press that asked for it, so the plate catches up.
  void LateUpdate() override;

 private:
  void ShowLevel();
  void ShowIcon();

  int32_t shownLevel_ = -1;
};

// An item's icon and an amount; with SetItem the amount turns red when the player owns less.
class BaseItemValue : public Behaviour {
 public:
  Ref<ui::Image> image;
  Ref<ui::Label> text;

  void SetItem(ItemType type, const LargeNumber& value);
  void SetItemNormal(ItemType type, const LargeNumber& value);
};

}  // namespace lf
