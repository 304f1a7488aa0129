#pragma once
// The event hub: handlers subscribe to an event id and receive every event of
// that id, on the game thread, in the order they subscribed. Subscribers
// unsubscribe when they are disabled or destroyed.

#include <functional>
#include <vector>

#include "game/services/corehub/GameEventArgs.h"

namespace game::Corehub {

class EventComponent {
 public:
  using Handler = std::function<void(const void* sender, const GameEventArgs& e)>;

  /// Returns a handle for Unsubscribe (handles are never reused).
  int Subscribe(int id, Handler handler);
  /// Removes the subscription; unknown handles are ignored. Safe inside a handler.
  void Unsubscribe(int id, int handle);
  /// Delivers `e` to every handler of its id now. Handlers added during the
  /// delivery wait for the next event; handlers removed during it are skipped.
  void Fire(const void* sender, const GameEventArgs& e);
  /// Number of handlers of `id`.
  int Count(int id) const;

 private:
  struct Subscription {
    int id;
    int handle;
    Handler handler;
  };
  std::vector<Subscription> subscriptions_;
  int nextHandle_ = 1;
};

}  // namespace game::Corehub
