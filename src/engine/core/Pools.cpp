/*
 * Recycles template instances through a queue per template, so that Spawn makes a new one only
 * when no usable instance waits. Make records each instance in its stock and in the pool's owner
 * map; Despawn uses that map to recognise it and find its queue. An instance's available flag must
 * agree with its presence in the queue, so Prewarm, Spawn and Despawn change both.
 */
#include "engine/core/Pools.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"

namespace engine {

// Needs a non-empty queue; Spawn tests that first. Taking only advances head, and the used front
// is dropped once it exceeds 64 entries and half the vector: with 100 entries that happens at head
// 65, moving 35 refs, but with 200 it waits until head 101.
ObjectRef PoolService::Stock::TakeOldest() {
  ObjectRef oldest = available[head++];
  if (head == available.size()) {  // drained: start over at the front, capacity kept
    available.clear();
    head = 0;
  } else if (head > 64 && head * 2 > available.size()) {
    available.erase(available.begin(), available.begin() + static_cast<std::ptrdiff_t>(head));
    head = 0;
  }
  return oldest;
}

// References to unordered_map elements survive rehashing, so the returned pool stays valid when
// others are added. The stock pointers in owner rely on the same rule.
PoolService::Pool& PoolService::GetPool(std::string_view poolName) {
  auto it = pools_.find(poolName);
  if (it != pools_.end()) return it->second;
  Pool& pool = pools_[std::string(poolName)];
  pool.holder = &scene_.CreateObject("[Pool] " + std::string(poolName));
  return pool;
}

const PoolService::Pool* PoolService::FindPool(std::string_view poolName) const {
  auto it = pools_.find(poolName);
  return it == pools_.end() ? nullptr : &it->second;
}

Object* PoolService::Make(Pool& pool, Stock& stock) {
  Object* o =
      scene_.runtime().templates().Instantiate(scene_, stock.templateName, {}, 0.0f, pool.holder, false);
  if (!o) return nullptr;
  // Added before the room is computed, so the new instance counts: the first one asks for 2 * 1 +
  // 64 = 66 entries.
  stock.all.push_back(o);
  // The queue holds at most every instance, behind at most as many taken
  // ones again (or 64) before TakeOldest moves it to the front: room for
  // that now, so that returning instances never grows it in play.
  if (std::size_t room = 2 * stock.all.size() + 64; stock.available.capacity() < room)
    stock.available.reserve(std::max(room, 2 * stock.available.capacity()));
  // Starts as handed out and not queued. Spawn uses it directly, while Prewarm queues it and flips
  // the flag.
  pool.owner[o] = Pool::Slot{&stock, false};
  return o;
}

bool PoolService::Prewarm(std::string_view poolName, std::string_view templateName, int count) {
  if (!scene_.runtime().templates().Has(templateName)) {
    scene_.log().Error("Pool " + std::string(poolName) + ": unknown template " + std::string(templateName));
    return false;
  }
  Pool& pool = GetPool(poolName);
  // An existing stock is kept, so a repeated call adds `count` more instances to it.
  auto [it, added] = pool.stocks.try_emplace(std::string(templateName));
  Stock& stock = it->second;
  if (added) stock.templateName = std::string(templateName);
  for (int i = 0; i < count; ++i)
    if (Object* o = Make(pool, stock)) {
      stock.available.push_back(o);
      pool.owner[o].available = true;
    }
  return true;
}

Object* PoolService::Spawn(std::string_view poolName, std::string_view templateName, Vec2 position,
                           float rotation, Object* parent) {
  Pool& pool = GetPool(poolName);
  auto it = pool.stocks.find(templateName);
  if (it == pool.stocks.end()) {
    // A count of 0 makes no instance but checks the template and creates its stock.
    if (!Prewarm(poolName, templateName, 0)) return nullptr;
    it = pool.stocks.find(templateName);
  }
  Stock& stock = it->second;
  Object* o = nullptr;
  // Refs to destroyed instances are dropped here, as they come up, rather than at the time of
  // destruction.
  while (!stock.empty() && !o) {
    o = stock.TakeOldest().get();
    if (o && o->destroyRequested()) o = nullptr;  // destroyed behind the pool's back
  }
  if (!o) o = Make(pool, stock);
  if (!o) return nullptr;
  // Cleared before activation, so an OnEnable that despawns its own object is not taken for a
  // second return.
  pool.owner[o].available = false;
  // Parent first, then the world position and rotation, which must hold under the final parent.
  // Activation comes last so that OnEnable finds the object in place.
  o->SetParent(parent ? parent : pool.holder, false);
  o->transform().SetPosition(position);
  o->transform().SetRotation(rotation);
  o->SetActive(true);
  return o;
}

void PoolService::Despawn(std::string_view poolName, Object& instance) {
  auto pit = pools_.find(poolName);
  Pool::Slot* slot = nullptr;
  if (pit != pools_.end()) {
    auto oit = pit->second.owner.find(&instance);
    if (oit != pit->second.owner.end()) slot = &oit->second;
  }
  if (!slot) {
    scene_.log().Warning("Pool " + std::string(poolName) + " did not make " + instance.name() +
                         "; it is only deactivated");
    instance.SetActive(false);
    return;
  }
  if (slot->available) return;  // already returned
  // Set before deactivation, so an OnDisable that returns the same instance again stops at the
  // check above.
  slot->available = true;
  instance.SetActive(false);
  // Moved only once inactive, so the change of parent triggers no callbacks.
  instance.SetParent(pit->second.holder, false);
  // Queued last: a Spawn made from OnDisable cannot be given this instance while it is still being
  // returned.
  slot->stock->available.push_back(&instance);
}

void PoolService::DespawnAll(std::string_view poolName) {
  auto pit = pools_.find(poolName);
  if (pit == pools_.end()) return;
  // Walks every instance made, since handed-out ones have no list of their own; the available flag
  // tells them apart.
  for (auto& [name, stock] : pit->second.stocks)
    for (const ObjectRef& ref : stock.all)
      if (Object* o = ref.get(); o && !pit->second.owner[o].available) Despawn(poolName, *o);
}

bool PoolService::Owns(std::string_view poolName, const Object& instance) const {
  const Pool* pool = FindPool(poolName);
  return pool && pool->owner.count(&instance) > 0;
}

int PoolService::CountSpawned(std::string_view poolName, std::string_view templateName) const {
  const Pool* pool = FindPool(poolName);
  if (!pool) return 0;
  auto it = pool->stocks.find(templateName);
  if (it == pool->stocks.end()) return 0;
  // With 10 made and 4 waiting this gives 6.
  return static_cast<int>(it->second.all.size() - it->second.waiting());
}

int PoolService::CountAvailable(std::string_view poolName, std::string_view templateName) const {
  const Pool* pool = FindPool(poolName);
  if (!pool) return 0;
  auto it = pool->stocks.find(templateName);
  // Entries before head are already taken and do not count: 5 entries with head at 2 leave 3.
  return it == pool->stocks.end() ? 0 : static_cast<int>(it->second.waiting());
}

}  // namespace engine
