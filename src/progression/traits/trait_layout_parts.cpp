/*
 * Builds one trait row or one set badge under a given parent, adds the component that drives it
 * and hands that component back with its image and label fields filled. Positions are fixed
 * offsets inside a block of fixed size, so a changed size has to be checked against its
 * neighbours. Pictures are looked up by the lower-cased name of an enum value, which ties the
 * asset names to the enum names.
 */
#include "progression/traits/trait_layout_parts.h"

#include <cctype>

#include <fmt/format.h>

#include "core/kit/kit.h"
#include "progression/relics/relic_layout_parts.h"

namespace lf::trait_layout {

namespace {
constexpr float kWidth = 1000;
constexpr float kRowHeight = 128;
constexpr float kRowIcon = 92;
constexpr float kBadgeSize = 110;
}  // namespace

std::string Lower(std::string_view name) {
  std::string out(name);
  // The cast to unsigned char matters: tolower is undefined for a negative char. "Sss" becomes
  // "sss".
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

ItemTrait& BuildRow(Node& parent, int32_t index, bool withLock) {
  Node& root = relic_layout::Block(parent, fmt::format("itemTraits{}", index), {kWidth, kRowHeight});
  auto& row = root.Add<ItemTrait>();
  row.index = index;
  row.bg = root.Add<ui::Image>();
  row.bg->SetPicture("ui/panel-dim");
  row.icRank = kit::Picture(root, "icRank", "", {kRowIcon, kRowIcon});
  row.icRank->node().Get<ui::RectTransform>()->Place({0, 0.5f}, {20, 0}, {kRowIcon, kRowIcon});
  row.icSet = kit::Picture(root, "icSet", "", {kRowIcon - 20, kRowIcon - 20});
  row.icSet->node().Get<ui::RectTransform>()->Place({0, 0.5f}, {130, 0}, {kRowIcon - 20, kRowIcon - 20});
  row.txtDescription = kit::Text(root, "txtDescription", kit::Role::Name, "", ui::Align::Left);
  // The text runs from 230 to 830, clear of the lock, which starts at 1000 - 16 - 100 = 884.
  row.txtDescription->node().Get<ui::RectTransform>()->Place({0, 0.5f}, {230, 0}, {600, 60});
  // Without a lock, btn and icLock stay unset, so code that handles such rows must not use them.
  if (!withLock) return row;
  ui::Button& lock = kit::IconButton(root, "btn", "icons/lock", kit::Tone::Neutral, 100);
  lock.node().Get<ui::RectTransform>()->Place({1, 0.5f}, {-16, 0}, {100, 100});
  auto& toggle = lock.node().Add<ButtonBase>();
  row.btn = toggle;
  // Relies on the icon button naming its picture child "icon"; the result of the lookup is used
  // unchecked.
  row.icLock = *lock.node().Find("icon")->Get<ui::Image>();
  return row;
}

ItemTraitEffect& BuildBadge(Node& parent, TraitHitEffectType type) {
  // The block is 150 by 160: the icon takes the top 110 and the label the bottom 44, with 6
  // between them.
  Node& root = relic_layout::Block(parent, fmt::format("itemTraitEffects{}", static_cast<int32_t>(type)),
                                   {kBadgeSize + 40, kBadgeSize + 50});
  auto& badge = root.Add<ItemTraitEffect>();
  badge.icon = kit::Picture(root, "icon", fmt::format("icons/trait-effects/{}", Lower(ToString(type))),
                            {kBadgeSize, kBadgeSize});
  badge.icon->node().Get<ui::RectTransform>()->Place({0.5f, 1}, {0, 0}, {kBadgeSize, kBadgeSize});
  badge.textLevel = kit::Text(root, "textLevel", kit::Role::Name, "LV0");
  badge.textLevel->node().Get<ui::RectTransform>()->Place({0.5f, 0}, {0, 0}, {kBadgeSize + 40, 44});
  badge.textLevel->color = kit::palette::kLevel;
  return badge;
}
}  // namespace lf::trait_layout
