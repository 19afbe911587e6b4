#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/mono_singleton.h"
#include "core/screens_ui.h"
#include "core/state_spam_enemy.h"
#include "engine/scene/ref.h"

namespace lf {

// Holds the full-screen overlay of each battle mode: one screen per type, made from "UI/Screens/<Type>"
// under the screen layer on first demand and kept until the gameplay scene goes. Main thread.
class ScreenManager : public MonoSingleton<ScreenManager> {
 public:
  // Set by the scene: the safe area of the screen layer.
  Ref<Node> safeArea;

  // Shows the registered screen of a mode; a mode without a screen, or a screen not made yet, changes
  // nothing.
  void OpenScreen(StateSpamEnemy mode);

  // Shows the registered screen of type T; nothing when none was made.
  template <class T>
  void OpenScreens() {
    if (T* screen = Find<T>()) screen->node().SetActive(true);
  }

  // The screen of type T, made inactive when there is none yet.
  template <class T>
  T& GetScreen() {
    if (T* found = Find<T>()) return *found;
    auto* typed = dynamic_cast<T*>(&Make(TemplatePath(typeid(T))));
    if (!typed) throw std::logic_error("the screen template does not hold a " + TemplatePath(typeid(T)));
    return *typed;
  }

  template <class T>
  T* Find() const {
    for (const auto& ref : listScreen_)
      if (auto* found = dynamic_cast<T*>(ref.get())) return found;
    return nullptr;
  }

  // The screen type that shows a mode, or empty for a mode that has none.
  static std::string_view ScreenTypeOf(StateSpamEnemy mode);

 private:
  static std::string TemplatePath(const std::type_info& type);
  ScreensUI& Make(const std::string& path);
  ScreensUI* FindNamed(std::string_view typeName) const;

  std::vector<Ref<ScreensUI>> listScreen_;
};

}  // namespace lf
