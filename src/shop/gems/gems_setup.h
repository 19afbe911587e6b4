#pragma once

namespace lf {

class Templates;

// The shop's gem tab, under the path the shop opens it by.
void RegisterGemTemplates(Templates& templates);

}  // namespace lf
