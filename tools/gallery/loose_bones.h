#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/rig.h"

namespace lf::gallery {

// A bone that a clip slides away from its joint, taking its parts along while the parts that hold it stay:
// a limb that comes off, a weapon that leaves the hand. Thrown things are found too, by design; the reader
// decides.
struct LooseBone {
  std::string clip;
  std::string bone;
  float time = 0;      // the key of the widest slide, seconds into the clip
  float distance = 0;  // rig units from where the joint holds it
};

// Reads every clip of the rig and reports each bone that slides further than a joint gives, once per clip.
std::vector<LooseBone> FindLooseBones(const Rig& rig);

}  // namespace lf::gallery
