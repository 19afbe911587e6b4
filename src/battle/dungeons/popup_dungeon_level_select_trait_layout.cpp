/*
 * Builds the trait dungeon's door: a banner with the preview button, a well with the two records,
 * the key line and the footer buttons. Nodes that are filled in or listened to later are kept in
 * Ref fields, while the banner picture and the fixed captions are not. The records start as "0"
 * and an empty text until OnShowDone writes them.
 */
#include "battle/dungeons/dungeon_layout_parts.h"
#include "battle/dungeons/popup_dungeon_level_select_trait.h"
#include "core/kit/dialog.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_label.h"
#include "services/ads/button_ads_base.h"

namespace lf {

namespace {
constexpr glm::vec2 kBannerSize{880, 366};
constexpr glm::vec2 kFooterButton{300, 120};
constexpr glm::vec2 kLineSize{880, 80};
}  // namespace

void PopupDungeonLevelSelectTrait::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 960});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  // The title belongs to one dungeon, so a localization key is set once here and no field keeps
  // the label.
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("dungeon_TitleDungeonTrait");

  Node& banner = dialog.content->AddChild("banner");
  banner.Add<ui::RectTransform>();
  kit::Size(banner, kBannerSize);
  kit::Picture(banner, "imgBanner", "banners/dungeon-trait", kBannerSize)
      .node()
      .Get<ui::RectTransform>()
      ->Stretch();
  btnPreview = kit::Button(banner, "btnPreview", kit::Tone::Free, "?", {96, 96});
  btnPreview->node().Get<ui::RectTransform>()->Place({1, 1}, {-16, -16}, {96, 96});

  Node& well = dialog.content->AddChild("recordWell");
  well.Add<ui::RectTransform>();
  well.Add<ui::Image>().SetPicture("ui/well");
  // Two lines of 80, the gap of 8 and 12 of padding above and below make 192, which is the 2 * 80
  // + 32 written here.
  kit::Size(well, {kLineSize.x, 2 * kLineSize.y + 32});
  kit::Column(well, 8, {.left = 24, .right = 24, .top = 12, .bottom = 12});
  Node& levelRow = dungeon_layout::CentredRow(well, "levelRow", {820, kLineSize.y}, 16);
  ui::Label& levelLabel = kit::Text(levelRow, "levelLabel", kit::Role::Name);
  levelLabel.node().Add<ui::LocalizedLabel>().SetKey("dungeon_FurthestBar");
  levelLabel.color = kit::palette::kMuted;
  kit::Size(levelLabel.node(), {440, 56});
  ui::Label& level = kit::Text(levelRow, "txtHighestLevel", kit::Role::Value, "0");
  level.color = kit::palette::kLevel;
  kit::Size(level.node(), {200, 56});
  txtHighestLevel = level;
  // This label takes the full line because OnShowDone writes the caption and the number into it as
  // one text.
  ui::Label& damage = kit::Text(well, "txtHighestDamage", kit::Role::Name, "");
  kit::Size(damage.node(), {820, kLineSize.y});
  txtHighestDamage = damage;

  const dungeon_layout::IconValue keys =
      dungeon_layout::MakeIconValue(*dialog.content, "txtKey", "icons/items/giant-demon-key", kLineSize, 72);
  // The icon is kept because SetUp swaps the key picture for the advertisement one.
  iconKey = *keys.icon;
  txtKey = *keys.value;

  btnSweep = dungeon_layout::GameButton(*dialog.footer, "btnSweep", kit::Tone::Free, "dungeon_BtnSweep",
                                        kFooterButton);
  btnBattle = dungeon_layout::GameButton(*dialog.footer, "btnBattle", kit::Tone::Confirm, "dungeon_BtnBattle",
                                         kFooterButton);
  // SetUp activates either this button or btnBattle, not both, so the footer shows two buttons at
  // a time.
  btnAds = *MakeButtonAdsBase(*dialog.footer, "btnAds", "", kFooterButton, true).ads;
}

}  // namespace lf
