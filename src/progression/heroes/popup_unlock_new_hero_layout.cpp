/*
 * Builds the new-hero and preview windows, together with the skill line and hero block that other
 * hero windows reuse. MakeHeroDialog does the part both windows have in common and writes the
 * created widgets into the refs its caller passes. Each Build then adds its own lower part:
 * milestone tiles and an OK button for the announcement, a row of stat icons for the preview.
 * Texts and pictures set here are mostly placeholders until the popup is set up with a hero.
 */
#include "core/kit/dialog.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_label.h"
#include "progression/heroes/hero_layout_parts.h"
#include "progression/heroes/item_hero_owned_effect.h"
#include "progression/heroes/popup_unlock_new_hero.h"

namespace lf {
namespace {
constexpr float kWidth = 900;
constexpr float kLineWidth = 820;
constexpr float kLineHeight = 128;
constexpr glm::vec2 kBlock{420, 400};
// The number of tiles or icons built, whatever the hero; with six columns, eleven tiles make a row
// of six and a row of five.
constexpr int kMilestones = 11;
constexpr int kMilestoneColumns = 6;
constexpr float kStatIcon = 72;
}  // namespace

// The line's refs are bound here, so a caller only has to keep the returned component and call
// SetUp on it. The reference points at a component on a node under parent, so it lasts no longer
// than that node.
SkillInforPopupUnlockNewHero& MakeSkillLine(Node& parent, std::string name) {
  Node& row = parent.AddChild(std::move(name));
  row.Add<ui::RectTransform>();
  row.Add<ui::Image>().SetPicture("ui/panel-dim");
  kit::Size(row, {kLineWidth, kLineHeight});
  auto& line = row.Add<SkillInforPopupUnlockNewHero>();
  ui::Image& icon = kit::Picture(row, "ic", "icons/plus", {88, 88});
  // The icon spans 18 to 106 across the line, and the texts are inset by 124 to stay clear of it.
  icon.node().Get<ui::RectTransform>()->Place({0, 0.5f}, {18, 0}, {88, 88});
  line.ic = icon;
  ui::Label& title = kit::Text(row, "txtNameSkill", kit::Role::Name, "", ui::Align::Left);
  title.node().Get<ui::RectTransform>()->Inset(124, 64, 20, 8);
  title.color = kit::palette::kLevel;
  line.txtNameSkill = title;
  ui::Label& des = kit::Text(row, "txtDes", kit::Role::Label, "", ui::Align::Left);
  des.style.wrap = true;
  des.style.minSize = 22;  // a skill with a before-and-after figure runs longer
  des.node().Get<ui::RectTransform>()->Inset(124, 8, 20, 44);
  line.txtDes = des;
  return line;
}

HeroBlock MakeHeroBlock(Node& parent, glm::vec2 size) {
  constexpr float kNameHeight = 64;
  Node& block = parent.AddChild("heroBlock");
  block.Add<ui::RectTransform>();
  // The name gets its own 64 below the banner: a 400-high block becomes 464.
  kit::Size(block, {size.x, size.y + kNameHeight});
  CanvasFigure& banner =
      hero_layout::Banner(block, "animHelper", size, size.y / hero_layout::kBannerHeight, false);
  // Banner returns the figure inside its well, so it is the figure's parent that has to be placed
  // for the two to move together.
  banner.node().parent()->Get<ui::RectTransform>()->Place({0.5f, 1}, {0, 0}, size);
  ui::Image& rank = kit::Picture(block, "icRank", "icons/rarity/d", {96, 96});
  // The rank badge sits on the card's top-left corner.
  rank.node().Get<ui::RectTransform>()->Place({0.5f, 1}, {-size.x / 2, -8}, {96, 96});
  ui::Label& name = kit::Text(block, "txtNameHero", kit::Role::Title, "");
  // The label is 200 wider than the block so a long name has room on both sides.
  name.node().Get<ui::RectTransform>()->Place({0.5f, 0}, {0, 0}, {size.x + 200, kNameHeight});
  // The pointers refer to widgets in the tree under parent; callers turn them into refs at once or
  // use them during Build.
  return {&banner, &rank, &name};
}

namespace {
// The hero window both popups share: the title, the hero block and the skill lines.
kit::Dialog MakeHeroDialog(Node& root, Popup& popup, std::string_view titleKey, Ref<CanvasFigure>& banner,
                           Ref<ui::Image>& rank, Ref<ui::Label>& name,
                           std::vector<Ref<SkillInforPopupUnlockNewHero>>& lines) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = kWidth});
  popup.rootCanvas = dialog.body;
  popup.btnClose = *dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey(titleKey);
  const HeroBlock block = MakeHeroBlock(*dialog.content, kBlock);
  banner = *block.banner;
  rank = *block.rank;
  name = *block.name;
  // Two lines are built for any hero; SetUpSkillLines later hides those without a skill.
  for (int i = 0; i < 2; ++i)
    lines.emplace_back(MakeSkillLine(*dialog.content, "skillData" + std::to_string(i)));
  return dialog;
}
}  // namespace

void PopupUnlockNewHero::Build(Node& root) {
  const kit::Dialog dialog =
      MakeHeroDialog(root, *this, "title_NewHero", animHelper, icRank, txtNameHero, skillDatas);
  itemsHeroOwnedEffects = MakeMilestoneGrid(*dialog.content, kMilestones, kMilestoneColumns, kLineWidth);
  ui::Button& ok = kit::Button(*dialog.footer, "btnOk", kit::Tone::Confirm, "", {320, 120});
  kit::ButtonLabel(ok).node().Add<ui::LocalizedLabel>().SetKey("btn_Ok");
  // Only stored here; OnInit connects the click, so it has to run after Build.
  btnOk = ok;
}

void PopupHeroPreview::Build(Node& root) {
  const kit::Dialog dialog =
      MakeHeroDialog(root, *this, "title_HeroPreview", animHelper, icRank, txtNameHero, skillDatas);
  Node& icons = dialog.content->AddChild("icOwnerEffect");
  icons.Add<ui::RectTransform>();
  kit::Size(icons, {kLineWidth, kStatIcon + 24});
  kit::Row(icons, 4);
  // All icons are made up front, and ShowPreview hides those the hero has no effect for.
  for (int i = 0; i < kMilestones; ++i) {
    ui::Image& icon = kit::Picture(icons, "ic" + std::to_string(i), "icons/plus", {kStatIcon, kStatIcon});
    kit::Size(icon.node(), {kStatIcon, kStatIcon});
    icOwnerEffect.emplace_back(icon);
  }
}

}  // namespace lf
