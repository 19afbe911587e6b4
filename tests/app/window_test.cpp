#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/temp_folder.h"

// After the test framework: its names clash with the display library's macros.
#include <X11/Xlib.h>

namespace {

// The game's run in the display: wait for its window, click it, picture the screen, close the window as
// a window manager would, and wait for the game to end.
constexpr const char* kSession = R"(set -u
game=$1 dir=$2 self=$3
export SDL_VIDEODRIVER=x11
# Under the leak checker: the desktop bus library keeps a block of its own to the end.
printf 'leak:libdbus-1.so\n' >"$dir/leaks.supp"
export LSAN_OPTIONS="suppressions=$dir/leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
"$game" --data-dir "$dir/data" >"$dir/game.out" 2>"$dir/game.log" &
pid=$!
win=
for i in $(seq 1 300); do
  win=$(xdotool search --onlyvisible --name '^Lanternfall$' 2>/dev/null | head -n 1)
  [ -n "$win" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$win" ]; then echo "no window appeared" >"$dir/failure"; kill "$pid" 2>/dev/null; wait "$pid"; exit 1; fi
sleep 2
xdotool mousemove --window "$win" 270 700 click 1
sleep 2
import -window root "$dir/shot.png"
"$self" --close-window "$win"
for i in $(seq 1 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "the game did not quit" >"$dir/failure"; kill -9 "$pid"; fi
wait "$pid"
echo $? >"$dir/rc"
)";

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool Installed(const char* program) {
  return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

// Asks the window to close, as the close box of a window manager does.
int CloseWindow(const char* window) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = std::strtoul(window, nullptr, 10);
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
  XCloseDisplay(display);
  return 0;
}

TEST(GameWindow, OpensAnswersAClickAndClosesCleanly) {
  if (!Installed("xvfb-run") || !Installed("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  const lf::test::TempFolder folder;
  const std::filesystem::path dir = folder.Path();
  std::filesystem::create_directory(dir / "data");
  std::ofstream(dir / "session.sh") << kSession;
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string command = "xvfb-run -a -s '-screen 0 1080x1920x24' sh '" + (dir / "session.sh").string() +
                              "' '" LF_GAME_BINARY "' '" + dir.string() + "' '" + self + "'";
  std::system(command.c_str());

  const std::string log = Read(dir / "game.log");
  ASSERT_FALSE(std::filesystem::exists(dir / "failure")) << Read(dir / "failure") << "\n" << log;
  EXPECT_EQ(Read(dir / "rc"), "0\n") << log;
  EXPECT_EQ(log.find("[error]"), std::string::npos) << log;

  ASSERT_TRUE(std::filesystem::exists(dir / "shot.png"));
  const std::string colours = dir.string() + "/colours.txt";
  ASSERT_EQ(
      std::system(("identify -format %k '" + (dir / "shot.png").string() + "' >'" + colours + "'").c_str()),
      0);
  // A blank screen has one colour; the splash has its sky, lanterns and title.
  EXPECT_GT(std::stoi(Read(colours)), 100);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--close-window") return CloseWindow(argv[2]);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
