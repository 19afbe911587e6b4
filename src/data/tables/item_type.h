#pragma once

#include <cstdint>

#include "core/numbers/large_number.h"
#include "core/numbers/named_enum.h"

namespace lf {

// The kinds of things the wallet holds; reward kinds are matched to these by member name.
LF_NAMED_ENUM(ItemType, int32_t, (Gem, 0), (RelicStone, 1), (Coin, 2), (ExpShard, 3), (TraitPoint, 4),
              (MineCube, 5), (Pickaxe, 6), (Drill, 7), (Bomb, 8), (Emerald, 9), (PromotionMasteryPoint, 10),
              (None, 11), (CommonMasteryPoint, 12), (SunStone, 13), (Ad, 14), (PiecesVashrel, 15),
              (PiecesTorvik, 16), (PiecesPellune, 17), (PiecesBrakka, 18), (PiecesMoskarn, 19),
              (HeroPiece, 20), (KeyDungeonRandom, 21), (RandomObj, 22), (EvilHuntKey, 23), (GoldRushKey, 24),
              (EvilLairKey, 25), (GiantDemonKey, 26), (ExchangePieceNone, 27))

// What a reward can be: wallet items by the same name, chests that summon, and keys.
LF_NAMED_ENUM(RewardType, int32_t, (Gem, 0), (Coin, 1), (ExpShard, 2), (WoodenChest, 3), (GreenChest, 4),
              (KingsChest, 5), (Bomb, 6), (Drill, 7), (Pickaxe, 8), (MinersChest, 9), (MineCube, 10),
              (EvilHuntKey, 11), (GoldRushKey, 12), (EvilLairKey, 13), (GiantDemonKey, 14),
              (VantrethCorp, 15), (Pellune, 16), (Emerald, 17), (TraitPoint, 18), (CommonMasteryPoint, 19),
              (PromotionMasteryPoint, 20), (RelicStone, 21), (MasterDungeonKey, 22), (ElementalEnergy, 23),
              (Amethyst, 24), (HeroPiece, 25), (None, 26), (PiecesVashrel, 27), (PiecesTorvik, 28),
              (PiecesPellune, 29), (PiecesBrakka, 30), (PiecesMoskarn, 31), (PieceHeroRandom, 32),
              (KeyDungeonRandom, 33))

// An item kind with a large-number amount, as tables and reward popups pass it.
struct ItemValueLargeNumber {
  ItemType item = ItemType::None;
  LargeNumber value;
};

}  // namespace lf
