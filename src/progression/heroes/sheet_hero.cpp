/*
 * Drives the hero sheet: a list of hero entries, the detail panel of the selected one, and the
 * shared level that enhancing raises. ListHeroItemSheet hands the roster to its entries, each
 * entry reports its selection to SheetHero, and SheetHero redraws the panel. Events from the bus
 * start an enhance, a rank change or a refresh of piece counts. An enhance changes the stored
 * level at once, while the panel catches up one level at a time in a task, so the shown level can
 * trail the real one until the run ends. The running_ flag, levelsToShow_ and milestonesToShow_
 * connect the two.
 */
#include "progression/heroes/sheet_hero.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "core/popup_manager.h"
#include "core/sprite_manager.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "engine/scene/node.h"
#include "engine/time/routine.h"
#include "engine/ui/localization.h"
#include "progression/heroes/button_group_sheet_hero.h"
#include "progression/heroes/item_hero_owned_effect.h"
#include "progression/heroes/popup_next_level_reward_hero.h"
#include "progression/heroes/popup_unlock_hero_stats.h"
#include "progression/heroes/skill_infor.h"

namespace lf {
namespace {
constexpr float kBarSeconds = 0.3f;
// Used while a run steps through levels; ordinary experience changes use the slower time above.
constexpr float kBarToFullSeconds = 0.1f;
// From this level on, the bar's fill and its end star use their other pictures.
constexpr int32_t kStarLevel = 100;
constexpr float kFloatRise = 70;
constexpr float kFloatSeconds = 0.7f;
constexpr const char* kPromotionIcon = "icons/settings/star";

std::string Lower(std::string_view name) {
  std::string lower(name);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char can hold.
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Empty when there is no sprite manager.
std::string_view RankBadge(HeroRarityType rank) {
  const SpriteManager* sprites = SpriteManager::Instance();
  return sprites ? sprites->GetSpriteHeroRarity(rank) : std::string_view();
}
}  // namespace

// A hero named Luna gives heroes/luna/portrait.
std::string HeroPortrait(const ItemHeroData& hero) {
  return fmt::format("heroes/{}/portrait", Lower(hero.nameHero));
}
std::string HeroBannerRig(const ItemHeroData& hero) { return hero.rig + "-banner"; }

void ShowRankBadge(const Ref<ui::Image>& badge, HeroRarityType rank) {
  if (ui::Image* image = badge.get()) image->SetPicture(RankBadge(rank));
}

// The rig comes first, since the skin and the clip belong to its state. The idle loop starts only
// if the rig has that clip.
void ShowBanner(CanvasFigure& figure, const ItemHeroData& hero, HeroRarityType rank) {
  figure.SetRig(HeroBannerRig(hero), "default");
  figure.State().SetSkin(ToString(rank));
  figure.State().SetToSetupPose();
  if (figure.State().HasClip("idle")) figure.State().SetClip(0, "idle", true);
}

// --- SheetHero

void SheetHero::OnCreate() {
  QBEventManager::AddListener<UiGameEvent>(this);
  // The level text is built from a localized word, so a language change has to redraw it. During a
  // run this is skipped, because UpdateLevel would jump the shown level to the real one.
  ui::Localization::Get().onLanguageChanged.Connect(this, [this] {
    if (!running_) UpdateLevel(HeroProgress::Experience(), false);
  });
}
void SheetHero::OnRemoved() { QBEventManager::RemoveListener<UiGameEvent>(this); }

int32_t SheetHero::GetExpHeroUpgrade() {
  const PlayerData* profile = PlayerData::Instance();
  return hero_rules::ExpPerEnhance(profile ? profile->GetHeroExperienceAcquisition() : 0.0f);
}

// Shows a hero in the detail panel. It ends by calling the entry's OnSelectHero, which calls back
// in here; the second call finds entry and hero already stored and returns, and the entry then
// lights its frame. Both fields must therefore be set before that last call, or the two would call
// each other without end.
void SheetHero::SetUpHeroSelect(const ItemHeroData& hero, StatsMission state, ItemSheetHero& entry,
                                HeroRarityType rank) {
  if (selected_.get() == &entry && dataHeroSelect_ == &hero) return;
  // The old entry loses its frame before selected_ moves on, so only one stays lit.
  if (ItemSheetHero* old = selected_.get()) old->OffSelectHero();
  selected_ = entry;
  dataHeroSelect_ = &hero;
  txtNameHero->SetText(hero.nameHero);
  icHeroRarity->SetPicture(RankBadge(rank));
  statsMissionCurrent_ = state;
  if (CanvasFigure* banner = bannerHero.get()) ShowBanner(*banner, hero, rank);
  CheckLevelHero();
  UpdateLevel(HeroProgress::Experience(), false);
  buttonGroupHero->SetUpButtonBottom(state, hero, rank);
  const int32_t level = HeroProgress::Level();
  SetUpMilestoneTiles(itemsHeroOwnedEffects, hero, level, false);
  // The promotion tile tracks the first promotion level and goes through the same SetUp as a
  // milestone tile, with a value of 0.
  if (ItemHeroOwnedEffect* promotion = itemAscension.get()) {
    promotion->SetUp(kPromotionLevels.front(), level, AttributeType::ATTACK, 0, hero, false);
    // The promotion tile keeps its star rather than a stat's icon.
    if (ui::Image* icon = promotion->imageIc.get()) icon->SetPicture(kPromotionIcon);
  }
  for (std::size_t j = 0; j < skillInfor.size(); ++j) RefreshSkillPanel(j);
  entry.OnSelectHero();
}

// Forces a full redraw of the current selection: clearing the stored hero gets past the early
// return in SetUpHeroSelect. Skipped during a run, which redraws the level itself when it ends.
void SheetHero::Refresh() {
  ItemSheetHero* entry = selected_.get();
  if (!entry || running_) return;
  dataHeroSelect_ = nullptr;
  entry->OnSelectHero();
}

// Does nothing when the panel or the hero's skill at that index is absent, so callers may pass a
// fixed index.
void SheetHero::RefreshSkillPanel(std::size_t index) {
  if (!dataHeroSelect_ || index >= skillInfor.size() || index >= dataHeroSelect_->uniqueSkills.size()) return;
  if (SkillInfor* panel = skillInfor[index].get())
    panel->UpdateSkillInfo(dataHeroSelect_->uniqueSkills[index], *dataHeroSelect_);
}

void SheetHero::CheckLevelHero() { CheckLevelHero100(HeroProgress::Level()); }

// Takes the level as an argument because a run passes the shown level, which may still be behind
// the real one.
void SheetHero::CheckLevelHero100(int32_t level) {
  const bool star = level >= kStarLevel;
  if (ui::Image* end = starSlider.get()) end->SetPicture(star ? starLevel100 : starNotLevel100);
  if (ui::Image* fill = processFill.get()) fill->SetPicture(star ? fillLevel100 : fillNotLevel100);
}

// Brings the shown level back in line with the real one, then redraws the bar and the second skill
// panel.
void SheetHero::UpdateLevel(int32_t experience, bool animate) {
  shownLevel_ = HeroProgress::Level();
  txtLevelHero->SetText(fmt::format("{} {}", ui::Localization::Get().Localize("text_lv"), shownLevel_));
  UpdateProcess(experience, animate);
  RefreshSkillPanel(1);
}

void SheetHero::SetBar(float fraction, bool animate, float seconds) {
  // The old tween is stopped even for an immediate change; otherwise its next step would overwrite
  // the new fill.
  barTween_.Kill();
  ui::Image* fill = processFill.get();
  if (!fill) return;
  if (!animate) {
    fill->SetFillAmount(fraction);
    return;
  }
  // The tween holds a ref and not a pointer, so steps after the image is gone do nothing.
  const Ref<ui::Image> target = *fill;
  barTween_ = tween::Value(*this, fill->fill.amount, fraction, seconds, [target](float value) {
    if (ui::Image* image = target.get()) image->SetFillAmount(value);
  });
}

void SheetHero::UpdateProcess(int32_t experience, bool animate) {
  const int32_t level = HeroProgress::Level();
  // At the last level there is no next cost: the bar empties, the stored experience is zeroed and
  // the bottom button is set up for promotion.
  if (!HeroProgress::CanLevelFrom(level)) {
    txtFragment->SetText(ui::Localization::Get().Localize("text_MaxLevel"));
    SetBar(0, false, 0);
    HeroData::Instance()->SetExperienceHero(0, 0);
    buttonGroupHero->SetUpButtonPromotion(level);
    return;
  }
  // At least 1, so the division below cannot be by zero.
  const int32_t cost = std::max(1, HeroProgress::CostAt(level));
  txtFragment->SetText(fmt::format("{} / {}", experience, cost));
  if (Node* bar = processBar.get()) bar->SetActive(true);
  // 30 of 120 gives 0.25; 150 of 120 would give 1.25 and is clamped to a full bar.
  SetBar(std::clamp(static_cast<float>(experience) / static_cast<float>(cost), 0.0f, 1.0f), animate,
         kBarSeconds);
}

// One step of a run: raises only the shown level, fills the bar to the end and then empties it for
// the next level. The stored level already changed in OnEnhance.
void SheetHero::UpdateLevelMaxEx() {
  ++shownLevel_;
  txtLevelHero->SetText(fmt::format("{} {}", ui::Localization::Get().Localize("text_lv"), shownLevel_));
  // Equality is enough because the shown level rises by one per step, so going from 98 to 102
  // still passes through 100.
  if (shownLevel_ == kStarLevel) CheckLevelHero100(shownLevel_);
  barTween_.Kill();
  if (ui::Image* fill = processFill.get()) {
    const Ref<ui::Image> target = *fill;
    barTween_ = tween::Value(*this, fill->fill.amount, 1.0f, kBarToFullSeconds, [target](float value) {
                  if (ui::Image* image = target.get()) image->SetFillAmount(value);
                }).OnComplete([target] {
      if (ui::Image* image = target.get()) image->SetFillAmount(0);
    });
  }
  RefreshSkillPanel(1);
}

// Rechecks the locks against the real level without setting the tiles up again; tiles and effects
// pair up by index.
void SheetHero::CheckStatsEffects() {
  if (!dataHeroSelect_) return;
  const int32_t level = HeroProgress::Level();
  for (std::size_t j = 0; j < itemsHeroOwnedEffects.size() && j < dataHeroSelect_->effects.size(); ++j)
    if (ItemHeroOwnedEffect* tile = itemsHeroOwnedEffects[j].get())
      tile->CheckUnLock(dataHeroSelect_->effects[j].levelTarget, level);
  if (ItemHeroOwnedEffect* promotion = itemAscension.get())
    promotion->CheckUnLock(kPromotionLevels.front(), level);
}

void SheetHero::OnQBEvent(UiGameEvent record) {
  switch (record.EventType) {
    case UiGameEventType::UpdateHero:
      OnEnhance();
      break;
    case UiGameEventType::UpdateRankHero: {
      // The new rank comes from the shared event object and not from the record passed in, so a
      // sender must set it there before raising the event.
      const HeroRarityType rank = UiGameEvent::shared().heroRarityTypeNew;
      if (ItemSheetHero* entry = selected_.get()) entry->ChangeRank(rank);
      icHeroRarity->SetPicture(RankBadge(rank));
      if (CanvasFigure* banner = bannerHero.get()) {
        // Only the skin changes, so the rig that ShowBanner chose stays in place.
        banner->State().SetSkin(ToString(rank));
        banner->State().SetToSetupPose();
      }
      break;
    }
    case UiGameEventType::DoneUpgradeLevelMaxHero:
      // Passing the limit starts the next level with an empty bar, shown without animation.
      UpdateLevel(0, false);
      break;
    default:
      break;
  }
}

// An enhance adds its experience and gains what levels it covers at once; a run already showing its
// levels takes the new ones on, with the cost it began with.
void SheetHero::OnEnhance() {
  if (!dataHeroSelect_) return;
  const int32_t gain = GetExpHeroUpgrade();
  FloatExperience(gain);
  // Only the first enhance opens a run; later ones during the display add to the same run_, so its
  // total covers them all.
  if (!running_) run_ = HeroProgress::StartRun();
  const LevelUpOutcome outcome = HeroProgress::AddExperience(*dataHeroSelect_, run_, gain);
  // Added and not assigned: with one level still waiting, an enhance that gains two leaves three
  // to show.
  levelsToShow_ += outcome.levelsGained;
  milestonesToShow_.insert(milestonesToShow_.end(), outcome.milestones.begin(), outcome.milestones.end());
  // Gaining a level ends a held press, so holding the button does not carry on past a level-up.
  if (outcome.levelsGained > 0) buttonEnhance->TriggerStopHolding();
  // The task already running rereads levelsToShow_ after each wait and picks up the new levels.
  if (running_) return;
  // No level gained: the bar moves to the new experience and no task is needed.
  if (levelsToShow_ == 0) {
    UpdateLevel(HeroProgress::Experience(), true);
    return;
  }
  // Set before the task starts, so an enhance that arrives meanwhile joins it and does not start a
  // second one.
  running_ = true;
  StartTask(ShowRun());
}

// Shows the waiting levels one per step, then queues the windows and brings the panel back in line
// with the stored state. There is no wait after the loop, so the closing part runs in one go.
Task SheetHero::ShowRun() {
  while (levelsToShow_ > 0) {
    --levelsToShow_;
    UpdateLevelMaxEx();
    co_await WaitSeconds{hero_rules::kLevelStepSeconds};
  }
  running_ = false;
  const ItemHeroData* hero = dataHeroSelect_;
  // The total of the whole run, so several enhances shown together end in a single level-up
  // window.
  const int32_t gained = run_.levelsGained;
  std::vector<MilestoneReached> reached;
  // Takes the milestones and leaves the member empty, so the next run does not announce them
  // again.
  reached.swap(milestonesToShow_);
  PopupManager* popups = PopupManager::Instance();
  // The level-up first, then each milestone, one window at a time.
  if (popups && hero && gained > 0)
    popups->AddPopupInQueue<PopupNextLevelRewardHero>(
        [hero, gained](PopupNextLevelRewardHero& popup) { popup.SetUp(*hero, gained); });
  // Each queued callback holds its own copy of the milestone, because the local list is gone by
  // the time a later window opens.
  if (popups && hero)
    for (const MilestoneReached& milestone : reached)
      popups->AddPopupInQueue<PopupUnlockHeroStats>([hero, milestone](PopupUnlockHeroStats& popup) {
        const SpriteManager* sprites = SpriteManager::Instance();
        popup.SetUp(*hero, milestone.level, milestone.stat,
                    sprites ? sprites->GetSpriteStatsUpgrade(milestone.stat) : std::string_view(),
                    LargeNumber(milestone.value));
      });
  // The last step left the bar at or near empty, so this fills it to the experience left over.
  UpdateLevel(HeroProgress::Experience(), true);
  CheckStatsEffects();
}

// Uses the label list as a pool: the first inactive label is taken, and it goes inactive again
// once its rise ends. When all are in flight the gain is not floated, though OnEnhance still adds
// it.
void SheetHero::FloatExperience(int32_t gain) {
  for (const Ref<ui::Label>& ref : txtHeroExpRewards) {
    ui::Label* text = ref.get();
    if (!text || text->node().activeSelf()) continue;
    text->SetText(fmt::format("+{} EXP", gain));
    Node& node = text->node();
    node.SetActive(true);
    auto* rect = node.Get<ui::RectTransform>();
    // The resting height is captured so the label can be put back. A label at 10 rises to 80 and
    // returns to 10; without that, each use would start 70 higher.
    const float restY = rect->anchoredPosition.y;
    const Ref<Node> target = node;
    tween::Value(*this, 0, kFloatRise, kFloatSeconds, [target, restY](float rise) {
      if (Node* n = target.get()) n->Get<ui::RectTransform>()->anchoredPosition.y = restY + rise;
    }).OnComplete([target, restY] {
      if (Node* n = target.get()) {
        n->Get<ui::RectTransform>()->anchoredPosition.y = restY;
        n->SetActive(false);
      }
    });
    return;
  }
}

// --- ItemSheetHero

void ItemSheetHero::OnCreate() {
  QBEventManager::AddListener<InGameEvent>(this);
  QBEventManager::AddListener<UiGameEvent>(this);
}

void ItemSheetHero::OnRemoved() {
  QBEventManager::RemoveListener<InGameEvent>(this);
  QBEventManager::RemoveListener<UiGameEvent>(this);
}

void ItemSheetHero::Init(SheetHero& sheet) {
  if (ui::Button* select = btnSelectHero.get()) select->onClick.Connect(this, &ItemSheetHero::OnSelectHero);
  // Stored before ChangeState, which for the selected hero calls OnSelectHero, and that returns
  // early without a sheet.
  sheetHero_ = sheet;
  if (!heroData) return;
  statsMission_ = HeroData::Instance()->GetStatsMissionHero(heroData->nameHero);
  // Read before SetUpSliderUI, which uses the rank to decide on the notification badge.
  heroRarityType_ = HeroProgress::Rank(*heroData);
  if (ui::Image* portrait = icHero.get()) portrait->SetPicture(HeroPortrait(*heroData));
  if (ui::Image* badge = rarity.get()) badge->SetPicture(RankBadge(heroRarityType_));
  SetUpSliderUI();
  ChangeState();
}

// Shows pieces owned against the cost of the next rank-up. With 7 of 20 the bar is blue at 0.35;
// with 30 of 20 it is orange and capped at full, while the text still reads 30/20.
void ItemSheetHero::SetUpSliderUI() {
  if (!heroData) return;
  const PlayerData* profile = PlayerData::Instance();
  const int32_t required = hero_rules::PiecesForRankUp(HeroProgress::RankUpsDone(*heroData));
  const int32_t owned = profile ? profile->GetValue(heroData->itemTypePiece).ToInt() : 0;
  if (ui::Label* text = txtAmountFragment.get()) text->SetText(fmt::format("{}/{}", owned, required));
  if (ui::Image* fill = imgSliderFill.get()) {
    fill->SetFillAmount(std::min(static_cast<float>(owned) / static_cast<float>(required), 1.0f));
    fill->color = owned < required ? COLOR_BLUE : COLOR_ORANGE;
  }
  if (ui::Image* piece = icHeroFragment.get()) {
    const SpriteManager* sprites = SpriteManager::Instance();
    if (sprites) piece->SetPicture(sprites->GetSpriteItemData(heroData->itemTypePiece));
  }
  // The badge needs enough pieces and a rank below SS, so surplus pieces at SS raise no badge.
  if (Node* badge = notiObj.get())
    badge->SetActive(owned >= required && heroRarityType_ < HeroRarityType::SS);
}

void ItemSheetHero::ChangeState() {
  switch (statsMission_) {
    case StatsMission::Lock:
      if (Node* lock = lockObj.get()) lock->SetActive(true);
      if (Node* mark = holderEquipped.get()) mark->SetActive(false);
      break;
    case StatsMission::Unlock:
      if (Node* lock = lockObj.get()) lock->SetActive(false);
      if (Node* mark = holderEquipped.get()) mark->SetActive(false);
      break;
    // The selected hero also opens itself in the detail panel and registers with the sheet as the
    // equipped entry, so building the list lands on it.
    case StatsMission::Selected:
      OnSelectHero();
      if (Node* lock = lockObj.get()) lock->SetActive(false);
      if (Node* mark = holderEquipped.get()) mark->SetActive(true);
      if (SheetHero* sheet = sheetHero_.get()) sheet->SetItemSheetHeroEquipped(*this);
      break;
    default:
      break;
  }
}

// Saves the state under the hero's name and then redraws. An unchanged state returns early, which
// avoids a needless save and reselection.
void ItemSheetHero::ChangeStatsMission(StatsMission state) {
  if (state == statsMission_ || !heroData) return;
  statsMission_ = state;
  HeroData::Instance()->SetStatsMissionHero(heroData->nameHero, state);
  ChangeState();
}

// Called by the sheet for its selected entry. The rank is kept here because OnSelectHero passes it
// on to the panel.
void ItemSheetHero::ChangeRank(HeroRarityType rank) {
  heroRarityType_ = rank;
  if (ui::Image* badge = rarity.get()) badge->SetPicture(RankBadge(rank));
  if (ui::Image* portrait = icHero.get()) portrait->SetPicture(HeroPortrait(*heroData));
}

// The frame is lit after the sheet has switched, since SetUpHeroSelect turns off the previous
// entry's frame, which during a Refresh is this same one.
void ItemSheetHero::OnSelectHero() {
  SheetHero* sheet = sheetHero_.get();
  if (!sheet || !heroData) return;
  sheet->SetUpHeroSelect(*heroData, statsMission_, *this, heroRarityType_);
  if (Node* frame = selecting.get()) frame->SetActive(true);
}

void ItemSheetHero::OffSelectHero() {
  if (Node* frame = selecting.get()) frame->SetActive(false);
}

void ItemSheetHero::OnQBEvent(InGameEvent record) {
  // Reacts only to this hero's own kind of piece; changes to other items leave the bar alone.
  if (record.EventType == InGameEventType::ChangeItemType && heroData &&
      record.ItemType == heroData->itemTypePiece)
    SetUpSliderUI();
}

void ItemSheetHero::OnQBEvent(UiGameEvent record) {
  // A rank-up moves the hero to the next price, so the bar is recounted even if no piece was
  // spent.
  if (record.EventType == UiGameEventType::UpdateRankHero) SetUpSliderUI();
}

// --- ListHeroItemSheet

void ListHeroItemSheet::OnCreate() { QBEventManager::AddListener<InGameEvent>(this); }
void ListHeroItemSheet::OnRemoved() { QBEventManager::RemoveListener<InGameEvent>(this); }

// Matches entries to heroes by index: with 10 entries and 8 heroes, the last two hide. It runs
// again when a hero is unlocked.
void ListHeroItemSheet::SetUpDataHero() {
  SheetHero* panel = sheet.get();
  const HeroData* roster = HeroData::Instance();
  if (!panel || !roster) return;
  const std::vector<ItemHeroData>& heroes = roster->GetItemHeroDatas();
  for (std::size_t i = 0; i < items.size(); ++i) {
    ItemSheetHero* entry = items[i].get();
    if (!entry) continue;
    entry->node().SetActive(i < heroes.size());
    if (i >= heroes.size()) continue;
    // Points into the roster's own vector, so the entry stays valid only while that vector keeps
    // its elements in place.
    entry->heroData = &heroes[i];
    entry->Init(*panel);
  }
  // Initializing an entry whose hero is already shown hits the early return in SetUpHeroSelect, so
  // the panel needs this forced redraw.
  panel->Refresh();
}

// Selects the hero the tutorial wants to rank up, matched by id; with no target or no match the
// selection stays as it is.
void ListHeroItemSheet::OnTut() {
  const ItemHeroData* target = UiGameEvent::shared().itemHeroDataUpgradeRank;
  for (const Ref<ItemSheetHero>& ref : items) {
    ItemSheetHero* entry = ref.get();
    if (entry && target && entry->heroData && entry->heroData->id == target->id) {
      entry->OnSelectHero();
      return;
    }
  }
}

void ListHeroItemSheet::OnQBEvent(InGameEvent record) {
  // A list that is not on screen ignores the unlock.
  if (record.EventType == InGameEventType::UnlockHero && node().activeInHierarchy()) SetUpDataHero();
}

}  // namespace lf
