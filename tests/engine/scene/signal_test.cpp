/*
 * Checks how a signal calls its listeners when the list or the owners change around an emission. A
 * listener is either a method bound to a component, skipped once that component is on its way out,
 * or a plain callable, removed here through its Connection.
 */
#include "engine/scene/signal.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

using Signals = testing::EngineTest;

struct Listener : Component {
  int heard = 0;
  void Hear(int value) { heard += value; }
};

TEST_F(Signals, ListenersOfDestroyedOwnersAreSkipped) {
  Signal<int> signal;
  Node& node = scene->AddRoot("listener");
  auto& listener = node.Add<Listener>();
  signal.Connect(&listener, &Listener::Hear);
  signal.Emit(2);
  EXPECT_EQ(listener.heard, 2);
  node.Destroy();
  signal.Emit(5);
  EXPECT_EQ(listener.heard, 2) << "asked to be destroyed counts as gone at once";
  Frames(1);
  signal.Emit(5);  // the owner is freed now: must not be touched
  EXPECT_EQ(signal.listenerCount(), 0u);
}

TEST_F(Signals, ListenersThatAddOrRemoveListenersDuringAnEmission) {
  Signal<> signal;
  std::vector<std::string> calls;
  // Declared ahead of the first listener, which captures it by reference, and filled in when the
  // second is connected; Emit must come after that.
  Connection second;
  signal.Connect([&] {
    calls.push_back("first");
    signal.Disconnect(second);
    signal.Connect([&] { calls.push_back("added"); });
  });
  second = signal.Connect([&] { calls.push_back("second"); });
  signal.Emit();
  EXPECT_EQ(calls, std::vector<std::string>{"first"}) << "removed: not called; added: not yet";
  calls.clear();
  signal.Emit();
  // The first listener adds one more at each emission, so a third Emit would call "added" twice.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(Signals, AnErrorEndsTheEmissionAndReachesTheEmitter) {
  Signal<> signal;
  int after = 0;
  signal.Connect([] { throw std::runtime_error("listener failed"); });
  signal.Connect([&] { ++after; });
  EXPECT_THROW(signal.Emit(), std::runtime_error);
  EXPECT_EQ(after, 0);
  signal.Connect([] {});
  EXPECT_EQ(signal.listenerCount(), 3u) << "the list is usable after a failed emission";
}

}  // namespace
}  // namespace lf
