/*
 * Runs the trait sheet: the hero's five rows, their locks, and the paid, advertised and automatic
 * rolls. rows_ is what the sheet shows and saved_ is what the hero has; Keep copies a row from the
 * first to the second and to storage, and ApplyBonuses works from saved_ alone. A change therefore
 * goes Keep, ApplyBonuses, RefreshRows, RefreshButtons. An automatic run is the exception: it
 * redraws rows_ step by step and leaves the keeping to StopAutoRandom. The smaller classes draw a
 * row or a badge and ask which grades a run should look for.
 */
#include "progression/traits/sheet_trait.h"

#include <cctype>

#include <fmt/format.h>

#include "core/collection_util.h"
#include "core/popup_manager.h"
#include "core/popup_noti.h"
#include "core/ui_game_event.h"
#include "data/player/player_data.h"
#include "engine/ui/localization.h"
#include "progression/collectibles/effect_sound.h"
#include "progression/traits/popup_infor_trait.h"
#include "progression/traits/popup_trait_save.h"
#include "quests/tutorial/tut_data_manager.h"

namespace lf {

namespace {

constexpr float kGradeDrawEnd = 101;
constexpr float kDimAlpha = 0.5f;
// As much as one save costs (PopupTraitSave::kPrice), so the tutorial's next step, saving, can be
// paid for.
constexpr int32_t kTutorialTraitPoints = 100;
constexpr TraitType kTopGrades[] = {TraitType::S, TraitType::Ss, TraitType::Sss};
constexpr std::array<bool, trait_rules::kRows> kAllOn{true, true, true, true, true};

std::string Localize(std::string_view key) { return ui::Localization::Get().Localize(key); }

// Gives the picture names for ranks and effects. The cast to unsigned char is needed because
// std::tolower is undefined for negative values, which a plain char can hold.
std::string Lower(std::string_view name) {
  std::string out(name);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

LargeNumber TraitPoints() {
  const PlayerData* profile = PlayerData::Instance();
  return profile ? profile->GetTraitPoint() : LargeNumber::Zero();
}

}  // namespace

// --- ItemTrait and ItemTraitEffect

void ItemTrait::Show(const TraitTable& table, const trait_rules::Row& row) {
  // An empty row and an attribute missing from the table end the same way: no rank or set icon,
  // just the empty text.
  const TraitStatsData* stat = row.Empty() ? nullptr : trait_rules::StatOf(table, row.attribute);
  icRank->node().SetActive(stat != nullptr);
  icSet->node().SetActive(stat != nullptr);
  if (!stat) {
    txtDescription->SetText(Localize("text_TraitEmpty"));
    return;
  }
  icRank->SetPicture(fmt::format("icons/trait-ranks/{}", Lower(ToString(static_cast<TraitType>(row.grade)))));
  icSet->SetPicture(
      fmt::format("icons/trait-effects/{}", Lower(ToString(static_cast<TraitHitEffectType>(row.set)))));
  const auto grade = static_cast<std::size_t>(row.grade);
  // The grade is the index into the stat's percentages. A grade past the end of the list shows 0
  // rather than reading beyond it.
  const int32_t value = grade < stat->percentOwnerStats.size() ? stat->percentOwnerStats[grade] : 0;
  txtDescription->SetText(CollectionUtil::ReplaceX(Localize(stat->des), static_cast<float>(value)));
}

void ItemTrait::ShowLock(bool locked) {
  icLock->SetPicture(locked ? "icons/lock" : "icons/lock");
  icLock->color = locked ? kit::palette::kLevel : kit::palette::kMuted;
  bg->SetPicture(locked ? "ui/panel" : "ui/panel-dim");
}

void ItemTraitEffect::SetLevel(const TraitSetEffectsData& set, int32_t level) {
  // TierOf gives -1 below the first tier, which shows as a dimmed "LV0"; tier 2 shows as "LV3" at
  // full strength.
  const int32_t tier = trait_rules::TierOf(set, level);
  textLevel->SetText(fmt::format("LV{}", tier + 1));
  const float alpha = tier < 0 ? kDimAlpha : 1.0f;
  icon->color.a = alpha;
  textLevel->color.a = alpha;
}

// --- PopupConfirmAutoChangeTrait

void PopupConfirmAutoChangeTrait::OnInit() {
  // Grades all start chosen. isOpen_ is sized by the buttons but also indexes `grades` and
  // `ticks`, so the three lists need the same length and order.
  isOpen_.assign(btnConfirmAutoChange.size(), true);
  for (std::size_t i = 0; i < btnConfirmAutoChange.size(); ++i)
    btnConfirmAutoChange[i]->AddListener([this, i] { Toggle(i); });
  btnAutoChange->onClick.Connect(this, [this] {
    std::set<int32_t> wanted;
    for (std::size_t i = 0; i < grades.size(); ++i)
      if (isOpen_[i]) wanted.insert(static_cast<int32_t>(grades[i]));
    if (wanted.empty()) return;
    // The callback takes its own copies of `start` and the chosen grades, so it needs nothing from
    // the popup that is closing.
    const auto run = start;
    OnClosePopup([run, wanted] {
      if (run) run(wanted);
    });
  });
}

void PopupConfirmAutoChangeTrait::Toggle(std::size_t index) {
  isOpen_[index] = !isOpen_[index];
  ticks[index]->SetActive(isOpen_[index]);
  bool any = false;
  // Unticking the last grade turns the start button off, so a run is not started with nothing to
  // look for.
  for (const bool open : isOpen_) any = any || open;
  btnAutoChange->interactable = any;
}

// --- SheetTrait

void SheetTrait::OnCreate() {
  // The shown and the saved rows start out equal; they part during an automatic run.
  rows_ = saved_ = trait_rules::Load();
  for (const Ref<ItemTrait>& row : itemTraits) {
    // Taken from the row itself, not from its place in the list, so `index` has to be set and lie
    // between 0 and kRows - 1.
    const int32_t index = row->index;
    row->btn->AddListener([this, index] { ToggleLock(index); });
  }
  btnChange->AddListener(this, &SheetTrait::PaidRoll);
  btnSave->AddListener([this] {
    if (PopupManager* popups = PopupManager::Instance())
      popups->OpenPopup<PopupTraitSave>([this](PopupTraitSave& popup) { popup.SetUp(*this); });
  });
  btnNotiTraitEffect->AddListener([this] {
    // The tiers are worked out at the tap and travel with the callback, so the page shows what the
    // hero has at that moment.
    if (PopupManager* popups = PopupManager::Instance())
      popups->OpenPopup<PopupInforTraitSetEffect>(
          [tiers = AppliedTiers()](PopupInforTraitSetEffect& popup) { popup.SetUp(tiers); });
  });
  btnNotiTraitInforAll->AddListener([] {
    if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup<PopupInforTrait>();
  });
  // Row texts are localized when they are drawn, so a change of language has to draw them again.
  ui::Localization::Get().onLanguageChanged.Connect(this, &SheetTrait::RefreshRows);
  btnFreeAds->SetAdLocation(AdLocation::ChangeTrait);
  btnFreeAds->ActionDone = [this] { AdRoll(); };
  btnFreeAds->ActionDisable = [] { PopupNoti::OpenPopupNoti(NotiType::AllTraitLock); };
  disableBtn->onClick.Connect(this, [] { PopupNoti::OpenPopupNoti(NotiType::AllTraitLock); });
  btnAutoChange->AddListener([this] {
    // One button both starts and stops a run; RefreshButtons keeps it on and changes its caption
    // while a run is going.
    if (IsBusy()) {
      StopAutoRandom();
      return;
    }
    if (PopupManager* popups = PopupManager::Instance()) {
      popups->OpenPopup<PopupConfirmAutoChangeTrait>([this](PopupConfirmAutoChangeTrait& popup) {
        popup.start = [this](std::set<int32_t> wanted) { AutoRandomTrait(std::move(wanted)); };
      });
    }
  });
  btnAutoChange->AddListenerDisable([this] {
    // The button is off for one of two reasons when idle: all five rows are locked, or the points
    // do not cover the roll. The first is tested first, as more points would not help then.
    PopupNoti::OpenPopupNoti(CountItemTraitLock() >= trait_rules::kRows ? NotiType::AllTraitLock
                                                                        : NotiType::NeedMoreMaterials);
  });
  // What the saved rows give is what the hero has, whatever an earlier run left behind.
  ApplyBonuses();
  RefreshRows();
  RefreshButtons();
}

// Works from saved_, not rows_, so rows merely drawn during a run do not count. A set without rows
// gets -1, as does a level below the first tier.
std::vector<int32_t> SheetTrait::AppliedTiers() const {
  const std::map<int32_t, int32_t> levels = trait_rules::SetLevels(*traitDataSo, saved_, kAllOn);
  std::vector<int32_t> tiers;
  for (std::size_t set = 0; set < traitDataSo->traitSetEffectsData.size(); ++set) {
    const auto level = levels.find(static_cast<int32_t>(set));
    tiers.push_back(level == levels.end()
                        ? -1
                        : trait_rules::TierOf(traitDataSo->traitSetEffectsData[set], level->second));
  }
  return tiers;
}

void SheetTrait::Open() {
  Sheet::Open();
  // The points may have changed while the sheet was closed, and the buttons depend on them.
  RefreshButtons();
}

void SheetTrait::OnDisable() {
  // Leaving the sheet ends a run the same way as the stop button: the rows drawn last are kept and
  // the bonuses brought up to date.
  if (IsBusy()) StopAutoRandom();
}

int32_t SheetTrait::CountItemTraitLock() const {
  int32_t locks = 0;
  for (const bool lock : locks_) locks += lock ? 1 : 0;
  return locks;
}

// Makes a row without placing it anywhere; the caller puts it in rows_. A negative grade asks for
// one from the table's odds, while zero or more fixes it. The set and the stat are drawn by index,
// which needs both table lists to hold something and RandomInt to leave out its upper bound.
trait_rules::Row SheetTrait::Draw(int32_t grade) const {
  trait_rules::Row row;
  row.grade = grade >= 0
                  ? grade
                  : static_cast<int32_t>(
                        traitDataSo->PickTraitData(CollectionUtil::RandomFloat(0, kGradeDrawEnd)).type);
  row.set = CollectionUtil::RandomInt(0, static_cast<int>(traitDataSo->traitSetEffectsData.size()));
  const auto& stats = traitDataSo->traitStats;
  row.attribute =
      static_cast<int32_t>(stats[CollectionUtil::RandomInt(0, static_cast<int>(stats.size()))].attribute);
  return row;
}

void SheetTrait::ToggleLock(int32_t row) {
  // Locks are out of reach during an auto roll, so no row changes hands mid-run.
  if (IsBusy() || rows_[row].Empty()) return;
  // An empty row cannot be locked, so a roll, which fills the unlocked rows, leaves no row empty.
  locks_[row] = !locks_[row];
  itemTraits[row]->ShowLock(locks_[row]);
  RefreshButtons();
}

void SheetTrait::RefreshRows() {
  for (int32_t i = 0; i < trait_rules::kRows; ++i) {
    itemTraits[i]->Show(*traitDataSo, rows_[i]);
    itemTraits[i]->ShowLock(locks_[i]);
  }
  // The badges follow rows_, so during a run they show what the drawn rows would give, not yet
  // what the hero has.
  const auto levels = trait_rules::SetLevels(*traitDataSo, rows_, kAllOn);
  for (std::size_t set = 0; set < itemTraitEffects.size() && set < traitDataSo->traitSetEffectsData.size();
       ++set) {
    const auto it = levels.find(static_cast<int32_t>(set));
    itemTraitEffects[set]->SetLevel(traitDataSo->traitSetEffectsData[set],
                                    it == levels.end() ? 0 : it->second);
  }
}

// Sets the buttons from the locks, the points and whether a run is going. The price depends on the
// locks and is handed over first, since CanAfford is asked about it just below. With five locks
// and no run, the roll, advertisement and automatic buttons are off and disableBtn is shown to
// explain why.
void SheetTrait::RefreshButtons() {
  const int32_t locks = CountItemTraitLock();
  btnChange->SetUpData(ItemType::TraitPoint, LargeNumber(trait_rules::RollPrice(locks)));
  const bool open = locks < trait_rules::kRows;
  const bool idle = !IsBusy();
  btnChange->SetState(idle && open && btnChange->CanAfford());
  btnFreeAds->SetState(idle && open, true);
  // Stays on during a run even when the points run short, as it is then the way to stop.
  btnAutoChange->SetState(IsBusy() || (open && btnChange->CanAfford()));
  btnSave->SetState(idle);
  disableBtn->node().SetActive(!open || IsBusy());
  for (const Ref<ItemTrait>& row : itemTraits) row->btn->SetState(idle && !rows_[row->index].Empty());
  txtAutoChange->SetText(Localize(IsBusy() ? "btn_StopTrait" : "btn_AutoTrait"));
}

void SheetTrait::ApplyBonuses() {
  trait_rules::Apply(*traitDataSo, trait_rules::Totals(*traitDataSo, saved_, kAllOn));
}

// Brings memory and storage up to date together. The bonuses are left to the caller, who applies
// them once after the last row.
void SheetTrait::Keep(int32_t index) {
  saved_[index] = rows_[index];
  trait_rules::Save(rows_[index], index);
}

void SheetTrait::SaveDataTrait(const trait_rules::Row& row, int32_t index) {
  rows_[index] = row;
  Keep(index);
  ApplyBonuses();
  RefreshRows();
  RefreshButtons();
}

// Locks do not hold rows back here: a loaded slot replaces all five, and the locks stay where they
// were. Nothing happens while a run is going, since the run is still drawing into rows_.
void SheetTrait::LoadRows(const trait_rules::Rows& rows) {
  if (IsBusy()) return;
  for (int32_t i = 0; i < trait_rules::kRows; ++i) {
    rows_[i] = rows[i];
    Keep(i);
  }
  ApplyBonuses();
  RefreshRows();
  RefreshButtons();
}

// Takes no points itself; the price is given to btnChange by RefreshButtons. Locked rows keep what
// they have, both shown and saved.
void SheetTrait::PaidRoll() {
  for (int32_t i = 0; i < trait_rules::kRows; ++i) {
    if (locks_[i]) continue;
    rows_[i] = Draw();
    Keep(i);
  }
  PlayEffectSound("SFX/sfx_TraitChange");
  ApplyBonuses();
  RefreshRows();
  RefreshButtons();
}

void SheetTrait::AdRoll() {
  // The test for all rows locked also protects the loop below, which looks for an unlocked row and
  // would otherwise never end.
  if (IsBusy() || CountItemTraitLock() >= trait_rules::kRows) return;
  int32_t picked = 0;
  do {
    picked = CollectionUtil::RandomInt(0, trait_rules::kRows);
  } while (locks_[picked]);
  for (int32_t i = 0; i < trait_rules::kRows; ++i) {
    if (locks_[i]) continue;
    const TraitType top = kTopGrades[CollectionUtil::RandomInt(0, static_cast<int>(std::size(kTopGrades)))];
    // One unlocked row gets a top grade and the others an ordinary draw. With rows 1 and 3 locked
    // and 4 picked, row 4 gets S, Ss or Sss, and rows 0 and 2 are drawn from the table.
    rows_[i] = i == picked ? Draw(static_cast<int32_t>(traitDataSo->GetTraitDataByType(top).type)) : Draw();
    Keep(i);
  }
  PlayEffectSound("SFX/sfx_TraitChange");
  ApplyBonuses();
  RefreshRows();
  RefreshButtons();
}

void SheetTrait::AutoRandomTrait(std::set<int32_t> wanted) {
  if (IsBusy() || CountItemTraitLock() >= trait_rules::kRows) return;
  // The flag reads the other way round: false while a run is going, true when it has ended. It is
  // set before the refresh so that the buttons already show the run.
  isAutoRandom_ = false;
  // The rows drawn during a run are only shown: the hero keeps the saved rows and their bonuses until
  // the run ends, so a run cut short by quitting leaves rows and bonuses as they were.
  RefreshButtons();
  ieAutoRandom_ = StartRoutine(AutoRoutine(std::move(wanted)));
}

Routine SheetTrait::AutoRoutine(std::set<int32_t> wanted) {
  int32_t last = static_cast<int32_t>(TraitType::F);
  for (;;) {
    const LargeNumber price(trait_rules::RollPrice(CountItemTraitLock()));
    // Points equal to the price still buy a roll.
    if (wanted.contains(last) || price > TraitPoints()) break;
    for (int32_t i = 0; i < trait_rules::kRows; ++i) {
      if (locks_[i]) continue;
      rows_[i] = Draw();
      last = rows_[i].grade;
    }
    PlayEffectSound("SFX/sfx_TraitChange");
    // The run pays for its own rolls, since no button is pressed for them. The points are spent at
    // once, although the rows are kept at the end of the run.
    if (PlayerData* profile = PlayerData::Instance())
      profile->SetValue(ItemType::TraitPoint, profile->GetTraitPoint() - price);
    RefreshRows();
    // Control goes back to the game between rolls, which is when the stop button or OnDisable can
    // end the run.
    co_await WaitSeconds{kAutoStepSeconds};
  }
  // The handle is cleared first, so that StopAutoRandom does not try to stop the routine it is
  // being called from.
  ieAutoRandom_ = {};
  StopAutoRandom();
}

// The common end of a run, whether it finished by itself, was stopped by the button or lost its
// sheet. The rows shown last become the hero's: one write per unlocked row, however many rolls
// came before.
void SheetTrait::StopAutoRandom() {
  if (!IsBusy()) return;
  if (ieAutoRandom_) StopRoutine(ieAutoRandom_);
  ieAutoRandom_ = {};
  // Has to change before RefreshButtons, or the buttons would be drawn as if the run were still
  // going.
  isAutoRandom_ = true;
  for (int32_t i = 0; i < trait_rules::kRows; ++i)
    if (!locks_[i] && !rows_[i].Empty()) Keep(i);
  ApplyBonuses();
  RefreshRows();
  RefreshButtons();
}

// Leads the player from the roll button through a page of text to the save button, and on to
// PopupTraitSave::OnTut. The points are added before the save popup opens, because OnTut gives up
// when its save button is off.
void SheetTrait::ShowTutChange() {
  TutDataManager* tutorials = TutDataManager::Instance();
  if (!tutorials) return;
  RefreshButtons();
  tutorials->ShowTutFocus(
      HandFocusDirection::left_up,
      [this] {
        TutDataManager::OpenPages({"tut_108.4"}, [this] {
          if (PlayerData* profile = PlayerData::Instance())
            profile->SetValue(ItemType::TraitPoint,
                              profile->GetTraitPoint() + LargeNumber(kTutorialTraitPoints));
          RefreshButtons();
          if (TutDataManager* next = TutDataManager::Instance())
            next->ShowTutFocus(
                HandFocusDirection::left_up,
                [] {
                  UiGameEvent::shared().tutMainType = TutMainType::None;
                  if (PopupManager* popups = PopupManager::Instance())
                    if (auto* save = popups->Find<PopupTraitSave>()) save->OnTut();
                },
                nullptr, btnSave->Button(), nullptr, false);
        });
      },
      nullptr, btnChange->Button(), nullptr, true);
}

}  // namespace lf
