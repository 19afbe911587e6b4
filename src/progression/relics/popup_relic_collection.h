#pragma once

#include <vector>

#include "core/popup.h"
#include "data/tables/research_tables.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

// One relic of the collection: its icon, name and effect at its level, dark and locked until found and
// lit while equipped. It reads the relic again each time it is shown. Main thread.
class RelicElementInforCollection : public Behaviour {
 public:
  Ref<ui::Image> bg;
  Ref<Node> objLock;
  Ref<Node> isEquipped;
  Ref<ui::Image> ic;
  Ref<ui::Label> nameRelic;
  Ref<ui::Label> des;
  const RelicData* relicData = nullptr;

  void SetUp(const RelicData& relic);
  void Refresh();
  void OnEnable() override { Refresh(); }
};

// One relic type's section of the collection, folded and unfolded by its header.
class ElementRelicCollection : public Behaviour {
 public:
  Ref<Node> container;
  Ref<ui::Button> btnOpen;
  Ref<ui::Button> btnClose;

  void Open();
  void Close();
  void OnCreate() override;
};

// Every relic of the game by type, found or not. Main thread.
class PopupRelicCollection : public Popup {
 public:
  const RelicTable* relicDataSo = nullptr;
  std::vector<Ref<RelicElementInforCollection>> entries;

  void OnInit() override {}
  void OnBeforeShow() override;
  void Build(Node& root);
};

}  // namespace lf
