/*
 * Keeps listeners in a map by event id and delivers each post from a copied list. Entries of
 * destroyed owners are dropped at the next post of their id, not at the moment of destruction.
 * Nested posts each take their own list, chosen by depth_.
 */
#include "game/base/EventDispatcher.h"

#include <algorithm>

namespace game {

EventDispatcher& EventDispatcher::Instance() {
  static EventDispatcher dispatcher;
  return dispatcher;
}

void EventDispatcher::RegisterListener(EventID id, engine::Object& owner, Listener listener) {
  listeners_[id].push_back({owner.ref(), &owner, std::move(listener)});
}

void EventDispatcher::RemoveListener(EventID id, const engine::Object& owner) {
  auto it = listeners_.find(id);
  if (it == listeners_.end()) return;
  // The key is only compared as an address, never dereferenced.
  std::erase_if(it->second, [&](const Entry& e) { return e.key == &owner; });
}

void EventDispatcher::PostEvent(EventID id, engine::Object* sender, const engine::MessageArg& parameter) {
  auto it = listeners_.find(id);
  if (it == listeners_.end()) return;
  std::erase_if(it->second, [](const Entry& e) { return !e.owner; });
  // A copy of the listeners as they are now: they may register or remove
  // others (or post further events) while this one runs.
  if (depth_ == delivering_.size()) delivering_.emplace_back();
  // This reference survives nested posts because a deque's emplace_back does not move existing
  // elements.
  std::vector<Entry>& now = delivering_[depth_++];
  now.assign(it->second.begin(), it->second.end());
  // The owner is checked again, as an earlier listener may have destroyed it. One merely removed
  // during delivery is still called.
  for (const Entry& e : now)
    if (e.owner) e.listener(sender, parameter);
  // Destroys the copied listeners but keeps the vector's capacity for reuse.
  now.clear();
  --depth_;
}

int EventDispatcher::ListenerCount(EventID id) const {
  auto it = listeners_.find(id);
  if (it == listeners_.end()) return 0;
  return static_cast<int>(
      std::count_if(it->second.begin(), it->second.end(), [](const Entry& e) { return bool(e.owner); }));
}

}  // namespace game
