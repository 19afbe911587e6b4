/*
 * Supplies the slot pieces: AddLock covers a slot with a lock that reads the player's gauges
 * through ReadProgress, and BuildDisc makes the pictures, whose back ShowDiscBack later swaps as
 * items come and go.
 */
#include "progression/collectibles/slot_parts.h"

#include <fmt/format.h>

#include "core/kit/kit.h"
#include "data/player/player_data.h"
#include "data/progress/quest_progress_data.h"

namespace lf::slot_parts {

UnlockProgress ReadProgress() {
  // Either store may be absent; its gauge then reads 0.
  const QuestProgressData* quests = QuestProgressData::Instance();
  const PlayerData* profile = PlayerData::Instance();
  return {.doingQuestIndex = quests ? quests->DoingQuestIndex() : 0,
          .levelBossHp = profile ? profile->GetLevelBossHp() : 0};
}

UnlockFeatureButton& AddLock(Node& slot, const UnlockData& requirement) {
  kit::LockCover cover = kit::MakeLockCover(slot);
  ShowShortRequirement(*cover.text, requirement);
  auto& button = cover.root->Add<ui::Button>();
  auto& lock = cover.root->Add<UnlockFeatureButton>();
  lock._unlockRequirement = requirement;
  lock._button = button;
  // The lock gets the function itself, not a snapshot, so each call sees the progress of that
  // moment.
  lock.readProgress = ReadProgress;
  return lock;
}

Disc BuildDisc(Node& root, float size) {
  root.Add<ui::RectTransform>().sizeDelta = {size, size};
  kit::Size(root, {size, size});
  Disc disc{};
  disc.back = &root.Add<ui::Image>();
  ShowDiscBack(*disc.back, std::nullopt);
  disc.icon = &kit::Picture(root, "icon", "icons/plus", {size * 0.8f, size * 0.8f});
  disc.plus = &kit::Picture(root, "iconPlus", "icons/plus", {size * 0.4f, size * 0.4f}).node();
  // Larger than the disc so its rim shows around it: a size of 100 gives a highlight of 120, an
  // icon of 80 and a plus of 40.
  disc.selecting = &kit::Picture(root, "selecting", "frames/selected", {size * 1.2f, size * 1.2f}).node();
  disc.selecting->SetActive(false);
  return disc;
}

void ShowDiscBack(ui::Image& back, std::optional<int32_t> rarity) {
  // Tests whether a rarity is present, not its value: 0 is common and gets a rim.
  back.SetPicture(rarity ? fmt::format("frames/disc-{}", kit::RarityName(*rarity))
                         : std::string("ui/slot-empty"));
}

}  // namespace lf::slot_parts
