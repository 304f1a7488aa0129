#include "engine/store/Store.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/store/StoreRows.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Marks the database as ours ("SALV"), so a foreign SQLite file in its place is
// set aside rather than written into.
constexpr int kApplicationId = 0x53414C56;

// How often a snapshot copies the files again when the game changed the
// database while it was being copied.
constexpr int kSnapshotAttempts = 20;

std::string TimeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Renames the database (and its write-ahead log, which belongs to it) to a free
// name with a time stamp; an index file left by an older version goes.
bool MoveAside(const std::string& path, std::string& movedTo, std::string& error) {
  std::string base = path + ".broken-" + TimeStamp();
  movedTo = base;
  std::error_code ec;
  for (int n = 2; fs::exists(movedTo, ec) || fs::exists(movedTo + "-wal", ec); ++n)
    movedTo = base + "-" + std::to_string(n);
  fs::rename(path, movedTo, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  // An empty log holds nothing (opening the file made it): it goes rather than moves.
  if (fs::exists(path + "-wal", ec) && fs::file_size(path + "-wal", ec) == 0)
    fs::remove(path + "-wal", ec);
  else if (fs::exists(path + "-wal", ec))
    fs::rename(path + "-wal", movedTo + "-wal", ec);
  if (ec) {
    error = "the journal " + path + "-wal: " + ec.message();
    return false;
  }
  fs::remove(path + "-shm", ec);
  return true;
}

// The whole file, or nothing when it does not exist; false when it exists and
// cannot be read.
bool ReadBytes(const std::string& path, std::optional<std::string>& bytes) {
  bytes.reset();
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return errno == ENOENT;
  std::string data;
  char buffer[16384];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) data.append(buffer, n);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  if (ok) bytes = std::move(data);
  return ok;
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { code_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  int code() const { return code_; }
  sqlite3_stmt* get() const { return stmt_; }
  int Step() { return code_ = sqlite3_step(stmt_); }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int code_ = SQLITE_OK;
};

const char* Text(sqlite3_stmt* s, int column) {
  const unsigned char* text = sqlite3_column_text(s, column);
  return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

std::unique_ptr<Store> Store::Open(const std::string& directory, Log& log, std::string& error,
                                   StoreOpenOptions options) {
  std::error_code ec;
  if (!fs::is_directory(directory, ec)) {
    error = "the data directory " + directory + " does not exist";
    return nullptr;
  }
  const std::string path = (fs::path(directory) / kFileName).string();
  std::unique_ptr<Store> store(new Store(log, path, options.readOnly));
  if (options.readOnly) return store->TakeSnapshot(error) ? std::move(store) : nullptr;

  std::string why;
  const Verdict verdict = store->Connect(path, why);
  switch (verdict) {
    case Verdict::Sound:
      return store;
    case Verdict::InUse:
      error = "the data directory " + directory + " is in use by another running instance of the game (" +
              path + " is locked)";
      return nullptr;
    case Verdict::Refused:
      error = "cannot open the progress store " + path + ": " + why;
      return nullptr;
    case Verdict::Damaged:
    case Verdict::Foreign:
      return store->SetAside(why, verdict, error) ? std::move(store) : nullptr;
  }
  return nullptr;
}

// Which failures are the file's fault. Locks mean another connection; the
// platform's refusals (permissions, full disk, input/output) are reported and
// nothing is moved; every other failure comes from what is in the file.
Store::Verdict Store::VerdictOf(int code) {
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Store::Verdict::InUse;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_FULL:
    case SQLITE_NOMEM:
    case SQLITE_IOERR:
    case SQLITE_AUTH:
    case SQLITE_NOLFS:
    case SQLITE_INTERRUPT:
    case SQLITE_PROTOCOL:
      return Store::Verdict::Refused;
    case SQLITE_NOTADB:
      return Store::Verdict::Foreign;
    default:
      return Store::Verdict::Damaged;
  }
}

Store::Store(Log& log, std::string path, bool readOnly)
    : log_(log), path_(std::move(path)), readOnly_(readOnly) {}

Store::~Store() {
  if (device_) device_->RemoveAppListener(listener_);
  Disconnect();  // releases the lock
}

// Opens `file` for writing, takes the exclusive lock on it (held until the
// connection closes), checks it before anything is written to it, switches it
// to the write-ahead log and reads every value into memory.
Store::Verdict Store::Connect(const std::string& file, std::string& why) {
  auto fail = [&](int code, const std::string& what) {
    why = what + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
    return VerdictOf(code);
  };
  int rc = sqlite3_open_v2(file.c_str(), &db_,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "open");
  sqlite3_extended_result_codes(db_, 1);
  // Before the first read: the lock, once taken, is kept for the connection's life.
  if ((rc = sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr)) != SQLITE_OK)
    return fail(rc, "lock");
  if ((rc = sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr)) != SQLITE_OK)
    return fail(rc, "lock");
  Verdict checked = Check(why);
  if ((rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr)) != SQLITE_OK && checked == Verdict::Sound)
    return fail(rc, "check");
  if (checked != Verdict::Sound) return checked;
  {
    Statement wal(db_, "PRAGMA journal_mode=WAL");
    if (wal.code() != SQLITE_OK || wal.Step() != SQLITE_ROW) return fail(wal.code(), "journal");
    if (std::strcmp(Text(wal.get(), 0), "wal") != 0) {
      why = "the write-ahead journal cannot be used here";
      return Verdict::Refused;
    }
  }
  if ((rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
    return fail(rc, "settings");
  // Tables that exist already are left as they are until they have been read.
  const char* schema =
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
      "CREATE TABLE IF NOT EXISTS saves(id TEXT PRIMARY KEY NOT NULL, body TEXT NOT NULL);";
  if ((rc = sqlite3_exec(db_, schema, nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(rc, "schema");
  upsert_ = Prepare(
      "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
      "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
  deleteKey_ = Prepare("DELETE FROM prefs WHERE key = ?1");
  deleteAll_ = Prepare("DELETE FROM prefs");
  saveFile_ = Prepare(
      "INSERT INTO saves(id, body) VALUES(?1, ?2) ON CONFLICT(id) DO UPDATE SET body = excluded.body");
  loadFile_ = Prepare("SELECT body FROM saves WHERE id = ?1");
  deleteFile_ = Prepare("DELETE FROM saves WHERE id = ?1");
  if (!upsert_ || !deleteKey_ || !deleteAll_ || !saveFile_ || !loadFile_ || !deleteFile_) {
    // The tables are there but are not the store's (a key without its unique
    // constraint, a missing column): the file's fault, whatever code SQLite gave.
    why = std::string("the tables are not the store's: ") + sqlite3_errmsg(db_);
    return Verdict::Damaged;
  }
  StoreRows rows;
  int code = SQLITE_OK;
  if (std::string unsound = rows.ReadWhole(db_, code); !unsound.empty()) {
    why = unsound;
    return code == SQLITE_OK ? Verdict::Damaged : VerdictOf(code);
  }
  static_assert(kApplicationId == 1396788310);
  if ((rc = sqlite3_exec(db_, "PRAGMA application_id=1396788310", nullptr, nullptr, nullptr)) != SQLITE_OK)
    return fail(rc, "schema");
  Keep(rows);
  return Verdict::Sound;
}

// Inside the locking transaction, before anything is written: whose file it
// is and whether every page, row and index entry in it is sound.
Store::Verdict Store::Check(std::string& why) {
  Statement id(db_, "PRAGMA application_id");
  if (id.code() != SQLITE_OK || id.Step() != SQLITE_ROW) {
    why = std::string("check: ") + sqlite3_errmsg(db_);
    return VerdictOf(id.code());
  }
  const int found = sqlite3_column_int(id.get(), 0);
  if (found != 0 && found != kApplicationId) {
    why = "it is a database of another program";
    return Verdict::Foreign;
  }
  Statement check(db_, "PRAGMA integrity_check(1)");
  if (check.code() != SQLITE_OK || check.Step() != SQLITE_ROW) {
    why = std::string("check: ") + sqlite3_errmsg(db_);
    return VerdictOf(check.code());
  }
  if (std::strcmp(Text(check.get(), 0), "ok") != 0) {
    why = std::string("integrity check: ") + Text(check.get(), 0);
    return Verdict::Damaged;
  }
  return Verdict::Sound;
}

void Store::Keep(const StoreRows& rows) {
  values_.clear();
  for (const Entry& e : rows.values) values_[e.key] = Value{e.type, e.intValue, e.floatValue, e.textValue};
  files_.clear();
  if (readOnly_)  // a snapshot keeps its save files too: its copy is gone once read
    for (const auto& [id, body] : rows.files) files_[id] = body;
}

// The rows salvaged from a damaged file, written into the fresh store in one
// transaction.
bool Store::WriteRows(const StoreRows& rows) {
  if (sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  bool ok = true;
  for (const Entry& e : rows.values) {
    Value v{e.type, e.intValue, e.floatValue, e.textValue};
    values_.erase(e.key);
    ok = ok && Write(e.key, std::move(v));
  }
  for (const auto& [id, body] : rows.files) ok = ok && SaveFile(id, body);
  if (sqlite3_exec(db_, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  return ok;
}

// A damaged or foreign file: what can still be read is kept, the file is
// closed without touching it, moved aside with its log, and a fresh store
// starts with what was kept. One line says it all.
bool Store::SetAside(const std::string& why, Verdict verdict, std::string& error) {
  StoreRows rows;
  if (db_ && verdict == Verdict::Damaged) rows.Salvage(db_);
  if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Disconnect();
  std::string movedTo, moveError;
  if (!MoveAside(path_, movedTo, moveError)) {
    error = "the progress store " + path_ + " cannot be read (" + why +
            ") and could not be moved aside: " + moveError;
    return false;
  }
  std::string freshWhy;
  if (Connect(path_, freshWhy) != Verdict::Sound) {
    error = "cannot create a fresh progress store at " + path_ + ": " + freshWhy;
    return false;
  }
  if (!WriteRows(rows)) {
    error = "cannot write what was kept of the damaged progress store into " + path_ + " (the old file is " +
            movedTo + "): " + sqlite3_errmsg(db_);
    return false;
  }
  const std::string kept = verdict == Verdict::Foreign
                               ? std::string("kept nothing from it")
                               : "kept " + std::to_string(rows.values.size()) + " values and " +
                                     std::to_string(rows.files.size()) +
                                     " save files that could still be read";
  log_.Error("progress store " + path_ + " could not be read whole (" + why + "); " + kept +
             ", moved it to " + movedTo + " and started a fresh store" +
             (verdict == Verdict::Foreign ? "" : " with them"));
  return true;
}

// A snapshot: the database and its log are copied byte for byte (again, when
// the database changed while they were copied, so that the two belong together)
// into a private folder, read there and the copy removed.
bool Store::TakeSnapshot(std::string& error) {
  std::optional<std::string> db, wal, again;
  for (int attempt = 0;; ++attempt) {
    if (!ReadBytes(path_, db) || !ReadBytes(path_ + "-wal", wal) || !ReadBytes(path_, again)) {
      error = "cannot read the progress store " + path_ + ": " + std::strerror(errno);
      return false;
    }
    if (db == again) break;
    if (attempt == kSnapshotAttempts) {
      error = "cannot read the progress store " + path_ + ": it kept changing while it was copied";
      return false;
    }
  }
  if (!db) return true;  // nothing stored yet: an empty store
  std::string folder = (fs::temp_directory_path() / "salvo-snapshot-XXXXXX").string();
  if (!::mkdtemp(folder.data())) {
    error = "cannot make a folder for reading the progress store: " + std::string(std::strerror(errno));
    return false;
  }
  const std::string copy = (fs::path(folder) / kFileName).string();
  std::string why;
  bool ok = WriteBytes(copy, *db) && (!wal || WriteBytes(copy + "-wal", *wal));
  Verdict verdict = ok ? Connect(copy, why) : Verdict::Refused;
  if (!ok) why = std::string("copying it: ") + std::strerror(errno);
  Disconnect();
  std::error_code ec;
  fs::remove_all(folder, ec);
  if (verdict == Verdict::Sound) return true;
  values_.clear();
  files_.clear();
  error = "cannot read the progress store " + path_ + ": " + why +
          (verdict == Verdict::Damaged || verdict == Verdict::Foreign
               ? " (the game keeps what can be read and sets the file aside when it next starts)"
               : "");
  return false;
}

sqlite3_stmt* Store::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
    return nullptr;
  return statement;
}

void Store::Disconnect() {
  for (sqlite3_stmt** s : {&upsert_, &deleteKey_, &deleteAll_, &saveFile_, &loadFile_, &deleteFile_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool Store::Run(sqlite3_stmt* statement, const char* what, std::string_view name) {
  int rc = FileStillThere() ? sqlite3_step(statement) : SQLITE_READONLY_DBMOVED;
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
  if (groupDepth_ > 0) groupFailed_ = true;
  if (!fileGone_)
    log_.Error("progress store " + path_ + ": " + what + std::string(name) +
               " failed: " + sqlite3_errmsg(db_));
  return false;
}

// A file deleted or replaced under an open store would take every later write
// into a file nobody reads, while another instance may already write the new
// one: from then on writes are refused, with one line.
bool Store::FileStillThere() {
  if (fileGone_ || !db_) return false;
  int moved = 0;
  if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved) {
    fileGone_ = true;
    log_.Error("progress store " + path_ +
               " was deleted or replaced while the game ran; changes from now on last for this run only");
  }
  return !fileGone_;
}

// ---- reading ----

std::int32_t Store::GetInt(std::string_view key, std::int32_t fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && it->second.type == ValueType::Int ? it->second.i : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && it->second.type == ValueType::Float ? it->second.f : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && it->second.type == ValueType::Text ? it->second.text : std::string(fallback);
}

bool Store::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::vector<Store::Entry> Store::Entries() const {
  std::vector<Entry> out;
  out.reserve(values_.size());
  for (const auto& [key, v] : values_) out.push_back({key, v.type, v.i, v.f, v.text});
  return out;
}

// ---- writing ----

bool Store::Write(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == value) return true;  // unchanged: nothing to write
  bool ok = false;
  if (!upsert_) {
    log_.Error("progress store " + path_ + " is read only; not written: " + std::string(key));
  } else {
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(value.type));
    switch (value.type) {
      case ValueType::Int:
        sqlite3_bind_int(upsert_, 3, value.i);
        break;
      case ValueType::Float:
        sqlite3_bind_double(upsert_, 3, value.f);
        break;
      case ValueType::Text:
        sqlite3_bind_text(upsert_, 3, value.text.data(), static_cast<int>(value.text.size()),
                          SQLITE_TRANSIENT);
        break;
    }
    ok = Run(upsert_, "writing ", key);
  }
  if (it != values_.end())
    it->second = std::move(value);
  else
    values_.emplace(std::string(key), std::move(value));
  return ok;
}

bool Store::SetInt(std::string_view key, std::int32_t value) {
  Value v;
  v.type = ValueType::Int;
  v.i = value;
  return Write(key, std::move(v));
}

bool Store::SetFloat(std::string_view key, float value) {
  Value v;
  v.type = ValueType::Float;
  v.f = value;
  return Write(key, std::move(v));
}

bool Store::SetString(std::string_view key, std::string_view value) {
  Value v;
  v.type = ValueType::Text;
  v.text = std::string(value);
  return Write(key, std::move(v));
}

bool Store::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return true;
  values_.erase(it);
  if (!deleteKey_) return false;
  sqlite3_bind_text(deleteKey_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  return Run(deleteKey_, "deleting ", key);
}

bool Store::DeleteAll() {
  values_.clear();
  return deleteAll_ && Run(deleteAll_, "deleting every key", {});
}

bool Store::Save() {
  if (!db_ || readOnly_ || groupDepth_ > 0) return false;
  int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
  if (rc == SQLITE_OK) return true;
  log_.Error("progress store " + path_ + ": save failed: " + sqlite3_errmsg(db_));
  return false;
}

// ---- save files ----

bool Store::SaveFile(std::string_view id, std::string_view body) {
  if (!saveFile_) return false;
  sqlite3_bind_text(saveFile_, 1, id.data(), static_cast<int>(id.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(saveFile_, 2, body.data(), static_cast<int>(body.size()), SQLITE_TRANSIENT);
  return Run(saveFile_, "saving the file ", id);
}

std::optional<std::string> Store::LoadFile(std::string_view id) const {
  if (readOnly_) {
    auto it = files_.find(id);
    return it != files_.end() ? std::optional<std::string>(it->second) : std::nullopt;
  }
  sqlite3_stmt* statement = loadFile_;
  if (!statement) return std::nullopt;
  sqlite3_bind_text(statement, 1, id.data(), static_cast<int>(id.size()), SQLITE_TRANSIENT);
  std::optional<std::string> body;
  if (sqlite3_step(statement) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    body.emplace(text ? reinterpret_cast<const char*>(text) : "",
                 static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
  }
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return body;
}

bool Store::HasFile(std::string_view id) const { return LoadFile(id).has_value(); }

std::vector<std::pair<std::string, std::string>> Store::SnapshotFiles() const {
  return {files_.begin(), files_.end()};
}

bool Store::DeleteFile(std::string_view id) {
  if (!deleteFile_) return false;
  sqlite3_bind_text(deleteFile_, 1, id.data(), static_cast<int>(id.size()), SQLITE_TRANSIENT);
  return Run(deleteFile_, "deleting the file ", id);
}

bool Store::DeleteAllFiles() {
  if (!db_ || readOnly_ || !FileStillThere()) return false;
  if (sqlite3_exec(db_, "DELETE FROM saves", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  if (groupDepth_ > 0) groupFailed_ = true;
  log_.Error("progress store " + path_ + ": deleting the save files failed: " + sqlite3_errmsg(db_));
  return false;
}

// ---- groups ----

Store::Group::Group(Store& store) : store_(&store) { store.BeginGroup(); }

Store::Group::~Group() { Commit(); }

bool Store::Group::Commit() {
  if (!store_) return false;
  Store* store = store_;
  store_ = nullptr;
  return store->EndGroup();
}

void Store::BeginGroup() {
  if (groupDepth_++ > 0) return;
  groupFailed_ = false;
  groupOpen_ = false;
  if (!db_ || readOnly_ || !FileStillThere()) return;  // the writes are refused one by one
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
    groupOpen_ = true;
    return;
  }
  groupFailed_ = true;
  log_.Error("progress store " + path_ + ": starting a group of writes failed: " + sqlite3_errmsg(db_));
}

bool Store::EndGroup() {
  if (groupDepth_ == 0) return false;
  if (--groupDepth_ > 0) return !groupFailed_;
  if (!groupOpen_) return false;
  groupOpen_ = false;
  if (!groupFailed_ && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  if (!groupFailed_)
    log_.Error("progress store " + path_ + ": committing a group of writes failed: " + sqlite3_errmsg(db_));
  else
    log_.Error("progress store " + path_ +
               ": a group of writes was rolled back because one of them was refused; "
               "its changes last for this run only");
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

void Store::AttachTo(Device& device) {
  if (device_) device_->RemoveAppListener(listener_);
  device_ = &device;
  listener_ = device.AddAppListener([this](AppEvent event) {
    if (event == AppEvent::Pause || event == AppEvent::Quit) Save();
  });
}

}  // namespace engine
