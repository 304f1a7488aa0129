// Fuzz target for the level-map reader: any input is either a map whose every
// object can be found by its id, with finite positions and sizes, or refused
// with a line that names the map, never a crash or an exception.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/base/LevelMap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  game::MapError error;
  std::optional<game::LevelMap> map = game::LevelMap::Parse("fuzz.tmj", text, error);
  if (!map) {
    if (error.message.empty() || error.ToString().find("level map fuzz.tmj") != 0) std::abort();
    return 0;
  }
  std::size_t listed = 0;
  for (const game::MapLayer& layer : map->layers()) {
    for (int id : layer.objectIds) {
      const game::MapObject* object = map->FindObject(id);
      if (!object || object->id != id || object->layer != layer.name) std::abort();
      if (!std::isfinite(object->position.x) || !std::isfinite(object->position.y) ||
          !std::isfinite(object->size.x) || !std::isfinite(object->size.y))
        std::abort();
    }
    listed += layer.objectIds.size();
  }
  if (listed != map->objects().size()) std::abort();
  return 0;
}
