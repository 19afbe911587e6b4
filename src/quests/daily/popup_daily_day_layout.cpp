/*
 * Builds the daily quest popup's scene nodes and hands them to the fields that the popup and row
 * logic later write to. Build sets up the dialog, countdown, list and Receive All button, and
 * calls MakeRow for the table's entries. Nothing here sets a quest's progress: description, bar
 * and claim state stay provisional until SetUpItem runs from Show.
 */
#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "core/sprite_manager.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_label.h"
#include "quests/daily/popup_daily_day.h"

namespace lf {
namespace {

constexpr glm::vec2 kRowSize{880, 150};
constexpr float kRewardSize = 112;
constexpr glm::vec2 kClaimSize{200, 96};
constexpr float kClaimLockSize = 48;
constexpr float kClaimLockInset = 14;

// The parts sit side by side in the 880 width: the reward ends at 24 + 112 = 136, description and
// bar run from 164 to 624, and the claim button starts at 880 - 24 - 200 = 656. Widening one means
// checking its neighbour.
ItemPopupDailyDay& MakeRow(Node& list, int id, const QuestDailyDayItemData& quest, PopupDailyDay& popup) {
  Node& row = list.AddChild("item" + std::to_string(id));
  row.Add<ui::RectTransform>();
  kit::Size(row, kRowSize);
  auto& item = row.Add<ItemPopupDailyDay>();
  item.questId = id;
  // The row keeps its own copy of the definition, while questId names it in the stored state.
  item.questData = quest;
  // The way back to the popup, for the claimable list and the sort after a claim.
  item.popupDailyDay = popup;
  ui::Image& back = kit::Panel(row, "bg", "ui/panel-dim");
  back.node().Get<ui::RectTransform>()->Stretch();
  item.bg = back;

  // The reward on the left.
  ui::Image& frame = kit::Picture(row, "imgBackIcon", "frames/common", {kRewardSize, kRewardSize});
  frame.node().Get<ui::RectTransform>()->Place({0, 0.5f}, {24, 8}, {kRewardSize, kRewardSize});
  item.imgBackIcon = frame;
  const SpriteManager* sprites = SpriteManager::Instance();
  ui::Image& icon =
      kit::Picture(frame.node(), "imageIcon", sprites ? sprites->GetSpriteItemData(quest.itemValue.item) : "",
                   {kRewardSize * 0.72f, kRewardSize * 0.72f});
  icon.node().Get<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, 0},
                                              {kRewardSize * 0.72f, kRewardSize * 0.72f});
  item.imageIcon = icon;
  ui::Label& amount = kit::Text(row, "textAmount", kit::Role::Label, "x" + quest.itemValue.value.ToString());
  amount.node().Get<ui::RectTransform>()->Place({0, 0}, {24, 4}, {kRewardSize, 36});
  item.textAmount = amount;

  // What to do, and how far it is.
  ui::Label& what = kit::Text(row, "txtQuestDescription", kit::Role::Name, "", ui::Align::Left);
  what.node().Get<ui::RectTransform>()->Place({0, 0.5f}, {164, 26}, {460, 48});
  item.txtQuestDescription = what;
  const kit::Bar bar = kit::MakeBar(row, "progress", "green", {460, 30});
  bar.root->Get<ui::RectTransform>()->Place({0, 0.5f}, {164, -30}, {460, 30});
  // The description already carries the count, as in (3/5), so the bar's own text is hidden.
  bar.text->node().SetActive(false);
  item.imageProgressBar = *bar.fill;

  // The claim, or the mark once collected.
  ui::Button& claim = kit::Button(row, "btnCollect", kit::Tone::Confirm, "", kClaimSize);
  claim.node().Get<ui::RectTransform>()->Place({1, 0.5f}, {-24, 0}, kClaimSize);
  auto& collect = claim.node().Add<ButtonBase>();
  collect.noti = kit::Badge(claim.node());
  // Not done yet: the button turns slate, with its padlock at the left end and the word beside it, clear
  // of each other on so short a button.
  const std::string_view claimKey = quest.isAds ? "btn_ClaimAds" : "btn_Claim";
  kit::ButtonLabel(claim).node().Add<ui::LocalizedLabel>().SetKey(claimKey);
  const kit::LockCover lock = kit::MakeLockCover(claim.node());
  // A slate face of its own, so that nothing of the green button and its word shows through.
  auto* shade = lock.root->Get<ui::Image>();
  shade->SetPicture("ui/button-slate");
  shade->color = render::Color{1, 1, 1, 1};
  if (Node* padlock = lock.root->Find("icon"))
    padlock->Get<ui::RectTransform>()->Place({0, 0.5f}, {kClaimLockInset, 0},
                                             {kClaimLockSize, kClaimLockSize});
  // Starts the word at 14 + 48 + 4 = 66 from the left, just past the padlock.
  lock.text->node().Get<ui::RectTransform>()->Inset(kClaimLockInset + kClaimLockSize + 4, 8, 10, 8);
  // The cover hides the button's own label, so it needs the same word again.
  lock.text->node().Add<ui::LocalizedLabel>().SetKey(claimKey);
  lock.root->SetActive(false);
  collect.disable = *lock.root;
  item.btnCollect = collect;
  ui::Label& done = kit::Text(row, "txtComplete", kit::Role::Label, "", ui::Align::Centre);
  done.node().Add<ui::LocalizedLabel>().SetKey("text_QuestComplete");
  done.node().Get<ui::RectTransform>()->Place({1, 0.5f}, {-24, 64}, {kClaimSize.x, 32});
  done.color = kit::palette::kGain;
  item.txtComplete = done;
  ui::Image& mark = kit::Picture(row, "goComplete", "ui/equipped", {96, 96});
  // Centred on the claim button: 76 + 48 and 24 + 100 both lie 124 from the right edge. Collected
  // hides the button before showing the mark.
  mark.node().Get<ui::RectTransform>()->Place({1, 0.5f}, {-76, 0}, {96, 96});
  item.goComplete = mark.node();
  return item;
}

}  // namespace

void PopupDailyDay::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 960});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("text_DailyQuestTitle");

  Node& timer = dialog.content->AddChild("timer");
  timer.Add<ui::RectTransform>();
  kit::Size(timer, {880, 52});
  kit::Row(timer, 12).align = ui::Align::Centre;
  kit::Size(kit::Picture(timer, "hourglass", "ui/hourglass", {40, 40}).node(), {40, 40});
  ui::Label& resets = kit::Text(timer, "txtResets", kit::Role::Label);
  resets.node().Add<ui::LocalizedLabel>().SetKey("text_DailyQuestResets");
  kit::Size(resets.node(), {260, 52});
  // A placeholder; PopupDailyDay::Show writes the real time before it calls the base Show.
  textRefreshQuest = kit::Text(timer, "textRefreshQuest", kit::Role::Name, "00:00:00");
  kit::Size(textRefreshQuest->node(), {200, 52});

  const kit::List list = kit::MakeList(*dialog.content, "list", 12);
  kit::Size(list.view->node(), {900, 1000});
  contentTransform = *list.content;
  // Without a table the list stays empty. An entry's position becomes its questId, under which its
  // state is stored, so reordering the table would give a stored state to another quest.
  if (dailyDayData)
    for (std::size_t i = 0; i < dailyDayData->size(); ++i)
      listItemDailyDays.emplace_back(MakeRow(*list.content, static_cast<int>(i), (*dailyDayData)[i], *this));

  ui::Button& all = kit::Button(*dialog.footer, "btnReceiveAll", kit::Tone::Bonus, "", {400, 120});
  kit::ButtonLabel(all).node().Add<ui::LocalizedLabel>().SetKey("btn_ClaimAll");
  auto& receive = all.node().Add<ButtonBase>();
  receive.noti = kit::Badge(all.node());
  Node& cover = *kit::MakeLockCover(all.node()).root;
  cover.SetActive(false);
  receive.disable = cover;
  // OnInit attaches the click handlers and skips an empty reference, so this must be set before it
  // runs.
  btnReceiveAll = receive;
}

}  // namespace lf
