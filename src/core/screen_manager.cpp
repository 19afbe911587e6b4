/*
 * Makes screens from templates and finds them again by their run-time type. A mode maps to a type
 * name, which FindNamed compares with the short name of each live screen in the list; the same
 * short name completes the template path. Make registers a screen, and OpenScreen only activates
 * one already registered.
 */
#include "core/screen_manager.h"

#include <stdexcept>

#include "core/type_name.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace lf {
namespace {
constexpr std::string_view kScreensFolder = "UI/Screens/";

std::string ShortTypeName(const std::type_info& type) {
  std::string name = FullTypeName(type);
  // Keeps what follows the last scope mark: "lf::ScreenDungeonGem" becomes "ScreenDungeonGem", the
  // form ScreenTypeOf returns.
  if (const std::size_t colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
  return name;
}
}  // namespace

std::string_view ScreenManager::ScreenTypeOf(StateSpamEnemy mode) {
  switch (mode) {
    case StateSpamEnemy::Normal:
      return "ScreenMainMenu";
    case StateSpamEnemy::DungeonGem:
      return "ScreenDungeonGem";
    case StateSpamEnemy::DungeonGold:
      return "ScreenDungeonGold";
    case StateSpamEnemy::DungeonRelic:
      return "ScreenDungeonRelic";
    case StateSpamEnemy::DungeonTrait:
      return "ScreenDungeonTrait";
    default:
      return {};
  }
}

void ScreenManager::OpenScreen(StateSpamEnemy mode) {
  const std::string_view type = ScreenTypeOf(mode);
  if (type.empty()) return;
  if (ScreensUI* screen = FindNamed(type)) screen->node().SetActive(true);
}

// Matches the exact dynamic type, unlike Find, whose cast also accepts derived screens. References
// whose screen is gone are passed over.
ScreensUI* ScreenManager::FindNamed(std::string_view typeName) const {
  for (const auto& ref : listScreen_)
    if (ScreensUI* screen = ref.get(); screen && ShortTypeName(typeid(*screen)) == typeName) return screen;
  return nullptr;
}

std::string ScreenManager::TemplatePath(const std::type_info& type) {
  return std::string(kScreensFolder) + ShortTypeName(type);
}

ScreensUI& ScreenManager::Make(const std::string& path) {
  Node* parent = safeArea ? safeArea.get() : &node();
  Node& root = Runtime::Current().templates().Get(path).Instantiate(parent);
  // A new screen stays hidden until one of the open methods activates it.
  root.SetActive(false);
  auto* screen = root.Get<ScreensUI>();
  if (!screen) throw std::logic_error(path + " holds no screen");
  listScreen_.emplace_back(*screen);
  return *screen;
}

}  // namespace lf
