/*
 * Offers a promotion, buys it and shows its result in a second popup. SetUp stores the hero and
 * the promotion, fills the labels and prices, and enables the button if the price can be paid. The
 * click passes the stored pair to HeroProgress::Promote, closes the offer and opens the result
 * when a bonus comes back. SetUp must therefore come before the click, which does nothing without
 * both pointers.
 */
#include "progression/heroes/popup_hero_promotion.h"

#include <fmt/format.h>

#include "core/kit/kit.h"
#include "core/popup_manager.h"
#include "core/sprite_manager.h"
#include "data/player/player_data.h"
#include "engine/scene/node.h"
#include "progression/heroes/hero_progress.h"
#include "progression/heroes/sheet_hero.h"

namespace lf {

void PopupHeroPromotion::OnInit() {
  if (ButtonBase* button = btnPromotion.get())
    button->AddListener(this, &PopupHeroPromotion::OnClickPromotion);
}

bool PopupHeroPromotion::IsOnClick(const PromotionData& promotion) {
  return HeroProgress::CanPayPromotion(promotion);
}

void PopupHeroPromotion::SetUp(const PromotionData& promotion, int32_t level, const ItemHeroData& hero) {
  // Both addresses are kept until the click, so the table rows must outlive the open popup.
  promotionData_ = &promotion;
  itemHeroData_ = &hero;
  const HeroRarityType rank = HeroProgress::Rank(hero);
  const auto index = static_cast<std::size_t>(rank);
  // The bonus list is indexed by the hero's rank. A rank beyond its end shows a zero bonus instead
  // of reading past the list.
  value_ = index < promotion.ownerEffect.size() ? promotion.ownerEffect[index] : LargeNumber::Zero();
  txtOwnerEffect->SetText(fmt::format("+{}%", value_.ToString()));
  txtNameHero->SetText(hero.nameHero);
  if (CanvasFigure* banner = animHelperUi.get()) ShowBanner(*banner, hero, rank);
  levelCurrent->SetText(fmt::format("LV {}", level));
  levelNext->SetText(fmt::format("LV {}", level + hero_rules::kLevelsPerPromotion));
  const PlayerData* profile = PlayerData::Instance();
  const SpriteManager* sprites = SpriteManager::Instance();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const PromotionCostCell& cell = items[i];
    const bool has = i < promotion.itemValueLargeNumber.size();
    // Cells without a price are hidden: with two prices and three cells, the third goes.
    if (Node* root = cell.root.get()) root->SetActive(has);
    if (!has) continue;
    const ItemValueLargeNumber& cost = promotion.itemValueLargeNumber[i];
    if (ui::Image* icon = cell.icon.get(); icon && sprites)
      icon->SetPicture(sprites->GetSpriteItemData(cost.item));
    if (ui::Label* amount = cell.amount.get()) {
      amount->SetText(cost.value.ToString());
      // Holding exactly the price is enough. Without player data the amount counts as not owned
      // and takes the unaffordable colour.
      const bool owned = profile && profile->GetValue(cost.item) >= cost.value;
      amount->color = owned ? render::kWhite : kit::palette::kUnaffordable;
    }
  }
  if (ButtonBase* button = btnPromotion.get()) button->SetState(IsOnClick(promotion));
}

// The price, the gate and the bonus land together before the result shows.
void PopupHeroPromotion::OnClickPromotion() {
  // A local copy of the pointer lets the lambda below capture the hero and the bonus by value,
  // without relying on this popup, which is closed by then.
  const ItemHeroData* hero = itemHeroData_;
  if (!hero || !promotionData_) return;
  const std::optional<LargeNumber> bonus = HeroProgress::Promote(*hero, *promotionData_);
  OnClosePopup();
  // No bonus means that no promotion took place, so the offer closes without a result.
  if (!bonus) return;
  const LargeNumber gained = *bonus;
  if (PopupManager* popups = PopupManager::Instance())
    popups->OpenPopup<PopupUnlockHeroPromotion>(
        [hero, gained](PopupUnlockHeroPromotion& popup) { popup.SetUp(*hero, gained); });
}

void PopupUnlockHeroPromotion::SetUp(const ItemHeroData& hero, const LargeNumber& bonus) {
  // The level is read afresh here, after Promote has run, and not passed on from the offer.
  const int32_t level = HeroProgress::Level();
  if (CanvasFigure* banner = animHelperUi.get()) ShowBanner(*banner, hero, HeroProgress::Rank(hero));
  txtNameHero->SetText(hero.nameHero);
  txtValue->SetText(fmt::format("+{}%", bonus.ToString()));
  const int32_t stars = hero_rules::PromotionStars(level);
  for (std::size_t i = 0; i < star.size(); ++i)
    if (Node* node = star[i].get()) node->SetActive(static_cast<int32_t>(i) < stars);
  txtLevelStar->SetText(std::to_string(stars));
}

}  // namespace lf
