/*
 * Drives the battle scene's main menu once Build has filled its references: it refreshes the
 * wallet counters, tells flying rewards where to land and moves the wave track. Balances and
 * unlock progress are read through callbacks, so an event about coins or gems only prompts a fresh
 * read and its own amount is not used.
 */
#include "core/shell/ui_main_menu.h"

#include "core/popup_manager.h"
#include "core/shell/popup_setting.h"
#include "core/shell/sheet_button_tabs.h"
#include "engine/time/time.h"

namespace lf {

void UiMainMenu::Init() {
  if (PopupManager* popups = MonoSingleton<PopupManager>::Find()) popups->beforeCloud = beforeCloud;
}

void UiMainMenu::OnBegin() {
  Time::Get().targetFrameRate = kTargetFrameRate;
  if (ui::Button* settings = btnSetting.get())
    settings->onClick.Connect(this, [] {
      if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup<PopupSetting>([](PopupSetting& popup) { popup.SetUpUI(); });
    });
  QBEventManager::AddListener<InGameEvent>(this);
  // Events tell only of later changes, so the counters need this first read.
  RefreshWallet();
}

// Pairs with the AddListener in OnBegin, so that events stop coming to a menu that has been
// removed.
void UiMainMenu::OnRemoved() { QBEventManager::RemoveListener<InGameEvent>(this); }

namespace {

// A counter shows whole coins and gems: a fraction of one (a kill's share) waits for the rest.
std::string CounterText(const LargeNumber& balance) {
  // Below 1000 a balance of 12.7 shows as 12; from 1000 up LargeNumber writes its own form.
  return balance < LargeNumber(1000) ? std::to_string(balance.ToInt()) : balance.ToString();
}

}  // namespace

void UiMainMenu::RefreshWallet() {
  // Until the balance source is set, the labels keep the text they have.
  if (!readBalance) return;
  if (ui::Label* coins = txtCoin.get()) coins->SetText(CounterText(readBalance(ItemType::Coin)));
  if (ui::Label* gems = txtGem.get()) gems->SetText(CounterText(readBalance(ItemType::Gem)));
}

void UiMainMenu::SetTextPowerTotal(const LargeNumber& power) {
  if (ui::Label* shown = txtPower.get()) shown->SetText(CounterText(power));
}

void UiMainMenu::OnQBEvent(InGameEvent record) {
  if (record.EventType != InGameEventType::ChangeItemType) return;
  if (record.ItemType == ItemType::Coin || record.ItemType == ItemType::Gem) RefreshWallet();
}

UnlockFeatureButton& UiMainMenu::AddLock(Node& node, const UnlockData& requirement) {
  auto& lock = node.Add<UnlockFeatureButton>();
  lock._unlockRequirement = requirement;
  // The lambda looks at the menu's readProgress on each call, so the source may be set after the
  // locks are built; until then a lock reads default progress.
  lock.readProgress = [this] { return readProgress ? readProgress() : UnlockProgress{}; };
  return lock;
}

// A missing tab falls back to the menu's own node, so callers always get a target.
Node& UiMainMenu::Tab(SheetButton* tab) { return tab ? tab->node() : node(); }

Node& UiMainMenu::GetPosSpamFly(ItemType item) {
  switch (item) {
    case ItemType::Gem:
      return *posSpamGem;
    case ItemType::Coin:
      return *posSpamGold;
    case ItemType::ExpShard:
    case ItemType::Emerald:
    case ItemType::PiecesVashrel:
    case ItemType::PiecesTorvik:
    case ItemType::PiecesPellune:
    case ItemType::PiecesBrakka:
    case ItemType::PiecesMoskarn:
      return Tab(tabHero.get());
    case ItemType::EvilHuntKey:
    case ItemType::GoldRushKey:
    case ItemType::EvilLairKey:
    case ItemType::GiantDemonKey:
      return Tab(tabExplore.get());
    default:
      return node();
  }
}

// A reward with no place on this screen gives null, which the caller must check; the ItemType
// overload falls back to the menu's node instead.
Node* UiMainMenu::GetPosSpamFly(RewardType reward) {
  if (reward == RewardType::Gem) return posSpamGem.get();
  if (reward == RewardType::Coin) return posSpamGold.get();
  if (exploreRewards.contains(reward)) return &Tab(tabExplore.get());
  if (heroReward.contains(reward)) return &Tab(tabHero.get());
  return nullptr;
}

Node& UiMainMenu::GetPosSpamFly(SummonType summon) {
  return summon == SummonType::Companions ? Tab(tabPet.get()) : Tab(tabHero.get());
}

void UiMainMenu::SetActiveAllCanvas(bool enabled) {
  for (const Ref<ui::Canvas>& canvas : allCanvas)
    if (ui::Canvas* shown = canvas.get()) shown->SetEnabled(enabled);
  if (PopupManager* popups = MonoSingleton<PopupManager>::Find()) popups->SetStateCanvas(enabled);
}

// With five marks and current at 2, marks 0 and 1 turn done, mark 3 turns ahead, and the fill runs
// to 2 / 4 = 0.5. Mark 2 changes only when the fill arrives, and mark 4, the boss, is left alone.
void UiMainMenu::SetWave(int current) {
  const int count = static_cast<int>(waveMarks.size());
  if (current < 0 || current >= count) return;
  const auto show = [this](int wave, std::string_view picture) {
    if (ui::Image* mark = waveMarks[static_cast<std::size_t>(wave)].get()) mark->SetPicture(picture);
  };
  // The boss's own mark keeps its picture.
  for (int i = 0; i + 1 < count; ++i) {
    if (i < current) show(i, "ui/wave-done");
    if (i > current || (current == 0 && i > 0)) show(i, "ui/wave-ahead");
  }
  // The earlier run has to end before a new one starts, or both would write to the same fill.
  waveFill_.Kill();
  ui::Image* fill = waveTrackFill.get();
  const bool lastMark = current + 1 == count;
  const auto light = [show, current, lastMark] {
    if (!lastMark) show(current, "ui/wave-now");
  };
  // With no fill there is nothing to run, and with a single mark count - 1 would divide by zero,
  // so the mark is lit at once.
  if (!fill || count < 2) return light();
  // Starting from the amount now shown lets a run cut short carry on without a jump.
  const float from = fill->fill.amount;
  const float to = static_cast<float>(current) / static_cast<float>(count - 1);
  const Ref<ui::Image> target(*fill);
  waveFill_ = tween::Value(*this, from, to, kWaveFillSeconds, [target](float amount) {
                if (ui::Image* image = target.get()) image->SetFillAmount(amount);
              }).OnComplete(light);
}

void UiMainMenu::StopWaveFill() { waveFill_.Kill(); }

}  // namespace lf
