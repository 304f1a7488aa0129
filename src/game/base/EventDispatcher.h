#pragma once
// The in-game event dispatcher: listeners register for an event id and every
// posted event of that id reaches them with its sender and one parameter. It
// serves the whole process; a listener belongs to a scene object and is dropped
// once that object is destroyed, so a listener never outlives what it calls.

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Message.h"
#include "engine/core/Object.h"

namespace game {

enum class EventID { None = 0, ChangeData = 1, DestroyEnemy = 2 };

class EventDispatcher {
 public:
  using Listener = std::function<void(engine::Object* sender, const engine::MessageArg& parameter)>;

  /// The process-wide dispatcher.
  static EventDispatcher& Instance();

  /// Adds `listener` for `id`, owned by `owner` (removed with it).
  void RegisterListener(EventID id, engine::Object& owner, Listener listener);
  /// Removes every listener `owner` registered for `id`.
  void RemoveListener(EventID id, const engine::Object& owner);
  /// Calls every listener of `id`, in registration order. Listeners added
  /// while the event is being delivered hear the next one.
  void PostEvent(EventID id, engine::Object* sender = nullptr, const engine::MessageArg& parameter = {});
  /// Listeners of `id` whose owners still exist.
  int ListenerCount(EventID id) const;
  /// Forgets every listener (tests, and the application's end).
  void Clear() { listeners_.clear(); }

 private:
  struct Entry {
    engine::ObjectRef owner;
    const engine::Object* key;
    Listener listener;
  };
  std::map<EventID, std::vector<Entry>> listeners_;
  /// The listeners each event being delivered calls, copied (one list per
  /// nested PostEvent, kept for the next event: copying a listener that
  /// captures a pointer or two allocates nothing, so neither does posting).
  std::deque<std::vector<Entry>> delivering_;
  std::size_t depth_ = 0;
};

}  // namespace game
