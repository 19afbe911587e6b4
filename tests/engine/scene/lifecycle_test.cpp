/*
 * Runs a small scene graph frame by frame and checks what nodes and components go through: hook
 * order, activation, destruction, reparenting, scene changes, lookup by class and the teardown of
 * services. Hooks become visible through a component that appends to a journal, which the tests
 * compare with an expected list and clear between phases. Destruction and held-back loads are
 * asked for first and settle in a later call of Frames, so the place of each Frames call is part
 * of what is tested.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

using testing::EngineTest;

// Writes each hook it hears into a shared journal, as "name.Hook".
struct Journal : Component {
  // The vector is borrowed and must outlive the component, which still writes to it when it is
  // disabled and removed.
  Journal(std::vector<std::string>* out, std::string name) : out(out), name(std::move(name)) {}
  void OnCreate() override { out->push_back(name + ".Create"); }
  void OnEnable() override { out->push_back(name + ".Enable"); }
  void OnBegin() override { out->push_back(name + ".Begin"); }
  void Update() override { out->push_back(name + ".Update"); }
  void OnDisable() override { out->push_back(name + ".Disable"); }
  void OnRemoved() override { out->push_back(name + ".Removed"); }
  std::vector<std::string>* out;
  std::string name;
};

struct Quiet : Component {};

using Lifecycle = EngineTest;

TEST_F(Lifecycle, TemplateTreeIsWiredBeforeAnyHookAndHooksRunInOrder) {
  struct Reader : Component {
    Ref<Node> label;
    std::vector<std::string>* seen = nullptr;
    void OnCreate() override { seen->push_back(label ? label->name() : "unwired"); }
  };
  runtime->templates().Register("UI/Sample", [&](Node& root) {
    auto& reader = root.Add<Reader>();
    // OnCreate follows this pointer without a check; setting it after Add is enough because hooks
    // wait until the builder is through.
    reader.seen = &lines;
    root.Add<Journal>(&journal, "root");
    Node& child = root.AddChild("txtName");
    child.Add<Journal>(&journal, "child");
    reader.label = child;  // wired after the component was added: still seen at OnCreate
  });
  Node& root = runtime->templates().Get("UI/Sample").Instantiate();
  EXPECT_EQ(root.name(), "Sample");
  EXPECT_EQ(lines, std::vector<std::string>{"txtName"});
  EXPECT_EQ(journal,
            (std::vector<std::string>{"root.Create", "root.Enable", "child.Create", "child.Enable"}));
  journal.clear();
  Frames(2);
  // Begin comes once, for both nodes before either gets an Update: two Begins, then two Updates in
  // each of the two frames.
  EXPECT_EQ(journal, (std::vector<std::string>{"root.Begin", "child.Begin", "root.Update", "child.Update",
                                               "root.Update", "child.Update"}));
  journal.clear();
  root.Destroy();
  EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
  Frames(1);
  EXPECT_EQ(journal.back(), "child.Removed");
  EXPECT_NE(std::find(journal.begin(), journal.end(), "root.Disable"), journal.end());
}

TEST_F(Lifecycle, InactiveNodesAreNotVisitedAndWakeWhenActivated) {
  Node& holder = scene->AddRoot("holder");
  // Switched off before anything hangs beneath it, so inner gets no chance at even its Create.
  holder.SetActive(false);
  holder.AddChild("inner").Add<Journal>(&journal, "inner");
  // The fillers make the last count of this test telling: listing every active component would
  // give 101 entries, not 1.
  for (int i = 0; i < 100; ++i) holder.AddChild("filler").Add<Quiet>();
  Frames(3);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(runtime->hookList(1).items.size(), 0u) << "nothing inactive sits in the update list";
  holder.SetActive(true);
  Frames(1);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"inner.Create", "inner.Enable", "inner.Begin", "inner.Update"}));
  EXPECT_EQ(runtime->hookList(1).items.size(), 1u) << "only components that override Update are listed";
}

TEST_F(Lifecycle, RefEmptiesWhenItsObjectGoes) {
  Node& node = scene->AddRoot("doomed");
  auto& quiet = node.Add<Quiet>();
  Ref<Node> nodeRef(node);
  Ref<Quiet> compRef(quiet);
  node.Destroy();
  EXPECT_TRUE(nodeRef) << "still there until the frame ends";
  Frames(1);
  EXPECT_FALSE(nodeRef);
  EXPECT_FALSE(compRef);
  // The arrow on an emptied Ref throws instead of following a pointer to a node that is gone.
  EXPECT_THROW(nodeRef->name(), EmptyRefError);
  // A new object in the same slot is not reached through the old handle.
  Node& other = scene->AddRoot("other");
  EXPECT_NE(nodeRef.get(), &other);
}

TEST_F(Lifecycle, HookErrorsAreLoggedCountedAndTheGameGoesOn) {
  struct Faulty : Component {
    int updates = 0;
    void Update() override {
      // Counted before the throw, so three updates in three frames show that a failing component
      // is still called in the next frame.
      ++updates;
      throw std::runtime_error("broken");
    }
  };
  auto& faulty = scene->AddRoot("faulty").Add<Faulty>();
  scene->AddRoot("fine").Add<Journal>(&journal, "fine");
  Frames(3);
  EXPECT_EQ(faulty.updates, 3);
  EXPECT_EQ(errors, 3);
  EXPECT_EQ(runtime->errorCount(), 3);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "fine.Update"), 3);
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPlacement) {
  Node& a = scene->AddRoot("a");
  a.SetLocalPosition({10, 5, 0});
  a.SetLocalEuler({0, 0, 90});
  a.SetLocalScale({2, 2, 1});
  Node& b = scene->AddRoot("b");
  b.SetLocalPosition({3, 4, 0});
  // Keeping the world placement means solving for a new local one. Seen from a at (10, 5), b is
  // (-7, -1) away; undoing a counter-clockwise turn of 90 degrees gives (-1, 7), and halving for
  // the scale gives (-0.5, 3.5). The local scale becomes 0.5, so that 0.5 * 2 is 1 again.
  b.SetParent(&a, true);
  EXPECT_NEAR(b.position().x, 3, 1e-4);
  EXPECT_NEAR(b.position().y, 4, 1e-4);
  EXPECT_NEAR(b.lossyScale().x, 1, 1e-4);
  a.SetLocalPosition({11, 5, 0});
  EXPECT_NEAR(b.position().x, 4, 1e-4) << "the child follows its new parent";
  b.SetParent(nullptr, false);
  EXPECT_EQ(b.parent(), nullptr);
  EXPECT_EQ(&scene->root(scene->rootCount() - 1), &b);
}

TEST_F(Lifecycle, SiblingOrderAndFind) {
  Node& root = scene->AddRoot("root");
  Node& x = root.AddChild("x");
  root.AddChild("y").AddChild("deep");
  x.SetAsLastSibling();
  EXPECT_EQ(root.child(0).name(), "y");
  EXPECT_EQ(x.siblingIndex(), 1);
  EXPECT_EQ(root.Find("y/deep")->name(), "deep");
  // A scene path begins with the root's own name, a node path with the name of a child, and
  // FindDeep takes a bare name from further down.
  EXPECT_EQ(scene->Find("root/y/deep"), root.FindDeep("deep"));
  EXPECT_EQ(root.Find("y/none"), nullptr);
}

TEST_F(Lifecycle, HeldBackLoadStopsAtNineTenthsUntilAllowed) {
  runtime->scenes().Register("Next",
                             [this](Scene& s) { s.AddRoot("manager").Add<Journal>(&journal, "next"); });
  auto op = runtime->scenes().LoadAsync("Next");
  op->allowActivation = false;
  Frames(3);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_TRUE(journal.empty()) << "nothing of a held-back scene is alive";
  op->allowActivation = true;
  Frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(runtime->scenes().active()->name(), "Next");
  EXPECT_EQ(runtime->scenes().Find("Test"), nullptr) << "a single load replaces the others";
  EXPECT_EQ(journal.front(), "next.Create");
}

TEST_F(Lifecycle, KeptNodesSurviveSceneChanges) {
  Node& manager = scene->AddRoot("manager");
  manager.KeepAcrossScenes();
  // Read through a Ref from here on, so that a lost node fails the assertion below instead of
  // being touched after it is gone.
  Ref<Node> kept(manager);
  runtime->scenes().Register("Other", [](Scene&) {});
  runtime->scenes().Load("Other");
  Frames(1);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->activeInHierarchy());
  EXPECT_EQ(kept->scene(), &runtime->scenes().kept());
}

// A second base that does not start where the component does, as a listener interface does.
struct Listener {
  virtual ~Listener() = default;
  int heard = 0;
};
struct Heard : Component, Listener {};
struct Counter : Quiet {};

TEST_F(Lifecycle, ComponentsAreFoundByEveryBaseOfTheirClass) {
  Node& a = scene->AddRoot("a");
  a.Add<Quiet>();
  Heard& first = a.Add<Heard>();
  Node& b = a.AddChild("b");
  Counter& counter = b.Add<Counter>();
  Heard& second = b.Add<Heard>();

  // Asked twice, so that the answer learnt for each class is the one given again.
  for (int round = 0; round < 2; ++round) {
    // The static_cast shifts the pointer to the Listener part of the object, so equality shows
    // that Get makes the same shift.
    EXPECT_EQ(a.Get<Listener>(), static_cast<Listener*>(&first));
    EXPECT_EQ(b.Get<Listener>(), static_cast<Listener*>(&second));
    EXPECT_EQ(b.Get<Quiet>(), &counter) << "a class is found by its base";
    EXPECT_EQ(b.Get<Counter>(), &counter);
    EXPECT_EQ(a.Get<Counter>(), nullptr) << "a base is not taken for a class made from it";
    EXPECT_EQ(Node::As<Listener>(counter), nullptr);
  }
  std::vector<Listener*> all;
  a.GetAllInChildren(all);
  EXPECT_EQ(all, (std::vector<Listener*>{&first, &second}));

  second.Destroy();
  Frames(1);
  // Node b stays and so does its Counter; only the Listener is gone, and the answer learnt above
  // must not bring it back.
  EXPECT_EQ(b.Get<Listener>(), nullptr);
}

TEST_F(Lifecycle, ServicesAreMadeOnceAndGoNewestFirst) {
  struct Older {
    int value = 0;
  };
  struct Newer {
    std::vector<std::string>* journal = nullptr;
    // Runs inside the runtime's teardown, where Runtime::Current must still work, and notes which
    // services can be found at that moment.
    ~Newer() {
      Runtime& runtime = Runtime::Current();
      journal->push_back(runtime.FindService<Newer>() ? "newer found" : "newer gone");
      journal->push_back(runtime.FindService<Older>() ? "older found" : "older gone");
    }
  };
  EXPECT_EQ(runtime->FindService<Older>(), nullptr);
  runtime->Service<Older>().value = 7;
  EXPECT_EQ(runtime->Service<Older>().value, 7);
  EXPECT_EQ(runtime->FindService<Older>(), &runtime->Service<Older>());
  EXPECT_EQ(runtime->FindService<Newer>(), nullptr);
  runtime->Service<Newer>().journal = &journal;

  runner.reset();
  runtime.reset();
  // A service leaves the lookup before its destructor runs, and the older service outlasts the
  // newer one.
  EXPECT_EQ(journal, (std::vector<std::string>{"newer gone", "older found"}));
}

}  // namespace
}  // namespace lf
