#pragma once

#include "data/tables/game_tables.h"

namespace lf::author {

// Each fills its tables of the game from curves.h and the game's named content.
void AuthorCollectibles(GameTables& tables);
void AuthorHeroes(GameTables& tables);
void AuthorResearchAndRelics(GameTables& tables);
void AuthorQuests(GameTables& tables);
void AuthorRewards(GameTables& tables);
// Lists every sound recipe of the folder, music for those below BGM/.
void AuthorSounds(GameTables& tables, const std::filesystem::path& soundFolder);

// The quest panel shows the text of "Quest_" and the quest's number: one line a quest, for the English file.
void WriteQuestTexts(const GameTables& tables, const std::filesystem::path& file);

// A whole amount, rounded: below a million the wallet keeps it exact.
inline LargeNumber Whole(double amount) { return LargeNumber(std::round(amount)); }

}  // namespace lf::author
