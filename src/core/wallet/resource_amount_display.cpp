/*
 * Keeps wallet counters and the hero plate in step with the player profile and the roster.
 * Displays join the event bus when they are created or begin and leave it when removed; being
 * hidden does not unsubscribe them. A notice carries only the item kind, so each handler filters
 * on it and reads the balance again from the profile, which must therefore be changed before the
 * notice is raised. The hero plate also compares its level every frame.
 */
#include "core/wallet/resource_amount_display.h"

#include <cctype>
#include <string>

#include "core/kit/kit.h"
#include "core/sprite_manager.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "data/tables/item_type.h"
#include "engine/scene/node.h"

namespace lf {
namespace {
constexpr render::Color kOwned = kit::palette::kText;
constexpr render::Color kShort = kit::palette::kUnaffordable;

// Gives an empty string without a profile, so a counter shows nothing rather than a false zero.
std::string BalanceText(ItemType type) {
  const PlayerData* profile = PlayerData::Find();
  return profile ? profile->GetValue(type).ToString() : std::string();
}

void ShowIcon(ui::Image* image, ItemType type) {
  if (!image) return;
  if (const SpriteManager* icons = SpriteManager::Instance())
    image->SetPicture(icons->GetSpriteItemData(type));
}

// The portrait of a hero of the roster: heroes/<name>/portrait.
std::string PortraitOf(const ItemHeroData& hero) {
  std::string name = hero.nameHero;
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which plain char can hold. A hero named "Knight" gives heroes/knight/portrait.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return "heroes/" + name + "/portrait";
}
}  // namespace

// Returns early without a profile, which leaves the label's present text in place instead of
// blanking it.
void ResourceAmountDisplay::UpdateValue() {
  if (!PlayerData::Find()) return;
  if (ui::Label* label = _text.get()) label->SetText(BalanceText(_resourceType));
}

void ResourceAmountDisplay::OnQBEvent(InGameEvent record) {
  if (record.EventType == InGameEventType::ChangeItemType && record.ItemType == _resourceType) UpdateValue();
}

void ResourceAmountDisplay::OnQBEvent(UiGameEvent record) {
  if (record.EventType == UiGameEventType::FlyItem && record.ItemTypeToFly == _resourceType) UpdateValue();
}

void ResourceAmountDisplay::OnBegin() {
  // Lets OnEnable refresh from now on; a showing that comes before this point is left to the
  // UpdateValue call below.
  begun_ = true;
  QBEventManager::AddListener<InGameEvent>(this);
  QBEventManager::AddListener<UiGameEvent>(this);
  ShowIcon(_resourceIcon.get(), _resourceType);
  UpdateValue();
}

void ResourceAmountDisplay::OnEnable() {
  if (isOnEnable && begun_) UpdateValue();
}

void ResourceAmountDisplay::OnRemoved() {
  QBEventManager::RemoveListener<InGameEvent>(this);
  QBEventManager::RemoveListener<UiGameEvent>(this);
}

// The kind is the only thing that differs between coins and gems. Text, event filter and
// registration all go through this virtual call, so ItemGem needs no other override.
ItemType ItemCoin::Kind() const { return ItemType::Coin; }
ItemType ItemGem::Kind() const { return ItemType::Gem; }

void ItemCoin::SetText() {
  if (ui::Label* label = txtAmount.get()) label->SetText(BalanceText(Kind()));
}

void ItemCoin::OnQBEvent(InGameEvent record) {
  if (record.EventType == InGameEventType::ChangeItemType && record.ItemType == Kind()) SetText();
}

void ItemCoin::OnCreate() { QBEventManager::AddListener<InGameEvent>(this); }

void ItemCoin::OnEnable() {
  if (isAutoSetValue) SetText();
}

void ItemCoin::OnRemoved() { QBEventManager::RemoveListener<InGameEvent>(this); }

// Writes the amount only when an icon of its item lands. OnCreate sets just the icon, so until the
// first landing the label keeps the text it was built with.
void TextItem::OnQBEvent(UiGameEvent record) {
  if (record.EventType != UiGameEventType::FlyItem || record.ItemTypeToFly != itemType) return;
  if (ui::Label* label = txtAmount.get()) label->SetText(BalanceText(itemType));
}

void TextItem::OnCreate() {
  QBEventManager::AddListener<UiGameEvent>(this);
  ShowIcon(iconImage.get(), itemType);
}

void TextItem::OnRemoved() { QBEventManager::RemoveListener<UiGameEvent>(this); }

void HeroLevelDisplay::OnBegin() {
  QBEventManager::AddListener<InGameEvent>(this);
  QBEventManager::AddListener<UiGameEvent>(this);
  ShowLevel();
  ShowIcon();
}

void HeroLevelDisplay::OnRemoved() {
  QBEventManager::RemoveListener<InGameEvent>(this);
  QBEventManager::RemoveListener<UiGameEvent>(this);
}

// Changes only the portrait. If the newly selected hero has another level, LateUpdate sees the
// difference and rewrites the text; if the level is the same, the text is already right.
void HeroLevelDisplay::OnQBEvent(InGameEvent record) {
  if (record.EventType == InGameEventType::ChangeSelectHero) ShowIcon();
}

void HeroLevelDisplay::OnQBEvent(UiGameEvent record) {
  if (record.EventType == UiGameEventType::UpdateHero) ShowLevel();
}

// Compares numbers each frame and rebuilds the text only on a difference. Since shownLevel_ starts
// at -1, a hero who becomes available only after OnBegin still gets a level shown here.
void HeroLevelDisplay::LateUpdate() {
  const HeroData* roster = HeroData::Find();
  const ItemHeroData* hero = roster ? roster->GetHero() : nullptr;
  if (hero && roster->GetLevelHero(hero->id) != shownLevel_) ShowLevel();
}

void HeroLevelDisplay::ShowLevel() {
  const HeroData* roster = HeroData::Find();
  const ItemHeroData* hero = roster ? roster->GetHero() : nullptr;
  if (!hero) return;
  shownLevel_ = roster->GetLevelHero(hero->id);
  if (ui::Label* label = txtLevelHero.get()) label->SetText("LV." + std::to_string(shownLevel_));
}

void HeroLevelDisplay::ShowIcon() {
  const HeroData* roster = HeroData::Find();
  const ItemHeroData* hero = roster ? roster->GetHero() : nullptr;
  if (!hero) return;
  if (ui::Image* icon = icIcon.get()) icon->SetPicture(PortraitOf(*hero));
}

// Leaves the text colour alone, so a label used earlier with SetItem keeps the colour it got
// there.
void BaseItemValue::SetItemNormal(ItemType type, const LargeNumber& value) {
  ShowIcon(image.get(), type);
  if (ui::Label* label = text.get()) label->SetText(value.ToString());
}

// Owning exactly the amount counts as enough. Without a profile the amount is shown as short.
void BaseItemValue::SetItem(ItemType type, const LargeNumber& value) {
  SetItemNormal(type, value);
  const PlayerData* profile = PlayerData::Find();
  const bool owned = profile && value <= profile->GetValue(type);
  if (ui::Label* label = text.get()) label->color = owned ? kOwned : kShort;
}

}  // namespace lf
