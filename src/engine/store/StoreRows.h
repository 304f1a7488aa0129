#pragma once
/// \file StoreRows.h
/// Reading the rows of a store's database file: whole (every row must be one the
/// store wrote) or salvaging (every row that can still be read, around pages
/// that cannot). Used by `Store` only.

#include <string>
#include <utility>
#include <vector>

#include "engine/store/Store.h"

struct sqlite3;

namespace engine {

/// The values and save files read from one database.
struct StoreRows {
  std::vector<Store::Entry> values;
  std::vector<std::pair<std::string, std::string>> files;  ///< identifier, body

  /// Reads every row of a database that passed its check. Returns "" or why a
  /// row or a table is not what the store writes (a value of no known type, a
  /// key that is not a text, a table without its columns); `code` is the
  /// SQLite result when reading itself failed.
  std::string ReadWhole(sqlite3* db, int& code);
  /// Reads every row that can still be read from a damaged database: a scan
  /// from each end of a table, then each row between by its row number, so one
  /// unreadable page costs only the rows on it. Unsound rows are left out.
  void Salvage(sqlite3* db);
};

}  // namespace engine
