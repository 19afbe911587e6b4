/*
 * Shows what a relic's promotion brings and sells it for emeralds. SetUp works out the price and
 * texts for one relic and gate and keeps what Buy needs. Buy takes the emeralds, saves the
 * promotion and has an open PopupSelectRelic choose its buttons again. SetUp must therefore run
 * before each purchase.
 */
#include "progression/relics/popup_relic_promotion.h"

#include <fmt/format.h>

#include "battle/relics/relic_skill_manager.h"
#include "core/collection_util.h"
#include "core/popup_manager.h"
#include "data/player/player_data.h"
#include "data/store/secure_player_prefs.h"
#include "engine/ui/localization.h"
#include "progression/relics/popup_select_relic.h"
#include "progression/relics/relic_rules.h"

namespace lf {

namespace {
constexpr int32_t kFirstGateLevelIndex = 99;
}  // namespace

// Connected here and not in SetUp, which runs again whenever the popup is reused.
void PopupRelicPromotion::OnInit() { btnPromotion->AddListener(this, &PopupRelicPromotion::Buy); }

// Levels are counted from 0 and shown plus 1. With twenty levels per gate, level 119 gives step
// (119 - 99) / 20 = 1, so the second price is used and the star number is 2; the texts read LV 120
// now and 140 next.
void PopupRelicPromotion::SetUp(int32_t level, int32_t relicId, int32_t gate) {
  const RelicSkillManager* relics = RelicSkillManager::Instance();
  const PlayerData* profile = PlayerData::Instance();
  if (!relics || !profile) return;
  const RelicTable& table = *relics->relicDataSo;
  const RelicData& relic = table.relics.at(relicId);
  idRelic = relicId;
  indexPromotion = gate;
  const int32_t step = (level - kFirstGateLevelIndex) / relic_rules::kLevelsPerGate;
  // Raised to 0 before the cast, as a negative step would turn into a huge unsigned index.
  const auto entry = static_cast<std::size_t>(std::max(step, 0));
  cost = entry < table.costUpdateLevelOn100.size() ? table.costUpdateLevelOn100[entry] : LargeNumber::Zero();
  const int32_t next = level + relic_rules::kLevelsPerGate;
  txtIndexStar->SetText(fmt::format("{}", step + 1));
  txtCost->SetText(cost.ToString());
  txtName->SetText(ui::Localization::Get().Localize(relic.name));
  icon->SetPicture(relic.icon);
  txtLevelCurrent->SetText(fmt::format("LV {}", level + 1));
  levelEffect->SetText(fmt::format("Lv.{} Effect", level + 1 + relic_rules::kLevelsPerGate));
  txtLevelNext->SetText(fmt::format("{}", next + 1));
  txtOwnedAtkCurrent->SetText(fmt::format("+{}%", table.GetOwnedEffectAtk(relicId, level).ToString()));
  txtOwnedAtkNext->SetText(fmt::format("+{}%", table.GetOwnedEffectAtk(relicId, next).ToString()));
  const ui::Localization& texts = ui::Localization::Get();
  // The text describes the effect at the current level; the value at the next gate follows in
  // coloured brackets.
  std::string effect = CollectionUtil::ReplaceXANdYNotColor(
      texts.Localize(relic.describe), relic.GetStats(level), relic_rules::ShownY(relic.GetStatsY(level)));
  // The unit is read from the English wording, so every language shows the same one; a relic whose text
  // has no X has no next value to show.
  if (const auto unit = relic_rules::UnitOfX(texts.English(relic.describe)))
    effect += fmt::format(" <color=#A8F078>[{} {}]</color>",
                          CollectionUtil::FormatNumber(relic.GetStats(next)), *unit);
  textDesLevelEffect->SetText(effect);
  btnPromotion->SetState(cost <= profile->GetEmerald());
}

// The balance is compared again because it may have changed since SetUp set the button; having
// exactly the price is enough in both places. A negative gate stands for a level with no
// promotion, so nothing is sold.
void PopupRelicPromotion::Buy() {
  PlayerData* profile = PlayerData::Instance();
  if (!profile || cost > profile->GetEmerald() || indexPromotion < 0) return;
  profile->SetEmerald(profile->GetEmerald() - cost);
  // Must be saved before CheckPromotion runs, since that reads this same key to decide which
  // buttons to show.
  SecurePlayerPrefs::SetBool(relic_rules::PromotionKey(idRelic, indexPromotion), true);
  if (PopupManager* popups = PopupManager::Instance()) {
    if (auto* open = popups->Find<PopupSelectRelic>()) open->CheckPromotion();
  }
  OnClosePopup();
}

}  // namespace lf
