/*
 * Steps through the mine's two tutorial pages: OnCreate hides both and opens the first if
 * TutDataManager has it pending, then the two buttons lead to the second page and close it.
 */
#include "quests/tutorial/tut_mine_panel.h"

#include "engine/scene/node.h"
#include "quests/tutorial/tut_data_manager.h"

namespace lf {

void TutMinePanel::OnCreate() {
  tut1->SetActive(false);
  tut2->SetActive(false);
  TutDataManager* tutorials = TutDataManager::Find();
  if (tutorials && tutorials->IsShowTutMine()) ShowTut1();
}

void TutMinePanel::ShowTut1() {
  tut1->SetActive(true);
  // Cleared on showing, not on Done, so that a visit broken off halfway does not bring the pages
  // back.
  if (TutDataManager* tutorials = TutDataManager::Find()) tutorials->SetShowTutMine(false);
  btnNext->AddListener(this, &TutMinePanel::NextTut);
  btnDone->AddListener(this, &TutMinePanel::DoneTut);
}

void TutMinePanel::NextTut() {
  tut1->SetActive(false);
  tut2->SetActive(true);
}

void TutMinePanel::DoneTut() { tut2->SetActive(false); }

}  // namespace lf
