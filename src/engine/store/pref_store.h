#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

// Why the store could not be opened: another running copy holds the data folder, or the folder cannot be
// written. The message is one line meant for the player; nothing on disk was changed.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The player's saved preferences: text entries by name, kept in save.db in the data folder.
//
// Reads come from memory. Writes are gathered and committed together at the frame's save step, so that
// everything one frame changed (a price and what it bought) lands on disk as a whole or not at all. A
// commit that fails keeps its writes pending, is reported once and is tried again later. The store holds
// its file exclusively while it is open; a second copy of the game is turned away.
class PrefStore {
 public:
  static constexpr std::string_view kFileName = "save.db";

  // Opens the store in `dataFolder`, creating both when missing. A store file that cannot be read is
  // set aside beside it under a new name and a fresh store is made. Throws StoreError.
  explicit PrefStore(const std::filesystem::path& dataFolder);
  ~PrefStore();

  // Opens the store of the current runtime: it then commits at every frame's save step and closes with
  // the runtime. The application commits it at once when the game pauses or quits. Throws StoreError.
  static PrefStore& OpenForRuntime(const std::filesystem::path& dataFolder);
  // The store opened for the current runtime. Throws std::logic_error before it is opened.
  static PrefStore& Current();
  // The same, or null before it is opened.
  static PrefStore* FindCurrent();

  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // The entry's text, or an empty text when there is none.
  std::string GetString(std::string_view name) const;
  void SetString(std::string_view name, std::string_view value);
  // A whole number in decimal text; `fallback` when the entry is missing or not a number.
  int GetInt(std::string_view name, int fallback = 0) const;
  void SetInt(std::string_view name, int value);
  bool HasKey(std::string_view name) const;
  void DeleteKey(std::string_view name);
  void DeleteAll();
  // Every entry name, in byte order.
  std::vector<std::string> Keys() const;

  // The frame's save step: commits what this frame and any earlier failed commit left pending. After a
  // failure it waits kRetrySeconds of `realSeconds` (the engine's real time) before trying again.
  void SaveStep(double realSeconds);
  // Commits at once (pause, quit, an explicit save). Returns false when the writes are still pending.
  bool Commit();
  bool HasPendingWrites() const;
  // Whether the last commit failed, so that what is pending waits for a retry.
  bool failing() const { return failing_; }

  // The name a store file that could not be read was moved to when this store was opened.
  const std::optional<std::filesystem::path>& SetAsideFile() const { return setAside_; }

  static constexpr double kRetrySeconds = 1.0;

 private:
  struct Database;

  std::unique_ptr<Database> db_;
  std::map<std::string, std::string, std::less<>> entries_;
  // Changes since the last good commit, by name; an empty optional deletes the entry.
  std::map<std::string, std::optional<std::string>, std::less<>> pending_;
  bool pendingDeleteAll_ = false;
  bool failing_ = false;
  double lastFailureSeconds_ = 0;
  std::optional<std::filesystem::path> setAside_;
};

}  // namespace lf
