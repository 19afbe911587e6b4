/*
 * Keeps named text values in memory and stores them in one SQLite file. Opening locks the file for
 * this process and reads every row into a map; an unreadable file is moved aside and a fresh one
 * started. Reads are answered from the map alone, while setters change the map and note the change
 * as pending. The Save step, or the destructor, writes the pending changes in one transaction, and
 * a failed write leaves them pending.
 */
#include "engine/store/pref_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <charconv>
#include <system_error>

#include "engine/scene/log.h"
#include "engine/scene/runtime.h"
#include "engine/time/time.h"

namespace lf {
namespace {

namespace fs = std::filesystem;

// How opening went wrong, which decides between turning the game away and starting a fresh store.
enum class OpenFailure { None, Held, Unreadable, Unwritable };

OpenFailure Classify(int code) {
  // SQLite's extended codes carry the primary code in the low byte: 517, a kind of busy, becomes
  // 5, SQLITE_BUSY.
  switch (code & 0xff) {
    case SQLITE_OK:
      return OpenFailure::None;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return OpenFailure::Held;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_ERROR:  // a prefs table of another shape
      return OpenFailure::Unreadable;
    default:
      return OpenFailure::Unwritable;
  }
}

bool Writable(const fs::path& path) { return ::access(path.c_str(), R_OK | W_OK) == 0; }

// The first free name beside the store file, so that nothing set aside earlier is overwritten.
fs::path SetAsideName(const fs::path& file) {
  // With "-1" and "-2" taken, the result ends in "-3".
  for (int n = 1;; ++n) {
    fs::path candidate = file;
    candidate += ".unreadable-" + std::to_string(n);
    std::error_code error;
    // A name that cannot even be looked at is no better; the move then fails and says so.
    if (!fs::exists(candidate, error)) return candidate;
  }
}

// The current runtime's store.
struct RuntimeStore {
  std::unique_ptr<PrefStore> store;
};

}  // namespace

struct PrefStore::Database {
  struct CloseConnection {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
  };
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

  // Declared before the statements so that it is destroyed after them: sqlite3_close refuses to
  // close while a statement is unfinalized. Close keeps the same order.
  std::unique_ptr<sqlite3, CloseConnection> connection;
  Statement upsert;
  Statement remove;
  Statement removeAll;

  int Exec(const char* sql) { return sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr); }
  std::string Message() const { return sqlite3_errmsg(connection.get()); }

  // Gives an empty Statement when the SQL cannot be prepared, so callers test the result.
  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v3(connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    return Statement(statement);
  }

  // Opens the file and takes it for this process alone; the lock is held until the connection closes.
  OpenFailure Open(const fs::path& file) {
    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Taken over even when opening failed, since SQLite may still hand back a connection that must
    // be closed and that holds the error message.
    connection.reset(raw);
    if (opened != SQLITE_OK) return Classify(opened);
    // The order matters. Exclusive mode keeps a lock once it is taken, and the empty transaction
    // takes it at once, so a second copy of the game fails here as busy and not at its first save.
    for (const char* sql : {"PRAGMA locking_mode=EXCLUSIVE", "BEGIN EXCLUSIVE", "COMMIT",
                            "PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
                            "CREATE TABLE IF NOT EXISTS prefs(name TEXT PRIMARY KEY, value TEXT NOT NULL)"}) {
      if (const OpenFailure failure = Classify(Exec(sql)); failure != OpenFailure::None) return failure;
    }
    // Where the log file cannot be made, the old journal stays in place without an error.
    const Statement mode = Prepare("PRAGMA journal_mode");
    if (!mode || sqlite3_step(mode.get()) != SQLITE_ROW ||
        std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0))) != "wal") {
      return OpenFailure::Unwritable;
    }
    upsert =
        Prepare("INSERT INTO prefs(name, value) VALUES(?1, ?2) ON CONFLICT(name) DO UPDATE SET value=?2");
    remove = Prepare("DELETE FROM prefs WHERE name=?1");
    removeAll = Prepare("DELETE FROM prefs");
    // CREATE TABLE IF NOT EXISTS leaves an existing table as it is, so one without these columns
    // shows up here as a statement that cannot be prepared.
    return upsert && remove && removeAll ? OpenFailure::None : OpenFailure::Unreadable;
  }

  OpenFailure Load(std::map<std::string, std::string, std::less<>>& entries) {
    const Statement select = Prepare("SELECT name, value FROM prefs");
    if (!select) return OpenFailure::Unreadable;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
      const auto text = [&](int column) {
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(select.get(), column)),
                           sqlite3_column_bytes(select.get(), column));
      };
      entries.insert_or_assign(text(0), text(1));
    }
    // Anything but SQLITE_DONE means the read broke off, perhaps with some entries already filled
    // in; the constructor clears them before it starts afresh.
    return step == SQLITE_DONE ? OpenFailure::None : Classify(step);
  }

  void Close() {
    upsert.reset();
    remove.reset();
    removeAll.reset();
    connection.reset();
  }

  bool Run(const Statement& statement) {
    // The statements run here return no rows, so SQLITE_DONE is the only success. Reset and
    // cleared bindings make the statement ready for its next use, after a failure too.
    const int step = sqlite3_step(statement.get());
    sqlite3_reset(statement.get());
    sqlite3_clear_bindings(statement.get());
    return step == SQLITE_DONE;
  }

  bool Write(std::string_view name, const std::optional<std::string>& value) {
    // An empty value stands for a deletion.
    const Statement& statement = value ? upsert : remove;
    // SQLITE_STATIC means SQLite makes no copy, so the text must stay in place until Run has
    // cleared the bindings.
    sqlite3_bind_text(statement.get(), 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    if (value) {
      sqlite3_bind_text(statement.get(), 2, value->data(), static_cast<int>(value->size()), SQLITE_STATIC);
    }
    return Run(statement);
  }
};

PrefStore::PrefStore(const fs::path& dataFolder) : db_(std::make_unique<Database>()) {
  const std::string where = dataFolder.string();
  std::error_code error;
  fs::create_directories(dataFolder, error);
  const fs::path file = dataFolder / kFileName;
  // The folder is checked as well as the file because SQLite creates its journal beside the store.
  if (error || !Writable(dataFolder) || (fs::exists(file) && !Writable(file))) {
    throw StoreError("The data folder " + where + " cannot be written.");
  }
  OpenFailure failure = db_->Open(file);
  if (failure == OpenFailure::None) failure = db_->Load(entries_);
  // Only an unreadable file is replaced. One that is held or cannot be written may hold good data
  // and stays where it is.
  if (failure == OpenFailure::Unreadable) {
    db_->Close();
    entries_.clear();
    setAside_ = SetAsideName(file);
    fs::rename(file, *setAside_, error);
    // The log may hold commits not yet in the main file, so it moves along under the matching
    // name, such as ".unreadable-1-wal". Left behind, it would lie beside the fresh store.
    for (const char* companion : {"-wal", "-shm"}) {
      fs::path from = file, to = *setAside_;
      from += companion;
      to += companion;
      std::error_code ignored;
      if (fs::exists(from, ignored)) fs::rename(from, to, ignored);
    }
    if (error) throw StoreError("The unreadable store " + file.string() + " cannot be moved aside.");
    log::Warn("The store could not be read; it was moved to {}.", setAside_->string());
    failure = db_->Open(file);
    if (failure == OpenFailure::None) failure = db_->Load(entries_);
  }
  switch (failure) {
    case OpenFailure::None:
      return;
    case OpenFailure::Held:
      throw StoreError("Another copy of the game is running with the data folder " + where + ".");
    // A fresh store that is unreadable as well ends here; nothing is set aside twice.
    default:
      throw StoreError("The data folder " + where + " cannot be written: " + db_->Message());
  }
}

PrefStore& PrefStore::OpenForRuntime(const fs::path& dataFolder) {
  Runtime& runtime = Runtime::Current();
  RuntimeStore& open = runtime.Service<RuntimeStore>();
  if (open.store) throw std::logic_error("The store of this run is already open.");
  // If the constructor throws, the pointer stays empty: FindCurrent still gives null and opening
  // can be tried again.
  open.store = std::make_unique<PrefStore>(dataFolder);
  PrefStore& store = *open.store;
  runtime.OnPhase(FramePhase::Save, [&store] { store.SaveStep(Time::Get().unscaledTime); });
  return store;
}

PrefStore* PrefStore::FindCurrent() {
  const RuntimeStore* open = Runtime::Current().FindService<RuntimeStore>();
  return open ? open->store.get() : nullptr;
}

PrefStore& PrefStore::Current() {
  PrefStore* store = FindCurrent();
  if (!store) throw std::logic_error("The store of this run is not open yet.");
  return *store;
}

PrefStore::~PrefStore() {
  // Commit is called directly, without SaveStep's waiting time, so changes held up by a failure
  // get one last try.
  if (db_->connection) Commit();
}

std::string PrefStore::GetString(std::string_view name) const {
  const auto found = entries_.find(name);
  return found == entries_.end() ? std::string() : found->second;
}

void PrefStore::SetString(std::string_view name, std::string_view value) {
  entries_.insert_or_assign(std::string(name), std::string(value));
  // A later change to the same name replaces the pending one, so only the last value is written.
  pending_.insert_or_assign(std::string(name), std::string(value));
}

int PrefStore::GetInt(std::string_view name, int fallback) const {
  const auto found = entries_.find(name);
  if (found == entries_.end()) return fallback;
  const std::string& text = found->second;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number that fits an int: "12" gives 12, while "12a", an empty text or
  // an overflow gives the fallback.
  return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

void PrefStore::SetInt(std::string_view name, int value) { SetString(name, std::to_string(value)); }

bool PrefStore::HasKey(std::string_view name) const { return entries_.contains(name); }

void PrefStore::DeleteKey(std::string_view name) {
  if (const auto found = entries_.find(name); found != entries_.end()) entries_.erase(found);
  pending_.insert_or_assign(std::string(name), std::nullopt);
}

void PrefStore::DeleteAll() {
  entries_.clear();
  // Earlier changes are covered by the wipe, and Commit runs the wipe before later ones. Setting
  // a, deleting all and setting b leaves only b.
  pending_.clear();
  pendingDeleteAll_ = true;
}

std::vector<std::string> PrefStore::Keys() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const auto& [name, value] : entries_) names.push_back(name);
  return names;
}

bool PrefStore::HasPendingWrites() const { return pendingDeleteAll_ || !pending_.empty(); }

void PrefStore::SaveStep(double realSeconds) {
  if (!HasPendingWrites()) return;
  // After a failure the next try waits kRetrySeconds, so a full disk is not written to every
  // frame.
  if (failing_ && realSeconds - lastFailureSeconds_ < kRetrySeconds) return;
  if (!Commit()) lastFailureSeconds_ = realSeconds;
}

bool PrefStore::Commit() {
  if (!HasPendingWrites()) return true;
  bool written = db_->Exec("BEGIN IMMEDIATE") == SQLITE_OK;
  if (written && pendingDeleteAll_) written = db_->Run(db_->removeAll);
  // Stops at the first failed write; the rollback then undoes the whole batch.
  for (auto change = pending_.begin(); written && change != pending_.end(); ++change) {
    written = db_->Write(change->first, change->second);
  }
  if (written) written = db_->Exec("COMMIT") == SQLITE_OK;
  if (!written) {
    // Code and message are read before the rollback, which would overwrite them.
    const int code = sqlite3_extended_errcode(db_->connection.get());
    const std::string reason = db_->Message();
    db_->Exec("ROLLBACK");
    // Only the first failure in a row is logged, not each retry.
    if (!failing_) {
      if ((code & 0xff) == SQLITE_FULL) {
        log::Error("The disk is full: progress is kept and will be saved once there is room.");
      } else {
        log::Error("Saving failed ({}); trying again.", reason);
      }
    }
    failing_ = true;
    return false;
  }
  if (failing_) log::Info("Saving works again; all progress is stored.");
  failing_ = false;
  // Cleared only once the commit has succeeded, so a failed save loses no change.
  pending_.clear();
  pendingDeleteAll_ = false;
  return true;
}

}  // namespace lf
