/*
 * Grants a claim's rewards at once and then shows them, a single one in its own cell and several
 * in a pooled grid. A claim runs through Prepare, GrantCurrent and DisplayReward, and the cells
 * stay hidden until OnShowDone reveals them one after another. Each reward is first offered to the
 * open scene, and RewardGrant credits the rest. Follow-up actions gather in `claimDone_`, move to
 * `closedDone_` on closing and run from Hide. With an advertisement on offer the close button is
 * held back for a while, and watching the video grants the same list a second time.
 */
#include "shop/rewards/reward_popup_shop.h"

#include <algorithm>
#include <utility>

#include "core/audio_manager.h"
#include "core/popup_manager.h"
#include "core/sprite_manager.h"
#include "data/heroes/hero_data.h"
#include "engine/ui/layout.h"
#include "engine/ui/localization.h"
#include "progression/heroes/popup_unlock_new_hero.h"
#include "shop/rewards/reward_summary_popup.h"

namespace lf {
namespace {

struct ScenePayout {
  // An id rather than a pointer, so a destroyed owner is noticed by lookup instead of being
  // followed.
  ObjectId owner;
  std::function<bool(const Reward&)> payout;
};

ScenePayout& CurrentScenePayout() {
  // One slot for the whole program: a later registration replaces the one before.
  static ScenePayout current;
  return current;
}

// True when the open scene pays the reward itself.
bool TakenByScene(const Reward& reward) {
  const ScenePayout& scene = CurrentScenePayout();
  // The owner is looked up before the call because the payout may use it. A true answer means the
  // reward is paid, so ask once per reward and grant.
  return scene.payout && FindObject(scene.owner) && scene.payout(reward);
}

}  // namespace

void RewardPopupShop::SetScenePayout(const Object& owner, std::function<bool(const Reward&)> payout) {
  CurrentScenePayout() = {owner.id(), std::move(payout)};
}

void RewardPopupShop::Claim(std::vector<Reward> rewards, std::optional<AdLocation> ad,
                            std::function<void()> claimDone) {
  // Expanded before opening because piece draws can come to nothing, and then the action runs
  // without a popup. ClaimRewardAndShow expands again but finds no hero-piece reward left.
  RewardGrant::ExpandHeroPieces(rewards);
  if (rewards.empty()) {
    if (claimDone) claimDone();
    return;
  }
  PopupManager::Instance()->OpenPopup<RewardPopupShop>(
      [rewards = std::move(rewards), ad, claimDone = std::move(claimDone)](RewardPopupShop& popup) mutable {
        popup.ClaimRewardAndShow(std::move(rewards), ad, std::move(claimDone));
      });
}

void RewardPopupShop::OnInit() {
  adsButton->onClick.Connect(this, &RewardPopupShop::OnClickAd);
  grant_.showNewHero = [](const std::string& name) { return PopupUnlockNewHero::Announce(name); };
  grant_.showSummary = [](const SummonTotals& totals) { return RewardSummaryPopup::Open(totals); };
  for (const auto& cell : poolReward) cell->node().SetActive(false);
}

void RewardPopupShop::OnBeforeShow() {
  const auto& texts = ui::Localization::Get();
  txtTitle->SetText(texts.Localize("text_ClaimRewards"));
  txtAds->SetText(texts.Localize("btn_Claim") + " x2");
  txtOk->SetText(texts.Localize("btn_Ok"));
}

void RewardPopupShop::ClaimRewardAndShow(std::vector<Reward> rewards, std::optional<AdLocation> ad,
                                         std::function<void()> claimDone) {
  // Looked up before the list is moved away; a list with this hero loses its advertisement offer,
  // and with it the second claim.
  const bool hasPellune = std::ranges::find(rewards, RewardType::Pellune, &Reward::Type) != rewards.end();
  RewardGrant::ExpandHeroPieces(rewards);
  curReward_ = std::move(rewards);
  // Prepare goes before the grant so that the caller's action stands in the chain ahead of the
  // popups that granting queues.
  Prepare(hasPellune ? std::nullopt : ad, std::move(claimDone));
  listReward_ = GrantCurrent(false);
  DisplayReward();
}

void RewardPopupShop::ClaimRewardAndShow(const Reward& reward, std::optional<AdLocation> ad,
                                         std::function<void()> claimDone) {
  curReward_ = {reward};
  RewardGrant::ExpandHeroPieces(curReward_);
  Prepare(ad, std::move(claimDone));
  listReward_ = GrantCurrent(false);
  DisplayReward();
}

ItemRewardData RewardPopupShop::RecordOf(const Reward& reward) const {
  return {reward.Amount, std::string(SpriteManager::Instance()->GetSpriteReward(reward.Type)), spBackItem,
          false, reward.Name()};
}

std::vector<ItemRewardData> RewardPopupShop::GrantCurrent(bool reclaim) {
  std::vector<Reward> granted;
  std::vector<ItemRewardData> paidByScene;
  // Rewards the scene pays skip the grant but are still shown, after the granted ones.
  for (const Reward& reward : curReward_) {
    if (TakenByScene(reward))
      paidByScene.push_back(RecordOf(reward));
    else
      granted.push_back(reward);
  }
  std::vector<ItemRewardData> shown = RecordsOf(grant_.ClaimItem(granted, reclaim, claimDone_));
  shown.insert(shown.end(), paidByScene.begin(), paidByScene.end());
  return shown;
}

std::vector<ItemRewardData> RewardPopupShop::RecordsOf(const std::vector<Reward>& rewards) const {
  std::vector<ItemRewardData> records;
  for (const Reward& reward : rewards) records.push_back(RecordOf(reward));
  return records;
}

void RewardPopupShop::ShowReward(std::vector<ItemRewardData> records, std::function<void()> claimDone) {
  // Nothing is granted here: the records are only shown, and the empty list leaves no rewards of
  // an earlier claim behind.
  curReward_.clear();
  Prepare(std::nullopt, std::move(claimDone));
  listReward_ = std::move(records);
  DisplayReward();
}

void RewardPopupShop::Prepare(std::optional<AdLocation> ad, std::function<void()> claimDone) {
  ad_ = ad;
  // With an offer, closing stays blocked until WaitToClose lifts it.
  btnClose->interactable = !ad_;
  taptocloseGO->SetActive(!ad_);
  adsButton->node().SetActive(ad_.has_value());
  // A claim arriving while the popup is still open adds its action to the first one's.
  claimDone_.Add(std::move(claimDone));
}

void RewardPopupShop::DisplayReward() {
  if (auto* audio = AudioManager::Find()) audio->Play(SoundType::SFX, "SFX/sfx_get_reward_mid");
  for (const auto& cell : poolReward) {
    cell->node().SetActive(false);
    cell->isActive = false;
  }
  displayed_.clear();
  const bool single = listReward_.size() < 2;
  containerRewards->SetActive(!single);
  containerSingle->SetActive(single);
  itemSingle->node().SetActive(false);
  if (single) {
    if (listReward_.empty()) return;
    // A copy, so the background set below does not alter the stored record.
    ItemRewardData record = listReward_.front();
    if (!record.isNoBG) record.back = spBackItem;
    itemSingle->Init(record);
    return;
  }
  for (const ItemRewardData& record : listReward_) {
    ItemReward& cell = GetItemFromPool();
    cell.Init(record);
    displayed_.emplace_back(cell);
  }
  FitRewardRows();
}

void RewardPopupShop::FitRewardRows() {
  // The tray grows to three rows; a longer list shrinks to fit them, so the window stays on the screen.
  constexpr int kShownRows = 3;
  Node& grid = *containerRewards;
  const auto* layout = grid.Get<ui::GridLayout>();
  auto* tray = grid.parent() ? grid.parent()->Get<ui::LayoutElement>() : nullptr;
  if (!layout || !tray) return;
  const int columns = std::max(1, layout->columns);
  // Rounds up: 17 rewards in 5 columns give (17 + 4) / 5 = 4 rows. The tray then stays three rows
  // high and the grid is scaled to 3/4.
  const int rows = std::max(1, (static_cast<int>(listReward_.size()) + columns - 1) / columns);
  const float rowHeight = layout->cellSize.y + layout->spacing.y;
  const float scale = rows > kShownRows ? static_cast<float>(kShownRows) / static_cast<float>(rows) : 1.0f;
  tray->preferredHeight = static_cast<float>(std::min(rows, kShownRows)) * rowHeight + kTrayPadding;
  grid.SetLocalScale({scale, scale, 1});
}

ItemReward& RewardPopupShop::GetItemFromPool() {
  for (const auto& cell : poolReward) {
    // `isActive` marks a cell as taken, not as visible; taken cells stay hidden until Reveal, so
    // the node's own state could not tell which are free.
    if (!cell->isActive) {
      cell->isActive = true;
      return *cell;
    }
  }
  ItemReward& made = AddCell();
  poolReward.emplace_back(made);
  made.node().SetActive(false);
  made.isActive = true;
  return made;
}

void RewardPopupShop::OnShowDone() {
  StartRoutine(Reveal());
  if (ad_) {
    HoldCloseButton(true);
    StartRoutine(WaitToClose());
  }
}

Routine RewardPopupShop::Reveal() {
  // No pooled cells means the single layout, where an empty list has nothing to reveal.
  if (displayed_.empty()) {
    if (!listReward_.empty()) itemSingle->SetActive();
    co_return;
  }
  for (const Ref<ItemReward>& cell : displayed_) {
    if (ItemReward* shown = cell.get()) shown->SetActive();
    co_await WaitSeconds{kRevealGapSeconds};
    co_await NextFrame{};
  }
}

Routine RewardPopupShop::WaitToClose() {
  co_await WaitSeconds{static_cast<float>(kTimeCountInitSeconds)};
  taptocloseGO->SetActive(true);
  HoldCloseButton(false);
  btnClose->interactable = true;
}

void RewardPopupShop::WaitUntil(std::function<void()> action, std::function<bool()> condition) {
  StartRoutine(RunWhen(std::move(action), std::move(condition)));
}

Routine RewardPopupShop::RunWhen(std::function<void()> action, std::function<bool()> condition) {
  // The `lf::` is needed because the member function of the same name hides the awaitable.
  co_await lf::WaitUntil{std::move(condition)};
  action();
}

void RewardPopupShop::OnClickAd() {
  if (!ad_) return;
  // Copied because the video ends later, when `ad_` may no longer hold this offer.
  const AdLocation location = *ad_;
  AdsManager::Instance()->ShowVideoReward(location, [this, location] {
    auto& ads = *AdsManager::Instance();
    // Must come before the close, which empties `curReward_`. Hero pieces were already drawn into
    // that list, so the same pieces are given again, while chests are pulled anew.
    GrantCurrent(true);
    ads.SetAdsCount(location, ads.GetCountAds(location) - 1);
    OnClosePopup();
  });
}

void RewardPopupShop::OnClosePopup() {
  Popup::OnClosePopup([this] {
    for (const auto& cell : poolReward) {
      cell->node().SetActive(false);
      cell->isActive = false;
    }
    displayed_.clear();
    listReward_.clear();
    curReward_.clear();
    // Moved aside so that Hide runs exactly this claim's actions, while a claim arriving from now
    // on starts a fresh chain.
    closedDone_ = std::exchange(claimDone_, {});
  });
}

// The claim's actions run once the popup is hidden, so that one of them may open it again for a claim of
// its own (the first purchase's pieces).
void RewardPopupShop::Hide() {
  Popup::Hide();
  // Emptied before running, so an action that reopens and closes this popup does not meet the same
  // chain again. A Hide with no close before it finds an empty chain and runs nothing.
  std::exchange(closedDone_, {}).Run();
}

}  // namespace lf
