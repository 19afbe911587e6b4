/*
 * Makes popups from templates, remembers them in listPopup_ and starts their openings. A request
 * finds or makes its popup, then Open fills, activates, fronts and shows it, asking the Ref again
 * after the wait. Queued requests are closures that ShowQueue runs one by one, each waiting until
 * no listed popup is active.
 */
#include "core/popup_manager.h"

#include <stdexcept>

#include "core/object_pool.h"
#include "core/type_name.h"
#include "engine/scene/node.h"

namespace lf {

// Keeps what follows the last "::", so lf::PopupNoti gives "UI/Popups/PopupNoti"; popup classes
// therefore need names that differ without their namespace.
std::string PopupManager::TemplatePath(const std::type_info& type) {
  std::string name = FullTypeName(type);
  if (const std::size_t colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
  return "UI/Popups/" + name;
}

Popup& PopupManager::Make(const std::string& path, bool isAfterCloud) {
  // A missing before-cloud layer falls back to safeArena, and a missing safeArena to the manager's
  // own node.
  Node* parent = isAfterCloud ? safeArena.get() : beforeCloud.get();
  if (!parent) parent = safeArena ? safeArena.get() : &node();
  const Template& made = Runtime::Current().templates().Get(path);
  // Made awake, so its set-up has run before anyone fills it, then put away until it shows.
  Node* root = &made.Instantiate(parent);
  root->SetActive(false);
  auto* popup = root->Get<Popup>();
  if (!popup) throw std::logic_error(path + " holds no popup");
  listPopup_.emplace_back(*popup);
  return *popup;
}

Task PopupManager::Open(Ref<Popup> ref, std::function<void(Popup&)> startShow,
                        std::function<void(Popup&)> showDone) {
  Popup* popup = ref.get();
  if (!popup) co_return;
  // Filled before it is activated, because Show may read the content at once, as the toast does
  // with its text.
  if (startShow) startShow(*popup);
  popup->node().SetActive(true);
  popup->node().SetAsLastSibling();
  co_await popup->Show();
  // The popup may be gone after the wait. An opening cut short by a close also gets here.
  if (Popup* still = ref.get(); still && showDone) showDone(*still);
}

bool PopupManager::OpenPopupAt(const std::string& path) {
  for (const auto& ref : listPopup_) {
    // typeid on the object gives its concrete class, not Popup.
    if (Popup* made = ref.get(); made && TemplatePath(typeid(*made)) == path) {
      StartTask(Open(ref, nullptr, nullptr));
      return true;
    }
  }
  if (!Runtime::Current().templates().Find(path)) return false;
  StartTask(Open(Ref<Popup>(Make(path, true)), nullptr, nullptr));
  return true;
}

bool PopupManager::IsAnyPopupOpen() const {
  for (const auto& ref : listPopup_)
    if (const Popup* p = ref.get(); p && p->node().activeInHierarchy()) return true;
  return false;
}

// Walks the layers instead of listPopup_, since sibling order tells which popup is in front; the
// upper layer comes last.
std::vector<Popup*> PopupManager::OpenPopups() const {
  std::vector<Popup*> open;
  if (!safeArena) return open;
  auto collect = [&](Node* layer) {
    if (!layer) return;
    for (std::size_t i = 0; i < layer->childCount(); ++i)
      if (auto* p = layer->child(i).Get<Popup>(); p && p->node().activeInHierarchy()) open.push_back(p);
  };
  collect(beforeCloud.get());
  collect(safeArena.get());
  return open;
}

// Switches the nodes off directly, without starting a close or running ActionOnClose.
void PopupManager::DisableAllPopupNotPool() {
  for (const auto& ref : listPopup_)
    if (Popup* p = ref.get(); p && p->node().activeInHierarchy()) p->node().SetActive(false);
}

void PopupManager::DisableAllPopup() {
  DisableAllPopupNotPool();
  ObjectPool::instance().DestroyAllPoolsAndSpawned();
}

void PopupManager::SetStateCanvas(bool enabled) {
  if (ui::Canvas* c = canvas.get()) c->SetEnabled(enabled);
}

Routine PopupManager::ShowQueue() {
  while (!queue_.empty()) {
    co_await WaitSeconds{kQueueDelaySeconds};
    if (queue_.empty()) break;
    // Taken off the queue before it runs, so the opening may queue further popups.
    auto open = std::move(queue_.front());
    queue_.pop_front();
    open();
    co_await WaitUntil{[this] { return !IsAnyPopupOpen(); }};
  }
}

}  // namespace lf
