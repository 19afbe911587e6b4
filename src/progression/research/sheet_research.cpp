/*
 * Runs the research sheet on top of ResearchDataManager, which holds the levels, states and
 * remaining time. Each node keeps a copy of its level and state, the selected node fills the
 * detail panel, and the running research fills the timer panel. Control enters through Show,
 * through presses and through the manager's onLevelDone. The copies have to be refreshed before a
 * selection is drawn, because the panel reads the node and not the manager for level and state.
 */
#include "progression/research/sheet_research.h"

#include <fmt/format.h>

#include "core/collection_util.h"
#include "core/sheet_controller.h"
#include "data/player/player_data.h"
#include "data/progress/research_data_manager.h"
#include "engine/scene/runtime.h"
#include "engine/scene/template.h"
#include "engine/ui/localization.h"
#include "progression/relics/relic_layout_parts.h"
#include "progression/research/research_rules.h"
#include "quests/tutorial/tut_data_manager.h"

namespace lf {

namespace {

constexpr const char* kTemplate = "UI/Sheets/SheetResearch";
constexpr float kTickSeconds = 1;

std::string Localize(std::string_view key) { return ui::Localization::Get().Localize(key); }

ResearchDataManager* Research() { return ResearchDataManager::Instance(); }

// How far a node has come, as its frame shows it.
std::string_view FrameOf(StatsMission state, int32_t level, int32_t max) {
  // Without max > 0 a node that has no levels would count as complete (0 >= 0). Level is tested
  // before state, so a node with a level never falls back to the frame for locked ones.
  if (level >= max && max > 0) return "frames/legendary";
  if (level > 0) return "frames/rare";
  return state == StatsMission::Lock ? "frames/common" : "frames/uncommon";
}

}  // namespace

// --- ItemResearch

void ItemResearch::SetState(StatsMission state) {
  if (state == statsMission_) return;
  statsMission_ = state;
  inProgress->SetActive(state == StatsMission::InProgress);
  icItem->SetPicture(
      research_rules::IconOf(itemResearchDataSo->itemResearchType, state != StatsMission::Lock));
  // The frame depends on the state as well, so it is painted again at the level already held.
  SetLevel(currentLevel_);
}

void ItemResearch::SetLevel(int32_t level) {
  currentLevel_ = level;
  txtAmount->SetText(fmt::format("{}/{}", level, maxLevel));
  bgLevel->SetPicture(FrameOf(statsMission_, level, maxLevel));
  const render::Color lit = IsMaxLevel() ? kit::palette::kLevel : relic_layout::kLinkOff;
  for (const Ref<ui::Image>& link : shape) link->color = lit;
}

// --- TimerProgressInfor

void TimerProgressInfor::OnCreate() {
  btnCompleteNow->AddListener(this, &TimerProgressInfor::CompleteNow);
  btnSkip30Minutes->SetAdLocation(AdLocation::SkipResearch);
  btnSkip30Minutes->ActionDone = [this] { Skip30Minutes(); };
}

void TimerProgressInfor::OnEnable() {
  // -1 matches no minute count of a running research, so the next Refresh writes the price anew.
  shownMinutes_ = -1;
  // Ends any earlier loop first, so that enabling the panel again does not leave two of them
  // ticking.
  StopAllRoutines();
  StartRoutine(Tick());
}

void TimerProgressInfor::SetProgress(const ItemResearchData& row) {
  txtName->SetText(Localize(row.LocalizeNameKey()));
  // Comes before Refresh, which may switch the panel off again if nothing is running.
  node().SetActive(true);
  Refresh();
}

void TimerProgressInfor::Refresh() {
  const ResearchDataManager* research = Research();
  if (!research || !research->ItemInProgress()) {
    node().SetActive(false);
    return;
  }
  const float left = research->SecondsDoneProgress().ToFloat();
  txtTimer->SetText(research_rules::TimeText(left));
  // Rounds up just as CompleteNowPrice does, so the price is rewritten exactly when it changes:
  // 121 s is 3 minutes and 480 gems, 120 s is 2 minutes and 470.
  const auto minutes = static_cast<int32_t>(std::ceil(left / 60.0f));
  if (minutes != shownMinutes_) {
    shownMinutes_ = minutes;
    btnCompleteNow->SetUpData(ItemType::Gem, LargeNumber(research_rules::CompleteNowPrice(left)));
  }
}

Routine TimerProgressInfor::Tick() {
  for (;;) {
    // Refreshing ahead of the wait spares the panel a second of stale time.
    Refresh();
    co_await WaitRealSeconds{kTickSeconds};
  }
}

void TimerProgressInfor::CompleteNow() {
  // Nothing is redrawn here: the panel catches up at its next tick, or sooner if the manager
  // raises onLevelDone.
  if (ResearchDataManager* research = Research()) research->CompleteNow();
}

void TimerProgressInfor::Skip30Minutes() {
  ResearchDataManager* research = Research();
  // The research may have ended while the advertisement was playing, so this looks again before
  // taking time off.
  if (!research || !research->ItemInProgress()) return;
  // With less than half an hour left the research is due now; the manager completes it at its next look.
  research->Add30MinuteProgressItemResearch();
  Refresh();
}

// --- SheetResearch

SheetResearch* SheetResearch::Show() {
  SheetController* sheets = SheetController::Instance();
  if (!sheets) return nullptr;
  SheetResearch* sheet = sheets->GetSheet<SheetResearch>();
  if (!sheet) {
    // Without a container the sheet hangs directly from the controller's node.
    Node* parent = sheets->_sheetContainer ? sheets->_sheetContainer.get() : &sheets->node();
    sheet = Runtime::Current().templates().Get(kTemplate).Instantiate(parent).Get<SheetResearch>();
    if (!sheet) return nullptr;
    // Lets the next Show find this sheet through GetSheet and not make a second one.
    sheets->AddSheet(*sheet);
  }
  sheet->node().SetAsLastSibling();
  sheet->Open();
  return sheet;
}

// Expects Build to have filled itemResearches and the button fields, which are dereferenced
// without a test.
void SheetResearch::OnCreate() {
  ResearchDataManager* research = Research();
  for (const Ref<ItemResearch>& item : itemResearches) {
    // The handler keeps the node's own pointer, since item is only the loop's reference to a list
    // entry.
    ItemResearch* node = item.get();
    item->btnSearchSelected->onClick.Connect(this, [this, node] {
      if (node != itemResearchSelected.get()) Select(*node);
    });
  }
  RefreshNodes();
  btnUpgrade->AddListener(this, &SheetResearch::Upgrade);
  btnClose->onClick.Connect(this, [this] { Close(); });
  // The only place where the sheet subscribes, so the manager has to exist by now for finished
  // levels to be reported.
  if (research) research->onLevelDone.Connect(this, &SheetResearch::OnLevelDone);
}

void SheetResearch::RefreshNodes() {
  const ResearchDataManager* research = Research();
  if (!research) return;
  for (const Ref<ItemResearch>& item : itemResearches) {
    const ItemResearchType type = item->itemResearchDataSo->itemResearchType;
    item->SetState(research->GetStatsMission(type));
    // SetState returns early when the state is unchanged, so the level is set separately to bring
    // the count and frame up to date.
    item->SetLevel(research->GetLevel(type));
  }
}

void SheetResearch::Open() {
  Sheet::Open();
  // Has to precede SelectDefault, which chooses by the state each node holds.
  RefreshNodes();
  SelectDefault();
}

ItemResearch* SheetResearch::GetItemResearch(ItemResearchType type) const {
  for (const Ref<ItemResearch>& item : itemResearches)
    if (item->itemResearchDataSo->itemResearchType == type) return item.get();
  return nullptr;
}

void SheetResearch::SelectDefault() {
  ItemResearch* choice = nullptr;
  // The outer loop ranks the states: with nodes Unlock, Lock, InProgress the third is chosen,
  // although the first comes earlier. If neither state is found, the previous selection stays.
  for (const StatsMission wanted : {StatsMission::InProgress, StatsMission::Unlock}) {
    for (const Ref<ItemResearch>& item : itemResearches) {
      if (item->State() == wanted) {
        choice = item.get();
        break;
      }
    }
    if (choice) break;
  }
  if (choice) Select(*choice);
}

void SheetResearch::Select(ItemResearch& item) {
  // The old mark goes off before the new one goes on, so selecting the same node again, as
  // OnLevelDone does, leaves it marked.
  if (ItemResearch* old = itemResearchSelected.get()) old->selected->SetActive(false);
  itemResearchSelected = item;
  item.selected->SetActive(true);
  ShowSelected();
}

void SheetResearch::ShowSelected() {
  ItemResearch* item = itemResearchSelected.get();
  const ResearchDataManager* research = Research();
  if (!item || !research) return;
  const ItemResearchData& row = *item->itemResearchDataSo;
  const research_rules::LevelTexts texts = research_rules::TextsAt(row, item->CurrentLevel());
  const std::string description = Localize(row.LocalizeDesKey());
  txtName->SetText(Localize(row.LocalizeNameKey()));
  imgIcon->SetPicture(research_rules::IconOf(row.itemResearchType, item->State() != StatsMission::Lock));
  imageBg->SetPicture(FrameOf(item->State(), item->CurrentLevel(), item->maxLevel));
  txtAmount->SetText(fmt::format("{}/{}", item->CurrentLevel(), item->maxLevel));
  txtDesCurrent->SetText(CollectionUtil::ReplaceX(description, texts.current));
  desNext->SetActive(texts.next.has_value());
  if (texts.next) txtDesNext->SetText(CollectionUtil::ReplaceX(description, *texts.next));
  TimerProgress = LargeNumber(texts.baseMinutes);
  txtTimer->SetText(fmt::format("{} m", CollectionUtil::FormatNumber(texts.baseMinutes)));
  const StatsMission state = item->State();
  // True for a research on any node, not just the selected one.
  const bool running = research->ItemInProgress() != nullptr;
  btnLock->SetActive(state == StatsMission::Lock);
  btnMaxLevel->SetActive(state == StatsMission::Unlock && item->IsMaxLevel());
  // One research at a time: the upgrade waits while another runs.
  const bool canStart = state == StatsMission::Unlock && !item->IsMaxLevel() && !running;
  btnUpgrade->node().SetActive(canStart);
  // canStart keeps the level below maxLevel, so cost needs an entry for each level up to there;
  // level 0 pays the first.
  if (canStart) btnUpgrade->SetUpData(ItemType::MineCube, row.cost.at(item->CurrentLevel()));
  // The timer follows the running research even while another node is selected.
  if (const ItemResearchData* now = research->ItemInProgress()) {
    timerProgressInfor->SetProgress(*now);
  } else {
    timerProgressInfor->node().SetActive(false);
  }
}

void SheetResearch::Upgrade() {
  ItemResearch* item = itemResearchSelected.get();
  ResearchDataManager* research = Research();
  // If the manager refuses the start, the node and the panel stay as they were.
  if (!item || !research || !research->StartResearch(*item->itemResearchDataSo)) return;
  // Set before ShowSelected, which reads the node's state to hide the upgrade button.
  item->SetState(StatsMission::InProgress);
  ShowSelected();
}

void SheetResearch::OnLevelDone(ItemResearchType type) {
  // Refreshes the whole tree, since a finished level may change the state of other nodes too.
  RefreshNodes();
  // The selection stays where the player left it. Even when another node finished, the panel is
  // redrawn, because its upgrade button depends on whether a research is running.
  ItemResearch* item = GetItemResearch(type);
  if (item && item == itemResearchSelected.get())
    ShowSelected();
  else if (ItemResearch* shown = itemResearchSelected.get())
    Select(*shown);
}

void SheetResearch::StartTut() {
  TutDataManager* tutorials = TutDataManager::Instance();
  // The button is hidden for a locked or complete node and while a research runs; the tutorial
  // then does not start, as there is nothing to point at.
  if (!tutorials || !btnUpgrade->node().activeInHierarchy()) return;
  tutorials->ShowTutFocus(
      HandFocusDirection::right_up, [] { TutDataManager::OpenPages({"tut_73.1"}, nullptr); }, nullptr,
      btnUpgrade->Button(), nullptr, false);
}

}  // namespace lf
