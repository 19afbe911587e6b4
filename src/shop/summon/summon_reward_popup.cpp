/*
 * Runs the summon result popup: it repeats summons through two stored actions and reveals what
 * they return. An action that makes its pulls hands them back through ShowRewards, which raises
 * blockSpam_, starts the Display routine and adds the pulls to totals_. Display lowers the flag
 * once every tile is out. Until then repeat presses and new automatic runs are ignored, and a
 * running automatic loop waits on the same flag before it pulls again. Init has to supply the
 * actions and prices before the repeat buttons can do anything.
 */
#include "shop/summon/summon_reward_popup.h"

#include <string>

#include "core/audio_manager.h"
#include "core/kit/kit.h"
#include "core/popup_noti.h"
#include "data/player/player_data.h"
#include "engine/ui/localization.h"

namespace lf {

namespace {
constexpr std::string_view kRareRevealSound = "SFX/sfx_get_reward_big";
const render::Color kAffordable{1, 1, 1, 1};
const render::Color kUnaffordable{1, 0, 0, 1};
}  // namespace

void SummonRewardPopup::OnInit() {
  // A repeat without the gems for it says so with a toast; the popup stays as it is.
  const auto repeat = [this](const SummonAction& action) {
    // The action is empty until Init has run, and calling an empty std::function would throw.
    if (blockSpam_ || !action) return;
    if (action()) {
      UpdateCost();
    } else {
      PopupNoti::OpenPopupNoti(NotiType::NeedMoreMaterials);
    }
  };
  _summonX11->onClick.Connect(this, [this, repeat] { repeat(x11_); });
  _summonX35->onClick.Connect(this, [this, repeat] { repeat(x35_); });
  _autoGacha->onClick.Connect(this, &SummonRewardPopup::AutoGacha);
  _stopButton->onClick.Connect(this, &SummonRewardPopup::OnClickStop);
  _stopButton->node().SetActive(false);
  const auto& texts = ui::Localization::Get();
  kit::ButtonLabel(*btnClose).SetText(texts.Localize("btn_Ok"));
  kit::ButtonLabel(*_autoGacha).SetText(texts.Localize("summon_Auto"));
  kit::ButtonLabel(*_stopButton).SetText(texts.Localize("summon_Stop"));
}

void SummonRewardPopup::Init(SummonAction x11, SummonAction x35, const LargeNumber& x11Cost,
                             const LargeNumber& x35Cost) {
  x11_ = std::move(x11);
  x35_ = std::move(x35);
  x11Cost_ = x11Cost;
  x35Cost_ = x35Cost;
  _summonX11CostText->SetText(x11Cost_.ToString());
  _summonX35CostText->SetText(x35Cost_.ToString());
  UpdateCost();
}

void SummonRewardPopup::UpdateCost() {
  const LargeNumber gems = PlayerData::Instance()->GetGem();
  _summonX11CostText->color = HaveEnoughGem(gems, x11Cost_) ? kAffordable : kUnaffordable;
  _summonX35CostText->color = HaveEnoughGem(gems, x35Cost_) ? kAffordable : kUnaffordable;
}

void SummonRewardPopup::ShowRewards(const std::vector<SummonResult>& results) {
  // Raised before the routine starts, because Display is what lowers it again.
  blockSpam_ = true;
  StartRoutine(Display(results));
  // Totals build up over manual pulls too; only the start of an automatic run clears them.
  for (const SummonResult& result : results) ++totals_[result];
}

// Takes the results by value, since the routine lives on across frames after the caller's vector
// may be gone.
Routine SummonRewardPopup::Display(std::vector<SummonResult> results) {
  ClearItems();
  txtTitle->SetText("x" + std::to_string(results.size()));
  FitGrid(static_cast<int>(results.size()));
  // During an automatic run the close button belongs to AutoRun, so Display leaves it alone both
  // here and at the end.
  if (!isAuto_) btnClose->interactable = false;
  bool rare = false;
  for (const SummonResult& result : results) {
    AddTile(result, 0);
    rare = rare || result.rarityIndex >= SummonRewardItem::kFirstGlowRarity;
    co_await NextFrame{};
  }
  // Sounds at most once per reveal, however many rare tiles it holds.
  if (rare) {
    if (auto* audio = AudioManager::Find()) audio->Play(SoundType::SFX, kRareRevealSound);
  }
  blockSpam_ = false;
  if (!isAuto_) btnClose->interactable = true;
}

void SummonRewardPopup::AutoGacha() {
  if (blockSpam_) return;
  StartRoutine(AutoRun());
}

Routine SummonRewardPopup::AutoRun() {
  // Cleared before the first pull, which adds its own results through ShowRewards.
  totals_.clear();
  // A refused first pull ends the run before any button is hidden or flag set.
  if (!x35_ || !x35_()) co_return;
  isAutoGachaActive_ = true;
  isAuto_ = true;
  EnableInteractable(false);
  _stopButton->node().SetActive(true);
  do {
    UpdateCost();
    // The next pull clears the grid, so the current reveal has to finish first.
    co_await WaitUntil{[this] { return !blockSpam_; }};
    co_await WaitSeconds{kAutoPauseSeconds};
  } while (isAutoGachaActive_ && x35_());
  _stopButton->node().SetActive(false);
  if (!totals_.empty()) {
    ClearItems();
    _gridLayoutGroup->SetActive(false);
    _rewardSummary->node().SetActive(true);
    txtTitle->SetText("x" + std::to_string(TotalPulls()));
    _rewardSummary->Summary(totals_);
    // The buttons stay hidden until the summary has been filled, since a repeat would clear it
    // midway.
    co_await WaitUntil{[this] { return !_rewardSummary->filling(); }};
  }
  isAuto_ = false;
  EnableInteractable(true);
  UpdateCost();
}

void SummonRewardPopup::EnableInteractable(bool enable) {
  _buttonsGroup->SetActive(enable);
  _tapToClose->SetActive(enable);
  btnClose->interactable = enable;
}

int32_t SummonRewardPopup::TotalPulls() const {
  int32_t pulls = 0;
  for (const auto& [result, count] : totals_) pulls += count;
  return pulls;
}

// Also brings the grid back in place of the summary, so a pull made after an automatic run shows
// its tiles again.
void SummonRewardPopup::ClearItems() {
  _rewardSummary->ClearItem();
  _rewardSummary->node().SetActive(false);
  _gridLayoutGroup->SetActive(true);
  for (const auto& tile : tiles_) {
    // A tile that is already gone yields null and is skipped.
    if (SummonRewardItem* item = tile.get()) item->node().Destroy();
  }
  tiles_.clear();
}

void SummonRewardPopup::Hide() {
  ClearItems();
  Popup::Hide();
}

}  // namespace lf
