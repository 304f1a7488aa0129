#include "engine/store/StoreRows.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Row numbers probed one by one around the two scans of a damaged table. The
// store numbers its rows densely, so this bounds the work on a file whose damage
// claims a huge row number; past the last row found, a page's worth of rows
// beyond it is tried.
constexpr sqlite3_int64 kMaxProbes = 20000;
constexpr sqlite3_int64 kProbesPastEnd = 1024;

class Query {
 public:
  Query(sqlite3* db, const std::string& sql) {
    code_ = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr);
  }
  ~Query() { sqlite3_finalize(stmt_); }
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;
  bool ok() const { return code_ == SQLITE_OK; }
  int code() const { return code_; }
  sqlite3_stmt* get() const { return stmt_; }
  /// True while a row is there; code() tells how the scan ended.
  bool Next() { return (code_ = sqlite3_step(stmt_)) == SQLITE_ROW; }
  void Reset() {
    sqlite3_reset(stmt_);
    code_ = SQLITE_OK;
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int code_ = SQLITE_OK;
};

std::optional<std::string> TextAt(sqlite3_stmt* s, int column) {
  if (sqlite3_column_type(s, column) != SQLITE_TEXT) return std::nullopt;
  const unsigned char* text = sqlite3_column_text(s, column);
  return std::string(text ? reinterpret_cast<const char*>(text) : "",
                     static_cast<std::size_t>(sqlite3_column_bytes(s, column)));
}

// One value row (key, type, value from column `at`) as the store writes it:
// a text key, type 0 with a 32-bit integer, 1 with a real (null for NaN), 2
// with a text. Anything else is not ours and is not guessed at.
std::optional<Store::Entry> ValueAt(sqlite3_stmt* s, int at) {
  std::optional<std::string> key = TextAt(s, at);
  if (!key || sqlite3_column_type(s, at + 1) != SQLITE_INTEGER) return std::nullopt;
  Store::Entry e;
  e.key = std::move(*key);
  const int storage = sqlite3_column_type(s, at + 2);
  switch (sqlite3_column_int64(s, at + 1)) {
    case 0: {
      if (storage != SQLITE_INTEGER) return std::nullopt;
      sqlite3_int64 n = sqlite3_column_int64(s, at + 2);
      if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
      e.type = Store::ValueType::Int;
      e.intValue = static_cast<std::int32_t>(n);
      return e;
    }
    case 1:
      if (storage != SQLITE_FLOAT && storage != SQLITE_NULL) return std::nullopt;
      e.type = Store::ValueType::Float;
      e.floatValue = storage == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                            : static_cast<float>(sqlite3_column_double(s, at + 2));
      return e;
    case 2: {
      std::optional<std::string> text = TextAt(s, at + 2);
      if (!text) return std::nullopt;
      e.type = Store::ValueType::Text;
      e.textValue = std::move(*text);
      return e;
    }
    default:
      return std::nullopt;
  }
}

std::optional<std::pair<std::string, std::string>> FileAt(sqlite3_stmt* s, int at) {
  std::optional<std::string> id = TextAt(s, at), body = TextAt(s, at + 1);
  if (!id || !body) return std::nullopt;
  return std::make_pair(std::move(*id), std::move(*body));
}

// Salvages one table whose rows are read by `decode` from the columns after
// the row number. Later rows win over earlier ones of the same key, as the
// last write would have.
template <typename Row, typename Decode>
std::vector<Row> SalvageTable(sqlite3* db, const std::string& table, const std::string& columns,
                              Decode decode) {
  std::map<sqlite3_int64, Row> found;
  std::set<sqlite3_int64> seen;
  auto scan = [&](const char* order) {
    Query q(db, "SELECT rowid, " + columns + " FROM " + table + " ORDER BY rowid " + order);
    if (!q.ok()) return false;
    while (q.Next()) {
      sqlite3_int64 row = sqlite3_column_int64(q.get(), 0);
      seen.insert(row);
      if (auto r = decode(q.get(), 1)) found.emplace(row, std::move(*r));
    }
    return true;
  };
  if (!scan("ASC")) {
    // A table without row numbers (not a layout the store writes): one plain scan.
    Query q(db, "SELECT " + columns + " FROM " + table);
    std::vector<Row> rows;
    while (q.ok() && q.Next())
      if (auto r = decode(q.get(), 0)) rows.push_back(std::move(*r));
    return rows;
  }
  scan("DESC");
  if (!seen.empty()) {
    Query probe(db, "SELECT " + columns + " FROM " + table + " WHERE rowid = ?1");
    const sqlite3_int64 last = *seen.rbegin();
    const sqlite3_int64 first = std::max<sqlite3_int64>(1, last - kMaxProbes);
    const sqlite3_int64 end =
        last > std::numeric_limits<sqlite3_int64>::max() - kProbesPastEnd ? last : last + kProbesPastEnd;
    for (sqlite3_int64 row = first; probe.ok(); ++row) {
      if (!seen.count(row)) {
        sqlite3_bind_int64(probe.get(), 1, row);
        if (probe.Next())
          if (auto r = decode(probe.get(), 0)) found.emplace(row, std::move(*r));
        probe.Reset();
      }
      if (row == end) break;
    }
  }
  std::vector<Row> rows;
  for (auto& [row, r] : found) rows.push_back(std::move(r));
  return rows;
}

template <typename Row>
void KeepLast(std::vector<Row>& rows, auto keyOf) {
  std::map<std::string, std::size_t> last;
  for (std::size_t i = 0; i < rows.size(); ++i) last[keyOf(rows[i])] = i;
  std::vector<Row> kept;
  kept.reserve(last.size());
  for (auto& [key, i] : last) kept.push_back(std::move(rows[i]));
  rows = std::move(kept);
}

}  // namespace

std::string StoreRows::ReadWhole(sqlite3* db, int& code) {
  code = SQLITE_OK;
  values.clear();
  files.clear();
  Query prefs(db, "SELECT key, type, value FROM prefs");
  if (!prefs.ok()) return std::string("the key table is not the store's: ") + sqlite3_errmsg(db);
  while (prefs.Next()) {
    std::optional<Store::Entry> e = ValueAt(prefs.get(), 0);
    if (!e) {
      std::optional<std::string> key = TextAt(prefs.get(), 0);
      return key ? "the value under " + Printable(*key) + " is of no type the store writes"
                 : std::string("a value without a text key");
    }
    values.push_back(std::move(*e));
  }
  if (prefs.code() != SQLITE_DONE) {
    code = prefs.code();
    return std::string("reading the values: ") + sqlite3_errmsg(db);
  }
  Query saves(db, "SELECT id, body FROM saves");
  if (!saves.ok()) return std::string("the save-file table is not the store's: ") + sqlite3_errmsg(db);
  while (saves.Next()) {
    auto f = FileAt(saves.get(), 0);
    if (!f) return "a save file that is not a text";
    files.push_back(std::move(*f));
  }
  if (saves.code() != SQLITE_DONE) {
    code = saves.code();
    return std::string("reading the save files: ") + sqlite3_errmsg(db);
  }
  return {};
}

void StoreRows::Salvage(sqlite3* db) {
  // Lets SQLite read a file shorter than its header says and a schema it would
  // otherwise refuse; nothing is written through this connection.
  sqlite3_exec(db, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
  values = SalvageTable<Store::Entry>(db, "prefs", "key, type, value", ValueAt);
  files = SalvageTable<std::pair<std::string, std::string>>(db, "saves", "id, body", FileAt);
  KeepLast(values, [](const Store::Entry& e) { return e.key; });
  KeepLast(files, [](const std::pair<std::string, std::string>& f) { return f.first; });
}

}  // namespace engine
