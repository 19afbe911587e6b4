#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace lf {

// Marks its node to survive every scene change: when the scene starts, the node moves to the kept scene.
class KeepAcrossScenes : public Component {
 public:
  void OnBegin() override { node().KeepAcrossScenes(); }
};

}  // namespace lf
