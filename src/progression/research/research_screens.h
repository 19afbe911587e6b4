#pragma once

namespace lf {

class Templates;
struct GameTables;

// Registers the research sheet that the campaign sheet's research door opens (SheetResearch::Show).
void RegisterResearchScreens(Templates& templates, const GameTables& tables);

}  // namespace lf
