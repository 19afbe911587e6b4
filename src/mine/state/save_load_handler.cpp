/*
 * Turns the mine board into JSON text and back, and keeps that text as one entry in the preference
 * store. Saving writes the whole board through ToJson. Loading sends the stored text, or the
 * default one, through FromJson, which yields either a complete board or none, so callers never
 * get part of a damaged save.
 */
#include "mine/state/save_load_handler.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "data/store/secure_player_prefs.h"
#include "engine/scene/log.h"
#include "engine/store/device.h"

namespace lf {
namespace {

using Json = nlohmann::ordered_json;

// What a missing entry reads as: an empty board at depth 0.
constexpr std::string_view kDefaultText =
    "{\r\n  \"Tiles\": [],\r\n  \"HighestYOnScreen\": 0,\r\n  \"LowestYOnScreen\": 0,\r\n  \"Depth\": 0\r\n}";

Json CellJson(const CellPosition& cell) {
  // Derived from the position, so ReadTile passes over it: the cell (3, -4, 0) is written with
  // magnitude 5.
  const float magnitude = std::sqrt(static_cast<float>(cell.x * cell.x + cell.y * cell.y + cell.z * cell.z));
  return Json{{"x", cell.x}, {"y", cell.y}, {"z", cell.z}, {"magnitude", magnitude}};
}

// Cell, x, y and Type are required, and a missing one throws, which FromJson catches. The other
// entries fall back to z 0, no ore and not illuminated.
TileData ReadTile(const Json& tile) {
  TileData data;
  const Json& cell = tile.at("Cell");
  data.Cell = {cell.at("x").get<int32_t>(), cell.at("y").get<int32_t>(), cell.value("z", 0)};
  data.Type = static_cast<TileType>(tile.at("Type").get<int32_t>());
  if (const auto ore = tile.find("OreType"); ore != tile.end() && !ore->is_null())
    data.Ore = static_cast<OreType>(ore->get<int32_t>());
  data.IsIlluminated = tile.value("IsIlluminated", false);
  return data;
}

}  // namespace

std::string SaveLoadHandler::ToJson(const TilemapData& record) {
  Json tiles = Json::array();
  for (const TileData& tile : record.Tiles) {
    tiles.push_back(Json{{"Cell", CellJson(tile.Cell)},
                         {"Type", static_cast<int32_t>(tile.Type)},
                         {"OreType", tile.Ore ? Json(static_cast<int32_t>(*tile.Ore)) : Json(nullptr)},
                         {"IsIlluminated", tile.IsIlluminated}});
  }
  // The ordered JSON type keeps the entries in the sequence given here.
  const Json document{{"Tiles", std::move(tiles)},
                      {"HighestYOnScreen", record.HighestYOnScreen},
                      {"LowestYOnScreen", record.LowestYOnScreen},
                      {"Depth", record.Depth}};
  return document.dump(2);
}

std::optional<TilemapData> SaveLoadHandler::FromJson(std::string_view text) {
  // The last argument turns parse exceptions off; bad text comes back as a discarded value
  // instead, which is tested next.
  const Json document = Json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    log::Error("Mine: the saved board is not JSON; a new board is made");
    return std::nullopt;
  }
  try {
    TilemapData record;
    // A missing or non-array list reads as a board without cells, not as damage.
    if (const auto tiles = document.find("Tiles"); tiles != document.end() && tiles->is_array())
      for (const Json& tile : *tiles) record.Tiles.push_back(ReadTile(tile));
    record.HighestYOnScreen = document.value("HighestYOnScreen", 0);
    record.LowestYOnScreen = document.value("LowestYOnScreen", 0);
    record.Depth = document.value("Depth", 0);
    for (const TileData& tile : record.Tiles) {
      // The casts in ReadTile accept any number, so the kinds are checked here. A single tile with
      // Type 9 rejects the whole board, since the types end at 3.
      if (!IsMember(tile.Type) || (tile.Ore && !IsMember(*tile.Ore)))
        throw std::out_of_range("a cell kind out of range");
    }
    return record;
  } catch (const std::exception& e) {
    log::Error("Mine: the saved board is damaged ({}); a new board is made", e.what());
    return std::nullopt;
  }
}

void SaveLoadHandler::SaveToFile(const TilemapData& record, std::string_view) {
  SecurePlayerPrefs::SetString(kSaveKey, ToJson(record));
}

std::optional<TilemapData> SaveLoadHandler::LoadFromFile(std::string_view) {
  if (!SecurePlayerPrefs::HasKey(kSaveKey)) return FromJson(kDefaultText);
  return FromJson(SecurePlayerPrefs::GetString(kSaveKey));
}

std::filesystem::path SaveLoadHandler::GetPath(std::string_view fileName) {
  return device::DefaultDataFolder() / std::filesystem::path(fileName);
}

}  // namespace lf
