/*
 * Builds the dungeon sheet: the refill countdown, and a scrolling list with one tile for each row
 * of kTiles. That table ties a dungeon to its banner and to its row in the unlock table, and both
 * MakeTile and Requirement read it. MakeTile puts an ElementDungeon on the tile, fills its fields,
 * places the two entry buttons and adds a lock whose signal calls UnlockDungeon. Build then stores
 * the enter buttons in the sheet's members, where the tutorial steps find them.
 */
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "battle/dungeons/dungeon_layout_parts.h"
#include "battle/explore/sheet_dungeon.h"
#include "core/kit/kit.h"
#include "core/shell/unlock_feature_button.h"
#include "core/sprite_manager.h"
#include "data/player/player_data.h"
#include "data/progress/quest_progress_data.h"
#include "data/tables/game_tables.h"
#include "engine/scene/runtime.h"
#include "engine/ui/layout.h"
#include "engine/ui/localization.h"
#include "engine/ui/localized_label.h"

namespace lf {

namespace {

constexpr glm::vec2 kTileSize{1000, 280};
constexpr glm::vec2 kBannerSize{460, 192};
constexpr glm::vec2 kEnterSize{250, 104};
// The banner spans x 24 to 484, so the column of texts and icons starts 16 to the right of it.
constexpr float kInfoLeft = 500;

struct TileArt {
  StateSpamEnemy dungeon;
  const char* banner;
  std::size_t unlockRow;  // the row of the unlock table that opens it
};
// The order counts: Build pairs these rows by index with the sheet's four button members, so a
// moved row would point a tutorial at the wrong tile. A fifth row needs a fifth entry in that list
// too, or the loop would run past its end.
constexpr std::array kTiles{
    TileArt{StateSpamEnemy::DungeonGem, "banners/dungeon-gem", 3},
    TileArt{StateSpamEnemy::DungeonGold, "banners/dungeon-gold", 4},
    TileArt{StateSpamEnemy::DungeonRelic, "banners/dungeon-relic", 6},
    TileArt{StateSpamEnemy::DungeonTrait, "banners/dungeon-trait", 8},
};

// The trait dungeon falls to the default and gets null. MakeTile and
// ElementDungeon::ShowPopupLevelSelect both test for that dungeon before they use the table.
const RewardDungeonTable* RewardTable(const GameTables& tables, StateSpamEnemy dungeon) {
  switch (dungeon) {
    case StateSpamEnemy::DungeonGem:
      return &tables.gemDungeonRewards;
    case StateSpamEnemy::DungeonGold:
      return &tables.goldDungeonRewards;
    case StateSpamEnemy::DungeonRelic:
      return &tables.relicDungeonRewards;
    default:
      return nullptr;
  }
}

// Absent quest or player data reads as 0, so a lock can ask for progress before either exists.
UnlockProgress ReadProgress() {
  const QuestProgressData* quests = QuestProgressData::Instance();
  const PlayerData* profile = PlayerData::Instance();
  return {.doingQuestIndex = quests ? quests->DoingQuestIndex() : 0,
          .levelBossHp = profile ? profile->GetLevelBossHp() : 0};
}

// Takes y as the distance down from the parent's top edge and negates it, because offsets grow
// upwards: the banner's {24, 44} is passed on as {24, -44}.
Node& TopLeft(Node& parent, std::string name, glm::vec2 at, glm::vec2 size) {
  return kit::Box(parent, std::move(name), {0, 1}, {at.x, -at.y}, size);
}

}  // namespace

const UnlockData& SheetDungeon::Requirement(const GameTables& tables, StateSpamEnemy dungeon) {
  const auto art = std::ranges::find(kTiles, dungeon, &TileArt::dungeon);
  if (art == kTiles.end()) throw std::out_of_range("no dungeon tile for " + std::string(ToString(dungeon)));
  // at() throws as well when the table is shorter than the row asked for. MakeTile handles the
  // same case differently: it leaves the tile without a lock.
  return tables.unlocks.at(art->unlockRow);
}

namespace {

ElementDungeon& MakeTile(Node& list, const TileArt& art, const GameTables& tables) {
  const std::string name = std::string("element") + std::string(ToString(art.dungeon));
  Node& tile = list.AddChild(name);
  tile.Add<ui::RectTransform>();
  kit::Size(tile, kTileSize);
  tile.Add<ui::Image>().SetPicture("ui/panel");
  // The component is added before its buttons exist, yet its OnCreate and SetUp dereference them,
  // so those calls have to come after the fields below are filled.
  auto& element = tile.Add<ElementDungeon>();
  element.dungeonType = art.dungeon;
  element.rewardDungeonDataSo = RewardTable(tables, art.dungeon);
  // The table is dereferenced for each dungeon but the trait one, so a new row in kTiles also
  // needs a case in RewardTable.
  element.itemType = art.dungeon == StateSpamEnemy::DungeonTrait ? ItemType::TraitPoint
                                                                 : element.rewardDungeonDataSo->itemType;
  const std::string titleKey = std::string("dungeon_Title") + std::string(ToString(art.dungeon));
  element.titleText = titleKey;

  TopLeft(tile, "banner", {24, 44}, kBannerSize).Add<ui::Image>().SetPicture(art.banner);
  ui::Label& title = kit::Text(tile, "txtTitle", kit::Role::Name, "", ui::Align::Left);
  title.node().Get<ui::RectTransform>()->Place({0, 1}, {kInfoLeft, -30}, {460, 52});
  title.node().Add<ui::LocalizedLabel>().SetKey(titleKey);
  element.txtTitle = title;

  // The gem picture is a default, which stays when there is no sprite manager to give the icon of
  // the item paid.
  ui::Image& reward = kit::Picture(tile, "iconReward", "icons/gem", {72, 72});
  reward.node().Get<ui::RectTransform>()->Place({0, 1}, {kInfoLeft, -96}, {72, 72});
  if (const SpriteManager* sprites = SpriteManager::Instance())
    reward.SetPicture(sprites->GetSpriteItemData(element.itemType));
  element.iconReward = reward;
  ui::Label& rewardName = kit::Text(tile, "txtRewardName", kit::Role::Label, "", ui::Align::Left);
  rewardName.node().Get<ui::RectTransform>()->Place({0, 1}, {kInfoLeft + 88, -110}, {400, 44});
  rewardName.node().Add<ui::LocalizedLabel>().SetKey(std::string("dungeon_Pays") +
                                                     std::string(ToString(art.dungeon)));
  rewardName.color = kit::palette::kMuted;

  ui::Image& key = kit::Picture(tile, "keyIcon", "icons/items/evil-hunt-key", {64, 64});
  key.node().Get<ui::RectTransform>()->Place({0, 1}, {kInfoLeft + 4, -188}, {64, 64});
  element.keyIcon = key;
  // The text is a first value; ElementDungeon::SetUp replaces it with the real count.
  ui::Label& keys = kit::Text(tile, "keyValue", kit::Role::Value, "0/2", ui::Align::Left);
  keys.node().Get<ui::RectTransform>()->Place({0, 1}, {kInfoLeft + 88, -192}, {160, 56});
  element.keyValue = keys;

  ButtonBase& enter =
      dungeon_layout::GameButton(tile, "btnEnter", kit::Tone::Confirm, "dungeon_BtnEnter", kEnterSize);
  enter.node().Get<ui::RectTransform>()->Place({1, 0}, {-24, 24}, kEnterSize);
  enter.noti = kit::Badge(enter.node());
  element.btnEnter = enter;
  const kit::AdButton ad = kit::MakeAdButton(tile, "btnAds", "", kEnterSize);
  // Same corner, offset and size as the enter button: the two share one place, and
  // ElementDungeon::SetUp shows one and hides the other.
  ad.button->node().Get<ui::RectTransform>()->Place({1, 0}, {-24, 24}, kEnterSize);
  ad.text->node().Add<ui::LocalizedLabel>().SetKey("dungeon_BtnEnter");
  // ElementDungeon works with ButtonBase, so one is added to the advertisement button's node and
  // linked to the button there.
  auto& adEntry = ad.button->node().Add<ButtonBase>();
  adEntry.button = *ad.button;
  element.btnAds = adEntry;

  // The lock: it tells what opens the dungeon and, once that is met, lifts and opens the dungeon for good.
  if (art.unlockRow < tables.unlocks.size()) {
    const UnlockData& requirement = tables.unlocks[art.unlockRow];
    const auto& texts = ui::Localization::Get();
    kit::LockCover cover = kit::MakeLockCover(tile, texts.Localize(UnlockRequirementKey(requirement)));
    auto& button = cover.root->Add<ui::Button>();
    auto& lock = cover.root->Add<UnlockFeatureButton>();
    lock._unlockRequirement = requirement;
    lock._button = button;
    // The function is stored and not its result, so the lock can read the progress of the moment
    // each time it calls it.
    lock.readProgress = ReadProgress;
    lock._onUnlock.Connect(&element, &ElementDungeon::UnlockDungeon);
  }
  return element;
}

}  // namespace

void SheetDungeon::Build(Node& root) {
  root.Add<ui::RectTransform>().Stretch();
  const GameTables& tables = Runtime::Current().Service<GameTables>();

  Node& refresh = kit::Box(root, "refresh", {0.5f, 1}, {0, -40}, {1000, 64});
  ui::LinearLayout& row = kit::Row(refresh, 12);
  row.align = ui::Align::Centre;
  row.controlCross = false;
  ui::Label& label = kit::Text(refresh, "refreshLabel", kit::Role::Label);
  label.node().Add<ui::LocalizedLabel>().SetKey("dungeon_KeysRefillIn");
  label.color = kit::palette::kMuted;
  kit::Size(label.node(), {420, 48});
  ui::Label& countdown = kit::Text(refresh, "textRefreshQuest", kit::Role::Name, "00h : 00m");
  countdown.color = kit::palette::kLevel;
  kit::Size(countdown.node(), {300, 52});
  textRefreshQuest = countdown;

  Node& area = kit::Fill(root, "listArea", 0, 0, 0, 84);
  const kit::List list = kit::MakeList(area, "scrollDungeons", 16);
  list.view->node().Get<ui::RectTransform>()->Stretch();
  // In the order of kTiles, so btnEvilLar receives the relic dungeon's button and btnGiantDemon
  // the trait dungeon's.
  Ref<ui::Button>* entries[] = {&btnGem, &btnGold, &btnEvilLar, &btnGiantDemon};
  for (std::size_t i = 0; i < kTiles.size(); ++i) {
    ElementDungeon& element = MakeTile(*list.content, kTiles[i], tables);
    elements.emplace_back(element);
    *entries[i] = *element.btnEnter->Button();
  }
}

}  // namespace lf
