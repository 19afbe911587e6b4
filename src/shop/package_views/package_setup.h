#pragma once

namespace lf {

class Templates;

// The shop's package tab, under the path the shop opens it by, and its offers in the lose popup.
void RegisterPackageTemplates(Templates& templates);

}  // namespace lf
