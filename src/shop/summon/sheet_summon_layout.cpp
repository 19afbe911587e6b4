/*
 * Builds the summon tab: a scrolling list with one panel per summon kind, each with a banner, a
 * level gauge and a row of three pull buttons. SheetSummon::Build creates the panels and has each
 * SummonItemView build its own content. The views get their labels, bars and buttons as refs here,
 * while texts, prices and counts are written later by the code that runs the panel. Last, the
 * tutorial's button refs are taken from the finished panels.
 */
#include <cctype>
#include <string>

#include "core/kit/kit.h"
#include "data/tables/game_tables.h"
#include "engine/scene/runtime.h"
#include "engine/ui/layout.h"
#include "progression/collectibles/slot_parts.h"
#include "shop/summon/sheet_summon.h"

namespace lf {

namespace {
constexpr glm::vec2 kPanelSize{1000, 480};
constexpr float kBannerHeight = 220;
constexpr glm::vec2 kPullButtonSize{300, 128};
constexpr float kGaugeWidth = 560;

// SheetSummon::Build picks the tutorial buttons by position in this order, so a change here has to
// be matched there.
constexpr SummonType kPanels[] = {SummonType::Gears, SummonType::Skills, SummonType::Companions};

// The rows of the unlock table that open gear, skills and the pet, in the order of the summon kinds.
std::size_t FeatureUnlockRow(SummonType type) { return static_cast<std::size_t>(type); }

// A price button of a gem summon: "x11" over the gem price.
GachaButton& GemPullButton(Node& row, std::string name, std::string_view title) {
  const kit::CostButton cost =
      kit::MakeCostButton(row, std::move(name), kit::Tone::Confirm, title, "icons/gem", kPullButtonSize);
  auto& gacha = cost.button->node().Add<GachaButton>();
  gacha._button = *cost.button;
  // Only the price is handed over as the button's text: Init writes it and UpdateCost colours it,
  // while the title keeps the number of pulls.
  gacha._text = *cost.price;
  kit::Style(*cost.title, kit::Role::Button);
  return gacha;
}
}  // namespace

void SummonItemView::Build(Node& root) {
  root.Add<ui::RectTransform>();
  kit::Size(root, kPanelSize);
  root.Add<ui::Image>().SetPicture("ui/panel");

  Node& banner = kit::Box(root, "banner", {0.5f, 1}, {0, -16}, {968, kBannerHeight});
  std::string kind(ToString(_summonType));
  // A name such as "Gears" gives "banners/summon-gears". The cast to unsigned char is needed
  // because tolower is undefined for negative values.
  kind[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(kind[0])));
  banner.Add<ui::Image>().SetPicture("banners/summon-" + kind);
  txtTitle = kit::Text(banner, "txtTitle", kit::Role::Title, "", ui::Align::Left);
  txtTitle->node().Get<ui::RectTransform>()->Inset(40, 110, 360, 40);
  moreInfo = kit::IconButton(banner, "moreInfo", "icons/summon/rates", kit::Tone::Neutral, 96);
  moreInfo->node().Get<ui::RectTransform>()->Place({1, 1}, {-20, -20}, {96, 96});

  // The level and its gauge under the banner.
  Node& gauge = kit::Box(root, "gauge", {0.5f, 1}, {0, -16 - kBannerHeight - 16}, {936, 64});
  _levelText = kit::Text(gauge, "levelText", kit::Role::Name, "", ui::Align::Left);
  // The inset of 584 keeps the text off the 560 wide bar with a gap of 24, leaving it 352 of the
  // gauge's 936.
  _levelText->node().Get<ui::RectTransform>()->Inset(0, 0, kGaugeWidth + 24, 0);
  _levelText->color = kit::palette::kLevel;
  const kit::Bar bar = kit::MakeBar(gauge, "levelSlider", "blue", {kGaugeWidth, 44});
  bar.root->Get<ui::RectTransform>()->Place({1, 0.5f}, {0, 0}, {kGaugeWidth, 44});
  _levelSlider = *bar.fill;
  _expText = *bar.text;

  Node& buttons = kit::Box(root, "buttons", {0.5f, 0}, {0, 24}, {936, kPullButtonSize.y});
  // Three buttons of 300 and two gaps of 18 fill the row's 936 exactly; a wider button or gap
  // needs a wider row.
  kit::Row(buttons, 18).align = ui::Align::Centre;

  const kit::AdButton ad = kit::MakeAdButton(buttons, "gachaX20", "", kPullButtonSize);
  // Two components share this button's node: GachaButton passes on the press, GachaBtnAds keeps
  // the count. This GachaButton gets no price label, as the pull is paid by watching an
  // advertisement.
  auto& adsPull = ad.button->node().Add<GachaButton>();
  adsPull._button = *ad.button;
  _gachaX20 = adsPull;
  auto& ads = ad.button->node().Add<GachaBtnAds>();
  ads.btnAds = *ad.button;
  ads.txtAmountSummon = *ad.text;
  ads.txtProcess = *ad.count;
  // UpdateUI writes the remaining views against the quota into this label, such as "2/3".
  ad.count->node().SetActive(true);
  ad.text->node().Get<ui::RectTransform>()->Inset(96, 14, 20, 40);
  kit::Style(*ad.text, kit::Role::Button);
  ads.noti = kit::Badge(ad.button->node());
  _gachaAds = ads;
  // A kind without a row in the unlock table gets no lock, and SummonItemView::OnBegin treats a
  // missing lock as open.
  if (const auto& unlocks = Runtime::Current().Service<GameTables>().unlocks;
      FeatureUnlockRow(_summonType) < unlocks.size())
    unlockFeatureButton = slot_parts::AddLock(ad.button->node(), unlocks[FeatureUnlockRow(_summonType)]);

  // The titles are plain text and have to agree with the pull counts that SummonItemView passes to
  // TryGacha.
  _gachaX11 = GemPullButton(buttons, "gachaX11", "x11");
  _gachaX35 = GemPullButton(buttons, "gachaX35", "x35");
}

void SheetSummon::Build(Node& root) {
  // A root that already has a rect keeps its own placement; only a new one is stretched.
  if (!root.Get<ui::RectTransform>()) root.Add<ui::RectTransform>().Stretch();
  const kit::List list = kit::MakeList(root, "scrollRect", 16);
  scrollRect = *list.view;
  for (const SummonType type : kPanels) {
    Node& node = list.content->AddChild("summon" + std::string(ToString(type)));
    auto& view = node.Add<SummonItemView>();
    // Set before Build, which chooses the banner and the unlock row by the kind.
    view._summonType = type;
    view._sheetSummon = *this;
    view.Build(node);
    summonItemViews.emplace_back(view);
  }
  btnGearCanvas = summonItemViews[0]->_gachaX11->_button;
  btnSkillCanvas = summonItemViews[1]->_gachaX11->_button;
  btnPetCanvas = summonItemViews[2]->_gachaX11->_button;
}

}  // namespace lf
