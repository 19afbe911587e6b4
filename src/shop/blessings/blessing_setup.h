#pragma once

namespace lf {

struct GameTables;
class Templates;
class UiMainMenu;

// Registers the blessing popup (with the VIP table) and the VIP information popup.
void RegisterBlessingPopups(Templates& templates, const GameTables& tables);
// Puts the blessing shrine on the main screen's blessing button: it shows which blessings are lit,
// ends them on time and opens the blessing popup.
void AddBlessingButton(UiMainMenu& menu);

}  // namespace lf
