/*
 * Shows one reward of the lucky spin and sees to its payment. ClaimReward starts a task that sorts
 * the reward: a summon chest is pulled and marked paid on the spot, while a miner's chest is first
 * turned into a plain reward. A plain reward stays unpaid while shown; closing hands it to flying
 * icons that credit it on landing, or credits it directly when nothing can fly. `paid_` and
 * `isOtherReward_` carry this state between the task, the close and OnDisable, and keep one reward
 * from being credited twice.
 */
#include "shop/rewards/reward_popup.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "core/audio_manager.h"
#include "core/fly_item_manager.h"
#include "core/kit/kit.h"
#include "core/popup_manager.h"
#include "core/shell/ui_main_menu.h"
#include "core/sprite_manager.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/time/ease.h"
#include "engine/time/random.h"
#include "engine/time/tween.h"
#include "engine/ui/localization.h"
#include "shop/rewards/reward_grant.h"

namespace lf {

namespace {
constexpr std::string_view kPlainSound = "SFX/sfx_get_reward_mid";
constexpr std::string_view kChestSound = "SFX/sfx_get_reward_big";
constexpr std::string_view kCoinLandingSound = "SFX/sfx_drop_coin";
constexpr float kMinersChestCubeShare = 0.5f;
constexpr float kSpreadSeconds = 0.3f;
constexpr float kFlyDelaySeconds = 0.5f;
const RandomDirectionRange kSpread({-100, -100}, {100, 100}, 50, 100);

void PlaySound(std::string_view clip) {
  if (auto* audio = AudioManager::Find()) audio->Play(SoundType::SFX, clip);
}
}  // namespace

int32_t RewardPopup::ChestPulls(RewardType type) { return RewardGrant::PullsPerChest(type); }

Reward RewardPopup::OpenMinersChest(float kindRoll, float amountRoll) {
  const bool cubes = kindRoll <= kMinersChestCubeShare;
  const int32_t fewest = cubes ? kFewestMineCubes : kFewestPickaxes;
  const int32_t most = cubes ? kMostMineCubes : kMostPickaxes;
  const auto amount =
      std::min(most, fewest + static_cast<int32_t>(std::floor(amountRoll * (most - fewest + 1))));
  return {cubes ? RewardType::MineCube : RewardType::Pickaxe, LargeNumber(static_cast<float>(amount))};
}

std::string RewardPopup::RewardNameText(const Reward& reward) {
  const std::string count = reward.Amount > LargeNumber(1) ? "x" + reward.Amount.ToString() + " " : "";
  return count + "<color=#FFD65A>" + reward.Name() + "</color>";
}

void RewardPopup::OnInit() {}

void RewardPopup::OnBeforeShow() {
  const auto& texts = ui::Localization::Get();
  txtTitle->SetText(texts.Localize("text_ClaimRewards"));
  kit::ButtonLabel(*btnClose).SetText(texts.Localize("btn_Ok"));
  _rewardSummary->ClearItem();
  // Shrunk to nothing, so the scale tween of a plain reward has something to rise from.
  _rewardGroup->SetLocalScale(glm::vec3(0.0f));
}

void RewardPopup::OnShowDone() { taptocloseGO->SetActive(true); }

void RewardPopup::ClaimReward(const Reward& reward) {
  btnClose->interactable = true;
  taptocloseGO->SetActive(true);
  curReward_ = reward;
  isOtherReward_ = false;
  // Opens a new debt; set before the task starts, because the task may mark it paid.
  paid_ = false;
  StartTask(IdentifyReward(reward));
}

// The reward is taken by value: the task goes on after its caller has returned, so a reference
// could dangle across the waits.
Task RewardPopup::IdentifyReward(Reward reward) {
  if (const int32_t pulls = ChestPulls(reward.Type)) {
    co_await WaitSeconds{kIdentifySeconds};
    co_await OpenChest(pulls);
    co_return;
  }
  if (reward.Type == RewardType::MinersChest) {
    co_await WaitSeconds{kIdentifySeconds};
    Random& random = Random::Shared();
    const float kind = random.Value();
    reward = OpenMinersChest(kind, random.Value());
    curReward_ = reward;
    // The owner hears the rolled result before it is shown, so what it holds as owed matches what
    // will be paid.
    if (onOwedChanged) onOwedChanged(reward);
  }
  ClaimOtherReward(reward);
}

void RewardPopup::ClaimOtherReward(const Reward& reward) {
  curReward_ = reward;
  // From here the reward is shown but unpaid, which is the state OnDisable looks for.
  isOtherReward_ = true;
  PlaySound(kPlainSound);
  _rewardGroup->SetActive(true);
  tween::Scale(*_rewardGroup, 1.0f, kRiseSeconds).SetEase(Ease::OutBack);
  _rewardIcon->SetPicture(SpriteManager::Instance()->GetSpriteReward(reward.Type));
  _rewardNameText->SetText(RewardNameText(reward));
}

Task RewardPopup::OpenChest(int32_t pulls) {
  isOtherReward_ = false;
  PlaySound(kChestSound);
  constexpr SummonType kKinds[] = {SummonType::Gears, SummonType::Companions, SummonType::Skills};
  SummonTotals totals;
  Random& random = Random::Shared();
  // The pulls are credited here, so the spin is paid in this same frame.
  for (int32_t pull = 0; pull < pulls; ++pull)
    for (const SummonResult& result : PerformGacha(1, kKinds[random.Range(0, 3)], true)) ++totals[result];
  // Marked before the wait below, so closing during the summary's animation finds nothing left to
  // pay.
  MarkPaid();
  _rewardSummary->Summary(totals);
  co_await WaitUntil{[this] { return !_rewardSummary->filling(); }};
  _rewardGroup->SetActive(false);
}

void RewardPopup::OnClosePopup() {
  Popup::OnClosePopup([this] {
    FlyAndPay();
    // The action is taken out before it runs, so one that sets a new ActionDone for the next claim
    // does not have it wiped afterwards.
    if (auto done = std::exchange(ActionDone, nullptr)) done();
  });
}

void RewardPopup::OnDisable() {
  // Hidden before it was closed (a scene change): what was shown is credited now, once.
  if (!paid_ && isOtherReward_) ClaimThisReward();
}

void RewardPopup::FlyAndPay() {
  FlyItemManager* fly = FlyItemManager::Find();
  UiMainMenu* menu = UiMainMenu::Find();
  // The icons fly in the popups' own layer, over every popup still open.
  PopupManager* popups = MonoSingleton<PopupManager>::Find();
  Node* layer = popups ? popups->safeArena.get() : nullptr;
  // Without a layer there is nowhere to fly; clearing `fly` makes the one check on it also guard
  // each use of `layer` below.
  if (!layer) fly = nullptr;
  const glm::vec3 from = _rewardIcon->node().position();
  if (!isOtherReward_) {
    // The pulls are credited already: their icons only fly to the tabs that hold them.
    if (fly && menu) {
      for (const Ref<SummonRewardItem>& tile : _rewardSummary->curRewards()) {
        const SummonRewardItem* item = tile.get();
        if (!item) continue;
        fly->ClaimFlyItemSprite(item->GetSummonResult().iconNoBanner, *layer, item->node().position(),
                                menu->GetPosSpamFly(item->GetSummonResult().summonType), kSpread,
                                kSpreadSeconds, kFlyDelaySeconds,
                                std::min(kMostFlyingIconsPerItem, item->GetAmount()), nullptr, nullptr);
      }
    }
    _rewardSummary->ClearItem();
    return;
  }
  Node* target = menu ? menu->GetPosSpamFly(curReward_.Type) : nullptr;
  // With no flight possible the reward is credited now; if it is already paid, ClaimThisReward
  // does nothing.
  if (!fly || !target || paid_) {
    ClaimThisReward();
    return;
  }
  // From here the flight owns the claim: it pays when its last icon lands, or at once should a scene
  // change or a quit cut it short, so the popup may take the next claim meanwhile.
  paid_ = true;
  // An amount of 2000 flies 30 icons and 5 flies 5. At least one must fly, since the payment waits
  // for the last landing.
  const int icons = std::clamp(curReward_.Amount.ToInt(), 1, kMostFlyingIcons);
  const bool coins = curReward_.Type == RewardType::Coin;
  // The callbacks hold copies of the reward and the owner's listener rather than the popup, so a
  // next claim that overwrites `curReward_` cannot change what this flight pays.
  fly->ClaimFlyItemSprite(
      std::string(SpriteManager::Instance()->GetSpriteReward(curReward_.Type)), *layer, from, *target,
      kSpread, kSpreadSeconds, kFlyDelaySeconds, icons,
      [coins] {
        if (coins) PlaySound(kCoinLandingSound);
      },
      [reward = curReward_, owed = onOwedChanged] {
        // Credited first, and only then is the owner told that nothing is owed.
        Pay(reward);
        if (owed) owed(std::nullopt);
      });
}

void RewardPopup::Pay(const Reward& reward) {
  if (!PlayerData::Instance()->SetValue(reward.Type, reward.Amount))
    log::Info("There is no RewardType of: {}", ToString(reward.Type));
}

void RewardPopup::ClaimThisReward() {
  if (paid_) return;
  Pay(curReward_);
  MarkPaid();
}

void RewardPopup::MarkPaid() {
  paid_ = true;
  if (onOwedChanged) onOwedChanged(std::nullopt);
}

}  // namespace lf
