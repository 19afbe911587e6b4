/*
 * Works out, shows and pays the welcome-back reward. Show turns the time since the last claim into
 * coins and gear draws, then rebuilds the cells from the pending pieces. The milestone reached and
 * the pieces drawn are saved together, so reopening the popup does not draw the same milestones
 * twice. A claim starts the cells' flights, then OnRewardDone flies the coins, restarts the clock
 * and clears the pending state. A countdown routine keeps the buttons off until the gap between
 * claims has passed.
 */
#include "shop/welcome_back/popup_welcome_back.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/audio_manager.h"
#include "core/collection_util.h"
#include "core/popup_manager.h"
#include "core/popup_noti.h"
#include "core/sheet_button.h"
#include "core/shell/sheet_button_tabs.h"
#include "core/shell/ui_main_menu.h"
#include "core/ui_game_event.h"
#include "data/collections/gears_data_manager.h"
#include "data/player/player_data.h"
#include "data/progress/coin_reward_manager.h"
#include "data/store/secure_player_prefs.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "engine/ui/localization.h"

namespace lf {
namespace {

using Prefs = SecurePlayerPrefs;

constexpr const char* kMilestoneKey = "indexRewardMilestone";
constexpr const char* kRewardKey = "rewardDataWelcomeBack";
constexpr int32_t kFirstRowTiers = 12;  // milestones 1 to 12 each draw from their own row
constexpr int32_t kSingleUpTo = 40;     // milestones 13 to 40 draw one piece from the last row
constexpr int32_t kLastMilestone = 72;  // milestones 41 to 72 draw two
constexpr float kSplashSeconds = 0.3f;
constexpr float kFlightDelaySeconds = 0.5f;
const RandomDirectionRange kPieceSplash{{-100, -100}, {100, 100}, 100, 200};

std::string Localize(std::string_view key) { return ui::Localization::Get().Localize(key); }

}  // namespace

// --- a pending gear

void ItemWelcomeBack::SetUp(const GearData& gear, int32_t count, PopupWelcomeBack& popup) {
  gearData = &gear;
  value = count;
  popupWelcomeBack = popup;
  icon->SetPicture(gear.icon);
  txtValue->SetText(fmt::format("x{}", count));
}

void ItemWelcomeBack::OnRewardAnimation(float factor) {
  node().SetActive(false);
  const GearData* gear = gearData;
  // Rounds up, so a raised claim does not lose a part piece: 3 pieces at 1.5 make 4.5 and pay 5
  // fragments, and 1 piece pays 2.
  const int32_t fragments = static_cast<int32_t>(std::ceil(factor * static_cast<float>(value)));
  Ref<Node> self(node());
  // This can run after the method has returned, so it takes the gear and the amount by value and
  // reaches the cell through a Ref, which may be empty by then.
  const auto grant = [gear, fragments, self] {
    if (GearsDataManager* gears = GearsDataManager::Instance(); gears && gear)
      gears->AddFragmentToGear(*gear, fragments);
    if (Node* cell = self.get()) cell->Destroy();
  };
  FlyItemManager* fly = FlyItemManager::Instance();
  const PopupWelcomeBack* popup = popupWelcomeBack.get();
  UiMainMenu* menu = UiMainMenu::Find();
  PopupManager* popups = PopupManager::Instance();
  // When the menu or the fly manager is missing, the pieces are granted at once: the player loses
  // the animation, not the reward.
  if (!fly || !popup || !menu || !menu->tabHero || !popups || !gear) {
    grant();
    return;
  }
  fly->ClaimFlyItemSprite(gear->icon, popups->Transform(), popup->parentSpamItemReward->position(),
                          Ref<Node>(menu->tabHero->node()), kPieceSplash, kSplashSeconds, kFlightDelaySeconds,
                          value, nullptr, grant, true, txtValue, value);
}

// --- the popup

void PopupWelcomeBack::OnInit() {
  const auto wait = [] { PopupNoti::OpenPopupNoti(NotiType::WaitTime); };
  btnOk->AddListener(this, &PopupWelcomeBack::OnClickOnReward);
  btnOk->AddListenerDisable(ButtonAction(wait));
  btnX15->ActionDone = [this] { OnClickRewardX15(); };
  btnX15->ActionDisable = wait;
  indexRewardMilestone = Prefs::GetOrSetDefault(kMilestoneKey, 0);
  rewardData = Prefs::GetDictionary<std::string, int32_t>(kRewardKey);
}

Task PopupWelcomeBack::Show() {
  // This may draw new pieces into rewardData, so the cells are built after it.
  SetUpReward();
  GenerateAllItemReward();
  co_await Popup::Show();
}

void PopupWelcomeBack::SetUpReward() {
  const PlayerData& profile = *PlayerData::Instance();
  const auto elapsed = CalendarClock::Get().UtcNow() - profile.GetTimeOpenWelcomeBack();
  timerSetActiveButton = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
  SetActiveButton();
  // A clock set back reads as no time away.
  const int64_t minutes = std::clamp<int64_t>(timerSetActiveButton / 60, 0, kMaxMinutes);
  txtDescriptionCollection->SetText(
      fmt::format("{} {} {}", Localize("text_CollectFor"), minutes, Localize("text_Minutes")));
  const CoinRewardManager* coins = CoinRewardManager::Instance();
  // Coins are worked out afresh at each showing from the capped minutes, whereas pieces are stored
  // once drawn.
  rewardCoins =
      coins ? coins->GetWelcombackCoinPerMinutes(static_cast<int32_t>(minutes)) : LargeNumber::Zero();
  txtAmountCoinCollectIn1Minutes->SetText(
      (coins ? coins->GetWelcombackCoinThisLevel() : LargeNumber::Zero()).ToString() + "/m");
  txtAmountRewardTotalCoin->SetText(rewardCoins.ToString());
  // Drops the unfinished milestone: 754 seconds are 12 minutes and give target 1, and the cap of
  // 720 minutes gives 72, the last milestone.
  const auto target = static_cast<int32_t>(minutes / kMinutesPerMilestone);
  if (indexRewardMilestone < target) CheckRewardTime(target);
}

// Draws the band that holds the target, then calls itself with that band's floor for the lower
// ones. From milestone 10 to 43 it makes 3 draws of two pieces (41 to 43), 28 draws of one (13 to
// 40), then one each from rows 10 and 11, counted from zero. The table needs at least 12 rows.
void PopupWelcomeBack::CheckRewardTime(int32_t target) {
  const int32_t m = indexRewardMilestone;
  const int32_t lastRow = kFirstRowTiers - 1;
  if (target <= kFirstRowTiers) {
    for (int32_t row = m; row < target && m < kFirstRowTiers; ++row) {
      const WelcomeBackTier& tier = welcomeBackDataSo->at(row);
      AddRewardData(tier.itemType.at(CollectionUtil::GenerateByRate(tier.rate)), 1);
    }
  } else {
    const bool doubled = target > kSingleUpTo;
    const int32_t floor = doubled ? kSingleUpTo : kFirstRowTiers;
    const WelcomeBackTier& tier = welcomeBackDataSo->at(lastRow);
    // The count is negative when m already lies above this band, and the loop then draws nothing.
    for (int32_t i = 0; i < target - std::max(m, floor); ++i)
      AddRewardData(tier.itemType.at(CollectionUtil::GenerateByRate(tier.rate)), doubled ? 2 : 1);
    CheckRewardTime(floor);
  }
  // The inner calls leave the index at their own lower targets, so it is set after them: in the
  // example it goes 12, 40, 43.
  indexRewardMilestone = std::min(target, kLastMilestone);
  SaveData();
}

// Picks a table first and a gear of the rarity within it second. When the picked table has none of
// that rarity, nothing is added and the other table is not tried.
void PopupWelcomeBack::AddRewardData(GearRarity rarity, int32_t count) {
  if (gearData.empty()) return;
  const GearsTable& table = *gearData.at(Random::Shared().Range(0, static_cast<int>(gearData.size())));
  const std::vector<GearData> gears = table.GetGearsByRarity(rarity);
  if (gears.empty()) return;
  const GearData& gear = gears.at(Random::Shared().Range(0, static_cast<int>(gears.size())));
  // A new name starts at zero, so repeated draws of one gear add up in a single entry. The name is
  // kept rather than an address because the list of gears is local to this call.
  rewardData[gear.name] += count;
}

const GearData* PopupWelcomeBack::FindGear(const std::string& name) const {
  for (const GearsTable* table : gearData)
    for (const GearData& gear : table->gearsData)
      if (gear.name == name) return &gear;
  return nullptr;
}

void PopupWelcomeBack::GenerateAllItemReward() {
  // Cells of an earlier showing go first, or they would pile up beside the new ones.
  for (const Ref<ItemWelcomeBack>& cell : listItems)
    if (ItemWelcomeBack* item = cell.get()) item->node().Destroy();
  listItems.clear();
  struct Pending {
    const GearData* gear;
    int32_t count;
    std::size_t order;  // its place in the dictionary, which equal rarities keep
  };
  std::vector<Pending> pending;
  // A name that the tables no longer hold gets no cell, but stays in rewardData until a claim
  // clears it.
  for (const auto& [name, count] : rewardData)
    if (const GearData* gear = FindGear(name)) pending.push_back({gear, count, pending.size()});
  // This sort does not keep the order of equals by itself, so the order field settles ties. The
  // map is ordered by name, and so are gears of equal rarity.
  std::ranges::sort(pending, [](const Pending& a, const Pending& b) {
    if (a.gear->rarity != b.gear->rarity) return a.gear->rarity < b.gear->rarity;
    return a.order < b.order;
  });
  if (Node* hint = emptyHint.get()) hint->SetActive(pending.empty());
  for (const Pending& entry : pending) {
    Node& made = itemWelcomeBackPrefab->Instantiate(parentSpamItem.get());
    auto* cell = made.Get<ItemWelcomeBack>();
    cell->SetUp(*entry.gear, entry.count, *this);
    listItems.emplace_back(*cell);
  }
}

void PopupWelcomeBack::SetButtons(bool on) {
  btnOk->SetState(on);
  btnX15->SetState(on, false);
}

void PopupWelcomeBack::SetActiveButton() {
  // Stops the countdown of an earlier showing, so that two routines do not write the same label.
  StopRoutine(countdown_);
  // After 100 seconds away, 200 remain. The cap serves a clock set back: -50 seconds would make a
  // wait of 350, which is held to 300.
  const int64_t wait = std::min(kClaimGapSeconds - timerSetActiveButton, kClaimGapSeconds);
  if (wait <= 0) {
    SetButtons(true);
    txtTimer->SetText(Localize("btn_Ok"));
    return;
  }
  countdown_ = StartRoutine(IE_ActiveButton(wait));
}

Routine PopupWelcomeBack::IE_ActiveButton(int64_t seconds) {
  SetButtons(false);
  // Zero is shown too, so a wait of 2 displays 2, 1 and 0 and takes three one-second steps.
  while (seconds >= 0) {
    txtTimer->SetText(fmt::format("{:02}m : {:02}s", seconds / 60, seconds % 60));
    co_await WaitSeconds{1};
    --seconds;
  }
  txtTimer->SetText(Localize("btn_Ok"));
  // Marks the gap as passed, so that the call below enables the buttons instead of starting
  // another countdown.
  timerSetActiveButton = kClaimGapSeconds;
  SetActiveButton();
}

void PopupWelcomeBack::OnClickOnReward() {
  for (const Ref<ItemWelcomeBack>& cell : listItems)
    if (ItemWelcomeBack* item = cell.get()) item->OnRewardAnimation(1.0f);
  StartTask(OnRewardDone());
}

void PopupWelcomeBack::OnClickRewardX15() {
  for (const Ref<ItemWelcomeBack>& cell : listItems)
    if (ItemWelcomeBack* item = cell.get()) item->OnRewardAnimation(kAdFactor);
  // The coins are raised before OnRewardDone starts, since that task pays rewardCoins and then
  // sets it to zero.
  rewardCoins = rewardCoins * LargeNumber(kAdFactor);
  StartTask(OnRewardDone());
}

Task PopupWelcomeBack::OnRewardDone() {
  FlyItemManager* fly = FlyItemManager::Instance();
  UiMainMenu* menu = UiMainMenu::Find();
  if (fly && menu && rewardCoins > LargeNumber::Zero()) {
    Node& counter = menu->GetPosSpamFly(ItemType::Coin);
    fly->ClaimFlyItem(
        ItemValueLargeNumber{ItemType::Coin, rewardCoins}, counter, iconCoin->position(), Ref<Node>(counter),
        splashRange, kSplashSeconds, kFlightDelaySeconds, kCoinIcons,
        [] {
          if (AudioManager* audio = AudioManager::Find()) audio->Play(SoundType::SFX, "SFX/sfx_drop_coin");
        },
        nullptr);
  }
  timerSetActiveButton = kClaimGapSeconds;
  PlayerData::Instance()->SetDateTimeOpenWelcomeBack(CalendarClock::Get().UtcNow());
  indexRewardMilestone = 0;
  rewardCoins = LargeNumber::Zero();
  // Drops the references alone: each cell lives on until its flight grants the pieces and destroys
  // it.
  listItems.clear();
  rewardData.clear();
  txtDescriptionCollection->SetText("Collect for 0 minutes");
  // The pending state is already cleared here, so a press during these two frames finds neither
  // cells nor coins.
  co_await NextFrame{};
  co_await NextFrame{};
  SaveData();
  OnClosePopup();
  UiGameEvent::Trigger(UiGameEventType::NotiWelcomeBack);
}

void PopupWelcomeBack::SaveData() const {
  Prefs::SetDictionary(kRewardKey, rewardData);
  Prefs::SetInt(kMilestoneKey, indexRewardMilestone);
}

}  // namespace lf
