/*
 * Shows and grants the single items of a shop package. Init takes the owning PackageController and
 * switches the item's node on; ClaimItem later pays the item out to the profile, the preference
 * store or a collection manager, depending on its kind. Chests are rolled at once, but their
 * summary popup is queued on the owner's claimDone chain, so Init has to come before such a claim.
 * Wallet and summon items that match nothing are logged and not thrown.
 */
#include "shop/package_views/item_package.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/popup_manager.h"
#include "core/sprite_manager.h"
#include "data/collections/companions_data_manager.h"
#include "data/collections/gears_data_manager.h"
#include "data/collections/skill_data_manager.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "engine/scene/log.h"
#include "engine/store/pref_store.h"
#include "engine/time/random.h"
#include "engine/ui/localization.h"
#include "services/ads/ads_manager.h"
#include "shop/blessings/blessing_data_manager.h"
#include "shop/package_views/package_controller.h"
#include "shop/rewards/reward_summary_popup.h"
#include "shop/summon/summon_roll.h"

namespace lf {

namespace {
constexpr std::string_view kBigRewardSound = "SFX/sfx_get_reward_big";

// Summon pulls a chest makes per unit; 0 for a kind that is no chest.
int32_t PullsOfChest(PreviewItemType item) {
  switch (item) {
    case PreviewItemType::WoodenChest:
      return 15;
    case PreviewItemType::GreenChest:
      return 35;
    case PreviewItemType::KingsChest:
      return 105;
    default:
      return 0;
  }
}

void ClaimChestPulls(int32_t pulls, ClaimDoneChain& claimDone) {
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(SoundType::SFX, kBigRewardSound);
  Random& random = Random::Shared();
  // Drawn in its own statement because C++ leaves the order of argument evaluation open; two draws
  // inside one call could swap places between compilers.
  const float first = random.Value();
  const SummonPullSplit split = SplitSummonPulls(pulls, first, random.Value());
  SummonTotals totals;
  for (const auto& [type, count] :
       {std::pair{SummonType::Gears, split.gears}, std::pair{SummonType::Companions, split.companions},
        std::pair{SummonType::Skills, split.skills}}) {
    // Equal results share one entry, so three pulls of the same object show as a count of 3.
    for (const SummonResult& result : PerformGacha(count, type, false)) ++totals[result];
  }
  // The totals are captured by value because the turn can run after this function has returned.
  claimDone.AddTurn([totals]() -> Popup* { return RewardSummaryPopup::Open(totals); });
}
}  // namespace

PackageController* ItemPackage::packageController() const { return packageController_.get(); }

void ItemPackage::Init(PackageController& owner) {
  packageController_ = owner;
  node().SetActive(true);
}

void ItemPackageNormal::Init(PackageController& owner) {
  ItemPackage::Init(owner);
  amount = LargeNumber(static_cast<double>(amountItem));
  if (TriggerPreviewItem* preview = triggerPreviewItem.get()) preview->SetType(item);
}

// Tries the wallet first, by matching the item's name against ItemType, and handles the remaining
// kinds by hand. A wallet kind returns even when granting fails, so it is not logged a second time
// below.
void ItemPackageNormal::ClaimItem() {
  PlayerData& profile = *PlayerData::Instance();
  const LargeNumber added(static_cast<double>(amountItem));
  if (FromString<ItemType>(ToString(item))) {
    // A kind the wallet names but keeps no balance of is logged rather than thrown, so the rest of the
    // package is still granted.
    const auto reward = FromString<RewardType>(ToString(item));
    // The empty check comes first so that a missing reward is not dereferenced. This overload is
    // handed the amount alone, while the ItemType one below is handed the new total.
    if (!reward || !profile.SetValue(*reward, added))
      log::Error("Item type has no balance: {}", ToString(item));
    return;
  }
  if (item == PreviewItemType::TraitStone) {
    profile.SetValue(ItemType::TraitPoint, profile.GetTraitPoint() + added);
  } else if (item == PreviewItemType::MasterDungeonKey) {
    // Dungeon numbers start at 1 and are cast straight to the enum, so its values have to follow
    // them. The amount is not shared out: 2 keys mean 2 more for every dungeon.
    for (int32_t number = 1; number <= PlayerData::kDungeonCount; ++number) {
      const auto dungeon = static_cast<StateSpamEnemy>(number);
      profile.SetKeyDungeon(dungeon, profile.GetKeyDungeon(dungeon) + static_cast<int32_t>(amountItem));
    }
  } else if (const int32_t pulls = PullsOfChest(item); pulls > 0) {
    // Units are multiplied before the split, so two green chests make one roll of 70 pulls and one
    // summary.
    if (PackageController* owner = packageController())
      ClaimChestPulls(pulls * static_cast<int32_t>(amountItem), owner->claimDone());
  } else {
    log::Error("Item type is not defined: {}", ToString(item));
  }
}

// The two ad removals are plain flags, so claiming one again changes nothing. Other kinds fall
// through without a log entry.
void ItemPackageSpecial::ClaimItem() {
  switch (itemType) {
    case PreviewItemType::Skipinterstitialads:
      PrefStore::Current().SetInt(AdsManager::kRemoveInterstitialsKey, 1);
      break;
    case PreviewItemType::Autoblessing:
      if (BlessingDataManager* blessings = BlessingDataManager::Instance()) blessings->OnBuyAutoBlessing();
      break;
    case PreviewItemType::Skiprewardedads:
      PrefStore::Current().SetInt(AdsManager::kRemoveRewardedKey, 1);
      break;
    default:
      break;
  }
}

void ItemPackageSummonObject::Init(PackageController& owner) {
  ItemPackage::Init(owner);
  if (TriggerPreviewSummonObject* preview = triggerPreviewSummonObject.get()) preview->Init(objectName);
  amount = LargeNumber(static_cast<double>(amountSummon));
}

void ItemPackageSummonObject::ClaimItem() {
  auto named = [this](const auto& row) { return row.name == objectName; };
  switch (summonObjectType) {
    case SummonType::Gears: {
      GearsDataManager& gears = *GearsDataManager::Instance();
      // Armours are searched before weapons and the first match returns, so a name found in both
      // tables would grant the armour. A table that is not set is skipped.
      for (const GearsTable* table : {gears.armorsDataSo, gears.weaponsDataSo}) {
        if (!table) continue;
        const auto found = std::ranges::find_if(table->gearsData, named);
        if (found == table->gearsData.end()) continue;
        gears.AddFragmentToGear(*found, amountSummon);
        return;
      }
      break;
    }
    case SummonType::Skills: {
      SkillDataManager& skills = *SkillDataManager::Instance();
      const auto& rows = skills.skillDataSo->rows;
      if (const auto found = std::ranges::find_if(rows, named); found != rows.end()) {
        skills.AddFragmentToSkill(&*found, amountSummon);
        return;
      }
      break;
    }
    case SummonType::Companions: {
      CompanionsDataManager& companions = *CompanionsDataManager::Instance();
      const auto& rows = companions.companionsDataSO->rows;
      if (const auto found = std::ranges::find_if(rows, named); found != rows.end()) {
        companions.AddFragmentToCompanion(&*found, amountSummon);
        return;
      }
      break;
    }
  }
  // Reached only when no row matched, since each successful grant returns.
  log::Error("No {} named {} to grant", ToString(summonObjectType), objectName);
}

void ItemPackageHero::Init(PackageController& owner) {
  amount = LargeNumber(static_cast<double>(kPieces));
  ItemPackage::Init(owner);
  const auto& heroes = HeroData::Instance()->GetItemHeroDatas();
  // hero_ points into the hero list itself, or is null when the list is empty; the other methods
  // check for null before using it.
  hero_ = heroes.empty() ? nullptr : &heroes.front();
  ShowHero();
}

void ItemPackageHero::ShowHero() {
  if (!hero_) return;
  if (imgIcon) imgIcon->SetPicture(SpriteManager::Instance()->GetSpriteItemData(hero_->itemTypePiece));
  if (txtHeroName) txtHeroName->SetText(hero_->nameHero);
  if (TriggerPreviewHero* preview = triggerPreviewHero.get()) preview->Init(*hero_);
}

void ItemPackageHero::ChangeNextHero() {
  const auto& heroes = HeroData::Instance()->GetItemHeroDatas();
  if (heroes.empty()) return;
  // The subtraction gives the hero's index, which holds only while hero_ points into this same
  // list. With 3 heroes, index 2 goes to 3 % 3 = 0; with no hero yet, the last index is assumed,
  // so the first hero comes next.
  const auto at = hero_ ? static_cast<std::size_t>(hero_ - heroes.data()) : heroes.size() - 1;
  hero_ = &heroes[(at + 1) % heroes.size()];
  ShowHero();
}

void ItemPackageHero::ClaimItem() {
  if (!hero_) return;
  PlayerData& profile = *PlayerData::Instance();
  // Grants pieces of the hero chosen at the moment of the claim, in the amount set by Init, by
  // writing the old balance plus that amount.
  profile.SetValue(hero_->itemTypePiece, profile.GetValue(hero_->itemTypePiece) + amount);
}

}  // namespace lf
