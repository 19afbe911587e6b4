#pragma once

#include <string>
#include <vector>

#include "core/in_game_event.h"
#include "core/qb_event_manager.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"

namespace lf {

// Dresses the battle's parallax strips for the mode that runs: the campaign's dusk village, or a
// dungeon's own five layers (a crystal cavern, a treasure vault, moonlit ruins, an ember forge). The
// campaign's extra strips (clouds, trees, lanterns) rest while a dungeon runs. Runs on every mode switch.
class DungeonScenery : public Behaviour, public QBEventListener<InGameEvent> {
 public:
  // The strips of the battle's background, each named after its campaign picture.
  Ref<Node> background;

  void Dress(StateSpamEnemy mode);

  void OnCreate() override;
  void OnRemoved() override;
  void OnQBEvent(InGameEvent record) override;

 private:
  struct Strip {
    Ref<Node> node;
    std::string campaignPicture;
    float campaignY = 0;
  };
  std::vector<Strip> strips_;
};

}  // namespace lf
