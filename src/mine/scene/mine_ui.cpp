/*
 * Feeds the mine's labels: the depth text follows the board's depth event, while the cube, gem and
 * tool counts are read again from the player profile on each update. Leaving goes through the
 * board's save and then the scene controller.
 */
#include "mine/scene/mine_ui.h"

#include <fmt/format.h>

#include "core/shell/scene_controller.h"
#include "data/player/player_data.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "mine/board/mine_board.h"

namespace lf {

void MineUI::OnBegin() {
  if (ui::Button* exit = btnExit.get()) exit->onClick.Connect(this, &MineUI::OnClickExit);
  if (MineBoard* owner = board.get()) {
    // The current depth is also written right after connecting, so the plate does not wait for a
    // first change.
    owner->OnDepthChanged.Connect(this, [this](int32_t depth) { ShowDepth(depth); });
    ShowDepth(owner->Depth());
  } else {
    ShowDepth(0);
  }
}

void MineUI::ShowDepth(int32_t depth) {
  if (ui::Label* text = txtDepth.get()) text->SetText(fmt::format("{}m", depth));
}

void MineUI::Update() {
  // The balances the mine pays into and spends, kept current as props land.
  const PlayerData* profile = PlayerData::Instance();
  if (!profile) return;
  if (ui::Label* cubes = txtMineCube.get()) cubes->SetText(profile->GetValue(ItemType::MineCube).ToString());
  if (ui::Label* gems = txtGem.get()) gems->SetText(profile->GetGem().ToString());
  // Same order as the layout fills `tools`: index 1 is the bomb in both.
  const std::array<ItemType, 3> kinds{ItemType::Pickaxe, ItemType::Bomb, ItemType::Drill};
  for (std::size_t i = 0; i < kinds.size(); ++i)
    if (tools[i].count) tools[i].count->SetText(profile->GetValue(kinds[i]).ToString());
}

void MineUI::OnClickExit() {
  if (MineBoard* owner = board.get()) owner->Save();
  if (SceneController* scenes = SceneController::Instance()) scenes->LoadScene("GamePlayScene");
}

}  // namespace lf
