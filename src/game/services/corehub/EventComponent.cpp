/*
 * Keeps the subscriptions of every id in one list, in the order they were made, and finds them by
 * id or by handle. Fire first notes the handles that match the event and then looks each one up
 * again before calling it. That second look-up lets handlers change the list during a delivery.
 */
#include "game/services/corehub/EventComponent.h"

#include <algorithm>

namespace game::Corehub {

int EventComponent::Subscribe(int id, Handler handler) {
  int handle = nextHandle_++;
  subscriptions_.push_back({id, handle, std::move(handler)});
  return handle;
}

// Both values must match: a valid handle given with another id removes nothing.
void EventComponent::Unsubscribe(int id, int handle) {
  std::erase_if(subscriptions_, [&](const Subscription& s) { return s.id == id && s.handle == handle; });
}

void EventComponent::Fire(const void* sender, const GameEventArgs& e) {
  // Handles are noted rather than iterators, because a handler that subscribes may make the vector
  // reallocate.
  std::vector<int> handles;
  for (const Subscription& s : subscriptions_)
    if (s.id == e.Id()) handles.push_back(s.handle);
  for (int handle : handles) {
    auto it = std::find_if(subscriptions_.begin(), subscriptions_.end(),
                           [&](const Subscription& s) { return s.handle == handle; });
    if (it == subscriptions_.end()) continue;  // removed by an earlier handler
    Handler handler = it->handler;             // the handler may unsubscribe itself
    handler(sender, e);
  }
}

int EventComponent::Count(int id) const {
  return static_cast<int>(std::count_if(subscriptions_.begin(), subscriptions_.end(),
                                        [&](const Subscription& s) { return s.id == id; }));
}

}  // namespace game::Corehub
