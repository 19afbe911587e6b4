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
  RefreshWallet();
}

void UiMainMenu::OnRemoved() { QBEventManager::RemoveListener<InGameEvent>(this); }

namespace {

// A counter shows whole coins and gems: a fraction of one (a kill's share) waits for the rest.
std::string CounterText(const LargeNumber& balance) {
  return balance < LargeNumber(1000) ? std::to_string(balance.ToInt()) : balance.ToString();
}

}  // namespace

void UiMainMenu::RefreshWallet() {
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
  lock.readProgress = [this] { return readProgress ? readProgress() : UnlockProgress{}; };
  return lock;
}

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

void UiMainMenu::SetWave(int current) {
  const int count = static_cast<int>(waveMarks.size());
  for (int i = 0; i + 1 < count; ++i) {
    if (ui::Image* mark = waveMarks[i].get())
      mark->SetPicture(i < current ? "ui/wave-done" : i == current ? "ui/wave-now" : "ui/wave-ahead");
  }
}

}  // namespace lf
