/*
 * Runs one flying chest from launch to removal. Init picks the figure, places the chest off the
 * right edge and starts a linear tween that moves it left. A tap pauses the tween and opens the
 * offer, whose closing resumes it through OnMoveContinue. ClearChest ends the chest, whether the
 * flight ran out, the offer was taken or the manager withdrew it.
 */
#include "shop/chest_ads/chest_ads_item.h"

#include "core/audio_manager.h"
#include "core/popup_manager.h"
#include "core/sheet_controller.h"
#include "core/shell/ui_main_menu.h"
#include "data/tables/reward_tables.h"
#include "engine/time/ease.h"
#include "shop/chest_ads/popup_ads_chest.h"

namespace lf {
namespace {

constexpr glm::vec2 kScreen{1080, 1920};

}  // namespace

void ChestAdsItem::Init(ChestAdsType type, ChestAdsManager& manager) {
  chestAdsType = type;
  chestAdsManager = manager;
  AddListener();
  SetUpChest();
  ChestAdsMove();
}

void ChestAdsItem::AddListener() {
  // Old connections are dropped first, so a repeated call cannot make one tap open the offer
  // twice.
  btnChest->onClick.DisconnectAll();
  btnChest->onClick.Connect(this, &ChestAdsItem::OnClickDefault);
}

void ChestAdsItem::SetUpChest() {
  animHelperUi->SetRig(SkeletonData(), "default");
  animHelperUi->State().SetClip(0, "idle", true);
  if (UiMainMenu* menu = UiMainMenu::Find()) node().SetParent(&menu->GetTransformBeforeCloud());
  // Anchoring comes after the change of parent, since the position is measured from that parent's
  // centre. The chest starts at x = 540 + 100 = 640 and y = 1920 / 1.3 - 960, about 517.
  rectTransform->anchorMin = rectTransform->anchorMax = {0.5f, 0.5f};
  // At (screen width + 100, screen height / 1.3) from the bottom left, as anchored to the centre.
  rectTransform->anchoredPosition = {kScreen.x * 0.5f + kEdgeMargin,
                                     kScreen.y / kHeightDivisor - kScreen.y * 0.5f};
  node().SetActive(true);
}

void ChestAdsItem::ChestAdsMove() {
  const float from = rectTransform->anchoredPosition.x;
  // The flight ends at -540 - 50 = -590, so 1230 units in 30 seconds give 41 units a second.
  const float to = -(kScreen.x * 0.5f) - kExitMargin;
  move_ = tween::Value(node(), from, to, kFlightSeconds,
                       [rect = rectTransform](float x) {
                         if (ui::RectTransform* r = rect.get()) r->anchoredPosition.x = x;
                       })
              .SetEase(Ease::Linear)
              .OnComplete([this] { ClearChest(); });
}

void ChestAdsItem::OnClickDefault() {
  OnMovePause();
  if (PopupManager* popups = PopupManager::Instance())
    popups->OpenPopup<PopupAdsChest>([chest = Ref<ChestAdsItem>(*this)](PopupAdsChest& popup) {
      if (ChestAdsItem* item = chest.get()) popup.Init(*item);
    });
}

void ChestAdsItem::OnMovePause() {
  move_.Pause();
  node().SetActive(false);
}

void ChestAdsItem::OnMoveContinue() {
  node().SetActive(true);
  move_.Play();
}

void ChestAdsItem::ClearChest() {
  OnMovePause();
  ResetChest();
}

void ChestAdsItem::ResetChest() {
  move_.Kill();
  // The manager's flag must be cleared here, or it would go on counting this chest as flying until
  // its reference emptied.
  if (ChestAdsManager* manager = chestAdsManager.get()) manager->SetChestAdFly(false);
  node().Destroy();
}

void ChestAdsItem::Update() {
  const SheetController* sheets = SheetController::Find();
  // Only the figure and the button are switched, never the tween, so the flight goes on while
  // covered.
  const bool covered = sheets && sheets->GetSheetOpen() != nullptr;
  if (CanvasFigure* figure = animHelperUi.get(); figure && figure->enabled() == covered)
    figure->SetEnabled(!covered);
  if (ui::Button* press = btnChest.get()) press->interactable = !covered;
}

void ChestAdsItem::OnEachCoinComplete() {
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(SoundType::SFX, "SFX/sfx_drop_coin");
}

void ChestAdsItem::Build(Node& root) {
  static constexpr glm::vec2 kSize{220, 200};
  rectTransform = root.Add<ui::RectTransform>();
  rectTransform->sizeDelta = kSize;
  Node& figure = root.AddChild("figure");
  auto& figureRect = figure.Add<ui::RectTransform>();
  figureRect.Stretch();
  animHelperUi = figure.Add<CanvasFigure>();
  // The chest is the tap target.
  animHelperUi->raycastTarget = true;
  btnChest = root.Add<ui::Button>();
}

}  // namespace lf
