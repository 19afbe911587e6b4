#include "quests/tutorial/tut_mine_panel.h"

#include "engine/scene/node.h"
#include "quests/tutorial/tut_data_manager.h"

namespace lf {

void TutMinePanel::OnBegin() {
  tut1->SetActive(false);
  tut2->SetActive(false);
  if (const TutDataManager* tutorials = TutDataManager::Find(); tutorials && tutorials->IsShowTutMine())
    ShowTut1();
}

void TutMinePanel::ShowTut1() {
  tut1->SetActive(true);
  if (TutDataManager* tutorials = TutDataManager::Find()) tutorials->SetShowTutMine(false);
  btnNext->onClick.Connect(this, &TutMinePanel::NextTut);
  btnDone->onClick.Connect(this, &TutMinePanel::DoneTut);
}

void TutMinePanel::NextTut() {
  tut1->SetActive(false);
  tut2->SetActive(true);
}

void TutMinePanel::DoneTut() { tut2->SetActive(false); }

}  // namespace lf
