#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/mono_singleton.h"
#include "core/popup.h"
#include "engine/scene/runtime.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"

namespace lf {

// Opens popups by type: one instance per type, made from "UI/Popups/<Type>" on first use and reused,
// placed above the cloud transition (the manager's own layer) or beneath it (the main interface's
// before-cloud layer). Openings can be queued to appear one at a time. A scene change hides every popup.
class PopupManager : public MonoSingleton<PopupManager> {
 public:
  static constexpr float kQueueDelaySeconds = 0.3f;

  // Set by the scene.
  Ref<ui::Canvas> canvas;
  Ref<Node> safeArena;
  // The layer under the cloud transition; the main interface sets it.
  Ref<Node> beforeCloud;

  // Answers the popup, shown by the time this returns; its opening animation goes on.
  template <class T>
  T& OpenPopup(std::function<void(T&)> startShow = nullptr, std::function<void(T&)> showDone = nullptr,
               bool isAfterCloud = true) {
    T& popup = FindOrMake<T>(isAfterCloud);
    StartTask(Open(Ref<Popup>(popup), Wrap<T>(std::move(startShow)), Wrap<T>(std::move(showDone))));
    return popup;
  }

  // The popup of type T, made inactive above the cloud layer when there is none yet.
  template <class T>
  T& GetPopup() {
    return FindOrMake<T>(true);
  }

  template <class T>
  void AddPopupInQueue(std::function<void(T&)> startShow = nullptr,
                       std::function<void(T&)> showDone = nullptr, bool isAfterCloud = true) {
    queue_.push_back([this, startShow = std::move(startShow), showDone = std::move(showDone), isAfterCloud] {
      OpenPopup<T>(startShow, showDone, isAfterCloud);
    });
    if (!queueRoutine_) queueRoutine_ = StartRoutine(ShowQueue());
  }

  // Opens the popup made from the template at `path`, reusing the one made before; false, and nothing
  // opens, while no template is registered there.
  bool OpenPopupAt(const std::string& path);

  bool IsAnyPopupOpen() const;
  void DisableAllPopup();
  void DisableAllPopupNotPool();
  void SetStateCanvas(bool enabled);
  Node& Transform() const { return *safeArena; }

  // The popup of a type, when it was made.
  template <class T>
  T* Find() const {
    for (const auto& ref : listPopup_)
      if (auto* found = dynamic_cast<T*>(ref.get())) return found;
    return nullptr;
  }
  // Every popup that is open now, the front one last.
  std::vector<Popup*> OpenPopups() const;

 private:
  template <class T>
  static std::function<void(Popup&)> Wrap(std::function<void(T&)> action) {
    if (!action) return nullptr;
    return [action = std::move(action)](Popup& p) { action(static_cast<T&>(p)); };
  }

  template <class T>
  T& FindOrMake(bool isAfterCloud) {
    if (T* found = Find<T>()) return *found;
    Popup& made = Make(TemplatePath(typeid(T)), isAfterCloud);
    auto* typed = dynamic_cast<T*>(&made);
    if (!typed) throw std::logic_error("the popup template does not hold a " + TemplatePath(typeid(T)));
    return *typed;
  }

  static std::string TemplatePath(const std::type_info& type);
  Popup& Make(const std::string& path, bool isAfterCloud);
  Task Open(Ref<Popup> popup, std::function<void(Popup&)> startShow, std::function<void(Popup&)> showDone);
  Routine ShowQueue();

  std::vector<Ref<Popup>> listPopup_;
  std::deque<std::function<void()>> queue_;
  RoutineHandle queueRoutine_;
};

}  // namespace lf
