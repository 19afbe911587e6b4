/*
 * Exercises the event bus with listeners that write what they hear into a journal, so that a
 * dispatch can be checked by its entries. Raise clears the journal, triggers one Ping and returns
 * a copy. Some listeners act in the middle of a dispatch, by adding, removing, destroying or
 * throwing, to show what the bus does with changes made while it is running. The last test covers
 * the wrapper, which turns an event into another value and passes it to a callback.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

#include "core/event_register.h"
#include "core/in_game_event.h"
#include "core/qb_event_listener_wrapper.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

struct Ping {
  int value = 0;
};

// A plain listener that writes what it hears into a shared journal, and may act during the dispatch.
struct Ear : QBEventListener<Ping> {
  Ear(std::string name, std::vector<std::string>& journal) : name(std::move(name)), journal(journal) {}
  void OnQBEvent(Ping ping) override {
    journal.push_back(name + std::to_string(ping.value));
    if (onHear) onHear();
  }
  std::string name;
  std::vector<std::string>& journal;
  std::function<void()> onHear;
};

// A component listener, which the bus skips once it is destroyed.
struct EarComponent : Component, QBEventListener<Ping> {
  void OnQBEvent(Ping ping) override { journal->push_back(node().name() + std::to_string(ping.value)); }
  // The test must set this before the first event, since OnQBEvent writes through it unchecked.
  std::vector<std::string>* journal = nullptr;
};

class EventBusTest : public testing::EngineTest {
 protected:
  std::vector<std::string> Raise(int value = 1) {
    journal.clear();
    QBEventManager::TriggerEvent(Ping{value});
    return journal;
  }
};

TEST_F(EventBusTest, NobodyListeningDoesNothing) { EXPECT_TRUE(Raise().empty()); }

TEST_F(EventBusTest, TwiceAddedIsCalledTwiceUntilAnyRemovalCollapsesTheBag) {
  Ear a("a", journal), b("b", journal), stranger("s", journal);
  EventRegister::QBEventStartListening<Ping>(&a);
  EventRegister::QBEventStartListening<Ping>(&a);
  EventRegister::QBEventStartListening<Ping>(&b);
  EXPECT_THAT(Raise(), ::testing::UnorderedElementsAre("a1", "a1", "b1"));

  // The stranger was never added, yet removing it still reduces the two entries of a to one. That
  // is why a single stop is enough for a further down.
  EventRegister::QBEventStopListening<Ping>(&stranger);
  EXPECT_THAT(Raise(), ::testing::UnorderedElementsAre("a1", "b1"));

  EventRegister::QBEventStopListening<Ping>(&a);
  EventRegister::QBEventStopListening<Ping>(&b);
  EXPECT_EQ(QBEventManager::ListenerCount<Ping>(), 0u);
  EventRegister::QBEventStartListening<Ping>(&b);
  EXPECT_THAT(Raise(), ::testing::ElementsAre("b1"));
}

TEST_F(EventBusTest, AMissingListenerIsAnArgumentError) {
  EXPECT_THROW(QBEventManager::AddListener<Ping>(nullptr), std::invalid_argument);
  EXPECT_THROW(QBEventManager::RemoveListener<Ping>(nullptr), std::invalid_argument);
}

TEST_F(EventBusTest, ChangesDuringADispatchWaitForTheNextOne) {
  Ear a("a", journal), b("b", journal), late("n", journal);
  // Whichever runs first, the bag ends as a, n, n. The first call removes b and adds n. The second
  // finds no b, but its removal collapses duplicates before it adds n again, so both entries of n
  // survive.
  a.onHear = [&] {
    EventRegister::QBEventStopListening<Ping>(&b);
    EventRegister::QBEventStartListening<Ping>(&late);
  };
  b.onHear = a.onHear;
  EventRegister::QBEventStartListening<Ping>(&a);
  EventRegister::QBEventStartListening<Ping>(&b);
  // The dispatch works with the listeners present when it began: b is still called after its
  // removal, and n is not.
  EXPECT_THAT(Raise(), ::testing::UnorderedElementsAre("a1", "b1"));
  a.onHear = b.onHear = nullptr;
  EXPECT_THAT(Raise(), ::testing::UnorderedElementsAre("a1", "n1", "n1")) << "both added the late listener";
}

TEST_F(EventBusTest, AFailingListenerEndsTheDispatchAndReachesTheRaiser) {
  Ear a("a", journal), b("b", journal), c("c", journal);
  for (Ear* ear : {&a, &b, &c}) EventRegister::QBEventStartListening<Ping>(ear);
  b.onHear = [] { throw std::runtime_error("broken"); };
  // Raise cannot be used here, because the exception would leave it before it returned the
  // journal.
  journal.clear();
  EXPECT_THROW(QBEventManager::TriggerEvent(Ping{1}), std::runtime_error);
  // Ear writes its entry before it throws, so b1 is there, while c is not reached.
  EXPECT_THAT(journal, ::testing::ElementsAre("a1", "b1"));
}

TEST_F(EventBusTest, ADestroyedListenerIsSkippedEvenMidDispatch) {
  auto& first = scene->AddRoot("x").Add<EarComponent>();
  auto& second = scene->AddRoot("y").Add<EarComponent>();
  first.journal = second.journal = &journal;
  Ear killer("k", journal);
  killer.onHear = [&] { second.node().Destroy(); };
  // The killer is added first so that it runs before its victim's turn comes.
  EventRegister::QBEventStartListening<Ping>(&killer);
  EventRegister::QBEventStartListening<Ping>(&first);
  EventRegister::QBEventStartListening<Ping>(&second);
  EXPECT_THAT(Raise(), ::testing::ElementsAre("k1", "x1"));
  Frames(1);
  first.node().Destroy();
  Frames(1);
  // The callback refers to the second component, which no longer exists after the frame above.
  killer.onHear = nullptr;
  EXPECT_THAT(Raise(2), ::testing::ElementsAre("k2"));
  EXPECT_EQ(QBEventManager::ListenerCount<Ping>(), 1u) << "dead listeners are dropped";
}

TEST_F(EventBusTest, AWrapperHandsOnWhatItConvertsUntilDisposed) {
  struct Doubler : QBEventListenerWrapper<int, Ping> {
    using QBEventListenerWrapper::QBEventListenerWrapper;
    int OnEvent(const Ping& ping) override { return ping.value * 2; }
  };
  Node& owner = scene->AddRoot("owner");
  std::vector<int> heard;
  Doubler doubler(&owner, [&heard](int v) { heard.push_back(v); });
  QBEventManager::TriggerEvent(Ping{4});
  // The wrapper listens from construction until this call. The 4 arrives doubled as 8, and the 5
  // raised afterwards is not heard.
  doubler.Dispose();
  QBEventManager::TriggerEvent(Ping{5});
  EXPECT_THAT(heard, ::testing::ElementsAre(8));
  using Plain = QBEventListenerWrapper<int, Ping>;
  // Both an owner and a callback are required, and the constructor throws without either.
  EXPECT_THROW(Plain(nullptr, [](int) {}), std::invalid_argument);
  EXPECT_THROW(Plain(&owner, nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace lf
