/*
 * Runs one button of a sheet with tabs and decides when its badge shows. A press looks up the
 * tab's template and hands it to the owner, and the button keeps the sheet that comes back.
 * IsTabBadgeDue answers by kind, from the gear data, the profile, the ad counts or a test
 * registered through TabBadgeTests. CheckNotification shows that answer on the tab and passes it
 * on to the bottom bar's hero button for the hero kinds.
 */
#include "progression/heroes/button_sheet_control.h"

#include <chrono>
#include <map>

#include "core/sheet_controller.h"
#include "core/shell/sheet_button_tabs.h"
#include "data/collections/gears_data_manager.h"
#include "data/player/player_data.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/time/time.h"
#include "services/ads/ads_manager.h"

namespace lf {
namespace {

// The registered badge tests of the current run.
struct BadgeTests {
  std::map<NotificationType, std::function<bool()>> byKind;
};

// The difference is signed seconds: a reset ten seconds ago gives about -10, one ten seconds ahead
// about 10.
bool IsDue(std::chrono::system_clock::time_point reset) {
  const std::chrono::duration<double> left = reset - CalendarClock::Get().UtcNow();
  return IsResetDue(left.count());
}

bool AnySummonAdLeft() {
  const AdsManager* ads = AdsManager::Instance();
  if (!ads) return false;
  for (const AdLocation placement :
       {AdLocation::SummonCompanion, AdLocation::SummonGear, AdLocation::SummonSkill})
    if (ads->GetCountAds(placement) > 0) return true;
  return false;
}

}  // namespace

// One test is held for each kind, so a second Set for the same kind replaces the first.
void TabBadgeTests::Set(NotificationType kind, std::function<bool()> test) {
  Runtime::Current().Service<BadgeTests>().byKind[kind] = std::move(test);
}

bool TabBadgeTests::Ask(NotificationType kind) {
  const BadgeTests* tests = Runtime::Current().FindService<BadgeTests>();
  if (!tests) return false;
  const auto test = tests->byKind.find(kind);
  // An empty std::function throws when called, so it is tested first and counts as no badge.
  return test != tests->byKind.end() && test->second && test->second();
}

int HeroButtonSource(NotificationType kind) {
  switch (kind) {
    case NotificationType::HeroInfo:
      return SheetButtonHero::kGear;
    case NotificationType::SkillInfo:
      return SheetButtonHero::kSkills;
    case NotificationType::RelicInfo:
      return SheetButtonHero::kRelics;
    case NotificationType::MasteryInfo:
      return SheetButtonHero::kMastery;
    default:
      return -1;
  }
}

bool IsTabBadgeDue(NotificationType kind) {
  switch (kind) {
    case NotificationType::HeroInfo:
      return ButtonSheetControl::IsNotiSheetHero();
    case NotificationType::SkillInfo:
    case NotificationType::RelicInfo:
      return TabBadgeTests::Ask(kind);
    case NotificationType::MasteryInfo: {
      const PlayerData* profile = PlayerData::Find();
      return profile && profile->IsNotiSheetMastery();
    }
    case NotificationType::SummonAds:
      return AnySummonAdLeft();
    // Either timer is enough: the badge shows when the free gems or the ones for an ad are due.
    case NotificationType::FreeGem: {
      const PlayerData* profile = PlayerData::Find();
      return profile &&
             (IsDue(profile->GetTimeNextFreeGemReset()) || IsDue(profile->GetTimeNextFreeGemAdReset()));
    }
    case NotificationType::FreePackage: {
      PlayerData* profile = PlayerData::Find();
      return profile && IsDue(profile->GetTimeNextPackageReset(PackageIdType::pkMiniFree));
    }
    default:
      return false;
  }
}

bool ButtonSheetControl::IsNotiSheetHero() {
  const GearsDataManager* gears = GearsDataManager::Find();
  return gears && (gears->IsNoti(GearType::Weapon) || gears->IsNoti(GearType::Armor));
}

const Template* ButtonSheetControl::SheetTemplate() const {
  return sheetPath.empty() ? nullptr : Runtime::Current().templates().Find(sheetPath);
}

void ButtonSheetControl::OnCreate() {
  QBEventManager::AddListener<NotificationEvent>(this);
  if (ui::Button* control = btnSelect.get()) control->onClick.Connect(this, &ButtonSheetControl::OnClick);
}

// The template is looked up at each enable, so the lock follows what the game has at that moment.
void ButtonSheetControl::OnEnable() {
  if (Node* lock = lockObj.get()) lock->SetActive(SheetTemplate() == nullptr);
  CheckNotification();
  if (isFirstOpen) OnClick();
}

void ButtonSheetControl::OnRemoved() { QBEventManager::RemoveListener<NotificationEvent>(this); }

// Without a template, or when sheetControl is no SheetTabOwner, the press does nothing and the
// sheet kept before stays.
void ButtonSheetControl::OnClick() {
  const Template* made = SheetTemplate();
  auto* owner = dynamic_cast<SheetTabOwner*>(sheetControl.get());
  if (!made || !owner) return;
  Sheet* opened = owner->OpenSheet(*this, *made);
  // A failed opening clears the reference, so GetSheet does not return the sheet of an earlier
  // press.
  sheet_ = opened ? Ref<Sheet>(*opened) : Ref<Sheet>();
}

void ButtonSheetControl::CheckNotification() {
  const bool due = IsTabBadgeDue(notificationType);
  SetBadge(due);
  const int source = HeroButtonSource(notificationType);
  if (source < 0) return;
  const SheetController* controller = SheetController::Find();
  // The hero button is told when the answer is false too; otherwise this source would stay lit
  // there after its reason has gone.
  if (auto* hero = controller ? dynamic_cast<SheetButtonHero*>(controller->HeroSheetButton()) : nullptr)
    hero->CheckNotifications(source, due);
}

void ButtonSheetControl::OnQBEvent(NotificationEvent record) {
  if (record.EventType != notificationType) return;
  // With the shared flag set, the badge lights without a test; otherwise the answer is worked out
  // again.
  if (NotificationEvent::shared().notiButtonSheet)
    SetBadge(true);
  else
    CheckNotification();
}

void ButtonSheetControl::SetBadge(bool on) {
  if (Node* badge = notification.get()) badge->SetActive(on);
}

}  // namespace lf
