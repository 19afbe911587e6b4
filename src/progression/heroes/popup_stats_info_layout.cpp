/*
 * Builds the hero stats window from a constant table, one grid cell per table entry, in table
 * order. Build makes the dialog frame, sizes a backing panel to the number of entries, then gives
 * each cell an ItemSheetHeroInfor component. That component receives the entry's stat and flags
 * along with refs to the cell's icon and value label, and the window keeps a ref to it in
 * itemSheetHeroInfors. The value labels start empty, while the name labels take their text from
 * localization keys.
 */
#include "core/kit/dialog.h"
#include "core/sprite_manager.h"
#include "engine/ui/localized_label.h"
#include "progression/heroes/popup_stats_info.h"
#include "progression/stats/stat_rules.h"

namespace lf {
namespace {

// One cell's fixed data; Build copies the stat and the three flags unchanged into the cell's
// component, and the key goes to the name label.
struct RowArt {
  AttributeType stat;
  const char* key;
  // Set on the last six entries, the bonuses; the eight hero stats before them leave it false.
  bool ownedEffect;
  bool percent;
  bool bonus;
};
// The hero's stats, then the bonuses owned from every source.
constexpr RowArt kRows[] = {
    {AttributeType::ATTACK, "stat_Attack", false, false, false},
    {AttributeType::HEALTH, "stat_Health", false, false, false},
    {AttributeType::HEALTH_REGEN, "stat_Recovery", false, false, false},
    {AttributeType::ATTACK_SPEED, "stat_AttackSpeed", false, false, false},
    {AttributeType::CRITICAL_CHANCE, "stat_CriticalChance", false, true, false},
    {AttributeType::CRITICAL_DAMAGE, "stat_CriticalDamage", false, true, false},
    {AttributeType::DOUBLE_SHOT, "stat_DoubleShot", false, true, false},
    {AttributeType::TRIPLE_SHOT, "stat_TripleShot", false, true, false},
    {AttributeType::DAMAGE_BASIC, "stat_BasicDamage", true, false, true},
    {AttributeType::DAMAGE_SKILL_NORMAL, "stat_SkillDamage", true, false, true},
    {AttributeType::COIN_OB, "stat_Gold", true, false, false},
    {AttributeType::ABSENCE_REWARD, "stat_AbsenceReward", true, false, true},
    {AttributeType::SKILL_COOLDOWN, "stat_SkillCooldown", true, false, false},
    {AttributeType::RESEARCH_SPEED, "stat_ResearchSpeed", true, false, false},
};
constexpr glm::vec2 kRowSize{380, 84};

}  // namespace

void PopupStatsInfo::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 900});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("title_HeroStats");
  Node& well = dialog.content->AddChild("well");
  well.Add<ui::RectTransform>();
  well.Add<ui::Image>().SetPicture("ui/well");
  constexpr int kColumns = 2;
  // Rounds up so an odd entry count still gets its last row: 14 entries give (14 + 1) / 2 = 7, and
  // 13 would give 7 too.
  const int rows = static_cast<int>(std::size(kRows) + 1) / kColumns;
  // Seven rows make 7 * (84 + 8) + 24 = 668; the 24 covers the grid's 12 insets on two sides.
  kit::Size(well, {820, static_cast<float>(rows) * (kRowSize.y + 8) + 24});
  Node& grid = kit::Fill(well, "grid", 16, 12, 16, 12);
  auto& layout = grid.Add<ui::GridLayout>();
  layout.cellSize = kRowSize;
  layout.columns = kColumns;
  layout.spacing = {24, 8};
  const SpriteManager* sprites = SpriteManager::Instance();
  for (const RowArt& art : kRows) {
    Node& cell = grid.AddChild(std::string(ToString(art.stat)));
    cell.Add<ui::RectTransform>();
    cell.Add<ui::Image>().SetPicture("ui/panel-dim");
    auto& row = cell.Add<ItemSheetHeroInfor>();
    row.attributeType = art.stat;
    row.isOwnedEffect = art.ownedEffect;
    row.isSetPercent = art.percent;
    row.isBonus = art.bonus;
    // With no sprite manager the cell falls back to the plus icon instead of failing.
    ui::Image& icon =
        kit::Picture(cell, "attributeIconImage",
                     sprites ? sprites->GetSpriteStatsUpgrade(art.stat) : "icons/plus", {60, 60});
    icon.node().Get<ui::RectTransform>()->Place({0, 0.5f}, {14, 0}, {60, 60});
    row.attributeIconImage = icon;
    ui::Label& name = kit::Text(cell, "txtName", kit::Role::Label, "", ui::Align::Left);
    // The 84 inset leaves room for the 60-wide icon, which is itself set in by 14; the value label
    // uses the same inset so both texts line up.
    name.node().Get<ui::RectTransform>()->Inset(84, 40, 12, 4);
    name.color = kit::palette::kMuted;
    name.node().Add<ui::LocalizedLabel>().SetKey(art.key);
    ui::Label& value = kit::Text(cell, "attributeValueText", kit::Role::Name, "", ui::Align::Left);
    value.node().Get<ui::RectTransform>()->Inset(84, 4, 12, 36);
    row.attributeValueText = value;
    itemSheetHeroInfors.emplace_back(row);
  }
}

}  // namespace lf
