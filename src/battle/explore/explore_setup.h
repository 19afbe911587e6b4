#pragma once

namespace lf {

class Templates;
class UiMainMenu;

// The explore sheet and its two tab sheets, by resource path.
void RegisterExploreTemplates(Templates& templates);
// The explore tab of the bottom bar opens the explore sheet.
void WireExploreTab(UiMainMenu& menu);

}  // namespace lf
