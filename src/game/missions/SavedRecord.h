#pragma once
// Reading one mission or achievement record back from its save file: the
// record when the file is there, reads whole and belongs to the object asking
// (its kind or line); nothing otherwise. A file that is there but unreadable
// is reported with one log line, so the caller's fallback is not silent.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/progress/CacheGame.h"

namespace game {

template <class R>
std::optional<R> LoadSavedRecord(engine::Log& log, const char* id, const char* what,
                                 const std::function<bool(const R&)>& belongs) {
  if (!id) return std::nullopt;
  std::optional<std::string> body = CacheGame::store().LoadFile(id);
  if (!body) return std::nullopt;
  std::string error;
  std::optional<R> record = R::FromJson(*body, error);
  if (record && !belongs(*record)) error = "it belongs to another " + std::string(what);
  if (record && error.empty()) return record;
  log.Warning(std::string("Save file ") + id + " is unreadable (" + error + "); using the authored " + what);
  return std::nullopt;
}

}  // namespace game
