/*
 * Builds the campaign sheet's nodes in code: a scrolling list of three doors of one shape.
 * MakeDoor puts an icon on the left and a localized title and detail beside it, and Build stores
 * the buttons in the members that SheetCampaign::OnCreate connects, so Build has to run first.
 */
#include <string>

#include "battle/explore/sheet_campaign.h"
#include "core/kit/kit.h"
#include "engine/ui/localized_label.h"

namespace lf {

namespace {

constexpr glm::vec2 kDoorSize{1000, 300};
constexpr glm::vec2 kIconSize{220, 220};

ui::Button& MakeDoor(Node& list, std::string name, std::string_view icon, std::string_view titleKey,
                     std::string_view detailKey) {
  ui::Button& button = kit::Button(list, name, kit::Tone::Neutral, "", kDoorSize);
  kit::Size(button.node(), kDoorSize);
  // The door has its own title and detail, so the label that comes with the kit button is switched
  // off.
  kit::ButtonLabel(button).node().SetActive(false);
  if (auto* face = button.node().Get<ui::Image>()) face->SetPicture("ui/panel");
  ui::Image& picture = kit::Picture(button.node(), "icon", icon, kIconSize);
  picture.node().Get<ui::RectTransform>()->Place({0, 0.5f}, {40, 0}, kIconSize);
  ui::Label& title = kit::Text(button.node(), "txtName", kit::Role::Title, "", ui::Align::Left);
  // The texts start at x 300, clear of the icon, which spans 40 to 260; with a width of 660 they
  // end at 960, which leaves 40 to the door's right edge.
  title.node().Get<ui::RectTransform>()->Place({0, 0.5f}, {300, 50}, {660, 64});
  title.node().Add<ui::LocalizedLabel>().SetKey(std::string(titleKey));
  ui::Label& detail = kit::Text(button.node(), "txtDetail", kit::Role::Label, "", ui::Align::Left);
  detail.node().Get<ui::RectTransform>()->Place({0, 0.5f}, {300, -30}, {660, 80});
  detail.node().Add<ui::LocalizedLabel>().SetKey(std::string(detailKey));
  detail.color = kit::palette::kMuted;
  return button;
}

}  // namespace

void SheetCampaign::Build(Node& root) {
  root.Add<ui::RectTransform>().Stretch();
  const kit::List list = kit::MakeList(root, "scrollDoors", 24);
  list.view->node().Get<ui::RectTransform>()->Stretch();
  btnMine = MakeDoor(*list.content, "btnMine", "icons/tabs/mine", "explore_Mine", "explore_MineDetail");
  btnResearch = MakeDoor(*list.content, "btnResearch", "icons/tabs/research-lab", "explore_Research",
                         "explore_ResearchDetail");
  btnCollectorGuild = MakeDoor(*list.content, "btnCollectorGuild", "icons/collection",
                               "explore_CollectorGuild", "explore_CollectorGuildDetail");
}

}  // namespace lf
