#pragma once

namespace lf {

class Runtime;

// Plays frames: advances time by a frame's real length and runs every step of the frame in order, with as
// many fixed steps as the scaled time owes. The platform calls it once per displayed frame; tests and the
// playtest driver call it with a fixed length.
class FrameRunner {
 public:
  explicit FrameRunner(Runtime& runtime);

  // One frame of `realSeconds`. Drawing is left out when `draw` is false.
  void Frame(float realSeconds, bool draw = true);
  // Frames of 1/60 s (or the target rate) until `seconds` have passed.
  void Run(float seconds, bool draw = false);

 private:
  Runtime& runtime_;
  double fixedOwed_ = 0.0;
};

}  // namespace lf
