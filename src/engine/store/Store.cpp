#include "engine/store/Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>

#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Marks the database as ours ("SALV"), so a foreign SQLite file in its place is
// set aside rather than written into.
constexpr int kApplicationId = 0x53414C56;

// Broken files are set aside and replaced; any other failure (permissions,
// full disk, busy) is reported and nothing is moved.
bool IsBrokenCode(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

std::string TimeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Renames the database (and its write-ahead log, which belongs to it) to a free
// name with a time stamp; the shared-memory index is rebuilt by SQLite, so it is removed.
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
  if (fs::exists(path + "-wal", ec)) fs::rename(path + "-wal", movedTo + "-wal", ec);
  if (ec) {
    error = "the journal " + path + "-wal: " + ec.message();
    return false;
  }
  fs::remove(path + "-shm", ec);
  return true;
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

}  // namespace

std::unique_ptr<Store> Store::Open(const std::string& directory, Log& log, std::string& error,
                                   StoreOpenOptions options) {
  std::error_code ec;
  if (!fs::is_directory(directory, ec)) {
    error = "the data directory " + directory + " does not exist";
    return nullptr;
  }
  const std::string lockPath = (fs::path(directory) / kLockName).string();
  int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0 && options.readOnly) fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot create the lock file " + lockPath + ": " + std::strerror(errno);
    return nullptr;
  }
  if (::flock(fd, (options.readOnly ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
    int why = errno;
    ::close(fd);
    error = why == EWOULDBLOCK
                ? "the data directory " + directory +
                      " is in use by another running instance of the game (lock " + lockPath + ")"
                : "cannot lock " + lockPath + ": " + std::strerror(why);
    return nullptr;
  }
  const std::string path = (fs::path(directory) / kFileName).string();
  std::unique_ptr<Store> store(new Store(log, path, fd, options.readOnly));
  if (options.readOnly && !fs::exists(path, ec)) return store;  // nothing stored yet: an empty store

  std::string why;
  if (store->Connect(why)) return store;
  const bool broken = why.rfind("broken: ", 0) == 0;
  if (broken) why.erase(0, 8);  // the marker is for this function only
  if (options.readOnly || !broken) {
    error = "cannot read the progress store " + path + ": " + why;
    return nullptr;
  }
  store->Disconnect();
  std::string movedTo, moveError;
  if (!MoveAside(path, movedTo, moveError)) {
    error = "the progress store " + path + " cannot be read (" + why +
            ") and could not be moved aside: " + moveError;
    return nullptr;
  }
  log.Error("progress store " + path + " could not be read (" + why + "); moved it to " + movedTo +
            " and started a fresh store");
  if (!store->Connect(why)) {
    error = "cannot create a fresh progress store at " + path + ": " + why;
    return nullptr;
  }
  return store;
}

Store::Store(Log& log, std::string path, int lockFd, bool readOnly)
    : log_(log), path_(std::move(path)), lockFd_(lockFd), readOnly_(readOnly) {}

Store::~Store() {
  if (device_) device_->RemoveAppListener(listener_);
  Disconnect();
  if (lockFd_ >= 0) ::close(lockFd_);  // releases the lock
}

// Opens the database, checks that it is a readable store of ours and loads every
// value into memory. `why` starts with "broken: " when the file itself is bad.
bool Store::Connect(std::string& why) {
  auto fail = [&](int code, const std::string& what) {
    why = (IsBrokenCode(code) ? "broken: " : "") + what + ": " +
          (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
    return false;
  };
  int flags = readOnly_ ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  int rc = sqlite3_open_v2(path_.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "open");
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, 2000);
  if (!readOnly_) {
    Statement wal(db_, "PRAGMA journal_mode=WAL");
    if (wal.code() != SQLITE_OK) return fail(wal.code(), "journal");
    if (wal.Step() != SQLITE_ROW) return fail(wal.code(), "journal");
    const unsigned char* mode = sqlite3_column_text(wal.get(), 0);
    if (!mode || std::strcmp(reinterpret_cast<const char*>(mode), "wal") != 0) {
      why = "the write-ahead journal cannot be used here";
      return false;
    }
    if ((rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
      return fail(rc, "settings");
  }
  {
    Statement check(db_, "PRAGMA quick_check");
    if (check.code() != SQLITE_OK) return fail(check.code(), "check");
    if (check.Step() != SQLITE_ROW) return fail(check.code(), "check");
    const unsigned char* verdict = sqlite3_column_text(check.get(), 0);
    if (!verdict || std::strcmp(reinterpret_cast<const char*>(verdict), "ok") != 0) {
      why =
          std::string("broken: integrity check: ") + (verdict ? reinterpret_cast<const char*>(verdict) : "?");
      return false;
    }
  }
  {
    Statement id(db_, "PRAGMA application_id");
    if (id.code() != SQLITE_OK || id.Step() != SQLITE_ROW) return fail(id.code(), "check");
    int found = sqlite3_column_int(id.get(), 0);
    if (found != 0 && found != kApplicationId) {
      why = "broken: it is a database of another program";
      return false;
    }
  }
  if (!readOnly_) {
    const char* schema =
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
        "CREATE TABLE IF NOT EXISTS saves(id TEXT PRIMARY KEY NOT NULL, body TEXT NOT NULL);"
        "PRAGMA application_id=1396788310;";
    static_assert(kApplicationId == 1396788310);
    if ((rc = sqlite3_exec(db_, schema, nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(rc, "schema");
  }
  Statement rows(db_, "SELECT key, type, value FROM prefs");
  if (rows.code() != SQLITE_OK) {
    // Read only, a database without our tables simply holds nothing yet; when
    // writing, the tables exist by now, so a failing read means a layout that
    // is not ours and cannot be trusted.
    if (readOnly_ && (rows.code() & 0xff) == SQLITE_ERROR) return true;
    why = std::string("broken: unexpected layout: ") + sqlite3_errmsg(db_);
    return false;
  }
  values_.clear();
  while (rows.Step() == SQLITE_ROW) {
    const unsigned char* key = sqlite3_column_text(rows.get(), 0);
    if (!key) continue;
    Value v;
    switch (sqlite3_column_int(rows.get(), 1)) {
      case 0: {
        sqlite3_int64 n = sqlite3_column_int64(rows.get(), 2);
        v.type = ValueType::Int;
        v.i = static_cast<std::int32_t>(n);
        break;
      }
      case 1:
        v.type = ValueType::Float;
        v.f = sqlite3_column_type(rows.get(), 2) == SQLITE_NULL
                  ? std::numeric_limits<float>::quiet_NaN()
                  : static_cast<float>(sqlite3_column_double(rows.get(), 2));
        break;
      case 2: {
        v.type = ValueType::Text;
        const unsigned char* text = sqlite3_column_text(rows.get(), 2);
        v.text.assign(text ? reinterpret_cast<const char*>(text) : "",
                      static_cast<std::size_t>(sqlite3_column_bytes(rows.get(), 2)));
        break;
      }
      default:
        continue;  // a value of no known type is left in the file and not read
    }
    values_.emplace(reinterpret_cast<const char*>(key), std::move(v));
  }
  if (rows.code() != SQLITE_DONE) return fail(rows.code(), "read");
  if (readOnly_) return true;
  upsert_ = Prepare(
      "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
      "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
  deleteKey_ = Prepare("DELETE FROM prefs WHERE key = ?1");
  deleteAll_ = Prepare("DELETE FROM prefs");
  saveFile_ = Prepare(
      "INSERT INTO saves(id, body) VALUES(?1, ?2) ON CONFLICT(id) DO UPDATE SET body = excluded.body");
  loadFile_ = Prepare("SELECT body FROM saves WHERE id = ?1");
  deleteFile_ = Prepare("DELETE FROM saves WHERE id = ?1");
  if (!upsert_ || !deleteKey_ || !deleteAll_ || !saveFile_ || !loadFile_ || !deleteFile_)
    return fail(sqlite3_errcode(db_), "prepare");
  return true;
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
  int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
  log_.Error("progress store " + path_ + ": " + what + std::string(name) + " failed: " + sqlite3_errmsg(db_));
  return false;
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
  if (!db_ || readOnly_) return false;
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
  if (!db_) return std::nullopt;
  sqlite3_stmt* statement = loadFile_;
  std::unique_ptr<Statement> own;
  if (!statement) {  // read-only stores prepare on demand
    own = std::make_unique<Statement>(db_, "SELECT body FROM saves WHERE id = ?1");
    if (own->code() != SQLITE_OK) return std::nullopt;
    statement = own->get();
  }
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

bool Store::DeleteFile(std::string_view id) {
  if (!deleteFile_) return false;
  sqlite3_bind_text(deleteFile_, 1, id.data(), static_cast<int>(id.size()), SQLITE_TRANSIENT);
  return Run(deleteFile_, "deleting the file ", id);
}

bool Store::DeleteAllFiles() {
  if (!db_ || readOnly_) return false;
  if (sqlite3_exec(db_, "DELETE FROM saves", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  log_.Error("progress store " + path_ + ": deleting the save files failed: " + sqlite3_errmsg(db_));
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
