/*
 * Lays out the rank-up offer and its result window and binds the refs their SetUp methods fill.
 * Both use RanksRow for the old and new badge and MakeSkillLine for two skill lines. The offer
 * adds two small banners and two payment buttons, and wraps each button in a component that
 * carries its click handling. The result window has one larger banner and an OK button.
 */
#include "core/kit/dialog.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_label.h"
#include "progression/heroes/hero_layout_parts.h"
#include "progression/heroes/popup_upgrade_rank_hero.h"

namespace lf {
namespace {
constexpr float kWidth = 940;
// Two of these with the 32 gap take 692 across, inside the 940-wide dialog.
constexpr glm::vec2 kSmallBlock{330, 330};
constexpr glm::vec2 kBlock{400, 380};
constexpr glm::vec2 kButtonSize{340, 120};

// The old rank's badge, an arrow and the new rank's badge.
void RanksRow(Node& parent, Ref<ui::Image>& from, Ref<ui::Image>& to) {
  // Badges and arrow take 96 + 24 + 80 + 24 + 96 = 320 across. The rarity pictures are
  // placeholders until ShowRankBadge sets the real ranks.
  Node& row = hero_layout::Row(parent, "ranks", 104, 24);
  ui::Image& old = kit::Picture(row, "icRankOld", "icons/rarity/d", {96, 96});
  kit::Size(old.node(), {96, 96});
  ui::Label& arrow = kit::Text(row, "arrow", kit::Role::Value, "➔");
  kit::Size(arrow.node(), {80, 64});
  arrow.color = kit::palette::kGain;
  ui::Image& next = kit::Picture(row, "icRankNew", "icons/rarity/c", {96, 96});
  kit::Size(next.node(), {96, 96});
  from = old;
  to = next;
}
}  // namespace

void PopupUpgradeRankHero::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = kWidth});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("title_RankUp");
  Node& banners = hero_layout::Row(*dialog.content, "banners", kSmallBlock.y, 32);
  // Order matters: SetUp gives index 0 the old rank and index 1 the next one.
  for (int i = 0; i < 2; ++i) {
    CanvasFigure& banner = hero_layout::Banner(banners, "animHelper" + std::to_string(i), kSmallBlock,
                                               kSmallBlock.y / hero_layout::kBannerHeight, false);
    animHelper.emplace_back(banner);
  }
  RanksRow(*dialog.content, icRankOld, icRankNew);
  for (int i = 0; i < 2; ++i)
    skillDatas.emplace_back(MakeSkillLine(*dialog.content, "skillData" + std::to_string(i)));

  const kit::AdButton ad = kit::MakeAdButton(*dialog.footer, "btnAds", "", kButtonSize);
  ad.text->node().Add<ui::LocalizedLabel>().SetKey("btn_RankUp");
  ad.count->node().SetActive(true);
  txtAdsAmount = *ad.count;
  // The kit returns a plain button; OnInit adds its listener through ButtonBase, so the component
  // is added here and pointed at the button.
  auto& adBase = ad.button->node().Add<ButtonBase>();
  adBase.button = *ad.button;
  btnAds = adBase;
  const kit::CostButton pay = kit::MakeCostButton(*dialog.footer, "btnUpgradeRank", kit::Tone::Confirm, "",
                                                  "icons/items/hero-piece", kButtonSize);
  pay.title->node().Add<ui::LocalizedLabel>().SetKey("btn_RankUp");
  auto& payBase = pay.button->node().Add<ButtonUpgradeRank>();
  // CheckStatUpgrade writes to the icon and price bound here, and OnTut needs button to be set to
  // focus on it.
  payBase.button = *pay.button;
  payBase.icPiece = *pay.icon;
  payBase.txtValue = *pay.price;
  // The kit's lock cover serves as the button's disabled look: made translucent, its lock icon
  // hidden, and inactive to start with. It is handed over as disable.
  Node& cover = *kit::MakeLockCover(pay.button->node()).root;
  cover.Get<ui::Image>()->color = render::Color{1, 1, 1, 0.45f};
  cover.Find("icon")->SetActive(false);
  cover.SetActive(false);
  payBase.disable = cover;
  btnUpgradeRank = payBase;
}

void PopupUpgradeRankHeroDone::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = kWidth});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("title_RankUpDone");
  const HeroBlock block = MakeHeroBlock(*dialog.content, kBlock);
  animHelper = *block.banner;
  // The shared hero block comes with a badge and a name; both are hidden, as the ranks row below
  // already shows the old and new badge.
  block.rank->node().SetActive(false);
  block.name->node().SetActive(false);
  RanksRow(*dialog.content, icRankOld, icRankNew);
  for (int i = 0; i < 2; ++i)
    skillDatas.emplace_back(MakeSkillLine(*dialog.content, "skillData" + std::to_string(i)));
  ui::Button& ok = kit::Button(*dialog.footer, "btnOk", kit::Tone::Confirm, "", {320, 120});
  kit::ButtonLabel(ok).node().Add<ui::LocalizedLabel>().SetKey("btn_Ok");
  // Connected here because this popup's OnInit is empty.
  ok.onClick.Connect(this, [this] { OnClosePopup(); });
}

}  // namespace lf
