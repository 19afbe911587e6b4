#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/time/frame_runner.h"

namespace lf::testing {

// A fresh runtime with one empty, active scene, played a frame of 1/60 s at a time. Log lines are kept.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    log::SetSink([this](log::Level level, std::string_view line) {
      lines.emplace_back(line);
      if (level == log::Level::Error) ++errors;
    });
    runtime = std::make_unique<Runtime>();
    runner = std::make_unique<FrameRunner>(*runtime);
    runtime->scenes().Register("Test", [](Scene&) {});
    scene = &runtime->scenes().Load("Test");
  }
  ~EngineTest() override {
    runner.reset();
    runtime.reset();
    log::SetSink(nullptr);
  }

  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) runner->Frame(1.0f / 60.0f, false);
  }

  std::vector<std::string> lines;
  // For tests' components to write into: outlives every node, which goes with the runtime.
  std::vector<std::string> journal;
  int errors = 0;
  std::unique_ptr<Runtime> runtime;
  std::unique_ptr<FrameRunner> runner;
  Scene* scene = nullptr;
};

}  // namespace lf::testing
