#pragma once
/// \file Pools.h
/// Named pools of named templates, per scene. Spawning hands out an inactive
/// instance (or makes one), places it and activates it, so its OnEnable runs
/// again; despawning deactivates it and keeps it for reuse. Instances are reused
/// in the order they were returned (the longest-returned first).

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;
class Object;

/// Hash for string keys that also accepts string_view lookups without a copy.
struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

class PoolService {
 public:
  explicit PoolService(Scene& scene) : scene_(scene) {}

  /// Makes `count` more inactive instances of `templateName` in pool `poolName`
  /// (the pool is created when absent). Returns false for an unknown template.
  bool Prewarm(std::string_view poolName, std::string_view templateName, int count);
  /// Hands out an instance of `templateName` from `poolName`, active, at the
  /// world `position` and `rotation`, under `parent` when given (else under the
  /// pool's holder object). Null, with a logged error, for an unknown template.
  Object* Spawn(std::string_view poolName, std::string_view templateName, Vec2 position,
                float rotation = 0.0f, Object* parent = nullptr);
  /// Takes an instance back: deactivated and parked under the pool's holder.
  /// Returning an instance twice is harmless. An object the pool did not make is
  /// deactivated, with a logged warning.
  void Despawn(std::string_view poolName, Object& instance);
  /// Returns every handed-out instance of the pool.
  void DespawnAll(std::string_view poolName);
  /// True when `instance` was made by `poolName`.
  bool Owns(std::string_view poolName, const Object& instance) const;
  /// Handed-out and waiting instances of one template.
  int CountSpawned(std::string_view poolName, std::string_view templateName) const;
  int CountAvailable(std::string_view poolName, std::string_view templateName) const;

 private:
  struct Stock {
    std::string templateName;
    std::vector<ObjectRef> all;  ///< refs: an instance destroyed with its parent turns null
    /// Returned instances, oldest first from `head`: a vector used as a queue,
    /// so that steady spawning and returning allocates nothing.
    std::vector<ObjectRef> available;
    std::size_t head = 0;
    bool empty() const { return head >= available.size(); }
    std::size_t waiting() const { return available.size() - head; }
    ObjectRef TakeOldest();
  };
  struct Pool {
    Object* holder = nullptr;
    std::unordered_map<std::string, Stock, StringHash, std::equal_to<>> stocks;
    struct Slot {
      Stock* stock;
      bool available;
    };
    std::unordered_map<const Object*, Slot> owner;  ///< instance → its stock and state
  };
  Pool& GetPool(std::string_view poolName);
  const Pool* FindPool(std::string_view poolName) const;
  Object* Make(Pool& pool, Stock& stock);

  Scene& scene_;
  std::unordered_map<std::string, Pool, StringHash, std::equal_to<>> pools_;
};

}  // namespace engine
