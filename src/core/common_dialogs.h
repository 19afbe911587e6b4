#pragma once

namespace lf {

class Templates;

// Registers the popups every scene may open: the confirmation, the message, the toast, the no-video
// notice, the item preview and the total-power message, each under "UI/Popups/<Class>".
void RegisterCommonDialogs(Templates& templates);

}  // namespace lf
