#pragma once

#include <string>
#include <vector>

#include "core/button_base.h"
#include "data/tables/hero_tables.h"
#include "engine/scene/ref.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

// The text of a milestone's stat with its value: "Attack +5%".
std::string MilestoneText(AttributeType stat, int32_t value);
// The short stat name of the milestone announcement: "ATK".
std::string MilestoneShortName(AttributeType stat);

// A small bubble that tells a milestone's bonus and hides itself 1.5 s (scaled) after it last opened.
class Board : public Behaviour {
 public:
  static constexpr float kShowSeconds = 1.5f;
  Ref<ui::Label> txtInformation;
  Ref<Board> boardOpposite;

  void ShowText(AttributeType stat, int32_t value);

 private:
  Routine HideLater();
  RoutineHandle hide_;
};

// One milestone of the shown hero: the stat's icon, and the level that reaches it under a lock until the
// shared level gets there (always, for a hero not owned). Its tap tells what it gives. The milestone's
// bonus itself is granted by the level-up that reaches it. Main thread.
class ItemHeroOwnedEffect : public ButtonBase {
 public:
  // Set by the template.
  Ref<Node> lockObj;
  Ref<ui::Label> txtLevelTarget;
  Ref<ui::Image> imageIc;
  Ref<Node> anchorPoint;
  glm::vec2 differSpamBoard{0, 120};
  Ref<Board> board;
  int32_t indexStat = 0;

  const ItemHeroData* heroData() const { return heroData_; }
  int32_t value() const { return value_; }
  int32_t levelTarget() const { return levelTarget_; }
  AttributeType statsType() const { return statsType_; }

  void SetUp(int32_t target, int32_t currentLevel, AttributeType stat, int32_t value,
             const ItemHeroData& hero, bool isPurchase);
  virtual void OpenPopupLock();
  virtual void OnClickOpen();
  virtual void CheckUnLock(int32_t target, int32_t currentLevel);
  virtual std::string GetText() const;
  void OnClickInformation();

  void OnCreate() override;

 protected:
  bool IsHeroLocked() const;
  void OpenTooltip(const std::string& title);

  const ItemHeroData* heroData_ = nullptr;
  int32_t value_ = 0;
  int32_t levelTarget_ = 0;
  AttributeType statsType_ = AttributeType::ATTACK;
};

// The promotion tile: the number of promotions reached by the shared level, from 100 on.
class ItemAscensionHeroOwnedEffect : public ItemHeroOwnedEffect {
 public:
  int32_t promoteLevel = 0;

  void OpenPopupLock() override;
  void OnClickOpen() override;
  void CheckUnLock(int32_t target, int32_t currentLevel) override;
  std::string GetText() const override;
};

// Sets tile j up with milestone j of `hero` at `level`; tiles without a milestone hide.
void SetUpMilestoneTiles(const std::vector<Ref<ItemHeroOwnedEffect>>& tiles, const ItemHeroData& hero,
                         int32_t level, bool isPurchase);

// A milestone tile (the promotion tile with `promotion`) for a grid of cells: the stat's icon over its
// level, under a lock cover.
ItemHeroOwnedEffect& MakeMilestoneTile(Node& grid, int index, bool promotion);
// A well of `count` milestone tiles in rows of `columns`, for a dialog's column.
std::vector<Ref<ItemHeroOwnedEffect>> MakeMilestoneGrid(Node& parent, int count, int columns, float width);

}  // namespace lf
