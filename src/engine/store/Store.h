#pragma once
/// \file Store.h
/// The persistent key-value store and the save-file service, kept in one SQLite
/// database in the data directory.
///
/// Values are 32-bit integers, 32-bit floats or texts under text keys. Reads come
/// from an in-memory copy; every write goes to the database at once as its own
/// committed transaction in the write-ahead log, so killing the process at any
/// moment loses no write that had returned. `Save()` (also run when the
/// application is paused or quits, see `AttachTo`) checkpoints the log into the
/// database file and syncs it, which makes everything written so far safe against
/// power loss as well.
///
/// A database that fails its check (damaged pages, a row the store never
/// writes, tables that are not its own) is salvaged: every value and save file
/// that can still be read goes into a fresh store, and the old file is moved
/// aside with a time stamp in its name; one log line says how many values were
/// kept and where the old file went. Another program's database or a file that
/// is no database is moved aside the same way, keeping nothing from it.
///
/// The database file itself is locked while a store is open (SQLite's exclusive
/// locking mode, so the write-ahead log's index lives in memory and no lock or
/// index file beside it matters): a second running instance gets a clear error
/// instead of sharing it, whichever files beside it are deleted. When the file
/// itself is deleted or replaced while open, writes are refused with one line
/// rather than going into a file nobody will read.
///
/// All calls run on the game thread; the class is not thread-safe.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct StoreRows;
class Log;
class Device;

/// How a store is opened.
struct StoreOpenOptions {
  /// A read-only snapshot: the database and its log are copied as they are
  /// (beside a running game too) and read from a private copy, so nothing in
  /// the data directory is created, changed or locked. A damaged file is
  /// reported instead of being salvaged; writes are refused.
  bool readOnly = false;
};

class Store {
 public:
  /// The database file name inside the data directory.
  static constexpr const char* kFileName = "progress.db";

  enum class ValueType { Int, Float, Text };
  /// One stored value (only the member of its type is meaningful).
  struct Entry {
    std::string key;
    ValueType type = ValueType::Int;
    std::int32_t intValue = 0;
    float floatValue = 0.0f;
    std::string textValue;
  };

  /// Opens (or creates) the store in `directory`, which must exist. On failure
  /// returns null and sets `error` to one line saying why (directory in use by
  /// another instance, unreadable file that could not be moved aside, ...).
  static std::unique_ptr<Store> Open(const std::string& directory, Log& log, std::string& error,
                                     StoreOpenOptions options = {});
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // ---- reading (from memory) ----
  /// The integer under `key`, or `fallback` when the key is absent or holds another type.
  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
  /// The float under `key`, or `fallback` when absent or of another type.
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  /// The text under `key`, or `fallback` when absent or of another type.
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const;
  /// Every value, sorted by key.
  std::vector<Entry> Entries() const;

  // ---- writing (committed at once) ----
  /// Each returns false (and logs one error line) when the database refused the
  /// write; the value is then still readable for the rest of the run.
  bool SetInt(std::string_view key, std::int32_t value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string_view value);
  bool DeleteKey(std::string_view key);
  /// Removes every key (save files are kept; see DeleteAllFiles).
  bool DeleteAll();

  /// Commits every write made while it lives (values and save files) as one
  /// transaction: after a kill at any moment the database holds all of them or
  /// none. Reads see the writes at once, as outside a group. Groups nest; only
  /// the outermost one commits, when it ends (or at Commit()). A write the
  /// database refused inside a group rolls the whole group back in the
  /// database (one log line says so); the values stay readable for the rest of
  /// the run, as after a single refused write. Must not outlive its store.
  ///
  ///     { Store::Group purchase(store); store.SetInt("TotalGem", g - 200);
  ///       store.SetInt("TotalHP", hp + 3); }  // both, or neither
  class Group {
   public:
    explicit Group(Store& store);
    /// Commits, unless Commit() already ran.
    ~Group();
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;
    /// Ends the group now; false when the database did not keep its writes (for
    /// an inner group: whether the outer group is still sound so far).
    bool Commit();

   private:
    Store* store_;
  };
  /// True while a group is open.
  bool inGroup() const { return groupDepth_ > 0; }
  /// Makes everything written so far safe against power loss (a full checkpoint
  /// and sync). Costs a few milliseconds: call it at moments of rest. Inside a
  /// group it does nothing and returns false.
  bool Save();

  // ---- save files: one serialised record (e.g. JSON text) per identifier ----
  bool SaveFile(std::string_view id, std::string_view body);
  /// The body saved under `id`, or nothing.
  std::optional<std::string> LoadFile(std::string_view id) const;
  bool HasFile(std::string_view id) const;
  /// Every save file of a read-only snapshot (identifier, body), by
  /// identifier; empty for a store open for writing, which reads its files
  /// one by one.
  std::vector<std::pair<std::string, std::string>> SnapshotFiles() const;
  bool DeleteFile(std::string_view id);
  bool DeleteAllFiles();

  /// Runs Save() whenever `device` reports that the application pauses or
  /// quits. The listener is removed when the store is destroyed, so `device`
  /// must outlive the store (the runtime's device does).
  void AttachTo(Device& device);

  /// The database file.
  const std::string& path() const { return path_; }
  bool readOnly() const { return readOnly_; }

 private:
  struct Value {
    ValueType type = ValueType::Int;
    std::int32_t i = 0;
    float f = 0.0f;
    std::string text;
    bool operator==(const Value&) const = default;
  };
  /// What opening a database file found.
  enum class Verdict {
    Sound,    ///< locked, checked and read whole
    InUse,    ///< locked by another connection
    Refused,  ///< not the file's fault (permissions, full disk, ...): reported, nothing moved
    Damaged,  ///< fails its check: salvage what can be read, set it aside
    Foreign,  ///< no database of ours: set it aside, keep nothing
  };
  static Verdict VerdictOf(int sqliteCode);
  Store(Log& log, std::string path, bool readOnly);
  Verdict Connect(const std::string& file, std::string& why);
  Verdict Check(std::string& why);
  void Keep(const StoreRows& rows);
  bool WriteRows(const StoreRows& rows);
  bool TakeSnapshot(std::string& error);
  bool SetAside(const std::string& why, Verdict verdict, std::string& error);
  void Disconnect();
  bool FileStillThere();
  bool Write(std::string_view key, Value value);
  bool Run(sqlite3_stmt* statement, const char* what, std::string_view name);
  void BeginGroup();
  bool EndGroup();
  sqlite3_stmt* Prepare(const char* sql);

  Log& log_;
  std::string path_;
  bool readOnly_ = false;
  bool fileGone_ = false;  // the database file was deleted or replaced while open
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* deleteKey_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  sqlite3_stmt* saveFile_ = nullptr;
  sqlite3_stmt* loadFile_ = nullptr;
  sqlite3_stmt* deleteFile_ = nullptr;
  std::map<std::string, Value, std::less<>> values_;
  std::map<std::string, std::string, std::less<>> files_;  // a snapshot's save files
  Device* device_ = nullptr;
  int listener_ = 0;
  int groupDepth_ = 0;
  bool groupOpen_ = false;    // the outermost group's transaction began
  bool groupFailed_ = false;  // a write inside the open group was refused
};

}  // namespace engine
