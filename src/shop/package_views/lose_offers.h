#pragma once

#include "engine/time/behaviour.h"

namespace lf {

class Node;

// The shop's offers under the lose popup: the campaign band's package while the player is in its band,
// and the hero bundle, as the package tab draws them but smaller. Each view is bound to its row once, when
// the popup is first shown, with the popup's own rule for showing it. Main thread.
class LosePackageOffers : public Behaviour {
 public:
  static constexpr float kScale = 0.8f;

  // Builds the offers under the popup's content.
  static void AddTo(Node& content);

  void OnBegin() override;
};

}  // namespace lf
