/*
 * Registers the guild sheet and the hero-piece popup as templates, handing the sheet its
 * generation rows.
 */
#include "shop/guild/guild_setup.h"

#include "data/tables/game_tables.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "shop/guild/sheet_collector_guild.h"
#include "shop/rewards/popup_select_hero_piece.h"

namespace lf {

void RegisterGuildTemplates(Templates& templates, const GameTables& tables) {
  // The tables are captured by reference and must outlive the templates. Build runs before
  // sheetItem is used.
  templates.Register("UI/Sheets/SheetCollectorGuild", [&tables](Node& root) {
    auto& guild = root.Add<SheetCollectorGuild>();
    guild.Build(root);
    guild.sheetItem->collectorGuildGenerateDataSo = &tables.guildShop;
  });
  // An earlier registration under this path is kept.
  if (!templates.Find("UI/Popups/PopupSelectHeroPiece"))
    templates.RegisterComponent<PopupSelectHeroPiece>("UI/Popups/PopupSelectHeroPiece");
}

}  // namespace lf
