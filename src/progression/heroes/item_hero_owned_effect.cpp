/*
 * Fills milestone tiles from a hero's owned effects and answers their taps. SetUpMilestoneTiles
 * hands effect j to tile j, and the tile's SetUp stores the values before the virtual CheckUnLock
 * sets the lock and the button state. That state decides whether a tap reaches OnClickOpen or
 * OpenPopupLock, and both end in OpenTooltip, which takes its body from the virtual GetText. The
 * promotion tile follows the same path with its own lock test and texts. SetUp has to run first,
 * since a tap reads what it stored.
 */
#include "progression/heroes/item_hero_owned_effect.h"

#include <fmt/format.h>

#include "core/collection_util.h"
#include "core/popup_manager.h"
#include "core/popup_preview_item.h"
#include "core/sprite_manager.h"
#include "data/heroes/hero_data.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/ui/localization.h"
#include "progression/heroes/hero_progress.h"

namespace lf {
namespace {

// One row joins a stat to its localization key and its short name. The pointers refer to string
// literals, so nothing owns or frees them.
struct StatText {
  AttributeType stat;
  const char* key;
  const char* shortName;
};
// Both text functions read this table, so one new row serves the long text and the short name
// together. A stat without a row still gets a fallback in each.
constexpr StatText kStatTexts[] = {
    {AttributeType::ATTACK, "hero_icon_Attack", "ATK"},
    {AttributeType::HEALTH, "hero_icon_Health", "HP"},
    {AttributeType::MOVE_SPEED, "hero_icon_Move", "MOVE SPEED"},
    {AttributeType::COIN_OB, "hero_icon_Gold", "COIN"},
    {AttributeType::DAMAGE_SKILL_NORMAL, "hero_icon_Skill", "SKILL DAMAGE"},
    {AttributeType::CRITICAL_DAMAGE, "hero_icon_CriticalDamage", "CRIT DAMAGE"},
    {AttributeType::ATTACK_SPEED, "hero_icon_AttackSpeed", "ATTACK SPEED"},
    {AttributeType::CRITICAL_CHANCE, "hero_icon_CriticalChance", "CRIT CHANCE"},
};

// The returned pointer leads into the static table and stays valid for the whole run; null means
// the stat has no row.
const StatText* Find(AttributeType stat) {
  for (const StatText& text : kStatTexts)
    if (text.stat == stat) return &text;
  return nullptr;
}

}  // namespace

std::string MilestoneText(AttributeType stat, int32_t value) {
  const StatText* text = Find(stat);
  if (!text) return "Unknown Stat";
  std::string line = ui::Localization::Get().Localize(text->key);
  const std::string percent = fmt::format("{}%", value);
  // The two characters "X%" give way to the number with its own percent sign, so "Attack +X%" with
  // 5 becomes "Attack +5%". Just the first mark is replaced, and a translation without one is
  // returned as it is, with no value in it.
  if (const auto at = line.find("X%"); at != std::string::npos) line.replace(at, 2, percent);
  return line;
}

std::string MilestoneShortName(AttributeType stat) {
  const StatText* text = Find(stat);
  return text ? text->shortName : std::string(ToString(stat));
}

void SetUpMilestoneTiles(const std::vector<Ref<ItemHeroOwnedEffect>>& tiles, const ItemHeroData& hero,
                         int32_t level, bool isPurchase) {
  for (std::size_t j = 0; j < tiles.size(); ++j) {
    ItemHeroOwnedEffect* tile = tiles[j].get();
    if (!tile) continue;
    // With 11 tiles and a hero of 8 effects, tiles 8 to 10 are hidden here and skipped below
    // before the effects are indexed. A reused tile is switched on again by the same line.
    tile->node().SetActive(j < hero.effects.size());
    if (j >= hero.effects.size()) continue;
    const OwnedEffect& effect = hero.effects[j];
    tile->SetUp(effect.levelTarget, level, effect.statsType, effect.value, hero, isPurchase);
  }
}

// --- Board

void Board::ShowText(AttributeType stat, int32_t value) {
  // The paired board closes first, so the two bubbles are not open together.
  if (Board* other = boardOpposite.get(); other && other->node().activeSelf()) other->node().SetActive(false);
  if (ui::Label* text = txtInformation.get()) text->SetText(MilestoneText(stat, value));
  // The previous countdown must end before a new one starts. Otherwise a bubble reopened after 1 s
  // would be hidden by the old routine 0.5 s later instead of staying its full time.
  StopRoutine(hide_);
  hide_ = StartRoutine(HideLater());
}

Routine Board::HideLater() {
  co_await WaitSeconds{kShowSeconds};
  node().SetActive(false);
}

// --- ItemHeroOwnedEffect

void ItemHeroOwnedEffect::OnCreate() {
  ButtonBase::OnCreate();
  // A locked tile still answers a tap, through the disabled listener below. Both listeners name
  // virtual methods, so the promotion tile's overrides are the ones that run.
  AddListener(this, &ItemHeroOwnedEffect::OnClickOpen);
  AddListenerDisable(this, &ItemHeroOwnedEffect::OpenPopupLock);
}

void ItemHeroOwnedEffect::SetUp(int32_t target, int32_t currentLevel, AttributeType stat, int32_t value,
                                const ItemHeroData& hero, bool isPurchase) {
  // Just the address is kept, so the hero's data must outlive the tile's use of it. It is set
  // before CheckUnLock, which reads it through IsHeroLocked.
  heroData_ = &hero;
  statsType_ = stat;
  value_ = value;
  if (ui::Image* icon = imageIc.get())
    if (const SpriteManager* sprites = SpriteManager::Instance())
      icon->SetPicture(sprites->GetSpriteStatsUpgradeOther(stat));
  levelTarget_ = target;
  CheckUnLock(target, currentLevel);
  // A hero just obtained: its reached milestones are granted by the new-hero popup, once, for it alone.
  if (isPurchase && currentLevel >= target)
    log::Info("SetOwnerEffect {} {} {}", ToString(stat), value, hero.nameHero);
}

// A tile not yet set up counts as locked, and the null test comes first so that the name is not
// read through a null pointer.
bool ItemHeroOwnedEffect::IsHeroLocked() const {
  return !heroData_ || HeroData::Instance()->GetStatsMissionHero(heroData_->nameHero) == StatsMission::Lock;
}

void ItemHeroOwnedEffect::CheckUnLock(int32_t target, int32_t currentLevel) {
  // The target itself is enough: with target 50, level 49 is locked and level 50 is open. A locked
  // hero keeps the tile locked at any level.
  const bool locked = currentLevel < target || IsHeroLocked();
  if (Node* lock = lockObj.get()) lock->SetActive(locked);
  if (ui::Label* text = txtLevelTarget.get()) {
    text->node().SetActive(locked);
    text->SetText(fmt::format("Lv.{}", target));
  }
  SetState(!locked);
}

std::string ItemHeroOwnedEffect::GetText() const { return MilestoneText(statsType_, value_); }

void ItemHeroOwnedEffect::OpenTooltip(const std::string& title) {
  PopupManager* popups = PopupManager::Instance();
  if (!popups) return;
  // The node's own position is the fallback; a tile with a RectTransform uses the centre of its
  // canvas rectangle instead.
  glm::vec3 at = node().position();
  if (const auto* rect = node().Get<ui::RectTransform>()) at = glm::vec3(rect->CanvasRect().Centre(), 0);
  // Text and position are worked out now and captured by value, so the popup's setup does not read
  // the tile again.
  const std::string text = GetText();
  popups->OpenPopup<PopupPreviewItem>(
      [title, text, at](PopupPreviewItem& popup) { popup.SetUp(title, text, at); });
}

void ItemHeroOwnedEffect::OnClickOpen() {
  OpenTooltip(CollectionUtil::ReplaceX(ui::Localization::Get().Localize("text_heroinfo_1"),
                                       std::to_string(levelTarget_)));
}

// A locked milestone explains itself with the same title and bonus as an open one; the promotion
// tile overrides this.
void ItemHeroOwnedEffect::OpenPopupLock() { OnClickOpen(); }

void ItemHeroOwnedEffect::OnClickInformation() {
  Board* bubble = board.get();
  if (!bubble) return;
  if (Node* anchor = anchorPoint.get())
    if (auto* rect = bubble->node().Get<ui::RectTransform>())
      rect->anchoredPosition =
          glm::vec2(anchor->Get<ui::RectTransform>()->anchoredPosition) + differSpamBoard;
  bubble->node().SetActive(true);
  bubble->ShowText(statsType_, value_);
}

// --- ItemAscensionHeroOwnedEffect

void ItemAscensionHeroOwnedEffect::CheckUnLock(int32_t, int32_t currentLevel) {
  // The target is ignored, as promotions follow from the level alone. The count is stored because
  // OnClickOpen puts it in the tooltip's title.
  promoteLevel = hero_rules::PromoteLevel(currentLevel);
  const bool locked = promoteLevel == 0 || IsHeroLocked();
  SetState(!locked);
  if (Node* lock = lockObj.get()) lock->SetActive(locked);
  if (ui::Label* text = txtLevelTarget.get()) {
    // Unlike the milestone's level label, this one stays visible when unlocked, since it carries
    // the count. A locked hero shows "0" even if promoteLevel is higher.
    text->node().SetActive(true);
    text->SetText(locked ? "0" : std::to_string(promoteLevel));
  }
}

void ItemAscensionHeroOwnedEffect::OnClickOpen() {
  OpenTooltip(fmt::format("{} {}", ui::Localization::Get().Localize("txt_PromotionLV"), promoteLevel));
}

std::string ItemAscensionHeroOwnedEffect::GetText() const {
  return ui::Localization::Get().Localize("text_PromotionBonus");
}

void ItemAscensionHeroOwnedEffect::OpenPopupLock() {
  OpenTooltip(ui::Localization::Get().Localize("text_heroinfo_2"));
}

}  // namespace lf
