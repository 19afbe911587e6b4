/*
 * Shows the surge's chests, moves them through their states and pays out what they hold. A chest
 * goes from Lock to Unlock in CheckData, once the view count reaches its threshold, and from
 * Unlock to Unlocked in Reward, when the player claims. Each change is written to
 * PowerSurgeDataManager under the chest's index, so the popup can be made again from saved state.
 * OnClickClaim grants the fragments at once and opens the reward popup after a delay, so that
 * popup is display alone.
 */
#include "shop/power_surge/popup_power_surge.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/notification_event.h"
#include "core/popup_manager.h"
#include "core/ui_game_event.h"
#include "data/collections/companions_data_manager.h"
#include "data/collections/gears_data_manager.h"
#include "data/collections/skill_data_manager.h"
#include "shop/power_surge/power_surge_data_manager.h"
#include "shop/rewards/reward_popup_shop.h"

namespace lf {
namespace {

PowerSurgeDataManager& Data() { return *PowerSurgeDataManager::Instance(); }

ItemRewardData Cell(const LargeNumber& amount, std::string icon) {
  ItemRewardData cell;
  cell.amount = amount;
  cell.icon = std::move(icon);
  return cell;
}

}  // namespace

// --- a chest

void ItemRewardPowerSurge::SetData(int32_t threshold, const std::vector<std::string>& icons,
                                   const PowerSurgeReward& row) {
  rewardPowerSurgeData = row;
  txtPowerSurgeMilliStone->SetText(std::to_string(threshold));
  // The slots are fixed by the template, so those past the end of the icon list are hidden: two
  // icons on four slots leave the last two inactive.
  for (std::size_t i = 0; i < icReward.size(); ++i) {
    ui::Image* icon = icReward[i].get();
    if (!icon) continue;
    icon->node().SetActive(i < icons.size());
    if (i < icons.size()) icon->SetPicture(icons[i]);
  }
}

// Meant to run once per chest, since each call adds another listener to the button. The milestone
// becomes the key for saving the state, so it must be the chest's place in the table.
void ItemRewardPowerSurge::Init(StatsMission state, int32_t milestone) {
  statsMission = state;
  index = milestone;
  if (ButtonBase* press = btnReward.get())
    press->AddListener([this] {
      if (PopupPowerSurge* popup = popupPowerSurge.get()) popup->CheckOnClick(*this);
    });
  ChangeState();
}

// The two names are close: Unlock is reached but unclaimed and lights the glow, while Unlocked is
// already claimed and shows the open chest.
void ItemRewardPowerSurge::ChangeState() {
  const bool open = statsMission == StatsMission::Unlocked;
  animHelper->State().SetClip(0, open ? "idle open" : "idle", true);
  lightObj->SetActive(statsMission == StatsMission::Unlock);
}

// Leaving unless the state is Lock lets CheckData call this on every refresh without making a
// claimed chest claimable again.
void ItemRewardPowerSurge::CanReward() {
  if (statsMission != StatsMission::Lock) return;
  statsMission = StatsMission::Unlock;
  Data().SetStatsMission(index, statsMission);
  ChangeState();
}

// The claimed state is set and saved before the wait, so closing the popup during the opening
// animation can't make the chest claimable again.
Task ItemRewardPowerSurge::Reward() {
  animHelper->State().SetClip(0, "open", false);
  statsMission = StatsMission::Unlocked;
  Data().SetStatsMission(index, statsMission);
  lightObj->SetActive(false);
  co_await WaitSeconds{animHelper->State().Duration("open")};
  animHelper->State().SetClip(0, "idle open", true);
}

void ItemRewardPowerSurge::ShowReward() {
  rewardObj->SetActive(true);
  // A second tap must cancel the earlier countdown, or it would close the bubble early: tapped at
  // 0 and 2 seconds, it stays until 5, not 3.
  StopRoutine(hide_);
  hide_ = StartTask([](ItemRewardPowerSurge* self) -> Task {
    co_await WaitSeconds{kPreviewSeconds};
    self->HideRewardObj();
  }(this));
}

void ItemRewardPowerSurge::HideRewardObj() {
  StopRoutine(hide_);
  rewardObj->SetActive(false);
}

// --- the popup

void PopupPowerSurge::OnInit() {
  for (std::size_t i = 0; i < itemRewardPowerSurges.size(); ++i) {
    itemRewardPowerSurges[i]->popupPowerSurge = *this;
    // The position in the list is also the index of the saved state, so the list must keep the
    // order of the table's rows.
    itemRewardPowerSurges[i]->Init(Data().GetStatsMission(static_cast<int32_t>(i)), static_cast<int32_t>(i));
  }
  btnClaim->AddListener([this] { StartTask(OnClickClaim()); });
  btnTut->AddListener([] {
    if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup<PopupTutPowerSurge>();
  });
  if (Data().IsFirstOpen())
    StartTask([](PopupPowerSurge* self) -> Task {
      // The flag is cleared after the page has been requested, so a wait that is cut short leaves
      // the first opening still to come.
      co_await WaitSeconds{kTutorialDelaySeconds};
      if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup<PopupTutPowerSurge>();
      Data().SetFirstOpen(false);
    }(this));
}

Task PopupPowerSurge::Show() {
  // Texts, chests and button are brought up to date before the base class shows the popup.
  CheckData();
  // Stopping the previous countdown keeps a popup that is shown again from having two routines
  // write the same label.
  StopRoutine(timer_);
  timer_ = StartRoutine(Data().UpdateTimer(txtTimer, nullptr));
  co_await Popup::Show();
}

void PopupPowerSurge::CheckData() {
  // This must come first, because it refreshes the currentCountAds that the loop compares with
  // each threshold.
  SetTextTotal();
  for (const Ref<ItemRewardPowerSurge>& chest : itemRewardPowerSurges)
    if (currentCountAds >= chest->rewardPowerSurgeData.countAds) chest->CanReward();
  CheckStateButtonClaim();
}

void PopupPowerSurge::SetTextTotal() {
  // The count is capped before it is compared as well as shown: 34 views read as 30/30, and a row
  // asking for more than 30 could not be reached.
  currentCountAds = std::min(Data().GetCountAds(), kMaxCount);
  txtCountAds->SetText(fmt::format("{}/{}", currentCountAds, kMaxCount));
  // Both casts avoid integer division, which would leave the bar empty until the last view; 12 of
  // 30 fills 0.4.
  imgFill->SetFillAmount(static_cast<float>(currentCountAds) / static_cast<float>(kMaxCount));
}

void PopupPowerSurge::CheckStateButtonClaim() {
  const bool any = std::ranges::any_of(itemRewardPowerSurges, [](const Ref<ItemRewardPowerSurge>& chest) {
    return chest->GetStatsMission() == StatsMission::Unlock;
  });
  btnClaim->SetState(any, true);
}

Task PopupPowerSurge::OnClickClaim() {
  // claiming_ covers the time until the reward popup is due, so another press in that time can't
  // start a second claim.
  if (claiming_ || !btnClaim->Interactable()) co_return;
  claiming_ = true;
  std::vector<ItemRewardData> shown;
  for (const Ref<ItemRewardPowerSurge>& chest : itemRewardPowerSurges) {
    if (chest->GetStatsMission() != StatsMission::Unlock) continue;
    chest->StartTask(chest->Reward());
    // The fragments are granted here, ahead of the delay. With no popup manager afterwards the
    // player still has them and just misses the display.
    for (ItemRewardData& cell : GetListItemReward(chest->GetRewardTypes())) shown.push_back(std::move(cell));
  }
  btnClaim->SetState(false, true);
  UiGameEvent::Trigger(UiGameEventType::NotiPowerSurge);
  co_await WaitSeconds{kRewardDelaySeconds};
  claiming_ = false;
  if (PopupManager* popups = PopupManager::Instance())
    popups->OpenPopup<RewardPopupShop>(
        [shown = std::move(shown)](RewardPopupShop& popup) mutable { popup.ShowReward(std::move(shown)); });
}

// Although const, this changes the gear, skill and companion managers, so calling it twice for one
// chest grants twice. A reward whose row isn't found is skipped without a cell, and so is any kind
// not handled below.
std::vector<ItemRewardData> PopupPowerSurge::GetListItemReward(
    const std::vector<PowerSurgeItem>& rewards) const {
  std::vector<ItemRewardData> cells;
  for (const PowerSurgeItem& reward : rewards) {
    // The float amount is for the cell; the managers receive the whole number from the row.
    const LargeNumber amount(static_cast<float>(reward.amountPiece));
    switch (reward.ownedType) {
      case OwnedType::Weapon:
      case OwnedType::Armor:
        if (const GearData* gear = tables->GetGearData(reward.ownedType, reward.id)) {
          if (GearsDataManager* gears = GearsDataManager::Instance())
            gears->AddFragmentToGear(*gear, reward.amountPiece);
          NotificationEvent::Trigger(NotificationType::SummonGear);
          cells.push_back(Cell(amount, gear->icon));
        }
        break;
      case OwnedType::Skills:
        // For skills and companions the id is used as a row index, hence the range check. Gear is
        // looked up by kind and id instead.
        if (reward.id >= 0 && reward.id < static_cast<int32_t>(tables->skills.rows.size())) {
          const auto& skill = tables->skills.rows[reward.id];
          if (SkillDataManager* skills = SkillDataManager::Instance())
            skills->AddFragmentToSkill(&skill, reward.amountPiece);
          NotificationEvent::Trigger(NotificationType::SummonSkill);
          cells.push_back(Cell(amount, skill.icon));
        }
        break;
      case OwnedType::Companions:
        if (reward.id >= 0 && reward.id < static_cast<int32_t>(tables->companions.rows.size())) {
          const auto& companion = tables->companions.rows[reward.id];
          if (CompanionsDataManager* companions = CompanionsDataManager::Instance())
            companions->AddFragmentToCompanion(&companion, reward.amountPiece);
          NotificationEvent::Trigger(NotificationType::SummonCompanion);
          cells.push_back(Cell(amount, companion.iconNoBanner));
        }
        break;
      default:
        break;
    }
  }
  return cells;
}

void PopupPowerSurge::CheckOnClick(ItemRewardPowerSurge& chest) {
  // Hiding the others first keeps at most one bubble open along the row.
  for (const Ref<ItemRewardPowerSurge>& other : itemRewardPowerSurges)
    if (other.get() != &chest) other->HideRewardObj();
  chest.ShowReward();
}

Routine PopupPowerSurge::IE_StartTut() {
  co_await WaitSeconds{kTutorialDelaySeconds};
  if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup<PopupTutPowerSurge>();
  Data().SetFirstOpen(false);
}

// --- the explanation page

Task PopupTutPowerSurge::Show() {
  // Parts are shrunk to nothing before the page appears, so they aren't seen at full size ahead of
  // their pop-in.
  for (const Ref<Node>& part : tutObjects)
    if (Node* node = part.get()) node->SetLocalScale({0, 0, 1});
  co_await Popup::Show();
  // A page shown again starts its parts over; the new run ends by waking the close button.
  StopRoutine(popIn_);
  popIn_ = StartRoutine(IE_ShowTut(tutObjects));
}

}  // namespace lf
