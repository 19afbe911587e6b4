#pragma once

namespace lf {

class Templates;

// Registers the hero sheet, its information tab and the hero popups under their resource paths.
void RegisterHeroTemplates(Templates& templates);

}  // namespace lf
