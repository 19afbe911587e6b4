#pragma once

namespace lf {

class Templates;
struct GameTables;

// The collector guild's sheet, which the campaign hub's guild door opens, and its hero-piece chooser.
void RegisterGuildTemplates(Templates& templates, const GameTables& tables);

}  // namespace lf
