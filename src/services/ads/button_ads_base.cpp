/*
 * Drives buttons that offer a rewarded view, with an optional daily quota, and a plain button that
 * asks for an interstitial. A tap goes to AdsManager, and a completed view comes back through
 * OnViewCompleted, which runs the caller's actions and lowers the quota. adsCount_ and
 * adsCountDefault_ are a cached copy of the service's numbers; Init draws them, so ReadCounts must
 * come before it. The press shrink is separate and works from originScale, taken in OnCreate.
 */
#include "services/ads/button_ads_base.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/kit/press_feedback.h"
#include "data/player/player_data.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace lf {

void ButtonAdsBase::OnCreate() {
  originScale = node().localScale();
  if (!btn)
    if (auto* own = node().Get<ui::Button>()) btn = *own;
  ReadCounts();
  if (ui::Button* button = btn.get()) {
    button->onClick.Connect(this, &ButtonAdsBase::OnClick);
    button->onDown.Connect(this, &ButtonAdsBase::OnPointerDown);
    button->onUp.Connect(this, &ButtonAdsBase::OnPointerUp);
  }
}

void ButtonAdsBase::OnDisable() {
  // A button disabled in mid-press may get no OnPointerUp, so the scale is put back here.
  if (!pressed_) return;
  pressed_ = false;
  StopRoutine(press_);
  node().SetLocalScale(originScale);
}

void ButtonAdsBase::ReadCounts() {
  if (!isAdsCount) return;
  const AdsManager* ads = AdsManager::Instance();
  adsCountDefault_ = ads ? ads->GetCountAdsDefault(adLocation) : 0;
  adsCount_ = ads ? ads->GetCountAds(adLocation) : 0;
}

void ButtonAdsBase::SetAdLocation(AdLocation location) {
  adLocation = location;
  ReadCounts();
  Init();
}

void ButtonAdsBase::Init() {
  if (!isAdsCount) return;
  isNoti_ = adsCount_ > 0;
  if (ui::Label* label = txtValue.get()) {
    label->SetText(fmt::format("{}/{}", adsCount_, adsCountDefault_));
    label->node().SetActive(true);
    label->color = isNoti_ ? kLeftColor : kNoneLeftColor;
  }
  // Passing false leaves the badge to the next line, which also asks canNoti. The cover is set
  // again below because SetState returns early when the state has not changed.
  SetState(isNoti_, false);
  if (Node* badge = adsObj.get()) badge->SetActive(isNoti_ && canNoti);
  if (Node* cover = disableObj.get()) cover->SetActive(!isNoti_);
}

void ButtonAdsBase::SetState(bool enable, bool isSetNoti) {
  if (enable == interactable_) return;
  interactable_ = enable;
  if (Node* cover = disableObj.get()) cover->SetActive(!enable);
  if (isSetNoti)
    if (Node* badge = adsObj.get()) badge->SetActive(enable);
}

void ButtonAdsBase::OnClick() {
  if (!interactable_) {
    if (ActionDisable) ActionDisable();
    return;
  }
  // The callback holds a Ref rather than a bare pointer, since the button may be gone with its
  // screen before the view ends.
  if (AdsManager* ads = AdsManager::Instance())
    ads->ShowVideoReward(adLocation, [self = Ref<ButtonAdsBase>(*this)] {
      if (ButtonAdsBase* button = self.get()) button->OnViewCompleted();
    });
}

void ButtonAdsBase::OnViewCompleted() {
  // ActionDone runs before the quota changes, ActionEnd after the new count is saved and drawn.
  if (ActionDone) ActionDone();
  if (isAdsCount) {
    // From the service's count, not the cached one: the cache may predate midnight or another button's view.
    AdsManager* ads = AdsManager::Instance();
    const std::int32_t left = ads ? ads->GetCountAds(adLocation) : adsCount_;
    // 3 left becomes 2, and a count already at 0 stays there instead of going negative.
    adsCount_ = std::max(left - 1, 0);
    if (ads) ads->SetAdsCount(adLocation, adsCount_);
    adsCountDefault_ = ads ? ads->GetCountAdsDefault(adLocation) : adsCountDefault_;
    Init();
  }
  if (ActionEnd) ActionEnd();
}

void ButtonAdsBase::OnPointerDown() {
  pressed_ = true;
  StopRoutine(press_);
  // A kit button already sinks and springs back in the game's look; the shrink would fight it.
  if (!node().Get<kit::PressFeedback>()) press_ = StartRoutine(Press());
}

void ButtonAdsBase::OnPointerUp() {
  pressed_ = false;
  StopRoutine(press_);
  if (!node().Get<kit::PressFeedback>()) node().SetLocalScale(originScale);
}

Routine ButtonAdsBase::Press() {
  float held = 0;
  while (held < ZoomOutTime) {
    held += Time::Get().deltaTime;
    const float t = std::min(held / ZoomOutTime, 1.0f);
    // Halfway through ZoomOutTime the button is halfway to originScale * clickScale; t stops at 1,
    // so a long frame cannot shrink it further.
    node().SetLocalScale(glm::mix(originScale, originScale * clickScale, t));
    co_await NextFrame{};
  }
}

void ButtonShowAdsInter::OnCreate() {
  if (!btn)
    if (auto* own = node().Get<ui::Button>()) btn = *own;
  if (ui::Button* button = btn.get()) button->onClick.Connect(this, &ButtonShowAdsInter::OnClick);
}

void ButtonShowAdsInter::OnClick() {
  const PlayerData* profile = PlayerData::Instance();
  // Without a profile the level is unknown, so no interstitial is asked for.
  if (!profile || profile->GetLevelBossHp() < kFirstLevelWithInterstitials) return;
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowIS(ToString(adsInterType));
}

}  // namespace lf

namespace lf {

AdsButtonParts MakeButtonAdsBase(Node& parent, std::string name, std::string_view text, glm::vec2 size,
                                 bool withQuota) {
  const kit::AdButton ad = kit::MakeAdButton(parent, std::move(name), text, size);
  auto& button = ad.button->node().Add<ButtonAdsBase>();
  button.btn = *ad.button;
  button.txtValue = *ad.count;
  button.adsObj = kit::Badge(ad.button->node());
  Node& cover = *kit::MakeLockCover(ad.button->node()).root;
  // Starts hidden because Init returns at once for a button without a quota and would not hide it.
  cover.SetActive(false);
  button.disableObj = cover;
  button.isAdsCount = withQuota;
  ad.count->node().SetActive(withQuota);
  return {&button, ad};
}

}  // namespace lf
