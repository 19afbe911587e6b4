/*
 * Runs a hero's rank-up, from the offer window to the result window. SetUp shows the current and
 * next rank and the two ways to pay; the piece button calls OnClickUpdate(true), while each
 * watched advertisement raises a stored count and SetTextAds calls OnClickUpdate(false) once the
 * count reaches its target. OnClickUpdate asks HeroProgress for the rank-up, reports the new rank
 * through the callback, opens the result window and closes the offer. The offer works out its
 * skill figures before the rank-up and the result after it, so one adds the rank's bonus and the
 * other subtracts it.
 */
#include "progression/heroes/popup_upgrade_rank_hero.h"

#include <fmt/format.h>

#include "core/collection_util.h"
#include "core/popup_manager.h"
#include "core/sprite_manager.h"
#include "core/ui_game_event.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "engine/scene/node.h"
#include "engine/ui/localization.h"
#include "progression/heroes/hero_progress.h"
#include "progression/heroes/sheet_hero.h"
#include "progression/heroes/skill_infor.h"
#include "quests/tutorial/tut_data_manager.h"
#include "services/ads/ads_manager.h"

namespace lf {
namespace {

// The index is the number of ranks already gained above the hero's base rank. A hero with base
// rank 1 going up from rank 3 reads entry 2; going up from its base rank reads entry 0. A rank
// below the base or past the table's end gives zero.
LargeNumber NextRankBonus(HeroRarityType oldRank, const ItemHeroData& hero, const HeroTable& table) {
  const int32_t gained = static_cast<int32_t>(oldRank) - static_cast<int32_t>(hero.heroRarityType);
  return gained >= 0 && gained < static_cast<int32_t>(table.percentOwnedUpgradeRank.size())
             ? table.percentOwnedUpgradeRank[static_cast<std::size_t>(gained)]
             : LargeNumber::Zero();
}

// Must run before the rank-up, while the hero's percent still lacks the new bonus: 50 with a bonus
// of 20 reads 50% to 70%.
void FillRankLines(const std::vector<Ref<SkillInforPopupUnlockNewHero>>& lines, const ItemHeroData& hero,
                   HeroRarityType oldRank, const HeroTable& table) {
  const LargeNumber bonus = NextRankBonus(oldRank, hero, table);
  SetUpSkillLines(lines, hero, [&hero, bonus](const SkillData& skill) {
    const LargeNumber value = UniqueSkillPercent(hero, skill);
    return RankUpSkillText(skill, value, value + bonus);
  });
}

}  // namespace

std::string RankUpSkillText(const SkillData& skill, const LargeNumber& value, const LargeNumber& next) {
  return CollectionUtil::ReplaceX(ui::Localization::Get().Localize(skill.description),
                                  fmt::format("<color=#24F60D>{}%</color> ➔ <color=#24F60D>{}%</color>",
                                              value.ToString(), next.ToString()));
}

// Recomputes price, text and pressable state together. The price depends on the rank-ups already
// done, so this has to run again after each one.
void ButtonUpgradeRank::CheckStatUpgrade(ItemType piece, const ItemHeroData& hero) {
  countUpgrade = HeroProgress::RankUpsDone(hero);
  itemValueLargeNumbers = {piece, LargeNumber(hero_rules::PiecesForRankUp(countUpgrade))};
  const PlayerData* profile = PlayerData::Instance();
  // With no player data the hero counts as having no pieces.
  const LargeNumber owned = profile ? profile->GetValue(piece) : LargeNumber::Zero();
  const bool enough = owned >= itemValueLargeNumbers.value;
  if (ui::Label* text = txtValue.get()) {
    text->SetText(fmt::format("{}/{}", owned.ToString(), itemValueLargeNumbers.value.ToString()));
    text->color = enough ? render::kWhite : render::Color{1, 0, 0, 1};
  }
  SetState(enough);
  if (ui::Image* icon = icPiece.get())
    if (const SpriteManager* sprites = SpriteManager::Instance())
      icon->SetPicture(sprites->GetSpriteItemData(piece));
}

// The advertisement button does not rank up directly; it goes through the view count in
// SetTextAds.
void PopupUpgradeRankHero::OnInit() {
  if (ButtonUpgradeRank* pay = btnUpgradeRank.get()) pay->AddListener([this] { OnClickUpdate(true); });
  if (ButtonBase* ads = btnAds.get()) ads->AddListener(this, &PopupUpgradeRankHero::OnClickAds);
}

void PopupUpgradeRankHero::SetUp(const ItemHeroData& hero, HeroRarityType oldRank, HeroRarityType newRank,
                                 std::function<void(HeroRarityType)> onClickDone) {
  // Kept by address, so the hero must outlive the popup.
  itemHeroData_ = &hero;
  onClickDone_ = std::move(onClickDone);
  heroRarityType_ = oldRank;
  ShowRankBadge(icRankOld, oldRank);
  ShowRankBadge(icRankNew, newRank);
  // Banner 0 shows the old rank and banner 1 the next, capped at value 5: from rank 5 both show 5.
  for (std::size_t i = 0; i < animHelper.size(); ++i)
    if (CanvasFigure* banner = animHelper[i].get())
      ShowBanner(*banner, hero,
                 static_cast<HeroRarityType>(
                     std::min<int32_t>(static_cast<int32_t>(oldRank) + static_cast<int32_t>(i), 5)));
  FillRankLines(skillDatas, hero, oldRank, *HeroData::Instance()->characters);
  if (ButtonUpgradeRank* pay = btnUpgradeRank.get()) pay->CheckStatUpgrade(hero.itemTypePiece, hero);
  // The target has to be set before SetTextAds, which compares the stored views with it.
  countAdsReward_ = hero_rules::AdsForRankUp(HeroProgress::RankUpsDone(hero));
  SetTextAds();
}

// Refreshes the view count and also acts on it: on reaching the target it resets the stored count
// and ranks up without pieces. With a target of 3, a count of 2 shows 2/3 and a count of 3
// triggers the rank-up.
void PopupUpgradeRankHero::SetTextAds() {
  if (!itemHeroData_) return;
  countAds_ = HeroProgress::AdsCollected(*itemHeroData_);
  if (countAds_ >= countAdsReward_) {
    countAds_ = 0;
    HeroProgress::SetAdsCollected(*itemHeroData_, 0);
    OnClickUpdate(false);
    return;
  }
  if (ui::Label* text = txtAdsAmount.get()) text->SetText(fmt::format("{}/{}", countAds_, countAdsReward_));
}

void PopupUpgradeRankHero::OnClickAds() {
  AdsManager* ads = AdsManager::Instance();
  if (!ads || !itemHeroData_) return;
  const ItemHeroData* hero = itemHeroData_;
  // The hero is captured when the video starts, so the view is credited to that hero.
  ads->ShowVideoReward(AdLocation::UpgradeRankHero, [this, hero] {
    HeroProgress::SetAdsCollected(*hero, HeroProgress::AdsCollected(*hero) + 1);
    SetTextAds();
  });
}

void PopupUpgradeRankHero::OnClickUpdate(bool payWithPieces) {
  const ItemHeroData* hero = itemHeroData_;
  if (!hero) return;
  // Copied before the member is overwritten below, because the result window needs both ranks.
  const HeroRarityType oldRank = heroRarityType_;
  // The result shows the skills before the new bonus counts.
  const HeroTable& table = *HeroData::Instance()->characters;
  const std::optional<HeroRarityType> newRank = HeroProgress::RankUp(*hero, payWithPieces);
  // A refused rank-up leaves the popup open and unchanged.
  if (!newRank) return;
  heroRarityType_ = *newRank;
  if (ButtonUpgradeRank* pay = btnUpgradeRank.get()) pay->CheckStatUpgrade(hero->itemTypePiece, *hero);
  if (onClickDone_) onClickDone_(*newRank);
  const HeroRarityType shownNew = *newRank;
  if (PopupManager* popups = PopupManager::Instance())
    popups->OpenPopup<PopupUpgradeRankHeroDone>(
        [hero, oldRank, shownNew, &table](PopupUpgradeRankHeroDone& popup) {
          popup.SetUp(*hero, oldRank, shownNew, table);
        });
  OnClosePopup();
}

// Focuses the tutorial hand on the pay button, and so needs that button bound.
void PopupUpgradeRankHero::OnTut() {
  TutDataManager* tutorials = TutDataManager::Instance();
  ButtonUpgradeRank* pay = btnUpgradeRank.get();
  if (!tutorials || !pay || !pay->button) return;
  tutorials->ShowTutFocus(
      HandFocusDirection::left_up, [] { UiGameEvent::shared().tutMainType = TutMainType::None; }, nullptr,
      pay->button.get(), nullptr, true);
}

void PopupUpgradeRankHeroDone::SetUp(const ItemHeroData& hero, HeroRarityType oldRank, HeroRarityType newRank,
                                     const HeroTable& table) {
  if (CanvasFigure* banner = animHelper.get()) ShowBanner(*banner, hero, newRank);
  ShowRankBadge(icRankOld, oldRank);
  ShowRankBadge(icRankNew, newRank);
  // The roster already holds the new bonus: the old value is the new one less what this rank added.
  const LargeNumber bonus = NextRankBonus(oldRank, hero, table);
  // With a percent of 70 after the rank-up and a bonus of 20, the line reads 50% to 70%, the same
  // as the offer showed.
  SetUpSkillLines(skillDatas, hero, [&hero, bonus](const SkillData& skill) {
    const LargeNumber next = UniqueSkillPercent(hero, skill);
    return RankUpSkillText(skill, next - bonus, next);
  });
}

}  // namespace lf
