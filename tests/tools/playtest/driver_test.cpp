/*
 * Drives a small made-up menu scene through the playtest driver and checks what it reports and how
 * it reacts to input. StartSample registers the templates and loads the scene, the fixture starts
 * a Driver on it in a temporary folder, and the tests then alternate commands such as Tap, Hold,
 * Reveal or Away with Look, whose View lists the reachable controls and shown texts by path.
 * Expected positions are in canvas units measured down from the top left, while Build places its
 * boxes from the anchors with y pointing up. The last two tests need no game: they check name
 * matching and the parsing of launch options.
 */
#include "tools/playtest/driver.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/button_base.h"
#include "core/game_manager.h"
#include "core/kit/kit.h"
#include "core/popup_confirm.h"
#include "core/popup_manager.h"
#include "engine/platform/application.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/store/pref_store.h"
#include "engine/temp_folder.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_field.h"
#include "progression/stats/stat_item.h"
#include "tools/playtest/command_line.h"
#include "tools/playtest/screen_index.h"

namespace lf::playtest {
namespace {

// A menu template: three buttons of one name, a counter of their presses, and a long list of rows.
class SampleMenu : public Component {
 public:
  std::vector<Ref<ui::Button>> btnMain;
  Ref<ui::Label> txtCount;
  std::vector<Ref<ui::Button>> rows;
  Ref<ui::TextField> fieldName;
  int presses = 0;

  // The sizes here are the source of the numbers the tests expect: a row 1080 wide and 160 high
  // whose top is 100 below the screen's top edge, a counter 300 below it, and a list frame 600
  // high standing 100 above the bottom edge. Change one and the rectangles and the drag positions
  // in the tests have to follow.
  void Build(Node& root) {
    root.Add<ui::RectTransform>().Stretch();
    Node& top = kit::Box(root, "top", {0.5f, 1}, {0, -100}, {1080, 160});
    kit::Row(top);
    for (int i = 0; i < 3; ++i) btnMain.push_back(kit::Button(top, "btnMain", kit::Tone::Confirm, "Go"));
    txtCount = kit::Text(root, "txtCount", kit::Role::Value, "0");
    txtCount->node().Get<ui::RectTransform>()->Place({0.5f, 1}, {0, -300}, {400, 80});
    Node& field = kit::Box(root, "fieldName", {0.5f, 1}, {0, -420}, {600, 100});
    field.Add<ui::Image>();
    fieldName = field.Add<ui::TextField>();
    fieldName->textLabel = kit::Text(field, "txtName", kit::Role::Name);
    Node& frame = kit::Box(root, "frame", {0.5f, 0}, {0, 100}, {600, 600});
    kit::List list = kit::MakeList(frame, "listRows");
    // Twenty rows are far more than the 600 high frame can show, so the last one starts out of
    // reach. The tests on scrolling and on unreachable controls depend on that.
    for (int i = 0; i < 20; ++i) rows.push_back(kit::Button(*list.content, "btnRow", kit::Tone::Free, "Row"));
  }
  void OnCreate() override {
    for (auto& button : btnMain)
      button->onClick.Connect(this, [this] { txtCount->SetText(std::to_string(++presses)); });
  }
};

// Draws a number from the shared source at every update, so a run shows what chance it was given.
class Dice : public Component {
 public:
  std::vector<int> throws;
  // One draw per update makes the list depend on both the seed and the number of frames run, so a
  // run that takes one frame more or less differs too.
  void Update() override { throws.push_back(Random::Shared().Range(0, 1000)); }
};

// Writes down the application's notices, with the calendar's hour at each.
class Notices : public Component {
 public:
  std::vector<std::string> heard;
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnQuit() override { Note("quit"); }

 private:
  // Takes whole hours since the epoch modulo 24, which is the hour of the day in UTC. A start at
  // 09:00 followed by five hours away therefore gives "pause 9" and then "resume 14".
  void Note(const char* what) {
    const auto hour =
        std::chrono::floor<std::chrono::hours>(CalendarClock::Get().UtcNow().time_since_epoch());
    heard.push_back(fmt::format("{} {}", what, hour.count() % 24));
  }
};

// The templates and the scene are registered before Load, because building the scene instantiates
// UI/SampleMenu at once. The popup template is needed later, when a test opens PopupConfirm. After
// Load the scene is already active, so a caller may add more roots to it straight away.
void StartSample(Application& app) {
  Runtime& runtime = app.runtime();
  runtime.templates().RegisterComponent<SampleMenu>("UI/SampleMenu");
  runtime.templates().RegisterComponent<PopupConfirm>("UI/Popups/PopupConfirm");
  runtime.scenes().Register("SampleScene", [](Scene& scene) {
    Node& canvas = scene.AddRoot("Canvas");
    canvas.Add<ui::RectTransform>();
    auto& c = canvas.Add<ui::Canvas>();
    Runtime::Current().templates().Get("UI/SampleMenu").Instantiate(&canvas);
    Node& arena = canvas.AddChild("safeArena");
    arena.Add<ui::RectTransform>().Stretch();
    auto& popups = canvas.AddChild("PopupManager").Add<PopupManager>();
    // The manager is wired by hand to the canvas and to the stretched arena node, since this scene
    // has no prepared layout that would do it.
    popups.canvas = c;
    popups.safeArena = arena;
    scene.AddRoot("Dice").Add<Dice>();
    scene.AddRoot("Notices").Add<Notices>();
  });
  runtime.scenes().Load("SampleScene");
}

class DriverTest : public ::testing::Test {
 protected:
  DriverOptions Options() {
    DriverOptions options;
    options.dataDir = folder.Path();
    options.start = StartSample;
    return options;
  }
  // Runs a tenth of a second after the start, so the scene has had some frames before a test looks
  // at it. A test that compares the clock exactly makes its Driver itself, as this run would
  // already have moved the time on.
  void Start(DriverOptions options) {
    driver = std::make_unique<Driver>(std::move(options));
    driver->Run(0.1);
  }
  void Start() { Start(Options()); }
  // The reference belongs to the running scene and must not be used once the driver is reset or
  // replaced.
  SampleMenu& menu() {
    return *driver->app().runtime().scenes().active()->Find("Canvas/SampleMenu")->Get<SampleMenu>();
  }
  // Returns a pointer into `view`, or null when no control has exactly this path. With a temporary
  // such as driver->Look() the pointer holds until the end of that statement and must not be
  // stored.
  const SeenControl* Control(const View& view, std::string_view path) {
    for (const SeenControl& control : view.controls)
      if (control.path == path) return &control;
    return nullptr;
  }
  const SeenText* Text(const View& view, std::string_view path) {
    for (const SeenText& text : view.texts)
      if (text.path == path) return &text;
    return nullptr;
  }
  // The popup is given an empty action for its button, and the half second of play lets it come up
  // before the caller looks at the screen.
  void OpenConfirm() {
    MonoSingleton<PopupManager>::Find()->OpenPopup<PopupConfirm>(
        [](PopupConfirm& p) { p.Init("Quit?", "Leave now?", [] {}); });
    driver->Run(0.5);
  }

  // Declared before the driver so that it is destroyed after it: members go in reverse order, and
  // the game must be gone before its data folder is removed.
  test::TempFolder folder;
  std::unique_ptr<Driver> driver;
};

TEST_F(DriverTest, LookNamesReachableControlsAndShownTextsFromTheTopLeft) {
  Start();
  const View view = driver->Look();
  EXPECT_EQ(view.scene, "SampleScene");
  EXPECT_EQ(view.state, std::nullopt) << "no battle in this scene";
  EXPECT_EQ(view.mode, std::nullopt);
  EXPECT_TRUE(view.popups.empty());
  EXPECT_EQ(view.errors, 0);
  for (const char* path :
       {"SampleMenu/btnMain0", "SampleMenu/btnMain1", "SampleMenu/btnMain2", "SampleMenu/listRows/btnRow0"})
    EXPECT_NE(Control(view, path), nullptr) << path;
  EXPECT_EQ(Control(view, "SampleMenu/listRows/btnRow19"), nullptr) << "scrolled out of its list";

  const SeenControl& first = *Control(view, "SampleMenu/btnMain0");
  EXPECT_TRUE(first.enabled);
  // The three buttons share the row's 1080 evenly, 360 each, while their height stays 120 and is
  // centred in the 160 of the row.
  EXPECT_FLOAT_EQ(first.rect.width, 360);
  EXPECT_FLOAT_EQ(first.rect.height, 120);
  // The row is 160 high with its top 100 below the screen's top edge.
  EXPECT_NEAR(first.rect.y, 100 + (160 - 120) / 2.0f, 1.0f);

  const SeenText* count = Text(view, "SampleMenu/txtCount");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->text, "0");
  EXPECT_NEAR(count->rect.y, 300, 1.0f);
  EXPECT_FALSE(count->clipped);
  EXPECT_NE(Text(view, "SampleMenu/btnMain1/txt"), nullptr) << "a button's label is under its button";
}

TEST_F(DriverTest, ATallerWindowShowsMoreCanvasBelowTheSameTop) {
  DriverOptions options = Options();
  // The canvas stays 1080 wide, so a window 540 wide is scaled by two and its height of 1200
  // becomes 2400 canvas units.
  options.size = {540, 1200};
  Start(std::move(options));
  EXPECT_FLOAT_EQ(ui::Screen::Get().size.y, 2400);
  const View view = driver->Look();
  EXPECT_NEAR(Control(view, "SampleMenu/btnMain0")->rect.y, 120, 1.0f) << "anchored to the top";
  // The list's frame stands 100 above the bottom edge, which is now 2400 down.
  EXPECT_NEAR(Control(view, "SampleMenu/listRows/btnRow0")->rect.y, 2400 - 100 - 600, 20);
}

TEST_F(DriverTest, TapPressesTheFrontControlThatTheNameNames) {
  Start();
  driver->Tap("btnMain1");
  driver->Tap("SampleMenu/btnMain2");
  EXPECT_EQ(menu().presses, 2);
  EXPECT_EQ(Text(driver->Look(), "SampleMenu/txtCount")->text, "2");
  EXPECT_THROW(driver->Tap("btnNowhere"), PlaytestError);
  EXPECT_THROW(driver->Tap("btnRow19"), PlaytestError) << "exists, but no finger reaches it";
  // The button's path is SampleMenu/btnMain0, without listRows, so a matching last segment is not
  // enough.
  EXPECT_THROW(driver->Tap("listRows/btnMain0"), PlaytestError) << "segments must be on its path";
}

TEST_F(DriverTest, HoldKeepsTheFingerDownAndKeysGoToTheFocusedField) {
  Start();
  const auto before = Time::Get().frameCount;
  driver->Hold("btnMain0", 1.0);
  // One second at 60 frames a second is 60 frames, and the hold takes about one more; the
  // tolerance accepts 60 to 62.
  EXPECT_NEAR(static_cast<double>(Time::Get().frameCount - before), 61, 1);
  EXPECT_EQ(menu().presses, 1) << "released over itself";
  // Typed before any field has the focus, this text must be dropped and not kept for later.
  // Otherwise the field would end up with "MiraMir" after the second Type and the Backspace.
  driver->Type("Mira");
  EXPECT_EQ(menu().fieldName->text(), "") << "no field has the focus";
  driver->Tap("fieldName");
  driver->Type("Mira");
  driver->Key("Backspace");
  EXPECT_EQ(menu().fieldName->text(), "Mir");
  EXPECT_NE(Control(driver->Look(), "SampleMenu/fieldName"), nullptr);
}

TEST_F(DriverTest, AnOpenPopupCoversWhatLiesBelowIt) {
  Start();
  OpenConfirm();
  const View view = driver->Look();
  EXPECT_EQ(view.popups, std::vector<std::string>{"PopupConfirm"});
  EXPECT_EQ(Control(view, "SampleMenu/btnMain0"), nullptr);
  EXPECT_NE(Control(view, "PopupConfirm/btnOk"), nullptr);
  EXPECT_EQ(Text(view, "SampleMenu/txtCount"), nullptr) << "under the popup's backdrop";
  ASSERT_NE(Text(view, "PopupConfirm/txtDes"), nullptr);
  EXPECT_EQ(Text(view, "PopupConfirm/txtDes")->text, "Leave now?");
  EXPECT_THROW(driver->Tap("btnMain0"), PlaytestError);
  driver->Tap("btnOk");
  driver->Run(0.5);
  EXPECT_TRUE(driver->Look().popups.empty());
  driver->Tap("btnMain0");
  // The count is exactly one because the refused tap under the popup pressed nothing, and neither
  // did the tap on btnOk that closed it.
  EXPECT_EQ(menu().presses, 1);
}

TEST_F(DriverTest, RevealDragsTheListUntilTheRowCanBeReached) {
  Start();
  // Goes to the far end and back, so dragging is checked in both directions. The frame cannot hold
  // both ends of the list, so reaching row 19 must push row 0 out of view.
  driver->Reveal("btnRow19");
  EXPECT_NE(Control(driver->Look(), "SampleMenu/listRows/btnRow19"), nullptr);
  EXPECT_EQ(Control(driver->Look(), "SampleMenu/listRows/btnRow0"), nullptr);
  driver->Reveal("btnRow0");
  EXPECT_NE(Control(driver->Look(), "SampleMenu/listRows/btnRow0"), nullptr);
  EXPECT_EQ(menu().presses, 0) << "dragging a list presses nothing in it";
  EXPECT_NO_THROW(driver->Reveal("btnMain0")) << "not in a list, but reachable already";
  EXPECT_THROW(driver->Reveal("btnNowhere"), PlaytestError);
}

TEST_F(DriverTest, FingerCommandsDragAndReleaseWhereTheyAre) {
  Start();
  // Up and Move need a finger that is already down; without a Down before them they throw.
  EXPECT_THROW(driver->Up(), PlaytestError);
  EXPECT_THROW(driver->Move({10, 10}), PlaytestError);
  // Drag the list up from its middle by a row's height at a time.
  const float middle = 1920 - 400;
  driver->Down({540, middle});
  // Ten moves of 60 take the finger from 1520 to 920, past the frame's top edge at 1220, so the
  // drag has to go on following a finger that has left the list.
  for (int step = 1; step <= 10; ++step) driver->Move({540, middle - step * 60.0f});
  driver->Up();
  driver->Run(1);
  EXPECT_EQ(Control(driver->Look(), "SampleMenu/listRows/btnRow0"), nullptr);
  EXPECT_EQ(menu().presses, 0);
}

TEST_F(DriverTest, TheCalendarClockMovesWithFramesAndAwayMovesItEitherWay) {
  DriverOptions options = Options();
  const auto start = ParseClock("2030-01-07T09:00:00Z");
  options.clock = start;
  // Made directly and not through Start, whose short run would put the clock past `start` before
  // the first comparison.
  driver = std::make_unique<Driver>(std::move(options));
  EXPECT_EQ(CalendarClock::Get().UtcNow(), start);
  driver->Run(1);
  // Compared without a tolerance: sixty frames must add up to one whole second, with no rounding
  // drift from the length of a frame.
  EXPECT_EQ(CalendarClock::Get().UtcNow(), start + std::chrono::seconds(1));
  const double before = Time::Get().unscaledTime;
  driver->Away(3600);
  EXPECT_NEAR(Time::Get().unscaledTime - before, 1.0 / 60, 1e-6) << "away is one frame of play";
  // One second of play, 3600 seconds away and the single frame that Away plays: 3601 and a
  // sixtieth.
  EXPECT_NEAR(std::chrono::duration<double>(CalendarClock::Get().UtcNow() - start).count(), 3601 + 1.0 / 60,
              1e-3);
  // A negative time sets the calendar back. From about 3601 seconds after the start, 7200 less is
  // some 3599 seconds before it.
  driver->Away(-7200);
  EXPECT_LT(CalendarClock::Get().UtcNow(), start);
}

TEST_F(DriverTest, AwayPausesAroundTheJumpAndQuitEndsInOrderWithTheSaveWritten) {
  Start();
  const Notices& notices = *driver->app().runtime().scenes().active()->Find("Notices")->Get<Notices>();
  driver->Away(5 * 3600);
  driver->app().store().SetString("coin", "12");
  driver->Quit();
  // The pause is heard at the old hour and the resume at the new one, so the clock jumps between
  // the two. Quit pauses the game before it tells it to quit. The notices are read here while the
  // driver still exists, as they belong to its scene.
  EXPECT_EQ(notices.heard, (std::vector<std::string>{"pause 9", "resume 14", "pause 14", "quit 14"}));
  EXPECT_THROW(driver->Run(1), PlaytestError);
  // The game is taken down before the folder is opened a second time, so the value read next comes
  // from what was written to the disk.
  driver.reset();
  EXPECT_EQ(PrefStore(folder.Path()).GetString("coin"), "12");
}

TEST_F(DriverTest, LoadedEntriesAreStoredEncryptedAndSavedShowsThemPlain) {
  DriverOptions options = Options();
  options.load = {{"levelBossHp", "29"}, {"gem", "5A"}};
  Start(std::move(options));
  PrefStore& store = driver->app().store();
  // The names of loaded entries are encrypted as well as their values, so the plain name finds
  // nothing in the store. Saved turns them back and passes an entry that was written plain through
  // unchanged.
  EXPECT_FALSE(store.HasKey("gem"));
  store.SetString("total_rv", "3");  // written plain by the game itself
  const std::map<std::string, std::string> saved = driver->Saved();
  EXPECT_EQ(saved,
            (std::map<std::string, std::string>{{"gem", "5A"}, {"levelBossHp", "29"}, {"total_rv", "3"}}));
  // Two loaded entries and one plain one: no entry is stored twice, once under each form of its
  // name.
  EXPECT_EQ(store.Keys().size(), 3u);
}

TEST_F(DriverTest, TheSameSeedAndCommandsGiveTheSameGame) {
  const auto play = [&](std::uint64_t seed) {
    DriverOptions options = Options();
    options.seed = seed;
    driver = std::make_unique<Driver>(std::move(options));
    CommandLine commands(*driver);
    std::string answers;
    for (const char* line : {"run 0.5", "tap btnMain0", "look", "reveal btnRow12", "look", "saved"})
      answers += commands.Answer(line) + "\n";
    // Copied out, because the list belongs to a component that the reset on the next line
    // destroys.
    std::vector<int> throws = driver->app().runtime().scenes().active()->Find("Dice")->Get<Dice>()->throws;
    // Ends this game before the next call. An assignment to `driver` builds the new game before it
    // destroys the old one, so without the reset two would exist at once.
    driver.reset();
    return std::pair(answers, throws);
  };
  const auto first = play(7);
  EXPECT_EQ(play(7), first);
  // Compares just the throws: with another seed the answers may well be the same, as nothing in
  // the menu depends on chance.
  EXPECT_NE(play(8).second, first.second);
}

TEST_F(DriverTest, TheBattleStateComesFromTheGameManager) {
  DriverOptions options = Options();
  // StartSample comes first, since there is no active scene to add the manager to until it has
  // loaded one.
  options.start = [](Application& app) {
    StartSample(app);
    app.runtime().scenes().active()->AddRoot("GameManager").Add<GameManager>().gameState = GameState::Win;
  };
  Start(std::move(options));
  EXPECT_EQ(driver->Look().state, "Win");
}

// What a player sees: a control the game greys (a button's own state, a stat row's price out of reach) is
// not enabled, though its engine button still takes the press; one whose engine button is off is not either.
TEST_F(DriverTest, AControlIsEnabledOnlyWhileItIsNeitherGreyedNorSwitchedOff) {
  Start();
  // The greying components sit on the same nodes as the engine buttons, which stay interactable.
  // The first two are thus off by the game's own state alone, and the third by its engine button
  // alone.
  auto& greyed = menu().btnMain[0]->node().Add<ButtonBase>();
  greyed.SetState(false);
  auto& statRow = menu().btnMain[1]->node().Add<ButtonUpgradeStats>();
  statRow.UpdateBg(false);
  menu().btnMain[2]->interactable = false;
  driver->Run(0.1);
  View view = driver->Look();
  for (const char* off : {"SampleMenu/btnMain0", "SampleMenu/btnMain1", "SampleMenu/btnMain2"})
    EXPECT_FALSE(Control(view, off)->enabled) << off;
  greyed.SetState(true);
  statRow.UpdateBg(true);
  // Looks again without running a frame, so the view must read the state as it is now and not as
  // it was last drawn.
  view = driver->Look();
  EXPECT_TRUE(Control(view, "SampleMenu/btnMain0")->enabled);
  EXPECT_TRUE(Control(view, "SampleMenu/btnMain1")->enabled);
}

// A game that says it is in a dungeon with its second main button under the spotlight.
class DungeonProbe final : public GameProbe {
 public:
  std::optional<std::string> State() const override { return "Tutorial"; }
  std::optional<std::string> Mode() const override { return "DungeonGem"; }
  std::vector<std::string> Popups() const override { return {}; }
  // Three nodes have this name and Find gives the first. Look reports it by its screen path,
  // SampleMenu/btnMain0, which leaves out the layout node `top` and numbers buttons of the same
  // name.
  Node* Spotlight() const override {
    return Runtime::Current().scenes().active()->Find("Canvas/SampleMenu/top/btnMain");
  }
};

TEST_F(DriverTest, TheGamesProbeFillsTheStateModeAndSpotlight) {
  DriverOptions options = Options();
  options.probe = std::make_unique<DungeonProbe>();
  Start(std::move(options));
  const View view = driver->Look();
  EXPECT_EQ(view.state, "Tutorial");
  EXPECT_EQ(view.mode, "DungeonGem");
  EXPECT_EQ(view.spotlight, "SampleMenu/btnMain0") << "the first of the three";
}

TEST_F(DriverTest, CommandsAnswerOneLineOfJsonEach) {
  Start();
  CommandLine commands(*driver);
  EXPECT_EQ(commands.Answer("run 0.25"), R"({"ok":true})");
  EXPECT_EQ(commands.Answer("tap btnNowhere"), R"({"ok":false,"error":"no control is named btnNowhere"})");
  const std::string look = commands.Answer("look");
  EXPECT_EQ(look.find('\n'), std::string::npos);
  // A search backwards from position 0 can match just at the start, so this checks the beginning
  // of the answer, with its fields in this order and null for what the scene does not have.
  EXPECT_EQ(look.rfind(R"({"ok":true,"scene":"SampleScene","state":null,"mode":null,"errors":0,"popups":[],)"
                       R"("sheets":[],"spotlight":null,"controls":[{"path":"SampleMenu/btnMain0","rect":[)",
                       0),
            0u)
      << look;
  // An unknown word, a missing, unreadable or negative number, too few arguments and one too many.
  // Each is answered with an error and the session goes on, as the commands after the loop show.
  for (const char* bad :
       {"jump", "run", "run soon", "run -1", "down 5", "hold btnMain0", "away x", "look now"})
    EXPECT_EQ(commands.Answer(bad).rfind(R"({"ok":false,"error":")", 0), 0u) << bad;
  const std::string picture = (folder.Path() / "shot.png").string();
  EXPECT_EQ(commands.Answer("shot " + picture), R"({"ok":true,"file":")" + picture + R"("})");
  EXPECT_GT(std::filesystem::file_size(picture), 1000u);
  const std::string stats = commands.Answer("stats");
  EXPECT_NE(stats.find(R"("frames":)"), std::string::npos) << stats;
  EXPECT_EQ(stats.find(R"("draw_calls":0,)"), std::string::npos) << "the frame was drawn: " << stats;
  EXPECT_EQ(commands.Answer("quit"), R"({"ok":true})");
  EXPECT_TRUE(driver->quit());
  // The command line still answers after the game has quit, and reports the refusal as JSON where
  // the driver itself throws.
  EXPECT_EQ(commands.Answer("run 1"), R"({"ok":false,"error":"the game has quit"})");
}

// The segments of a name must appear in the path in the same order, with gaps allowed, and the
// last must be the path's last. Shop/btnBuy thus names Shop/list/Item3/btnBuy. Segments match
// whole, so btnO is not btnOk, and one path segment cannot serve twice, so btnOk/btnOk does not
// name btnOk.
TEST(ScreenIndexNames, SegmentsInOrderEndingWithTheLast) {
  struct Case {
    const char* name;
    const char* path;
    bool names;
  };
  for (const Case& c :
       {Case{"btnOk", "PopupConfirm/btnOk", true}, Case{"PopupConfirm/btnOk", "PopupConfirm/btnOk", true},
        Case{"Shop/btnBuy", "Shop/list/Item3/btnBuy", true}, Case{"btnOk", "PopupConfirm/btnOk/txt", false},
        Case{"PopupConfirm", "PopupConfirm/btnOk", false},
        Case{"list/Shop/btnBuy", "Shop/list/btnBuy", false}, Case{"btnO", "PopupConfirm/btnOk", false},
        Case{"", "btnOk", false}, Case{"btnOk/btnOk", "btnOk", false}})
    EXPECT_EQ(ScreenIndex::Names(c.name, c.path), c.names) << c.name << " of " << c.path;
}

TEST(LaunchOptions, ClockSizeAndEntries) {
  using namespace std::chrono;
  EXPECT_EQ(ParseClock("2030-01-07T09:00:00Z"), sys_days{January / 7 / 2030} + hours(9));
  // The offset is taken off to reach UTC: 09:00 at +02:00 is 07:00. A time without a zone is
  // refused, as the cases below show.
  EXPECT_EQ(ParseClock("2030-01-07T09:00:00+02:00"), sys_days{January / 7 / 2030} + hours(7));
  for (const char* bad : {"2030-01-07", "2030-13-07T09:00:00Z", "2030-02-30T09:00:00Z", "2030-01-07T09:00:00",
                          "2030-01-07T25:00:00Z", "tomorrow"})
    EXPECT_THROW(ParseClock(bad), std::invalid_argument) << bad;
  EXPECT_EQ(ParseSize("540x960"), glm::ivec2(540, 960));
  for (const char* bad : {"540", "x960", "540x", "0x960", "540x960x2", "wide"})
    EXPECT_THROW(ParseSize(bad), std::invalid_argument) << bad;

  test::TempFolder folder;
  const auto write = [&](const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // its path is returned. Each call replaces what the file held.
    std::ofstream(folder.Path() / "load.json") << text;
    return folder.Path() / "load.json";
  };
  EXPECT_EQ(ReadEntries(write(R"({"gem": "5A", "levelBossHp": "29"})")),
            (std::map<std::string, std::string>{{"gem", "5A"}, {"levelBossHp", "29"}}));
  // A value that is not a text, a document that is not an object, one cut short, and an empty
  // file.
  for (const char* bad : {R"({"gem": 5})", "[1, 2]", "{", ""})
    EXPECT_THROW(ReadEntries(write(bad)), std::invalid_argument) << bad;
  EXPECT_THROW(ReadEntries(folder.Path() / "missing.json"), std::invalid_argument);
}

}  // namespace
}  // namespace lf::playtest
