/*
 * Runs the campaign battle as a loop: StartState or a finished stage calls SetUpLevel, which calls
 * NewWave, and RemoveListEnemy then decides whether to refill the wave, start the next one or win.
 * waveCount, isLose and stageEnding_ carry the state between these steps. A win or a loss has two
 * halves: the Start half closes the stage and raises stageEnding_, and the later half calls
 * SetUpLevel, which lowers it. The profile's level feeds boss health, wave size and the choice of
 * boss, so it has to be advanced before the next SetUpLevel.
 */
#include "battle/modes/state_spam_enemy_normal.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "battle/fighters/base_enemy.h"
#include "battle/fighters/character_control.h"
#include "battle/fighters/enemy_manager.h"
#include "battle/fighters/heath_bar.h"
#include "battle/modes/campaign_level.h"
#include "battle/modes/reward_kill_enemy_mode_normal.h"
#include "battle/stage/popup_lose.h"
#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "core/object_pool.h"
#include "core/popup_manager.h"
#include "core/quest_event.h"
#include "core/shell/popup_rating.h"
#include "core/shell/sheet_button_tabs.h"
#include "core/shell/ui_main_menu.h"
#include "core/ui_game_event.h"
#include "core/unlock_event.h"
#include "data/player/player_data.h"
#include "data/progress/coin_reward_manager.h"
#include "data/tables/reward_tables.h"
#include "engine/scene/node.h"
#include "engine/time/random.h"
#include "engine/ui/localization.h"
#include "quests/main_quest/main_quest_manager.h"
#include "quests/tutorial/popup_tut.h"
#include "quests/tutorial/tut_data_manager.h"
#include "shop/boss_card/popup_open_card.h"

namespace lf {

namespace {

// Despite its name the profile value counts campaign levels: it serves as the stage number, and a
// win raises it by one. Without a profile the battle plays as level 0.
int LevelBossHp() {
  const PlayerData* profile = PlayerData::Find();
  return profile ? profile->GetLevelBossHp() : 0;
}

void PlayMusic(std::string_view clip) {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOnly(SoundType::BGM, clip);
}

const Template* PickOne(const std::vector<const Template*>& templates) {
  if (templates.empty()) return nullptr;
  return templates[static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(templates.size())))];
}

// The level tutorials that a win opens, by the campaign level reached.
struct LevelTutorial {
  int levelBossHp;
  std::vector<std::string> pages;
  TutMainType step;
};

const std::vector<LevelTutorial>& LevelTutorials() {
  static const std::vector<LevelTutorial> kTutorials{
      {29, {"tut_72.0", "tut_72.1"}, TutMainType::Quest72},
      {64, {"tut_92.0", "tut_92.1"}, TutMainType::Quest92},
      {65, {"tut_93.0", "tut_93.1"}, TutMainType::Quest93},
      {89, {"tut_108.0"}, TutMainType::Quest108},
  };
  return kTutorials;
}

}  // namespace

LargeNumber StateSpamEnemyNormal::BossHealth(const std::vector<DataBoss>& table, int stage) {
  // Past the last authored level the campaign goes on at the last level's strength.
  for (auto row = table.rbegin(); row != table.rend(); ++row) {
    // Rows are searched from the end of the table, and the first whose start is not above the
    // stage wins. With 100 stages to a row, stage 250 takes the row with waveType 2 at index 50;
    // if that row held 30 entries, the index would be cut to 29.
    const int first = static_cast<int>(row->waveType) * Level::kStagesPerDifficulty;
    if (stage < first || row->health.empty()) continue;
    const auto index = std::min(static_cast<std::size_t>(stage - first), row->health.size() - 1);
    return LargeNumber::Parse(row->health[index]);
  }
  if (!table.empty() && !table.front().health.empty())
    return LargeNumber::Parse(table.front().health.front());
  return LargeNumber(1);
}

int StateSpamEnemyNormal::EnemiesInWave(int wave, int levelBossHp) {
  // Below level 5, waves 1 to 4 hold 2, 3, 4 and 5 enemies; from level 5 on they hold 5, 7, 9 and
  // 11.
  return levelBossHp < kSmallWavesBelowLevel ? wave + 1 : 2 * wave + 3;
}

void StateSpamEnemyNormal::OnBegin() {
  TutDataManager* tutorials = TutDataManager::Find();
  if (tutorials && !tutorials->IsShowTutLevel1()) {
    tutorials->ShowTutLevel1([this] { StartRoutine(ShowIntroduction()); });
    return;
  }
  StartAfterTut();
}

Routine StateSpamEnemyNormal::ShowIntroduction() {
  if (MainQuestManager* quests = MainQuestManager::Find())
    quests->StartRoutine(quests->IE_StartHighlightQuest(kIntroHighlightSeconds, nullptr));
  if (TutDataManager* tutorials = TutDataManager::Find()) tutorials->SetShowTutLevel1(true);
  co_await WaitSeconds{kIntroHighlightSeconds};
  if (TutDataManager* tutorials = TutDataManager::Find()) tutorials->HideTutFocus();
  StartAfterTut();
}

void StateSpamEnemyNormal::StartAfterTut() {
  StartState();
  isAnimCloud = true;
}

void StateSpamEnemyNormal::StartState() {
  BaseStateSpamEnemy::StartState();
  if (campaignLevel) campaignLevel->SetActiveHeathBarBoss(false);
  // Back from a dungeon, the track that HideUi took away comes back.
  if (campaignLevel) campaignLevel->SetPanelShown(true);
  // A boss fight broken off at wave 5 goes back to 4, and NewWave then counts up to 5 and brings
  // the boss again. Left at 5 it would become 6, and SetUpLevel's test for a loss at exactly
  // kBossWave would miss.
  waveCount = std::min(waveCount, kBossWave - 1);
  SetUpLevel(isLose);
  DoneInit();
}

void StateSpamEnemyNormal::StopState() {
  BaseStateSpamEnemy::StopState();
  // The wait for the cards must not outlive the state, or it would open the popup over whatever
  // runs next.
  if (corouWaitOpenCard_) StopRoutine(corouWaitOpenCard_);
}

void StateSpamEnemyNormal::SetUpLevel(bool lose) {
  // From here the stage can end again; until this line both StartWinState and StartLoseState turn
  // back at once.
  stageEnding_ = false;
  isLose = lose;
  CampaignLevel* panel = campaignLevel.get();
  if (panel) panel->node().SetActive(true);
  // A loss has three outcomes. At the boss, wave 5 becomes 4 and isLose stays true, so wave 4
  // loops. A loss while it already loops keeps it looping. A loss before the boss was met clears
  // isLose and starts the level again from wave 1.
  if (isLose) {
    if (waveCount == kBossWave) {
      waveCount = kBossWave - 1;
      if (panel) panel->LoseState();
      if (panel) panel->LoopWave(true);
    } else if (waveCount == kBossWave - 1 && panel && panel->IsLoopWave()) {
      panel->LoseState();
    } else {
      if (panel) panel->LoopWave(false);
      waveCount = 0;
      if (panel) panel->SetStageProgress(0);
      isLose = false;
    }
  }
  // A looping wave skips this block and keeps the health and reward already worked out, since a
  // loss does not change the level.
  if (!isLose) {
    const int stage = LevelBossHp();
    heathBoss = dataSpamEnemySo ? BossHealth(*dataSpamEnemySo, stage) : LargeNumber(1);
    heathEnemy = heathBoss * 0.1f;
    if (panel) {
      // With 100 stages to a difficulty, level 250 shows as stage 50 of the third row. Past the
      // table the last row stays, while the stage number goes on wrapping from 99 to 0.
      const DataBoss* row = nullptr;
      if (dataSpamEnemySo && !dataSpamEnemySo->empty())
        row = &(*dataSpamEnemySo)[std::min(static_cast<std::size_t>(stage / Level::kStagesPerDifficulty),
                                           dataSpamEnemySo->size() - 1)];
      const Level level{.difficulty = row ? row->waveType : Difficulty::Normal,
                        .stage = stage % Level::kStagesPerDifficulty,
                        .colorRgb = row ? row->colorRgb : std::string()};
      panel->ShowLevel(level);
      panel->SetStageProgress(waveCount);
    }
    PlayMusic("BGM/MainMusic");
    SetCoinKillEnemies(false);
  }
  StartTracking();
  NewWave();
  if (hero) hero->StartState();
}

void StateSpamEnemyNormal::SetCoinKillEnemies(bool) {
  const CoinRewardManager* coins = CoinRewardManager::Find();
  if (!coins) return;
  // Below 1000 the reward is rounded and is at least 1: 12.4 pays 12 and 0.3 pays 1.
  coinRewardKillEnemy = coins->GetCoinKillRewardPerEnemy();
  // Early kills pay whole coins, so that the counter never shows cents.
  if (coinRewardKillEnemy < LargeNumber(kWholeCoinsBelow))
    coinRewardKillEnemy = LargeNumber(std::max(1.0f, std::round(coinRewardKillEnemy.ToFloat())));
}

void StateSpamEnemyNormal::NewWave() {
  BaseStateSpamEnemy::NewWave();
  // A loop repeats the same wave number, so the count goes up only outside it. This comes before
  // the wave size is taken: at level 0 the count goes from 0 to 1 and gives 2 enemies.
  if (!isLose) ++waveCount;
  currentTotalSpamEnemy = EnemiesInWave(waveCount, LevelBossHp());
  if (waveCount >= kBossWave) {
    SpamBoss();
  } else {
    SpawnBatch();
  }
}

BaseEnemy* StateSpamEnemyNormal::SpawnEnemy(const Template& prefab, const glm::vec3& at,
                                            const LargeNumber& health, const LargeNumber& damage,
                                            HeathBar* bar) {
  Node& spawned = ObjectPool::Spawn(prefab, spawnParent.get());
  spawned.SetPosition(at);
  auto* enemy = spawned.Get<BaseEnemy>();
  if (!enemy) return nullptr;
  // A pooled enemy may still carry another bar; that one is told to hide before the given bar
  // takes its place.
  if (bar && enemy->healthBar.get() != bar) {
    if (enemy->healthBar) enemy->healthBar->AutoHideHeathBar();
    enemy->SetHeathBar(*bar);
  }
  enemy->SetUp(health, damage);
  return enemy;
}

void StateSpamEnemyNormal::SpawnBatch() {
  const Template* prefab = PickOne(listEnemyPrefabs);
  if (!prefab || transformPosSpam.empty() || currentTotalSpamEnemy <= 0) return;
  Random& random = Random::Shared();
  // A batch has 2 to 4 enemies, but no more than the wave still owes: with 3 left, a draw of 4
  // gives 3. The count is taken off before spawning, so currentTotalSpamEnemy holds the enemies
  // still to come and not those alive.
  const int count = std::min(random.Range(kBatchMin, kBatchMax + 1), currentTotalSpamEnemy);
  currentTotalSpamEnemy -= count;
  currentTransformSpam = (currentTransformSpam + 1) % static_cast<int>(transformPosSpam.size());
  const Node* point = transformPosSpam[static_cast<std::size_t>(currentTransformSpam)].get();
  const glm::vec3 centre = point ? point->position() : glm::vec3(0.0f);
  const LargeNumber damage = GetDamage(heathEnemy, false);
  for (int i = 0; i < count; ++i) {
    const glm::vec3 at =
        centre + glm::vec3(random.Range(-kSpreadX, kSpreadX), random.Range(-kSpreadDown, kSpreadUp), 0.0f);
    BaseEnemy* enemy = SpawnEnemy(*prefab, at, heathEnemy, damage);
    if (!enemy) continue;
    Ref<BaseEnemy> killed(enemy);
    Ref<RewardKillEnemyModeNormal> reward = rewardKillEnemyModeNormal;
    enemy->ActionDie = [killed, reward] {
      if (reward && killed) reward->RewardKillEnemy(*killed, RewardKillEnemyModeNormal::kNormalDrops);
    };
  }
}

void StateSpamEnemyNormal::SpamBoss() {
  if (hero && hero->transDuration) hero->transDuration->SetLocalScale({1, 1, 1});
  SetCoinKillEnemies(true);
  const LargeNumber damage = GetDamage(heathBoss, true);
  // Levels 4, 9, 14 and so on have the giant; the others take the small boss, which stands at the
  // second spawn point or, without one, at the origin.
  if (!IsGiantLevel(LevelBossHp())) {
    PlayMusic("BGM/BossNho");
    const Template* prefab = PickOne(leaderBoss);
    const Node* point = transformPosSpam.size() > 1 ? transformPosSpam[1].get() : nullptr;
    if (!prefab) return;
    BaseEnemy* boss = SpawnEnemy(*prefab, point ? point->position() : glm::vec3(0.0f), heathBoss, damage);
    if (!boss) return;
    Ref<BaseEnemy> killed(boss);
    Ref<RewardKillEnemyModeNormal> reward = rewardKillEnemyModeNormal;
    boss->ActionDie = [killed, reward] {
      if (reward && killed) reward->RewardKillEnemy(*killed, RewardKillEnemyModeNormal::kBossDrops);
    };
    InGameEvent::TriggerAttackBoss(InGameEventType::AttackBoss, boss->node());
    return;
  }
  PlayMusic("BGM/BossTo");
  const Template* prefab = PickOne(enemyBossBig);
  if (!prefab) return;
  // The giant's health shows on the panel, in the track's place, and not over its head.
  HeathBar* bar = campaignLevel ? campaignLevel->heathBarBoss.get() : nullptr;
  BaseEnemy* giant = SpawnEnemy(*prefab, posSpamBossBig ? posSpamBossBig->position() : glm::vec3(0.0f),
                                heathBoss, damage, bar);
  if (!giant) return;
  giant->ActionDie = nullptr;  // the giant pays with its cards
  InGameEvent::TriggerAttackBoss(InGameEventType::AttackBossBig, giant->node());
}

void StateSpamEnemyNormal::AttackBossNow() {
  // Cleared first because the boss stage is won when the list is empty: an ordinary enemy left
  // behind would hold up the win.
  if (EnemyManager* manager = enemyManager.get()) manager->ClearListEnemy();
  waveCount = kBossWave;
  SetCoinKillEnemies(true);
  SpamBoss();
}

void StateSpamEnemyNormal::RemoveListEnemy(BaseEnemy&) {
  const EnemyManager* manager = enemyManager.get();
  const std::size_t alive = manager ? manager->ListEnemy().size() : 0;
  // The boss wave is tested first, as currentTotalSpamEnemy was set for it too (13 at wave 5 from
  // level 5 on) though no batch is spawned from it.
  if (waveCount >= kBossWave) {
    if (alive == 0) StartWinState();
    return;
  }
  if (stageEnding_) return;
  if (currentTotalSpamEnemy > 0) {
    // At level 0, wave 4 has 5 enemies: if the first batch takes 3, the next waits until at most 2
    // are alive and brings the last 2. The wave ends when nothing is owed and nobody is left.
    if (alive <= static_cast<std::size_t>(kRefillAtAlive)) SpawnBatch();
    return;
  }
  if (alive > 0) return;
  if (!isLose && campaignLevel) campaignLevel->SetStageProgress(waveCount);
  NewWave();
}

BaseEnemy* StateSpamEnemyNormal::GetEnemyHeroAttack() {
  const EnemyManager* manager = enemyManager.get();
  if (!manager || !hero) return nullptr;
  const float heroX = hero->node().position().x;
  BaseEnemy* left = nullptr;
  BaseEnemy* right = nullptr;
  float leftDistance = std::numeric_limits<float>::max();
  float rightDistance = std::numeric_limits<float>::max();
  for (const Ref<BaseEnemy>& listed : manager->ListEnemy()) {
    BaseEnemy* enemy = listed.get();
    if (!enemy) continue;
    const float x = enemy->node().position().x;
    const float distance = std::abs(x - heroX);
    if (x < heroX) {
      if (distance < leftDistance) left = enemy, leftDistance = distance;
    } else if (distance < rightDistance) {
      right = enemy, rightDistance = distance;
    }
  }
  if (!left && !right) return nullptr;
  // The side is drawn afresh on each call and the nearest enemy there is returned, not the nearest
  // of all: with the hero at 0 and enemies at -1, -3 and 4, the answer is the one at -1 or at 4.
  // An empty side gives way to the other.
  const bool rightSide = Random::Shared().Range(0, 2) == 1;
  if (rightSide) return right ? right : left;
  return left ? left : right;
}

void StateSpamEnemyNormal::StartWinState() {
  if (stageEnding_) return;
  stageEnding_ = true;
  if (campaignLevel) {
    campaignLevel->SetActiveButtonAttackBoss(false);
    campaignLevel->SetPanelShown(false);
  }
  // The test has to see the level just won. Raised first, level 3 would read as 4, and its small
  // boss would be followed by the giant's cards.
  if (!IsGiantLevel(LevelBossHp())) {
    BaseStateSpamEnemy::StartWinState();
    FinishLevelWin();
    if (PlayerData* profile = PlayerData::Find()) profile->SetLevelBossHp(profile->GetLevelBossHp() + 1);
    QuestEvent::Trigger(MainQuestType::ClearLevel);
    UiGameEvent::TriggerCheckDailyQuest(QuestDailyDayType::Stages);
    return;
  }
  InGameEvent::Trigger(InGameEventType::DefeatBossBig);
  corouWaitOpenCard_ = StartRoutine(WaitOpenCard());
}

void StateSpamEnemyNormal::FinishLevelWin() { waveCount = 0; }

Routine StateSpamEnemyNormal::WaitOpenCard() {
  co_await WaitUntil{[this] { return !isSheetShown || !isSheetShown(); }};
  PopupManager* popups = MonoSingleton<PopupManager>::Find();
  if (!popups) co_return;
  popups->OpenPopup<PopupOpenCard>(
      [this](PopupOpenCard& cards) {
        // The win proper runs only when the cards popup calls back; until then stageEnding_ stays
        // up and a second end is turned away.
        cards.Init([this] {
          InGameEvent::Trigger(InGameEventType::ContinueSpawn);
          BaseStateSpamEnemy::StartWinState();
          FinishLevelWin();
          if (LevelBossHp() == kGiantEvery)
            if (PopupManager* shown = MonoSingleton<PopupManager>::Find()) shown->OpenPopup<PopupRating>();
          QuestEvent::Trigger(MainQuestType::ClearLevel);
          UiGameEvent::TriggerCheckDailyQuest(QuestDailyDayType::Stages);
        });
      },
      nullptr, false);
}

void StateSpamEnemyNormal::WinState() {
  if (campaignLevel) campaignLevel->WinState();
  SetUpLevel(false);
  UnlockEvent::Trigger(UnlockType::Level);
  ShowLevelTutorial(LevelBossHp());
}

void StateSpamEnemyNormal::ShowLevelTutorial(int levelBossHp) {
  const auto& tutorials = LevelTutorials();
  const auto found = std::ranges::find(tutorials, levelBossHp, &LevelTutorial::levelBossHp);
  if (found == tutorials.end()) return;
  PopupManager* popups = MonoSingleton<PopupManager>::Find();
  if (!popups) return;
  popups->DisableAllPopupNotPool();
  if (UiMainMenu* menu = UiMainMenu::Find(); menu && menu->tabBattle) menu->tabBattle->OnClick();
  std::vector<std::string> pages;
  for (const std::string& key : found->pages) pages.push_back(ui::Localization::Get().Localize(key));
  const TutMainType step = found->step;
  popups->OpenPopup<PopupTut>([pages, step](PopupTut& tut) {
    tut.SetText(pages);
    tut.ActionDone = [step] { UiGameEvent::TriggerTutMainType(step); };
  });
}

void StateSpamEnemyNormal::StartLoseState() {
  // If the boss and the hero fall together, the end that comes first stands and the other is
  // dropped, here or in StartWinState.
  if (stageEnding_) return;
  stageEnding_ = true;
  BaseStateSpamEnemy::StartLoseState();
  if (campaignLevel) campaignLevel->SetPanelShown(false);
}

void StateSpamEnemyNormal::LoseState() {
  PopupManager* popups = MonoSingleton<PopupManager>::Find();
  const bool sheetShown = isSheetShown && isSheetShown();
  const PopupLose* shown = popups ? popups->Find<PopupLose>() : nullptr;
  // The popup is held back for 60 seconds after it was last opened, and while a sheet or an open
  // lose popup is on screen. The level is set up again below in either case.
  if (popups && canShowLosePopup && !sheetShown && !(shown && shown->node().activeSelf())) {
    popups->OpenPopup<PopupLose>();
    canShowLosePopup = false;
    StartRoutine(PauseLosePopup());
  }
  SetUpLevel(true);
}

Routine StateSpamEnemyNormal::PauseLosePopup() {
  co_await WaitSeconds{kLosePopupPauseSeconds};
  canShowLosePopup = true;
}

void StateSpamEnemyNormal::HideUi() {
  if (campaignLevel) campaignLevel->SetPanelShown(false);
}

void StateSpamEnemyNormal::OnQBEvent(InGameEvent record) {
  if (record.EventType == InGameEventType::AttackBossNow) AttackBossNow();
  BaseStateSpamEnemy::OnQBEvent(record);
}

}  // namespace lf
