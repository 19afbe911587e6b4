/*
 * Joins tutorials, navigation and the main quest to the rest of the game. The start-up half makes
 * the managers, registers loaders that call their LoadData, and fills static hooks for
 * confirmations and price buttons. AddGuidance then does the scene half: it gives the tutorial
 * manager this scene's spotlight, attaches the quest logic to its card, adds the pointing hands
 * and wires the tabs. The tabs mostly receive callbacks that look a manager up when called, so
 * they cope with one that is absent.
 */
#include "quests/guidance/guidance_setup.h"

#include <chrono>

#include "core/popup_confirm.h"
#include "core/popup_manager.h"
#include "core/shell/sheet_button_tabs.h"
#include "core/shell/startup.h"
#include "core/shell/ui_main_menu.h"
#include "core/shell/unlock_feature_button.h"
#include "core/ui_game_event.h"
#include "core/wallet/button_base_item_value.h"
#include "data/collections/companions_data_manager.h"
#include "data/collections/gears_data_manager.h"
#include "data/player/player_data.h"
#include "data/tables/game_tables.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/localization.h"
#include "progression/companions/sheet_companions.h"
#include "progression/heroes/sheet_hero_control.h"
#include "progression/heroes/sheet_hero_infor.h"
#include "quests/guidance/balance_tutorials.h"
#include "quests/main_quest/main_quest_manager.h"
#include "quests/navigate/navigate_manager.h"
#include "quests/navigate/popup_navigate_item.h"
#include "quests/tutorial/main_screen_tutorial.h"
#include "quests/tutorial/popup_tut.h"
#include "quests/tutorial/tut_data_manager.h"
#include "quests/tutorial/tut_focus.h"
#include "services/ads/ads_manager.h"

namespace lf {
namespace {

// One first free activation for each blessing: attack, skill speed and gold.
constexpr std::size_t kBlessingItems = 3;
// Over the popups, as a spotlight may point into one; under the sleep screen.
constexpr int kTutorialSortingOrder = 150;

// The spotlight over the battle scene; the tutorial manager, kept from the splash, shows it.
void AddTutorialLayer(Scene& scene) {
  Node& layer = scene.AddRoot("TutorialCanvas");
  layer.Add<ui::RectTransform>();
  layer.Add<ui::Canvas>().sortingOrder = kTutorialSortingOrder;
  Node& overlay = layer.AddChild("TutFocus");
  auto& focus = overlay.Add<TutFocus>();
  focus.Build(overlay);
  overlay.SetActive(false);
  TutDataManager* tutorials = TutDataManager::Find();
  if (!tutorials) {
    // A scene started on its own, without the splash, brings its own.
    tutorials = &layer.AddChild("TutDataManager").Add<TutDataManager>();
    // Sized before LoadData, with one slot per blessing; AddGuidanceManagers keeps the same order.
    tutorials->listIsShowTutItemBlessing.assign(kBlessingItems, false);
    tutorials->LoadData();
  }
  // The manager can outlive a scene, so it is pointed at the new spotlight each time a scene is
  // set up.
  tutorials->tutFocus = focus;
}

// A pointing hand over `parent`'s rectangle, hidden until asked for.
HandFocus& AddHand(Node& parent, std::string name) {
  Node& node = parent.AddChild(std::move(name));
  node.Add<ui::RectTransform>();
  auto& hand = node.Add<HandFocus>();
  hand.Build(node);
  return hand;
}

void AddQuestCard(UiMainMenu& menu, const GameTables& tables) {
  Node& card = *menu.questCard;
  auto& quests = card.Add<MainQuestManager>();
  quests._data = tables.mainQuests;
  quests._button = menu.btnQuest;
  quests._questIndexText = menu.txtQuestTitle;
  quests._descriptionText = menu.txtQuestDes;
  quests.textAmount = menu.txtQuestAmount;
  quests._rewardAmount = menu.txtQuestReward;
  quests._rewardIcon = menu.questRewardIcon;
  quests._notification = menu.questBadge;
  quests.glow = menu.questGlow;
  quests.scaleText = menu.txtQuestTitle->node();
  quests.progressFill = menu.questBarFill;
  quests.posIcGem = menu.questRewardIcon->node();
  quests.gemCounter = menu.posSpamGem;
  quests.rectTransform = *card.Get<ui::RectTransform>();
  HandFocus& hand = AddHand(card, "tutorialQuest");
  hand.node().Get<ui::RectTransform>()->Stretch();
  // The hand aims at the card's middle and takes the card's full size: for a card of 400 by 100,
  // centre (200, 50).
  hand.Place(card.Get<ui::RectTransform>()->sizeDelta * 0.5f, card.Get<ui::RectTransform>()->sizeDelta);
  hand.yieldsToSpotlight = true;
  quests.tutorialQuest = hand;
}

void AddMainScreenTutorial(UiMainMenu& menu) {
  auto& tutorial = menu.node().AddChild("MainScreenTutorial").Add<MainScreenTutorial>();
  // Position in this list identifies a tab: 0 hero, 1 pet, 2 battle, 3 explore, 4 shop. Keep the
  // order when adding one.
  tutorial.btnMain = {Ref<SheetButton>(*menu.tabHero), Ref<SheetButton>(*menu.tabPet),
                      Ref<SheetButton>(*menu.tabBattle), Ref<SheetButton>(*menu.tabExplore),
                      Ref<SheetButton>(*menu.tabShop)};
  tutorial.scrollViewStats = menu.statScroll;
  // Just over the stat list, outside its clipping window, and under the sheets that rise over it.
  Node& list = menu.statScroll->node();
  // Climbs from the list to its parent and then to that one's parent. Where a parent is missing
  // the node itself stands in, so there is no null to handle.
  Node& area = list.parent() ? *list.parent() : list;
  Node& layer = area.parent() ? *area.parent() : area;
  HandFocus& hand = AddHand(layer, "handFocusStats");
  HandFocus& nav = AddHand(layer, "navHandFocusStats");
  for (HandFocus* each : {&hand, &nav}) {
    each->node().Get<ui::RectTransform>()->Stretch();
    // Both hands ask for the place right after the area, so siblings further along stay above
    // them.
    each->node().SetSiblingIndex(area.siblingIndex() + 1);
  }
  hand.node().SetActive(false);
  nav.node().SetActive(false);
  tutorial.handFocusStats = hand;
  tutorial.navHandFocusStats = nav;
}

// The hero tab's share of the tutorial steps that lead through it: the hero information section first,
// then the step's own spotlight in the section or the sheet.
Task RankUpLater(Ref<SheetHeroInfor> section) {
  // Gives the rank panel five frames before the spotlight goes to it. The section may be gone by
  // then, hence the check.
  constexpr int kFramesForTheRankPanel = 5;
  for (int i = 0; i < kFramesForTheRankPanel; ++i) co_await NextFrame{};
  if (section) section->ShowTutUpgradeRankHero();
}

void ContinueHeroTutorial(Sheet& sheet, TutMainType step) {
  auto* hero = dynamic_cast<SheetHeroControl*>(&sheet);
  if (!hero) return;
  // Clicked first, so that GetSheetOpen can return the information section. If another sheet is
  // open the cast gives null: steps inside the section do nothing, while those on the hero sheet
  // still run.
  if (ButtonSheetControl* info = hero->HeroInfoSheetButton()) info->OnClick();
  auto* section = dynamic_cast<SheetHeroInfor*>(hero->GetSheetOpen());
  // A step that throws is logged here, so the exception does not reach the tab that called.
  try {
    switch (step) {
      case TutMainType::Quest12:
        if (section) section->ShowTutGear();
        break;
      case TutMainType::Quest25:
        hero->ShowTutAddSkill();
        break;
      case TutMainType::TutUpgradeExpHero:
        if (section) section->StartTask(section->OnClickChangeHeroTutDone(section->btnEnhance));
        break;
      case TutMainType::UpRankHero:
        if (section) section->StartTask(RankUpLater(*section));
        break;
      case TutMainType::TutRelic:
        hero->ShowTutFindRelic();
        break;
      case TutMainType::Quest93:
        hero->ShowTutMastery();
        break;
      case TutMainType::TutTrait:
        hero->ShowTutTrait();
        break;
      // Steps that do not lead through this tab go no further than the information section.
      default:
        break;
    }
  } catch (const std::exception& error) {
    log::Warn("{}", error.what());
  }
}

// The step is ignored, since this tab has one tutorial to continue.
void ContinuePetTutorial(Sheet& sheet, TutMainType) {
  if (auto* pets = dynamic_cast<SheetCompanions*>(&sheet)) pets->ShowTutAddPet();
}

double SecondsUntil(std::chrono::system_clock::time_point moment) {
  // Negative once the moment has passed: 90 seconds ahead gives 90.0, 10 seconds ago gives -10.0.
  return std::chrono::duration<double>(moment - CalendarClock::Get().UtcNow()).count();
}

// What each tab's badge and tutorial hand-on ask of the rest of the game.
void WireTabs(UiMainMenu& menu) {
  SheetButtonBattle& battle = *menu.tabBattle;
  battle.readProgress = menu.readProgress;
  // The key is localised on the call rather than here, so the text follows the language set at
  // that time.
  battle.showReminder = [](const std::string& key) {
    if (PopupManager* popups = PopupManager::Instance())
      popups->OpenPopup<PopupUnlockFeature>(
          [text = ui::Localization::Get().Localize(key)](PopupUnlockFeature& popup) { popup.SetText(text); });
  };
  // True here means that the pages are still due, unlike the hero and trait flags, where true
  // means already shown.
  battle.isTutResearchPending = [] { return TutDataManager::IsShowTutResearch(); };
  battle.showTutResearch = [] {
    TutDataManager::OpenPages({"tut_73.0"}, [] {
      UiGameEvent::TriggerTutMainType(TutMainType::Quest73);
      // Cleared in the pages' action, so the tutorial stays pending if they are left before it
      // runs.
      TutDataManager::SetShowTutResearch(false);
    });
  };

  menu.tabPet->isNotiPet = [] {
    const CompanionsDataManager* companions = CompanionsDataManager::Find();
    return companions && companions->IsNotiPet();
  };
  menu.tabExplore->isNotiDungeon = [] {
    const PlayerData* profile = PlayerData::Find();
    return profile && profile->IsNotiDungeon();
  };
  menu.tabShop->readState = [] {
    // Values that an absent manager would supply keep the State defaults. Both lists are
    // positional: the ad counts go companion, gear, skill, and the timers go package, free gems,
    // free gems by advertisement.
    SheetButtonShop::State state;
    if (const AdsManager* ads = AdsManager::Instance())
      state.adsLeft = {ads->GetCountAds(AdLocation::SummonCompanion),
                       ads->GetCountAds(AdLocation::SummonGear), ads->GetCountAds(AdLocation::SummonSkill)};
    if (PlayerData* profile = PlayerData::Find())
      state.secondsToReset = {SecondsUntil(profile->GetTimeNextPackageReset(PackageIdType::pkMiniFree)),
                              SecondsUntil(profile->GetTimeNextFreeGemReset()),
                              SecondsUntil(profile->GetTimeNextFreeGemAdReset())};
    return state;
  };
  menu.tabHero->continueTutorial = ContinueHeroTutorial;
  menu.tabPet->continueTutorial = ContinuePetTutorial;
  SheetButtonHero& hero = *menu.tabHero;
  hero.sources[SheetButtonHero::kGear] = [] {
    const GearsDataManager* gears = GearsDataManager::Find();
    return gears && (gears->IsNoti(GearType::Weapon) || gears->IsNoti(GearType::Armor));
  };
  hero.sources[SheetButtonHero::kMastery] = [] {
    const PlayerData* profile = PlayerData::Find();
    return profile && profile->IsNotiSheetMastery();
  };

  // A tab tells what waits in it from the moment it opens, not only from the next notice.
  const auto onOpen = [](SheetButton& tab, std::function<void()> refresh) {
    // A tab without a lock node, or whose lock has no UnlockFeatureButton, gets no connection.
    Node* lock = tab.unlockFeature.get();
    auto* unlock = lock ? lock->Get<UnlockFeatureButton>() : nullptr;
    if (unlock) unlock->_onUnlock.Connect(&tab, std::move(refresh));
  };
  // The captured reference is to the button itself, not to a local object, so it remains valid
  // after this function returns, for as long as the button lives.
  onOpen(hero, [&hero] { hero.CheckNoti(); });
  onOpen(*menu.tabShop, [shop = menu.tabShop] { shop->CheckNoti(); });
  onOpen(*menu.tabPet, [pet = menu.tabPet] { pet->SetUpNotification(); });
  onOpen(*menu.tabExplore, [explore = menu.tabExplore] { explore->SetUpNotification(); });
}

}  // namespace

void AddGuidanceManagers(Node& managers) {
  auto& tutorials = managers.AddChild("TutDataManager").Add<TutDataManager>();
  // The list gets its size now because the loader registered below calls LoadData later.
  tutorials.listIsShowTutItemBlessing.assign(kBlessingItems, false);
  managers.AddChild("NavigateManager").Add<NavigateManager>();
}

void RegisterTutorialLoader() {
  Startup::Get().AddLoader("TutDataManager", [] {
    // Flags are loaded before the checks are installed; the other way round, a balance change
    // could restart a tutorial already seen.
    if (TutDataManager* tutorials = TutDataManager::Instance()) tutorials->LoadData();
    if (PlayerData* profile = PlayerData::Instance()) balance_tutorials::Install(*profile);
  });
}

void RegisterNavigationLoader() {
  Startup::Get().AddLoader("NavigateManager", [] {
    if (NavigateManager* navigate = NavigateManager::Instance()) navigate->LoadData();
  });
}

void RegisterGuidanceTemplates(Templates& templates) {
  templates.RegisterComponent<PopupNavigateItem>("UI/Popups/PopupNavigateItem");
  // A confirmation's tutorial points right-down at its OK, with no action of its own.
  PopupConfirm::spotlightOn = [](ui::Button& target) {
    if (TutDataManager* tutorials = TutDataManager::Instance())
      tutorials->ShowTutFocus(HandFocusDirection::right_down, nullptr, nullptr, &target, nullptr, false);
  };
  // A price the player cannot pay leads to where its item is had.
  ButtonBaseItemValue::SetNavigationOpener([](ItemType item) {
    if (PopupManager* popups = PopupManager::Instance())
      popups->OpenPopup<PopupNavigateItem>([item](PopupNavigateItem& popup) { popup.Init(item); });
  });
}

void AddGuidance(Scene& scene, UiMainMenu& menu, const GameTables& tables) {
  // Runs first, so that a scene started on its own has a tutorial manager before the quest card
  // and tabs are set up.
  AddTutorialLayer(scene);
  AddQuestCard(menu, tables);
  AddMainScreenTutorial(menu);
  WireTabs(menu);
}

}  // namespace lf
