#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/kit/kit.h"
#include "core/level_text.h"
#include "core/shell/button_base_screen_main.h"
#include "core/shell/notification.h"
#include "core/shell/sheet_button_tabs.h"
#include "core/shell/ui_main_menu.h"
#include "core/shell/unlock_feature_button.h"
#include "core/wallet/resource_amount_display.h"
#include "data/tables/quest_kinds.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_label.h"

namespace lf {
namespace {

// battle.png's zones, in canvas units from the top of the screen.
constexpr float kScreenWidth = 1080;
constexpr float kMargin = 16;
constexpr float kPortrait = 140;
constexpr float kCounterHeight = 64;
constexpr float kTopBarCentre = 75;
constexpr float kStageNameY = 178;
constexpr float kTrackY = 244;
constexpr float kTrackLeft = 340;
constexpr float kTrackRight = 740;
constexpr int kWaves = 4;  // then the boss
constexpr float kFeatureSize = 108;
constexpr float kFeatureLeftX = 80;
constexpr float kFeatureRightX = 1000;
constexpr float kFeatureTopY = 248;
constexpr float kFeatureStep = 138;
constexpr float kQuestTop = 936;
constexpr float kQuestBottom = 1048;
constexpr float kQuestLeft = 644;
constexpr float kQuestRight = 1064;
constexpr float kSkillBarTop = 1056;
constexpr float kSkillBarBottom = 1206;
constexpr float kAutoX = 92;
constexpr float kSlotSize = 124;
constexpr float kSlotFirstX = 268;
constexpr float kSlotStep = 145;
constexpr float kRowGap = 8;
constexpr float kTabBarHeight = 187;
constexpr float kToastY = 400;

// A box by its top-left corner, in units from the screen's top left.
Node& TopLeft(Node& parent, std::string name, float x, float y, glm::vec2 size) {
  return kit::Box(parent, std::move(name), {0, 1}, {x, -y}, size);
}
// A box by its centre, in units from the screen's top left.
Node& Centred(Node& parent, std::string name, float x, float y, glm::vec2 size) {
  return TopLeft(parent, std::move(name), x - size.x / 2, y - size.y / 2, size);
}
void Place(ui::Label& label, float x, float y, glm::vec2 size) {
  label.node().Get<ui::RectTransform>()->Place({0, 1}, {x, -y}, size);
}

struct Feature {
  std::string_view name;
  std::string_view icon;
  std::string_view textKey;
  PopupType popup;
  UnlockType unlockType = UnlockType::Quest;
  int32_t unlockAt = 0;  // a quest index or an absolute campaign stage; 0 opens at once
};
constexpr std::array kLeftFeatures{
    Feature{"btnCollection", "icons/collection", "menu_Collection", PopupType::PopupCollection},
    Feature{"btnDailyQuest", "icons/quests", "menu_Daily", PopupType::PopupDailyQuest, UnlockType::Level, 7},
    Feature{"btnCalendar", "icons/calendar", "menu_Calendar", PopupType::PopupDailyMonth, UnlockType::Level,
            4},
    Feature{"btnSpin", "icons/spin", "menu_Spin", PopupType::PopupLuckySpin}};
constexpr std::array kRightFeatures{
    Feature{"btnWelcomeBack", "icons/offline", "menu_Offline", PopupType::PopupWelcomeBack},
    Feature{"btnBlessing", "icons/blessing", "menu_Blessing", PopupType::PopupBlessing, UnlockType::Quest, 8},
    Feature{"btnPowerSurge", "icons/power-surge", "menu_Event", PopupType::PopupPowerSurge}};

struct TabArt {
  std::string_view name;
  std::string_view icon;
  std::string_view textKey;
  std::string_view sheetPath;  // empty: the battle tab, which opens no sheet
  UnlockType unlockType = UnlockType::Quest;
  int32_t unlockAt = 0;  // a quest index or an absolute campaign stage; 0: always open
  // The lock's line until the tab opens: a text key with the quest or the stage in its slot.
  std::string_view lockKey = {};
  std::string_view lockAt = {};
};
// Left to right as the bar shows them. Each opens no later than the first tutorial that leads through it:
// the hero and shop tabs at quest 12, the pet tab at quest 36, the explore tab with the mine at stage 3-10
// (which comes before the research and the dungeons).
constexpr std::array kTabs{
    TabArt{"tabHero", "icons/tab-hero", "mainTab_Hero", "UI/Sheets/SheetHeroControl", UnlockType::Quest, 12,
           "text_SlotAtQuest", "12"},
    TabArt{"tabPet", "icons/tab-pet", "mainTab_Pet", "UI/Sheets/SheetCompanions", UnlockType::Quest, 36,
           "text_SlotAtQuest", "36"},
    TabArt{"tabBattle", "icons/tab-battle", "mainTab_Battle", {}},
    TabArt{"tabExplore", "icons/tab-explore", "mainTab_Explore", "UI/Sheets/SheetExplore", UnlockType::Level,
           29, "text_LockAtStage", "3-10"},
    TabArt{"tabShop", "icons/tab-shop", "mainTab_Shop", "UI/Sheets/SheetShop", UnlockType::Quest, 12,
           "text_SlotAtQuest", "12"}};

UnlockData Requirement(UnlockType type, int32_t at) {
  UnlockData requirement;
  requirement.unlockType = type;
  if (type == UnlockType::Level) {
    requirement.requireLevel.stage = at;
  } else {
    requirement.requireNumber = at;
  }
  return requirement;
}

ButtonBaseScreenMain& MakeFeature(Node& parent, const Feature& feature, float x, float y) {
  constexpr float kLabelHeight = 40;
  constexpr float kLabelOverlap = 12;  // the name sits over the button's lower rim
  Node& total = Centred(parent, std::string(feature.name), x, y, {kFeatureSize + 60, kFeatureStep});
  ui::Button& button = kit::IconButton(total, "button", feature.icon, kit::Tone::Neutral, kFeatureSize);
  button.node().Get<ui::RectTransform>()->Place({0.5f, 1}, {0, 0}, {kFeatureSize, kFeatureSize});
  auto* face = button.node().Get<ui::Image>();
  face->SetPicture("ui/round-button");
  face->sliceScale = 1;
  ui::Label& label = kit::Text(total, "txtName", kit::Role::Label);
  label.node().Add<ui::LocalizedLabel>().SetKey(feature.textKey);
  label.node().Get<ui::RectTransform>()->Place({0.5f, 1}, {0, -(kFeatureSize - kLabelOverlap)},
                                               {kFeatureSize + 60, kLabelHeight});
  auto& main = button.node().Add<ButtonBaseScreenMain>();
  main.popupType = feature.popup;
  main.total = total;
  main.noti = kit::Badge(button.node());
  total.SetActive(false);
  return main;
}

// One look of a tab: its icon, and its name along the bottom.
Node& TabLook(Node& tab, std::string name, std::string_view icon, std::string_view textKey, float iconSize,
              float iconTop, kit::Role role) {
  Node& look = kit::Fill(tab, std::move(name));
  kit::Picture(look, "icon", icon, {iconSize, iconSize})
      .node()
      .Get<ui::RectTransform>()
      ->Place({0.5f, 1}, {0, -iconTop}, {iconSize, iconSize});
  ui::Label& label = kit::Text(look, "txtName", role);
  label.node().Get<ui::RectTransform>()->Place({0.5f, 0}, {0, 10}, {260, 48});
  label.node().Add<ui::LocalizedLabel>().SetKey(textKey);
  return look;
}

template <class T>
T& MakeTab(Node& bar, const TabArt& art) {
  Node& node = bar.AddChild(std::string(art.name));
  auto& rect = node.Add<ui::RectTransform>();
  rect.pivot = {0.5f, 0};
  rect.sizeDelta = SheetButton::kClosedSize;
  auto& back = node.Add<ui::Image>();
  ui::Button& button = node.Add<ui::Button>();
  auto& tab = node.Add<T>();
  tab._button = button;
  tab.rectTransform = rect;
  tab.iconBg = back;
  tab.spriteBgOn = "ui/tab-open";
  tab.spriteBgOff = "ui/tab-closed";
  back.SetPicture(tab.spriteBgOff);

  // The open look: a larger icon and the name on the amber tab.
  Node& on = TabLook(node, "icOn", art.icon, art.textKey, 150, 6, kit::Role::Name);
  Node& off = TabLook(node, "icOff", art.icon, art.textKey, 116, 14, kit::Role::Label);
  tab.icOn = on;
  tab.icOff = off;
  on.SetActive(false);
  tab.noti = kit::Badge(node);
  tab.sheetPath = std::string(art.sheetPath);
  return tab;
}

}  // namespace

UnlockData UiMainMenu::TabRequirement(std::string_view tab) {
  const auto art = std::ranges::find(kTabs, tab, &TabArt::name);
  if (art == kTabs.end()) throw std::out_of_range("no tab is named " + std::string(tab));
  return Requirement(art->unlockType, art->unlockAt);
}

void UiMainMenu::Build(Node& root) {
  root.Add<ui::RectTransform>().Stretch();
  allCanvas.push_back(root.Add<ui::Canvas>());

  // --- top bar: portrait and level, power, wallet, settings
  Node& portrait = TopLeft(root, "portrait", kMargin, 4, {kPortrait, kPortrait});
  portrait.Add<ui::Image>().SetPicture("frames/disc-legendary");
  imgPortrait = kit::Picture(portrait, "imgHero", "heroes/vashrel/portrait", {118, 118});
  Node& plate = Centred(root, "levelPlate", kMargin + kPortrait / 2, 150, {128, 44});
  plate.Add<ui::Image>().SetPicture("ui/pill");
  txtLevel = kit::Text(plate, "txtLevel", kit::Role::Label, "LV.1");
  txtLevel->color = kit::palette::kLevel;
  // The portrait and plate follow the hero in play and its level.
  auto& heroShown = plate.Add<HeroLevelDisplay>();
  heroShown.txtLevelHero = txtLevel;
  heroShown.icIcon = imgPortrait;

  struct CounterSpot {
    std::string_view name, icon;
    float x, width;
  };
  const std::array counters{CounterSpot{"power", "icons/power", 176, 232},
                            CounterSpot{"coin", "icons/coin", 424, 248},
                            CounterSpot{"gem", "icons/gem", 688, 248}};
  std::array<Ref<ui::Label>*, 3> values{&txtPower, &txtCoin, &txtGem};
  std::array<Node*, 3> icons{};
  for (std::size_t i = 0; i < counters.size(); ++i) {
    const kit::Counter counter =
        kit::MakeCounter(root, std::string(counters[i].name), counters[i].icon, counters[i].width);
    counter.root->Get<ui::RectTransform>()->Place(
        {0, 1}, {counters[i].x, -(kTopBarCentre - kCounterHeight / 2)}, {counters[i].width, kCounterHeight});
    *values[i] = *counter.value;
    icons[i] = &counter.icon->node();
  }
  // Flying coins and gems land on their counters' icons.
  posSpamGold = *icons[1];
  posSpamGem = *icons[2];
  btnSetting = kit::IconButton(root, "btnSetting", "icons/settings", kit::Tone::Neutral, 96);
  btnSetting->node().Get<ui::RectTransform>()->Place({1, 1}, {-kMargin, -(kTopBarCentre - 48)}, {96, 96});

  // --- the stage and its waves
  txtStage = kit::Text(root, "txtStage", kit::Role::Title, ShownLevel(Level{}));
  Place(*txtStage, 240, kStageNameY - 32, {600, 64});
  const kit::Bar track = kit::MakeBar(root, "waveTrack", "amber", {kTrackRight - kTrackLeft, 24});
  track.root->Get<ui::RectTransform>()->Place({0, 1}, {kTrackLeft, -(kTrackY - 12)},
                                              {kTrackRight - kTrackLeft, 24});
  track.Set(0);
  track.text->node().SetActive(false);
  waveTrackFill = *track.fill;
  for (int wave = 0; wave <= kWaves; ++wave) {
    const bool boss = wave == kWaves;
    const float x = kTrackLeft + (kTrackRight - kTrackLeft) * static_cast<float>(wave) / kWaves;
    const float size = boss ? 84 : 48;
    ui::Image& mark =
        kit::Picture(root, boss ? "bossMark" : "wave", boss ? "icons/boss" : "ui/wave-ahead", {size, size});
    mark.node().Get<ui::RectTransform>()->Place({0, 1}, {x - size / 2, -(kTrackY - size / 2)}, {size, size});
    waveMarks.push_back(mark);
  }
  SetWave(0);

  // --- feature buttons down both sides, each shown by its lock once the feature opens
  Node& featureLocks = root.AddChild("featureLocks");
  const auto column = [&](const auto& features, float x) {
    for (std::size_t i = 0; i < features.size(); ++i) {
      const float y =
          kFeatureTopY + kFeatureStep * static_cast<float>(i) + kFeatureStep / 2 - kFeatureSize / 2;
      ButtonBaseScreenMain& button = MakeFeature(root, features[i], x, y);
      featureButtons.push_back(button);
      AddLock(featureLocks.AddChild(std::string(features[i].name)),
              Requirement(features[i].unlockType, features[i].unlockAt))
          ._onUnlock.Connect(&button, [&button] { button.Unlock(); });
    }
  };
  column(kLeftFeatures, kFeatureLeftX);
  column(kRightFeatures, kFeatureRightX);

  BuildQuestCard(root);

  // --- the skill bar's place: AUTO and the slots
  Node& skillBar = TopLeft(root, "skillBar", 0, kSkillBarTop, {kScreenWidth, kSkillBarBottom - kSkillBarTop});
  skillBar.Add<ui::Image>().SetPicture("ui/panel-dim");
  kit::Picture(skillBar, "trim", "ui/trim", {kScreenWidth, 16})
      .node()
      .Get<ui::RectTransform>()
      ->Place({0, 1}, {0, 8}, {kScreenWidth, 16});
  const float barCentre = (kSkillBarBottom - kSkillBarTop) / 2;
  btnAuto = kit::IconButton(skillBar, "btnAuto", "ui/auto-arrows", kit::Tone::Confirm, kSlotSize);
  btnAuto->node().Get<ui::RectTransform>()->Place(
      {0, 1}, {kAutoX - kSlotSize / 2, -(barCentre - kSlotSize / 2)}, {kSlotSize, kSlotSize});
  ui::Label& autoText = kit::Text(btnAuto->node(), "txtAuto", kit::Role::Label, "AUTO");
  autoText.node().Get<ui::RectTransform>()->Stretch();
  // Each slot's lock names what opens it once the skill bar takes the slot.
  constexpr std::size_t kSkillSlots = 6;
  for (std::size_t i = 0; i < kSkillSlots; ++i) {
    Node& slot = Centred(skillBar, "slot" + std::to_string(i),
                         kSlotFirstX + kSlotStep * static_cast<float>(i), barCentre, {kSlotSize, kSlotSize});
    slot.Add<ui::Image>().SetPicture("ui/slot-empty");
    ui::Image& lock = kit::Picture(slot, "lock", "icons/lock", {52, 52});
    lock.node().Get<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, 14}, {52, 52});
    ui::Label& need = kit::Text(slot, "txtNeed", kit::Role::Label);
    need.node().Get<ui::RectTransform>()->Place({0.5f, 0}, {0, 8}, {kSlotSize, 34});
    need.style.minSize = 20;  // the quest or level that opens the slot shrinks to the slot's width
    need.color = kit::palette::kMuted;
    skillSlots.push_back(slot);
  }

  // --- the stat list: down to the tab bar, so a taller screen shows more rows
  Node& statArea = kit::Fill(root, "statArea", 20, kTabBarHeight, 20, kSkillBarBottom + kRowGap);
  const kit::List stats = kit::MakeList(statArea, "statList", kRowGap);
  statList = *stats.content;
  statScroll = *stats.view;

  BuildTabBar(root);

  // Popups opened beneath the cloud transition live here, over the rest of the interface.
  beforeCloud = kit::Fill(root, "beforeCloud");

  Node& toast = Centred(root, "Notification", kScreenWidth / 2, kToastY, {kScreenWidth, 120});
  notification = toast.Add<Notification>();
  notification->Build(toast);
}

void UiMainMenu::BuildQuestCard(Node& root) {
  constexpr glm::vec2 kCardSize{kQuestRight - kQuestLeft, kQuestBottom - kQuestTop};
  constexpr float kGlowOutset = 14;
  constexpr float kLineWidth = 290;
  constexpr float kQuestLineMinSize = 20;
  questCard = TopLeft(root, "questCard", kQuestLeft, kQuestTop, kCardSize);
  // The rim that lights a ready reward sits behind the card, a little outside it.
  Node& glow = kit::Fill(*questCard, "glow", -kGlowOutset, -kGlowOutset, -kGlowOutset, -kGlowOutset);
  glow.Add<ui::Image>().SetPicture("ui/quest-glow");
  glow.SetActive(false);
  questGlow = glow;
  Node& face = kit::Fill(*questCard, "btnQuest");
  face.Add<ui::Image>().SetPicture("ui/panel");
  btnQuest = face.Add<ui::Button>();

  txtQuestTitle = kit::Text(face, "txtTitle", kit::Role::Label, "", ui::Align::Left);
  txtQuestTitle->color = kit::palette::kLevel;
  txtQuestTitle->node().Get<ui::RectTransform>()->Place({0, 1}, {20, -8}, {kLineWidth, 36});
  txtQuestAmount = kit::Text(face, "txtAmount", kit::Role::Label, "", ui::Align::Right);
  txtQuestAmount->color = kit::palette::kGain;
  txtQuestAmount->node().Get<ui::RectTransform>()->Place({0, 1}, {20, -8}, {kLineWidth, 36});
  txtQuestDes = kit::Text(face, "txtDes", kit::Role::Label, "", ui::Align::Left);
  txtQuestDes->node().Get<ui::RectTransform>()->Place({0, 1}, {20, -44}, {kLineWidth, 36});
  // A long quest line shrinks to fit the card rather than run under the reward.
  txtQuestDes->style.minSize = kQuestLineMinSize;
  Node& questBar = kit::Box(face, "bar", {0, 0}, {20, 12}, {kLineWidth, 18});
  questBar.Add<ui::Image>().SetPicture("ui/bar-quest-track");
  Node& questFill = kit::Fill(questBar, "fill", 4, 4, 4, 4);
  questBarFill = questFill.Add<ui::Image>();
  questBarFill->SetPicture("ui/bar-quest-fill");
  questBarFill->kind = ui::Image::Kind::Filled;
  questBarFill->SetFillAmount(0);
  Node& reward = kit::Box(face, "reward", {1, 0.5f}, {-12, 0}, {88, 88});
  reward.Add<ui::Image>().SetPicture("ui/well");
  questRewardIcon = kit::Picture(reward, "icon", "icons/gem", {52, 52});
  questRewardIcon->node().Get<ui::RectTransform>()->Place({0.5f, 1}, {0, -6}, {52, 52});
  txtQuestReward = kit::Text(reward, "txtReward", kit::Role::Label, "");
  txtQuestReward->node().Get<ui::RectTransform>()->Place({0.5f, 0}, {0, 0}, {88, 34});
  questBadge = kit::Badge(face);
}

void UiMainMenu::BuildTabBar(Node& root) {
  constexpr float kLockedShade = 0.72f;  // the tab's icon shows dimly under its lock
  Node& tabBar = kit::Box(root, "tabBar", {0.5f, 0}, {0, 0}, {kScreenWidth + 8, kTabBarHeight});
  auto& row = kit::Row(tabBar, 0);
  row.controlMain = false;
  row.controlCross = false;
  row.align = ui::Align::Bottom;
  tabHero = MakeTab<SheetButtonHero>(tabBar, kTabs[0]);
  tabPet = MakeTab<SheetButtonPet>(tabBar, kTabs[1]);
  tabBattle = MakeTab<SheetButtonBattle>(tabBar, kTabs[2]);
  tabExplore = MakeTab<SheetButtonExplore>(tabBar, kTabs[3]);
  tabShop = MakeTab<SheetButtonShop>(tabBar, kTabs[4]);
  for (SheetButton* tab :
       {static_cast<SheetButton*>(tabHero.get()), static_cast<SheetButton*>(tabPet.get()),
        static_cast<SheetButton*>(tabExplore.get()), static_cast<SheetButton*>(tabShop.get())}) {
    const auto art = std::find_if(kTabs.begin(), kTabs.end(),
                                  [tab](const TabArt& a) { return a.name == tab->node().name(); });
    const kit::LockCover cover = kit::MakeLockCover(tab->node());
    cover.text->node().Add<ui::LocalizedLabel>().SetKey(art->lockKey, {std::string(art->lockAt)});
    cover.root->Get<ui::Image>()->color = kit::Color{1, 1, 1, kLockedShade};
    UnlockFeatureButton& lock = AddLock(*cover.root, Requirement(art->unlockType, art->unlockAt));
    lock._button = cover.root->Add<ui::Button>();
    tab->unlockFeature = *cover.root;
    // The lock's line takes the place of the tab's name until it opens.
    if (Node* name = tab->icOff->Find("txtName")) {
      name->SetActive(false);
      lock._onUnlock.Connect(tab, [name = Ref<Node>(*name)] {
        if (name) name->SetActive(true);
      });
    }
  }
  tabBattle->_startSelect = true;

  // Rewards from the field fly over the tabs but under an open sheet, which hides the battle they come from.
  flyItems = kit::Fill(root, "flyItems");
  Node& sheets = kit::Fill(root, "sheets", 0, kTabBarHeight, 0, 0);
  sheetController = sheets.Add<SheetController>();
  sheetController->_sheetContainer = sheets;
  sheetController->_heroSheetButton = *tabHero;
  sheetController->petSheetbtn = *tabPet;
  sheetController->attackButton = *tabBattle;
  sheetController->exploreButton = *tabExplore;
  sheetController->shopButton = *tabShop;
}

}  // namespace lf
