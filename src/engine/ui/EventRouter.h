#pragma once
/// \file EventRouter.h
/// Multi-touch routing: each tick, every finger that landed is given to the
/// topmost control under it (the first control up the hierarchy from the
/// topmost touchable graphic, on the highest canvas); it keeps that finger
/// until it lifts, whatever it slides over. Then every control polls its key
/// and pad bindings. One router serves all canvases of a runtime (the
/// persistent scene's and the active scene's); it runs at the start of each
/// tick's FixedUpdate of the first canvas, so every Update sees its effects.

#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Input.h"

namespace engine {
class Runtime;
}

namespace engine::ui {

class Canvas;
class PointerTarget;
struct PointerEvent;

class EventRouter {
 public:
  explicit EventRouter(Runtime& runtime) : runtime_(runtime) {}
  /// The runtime's router, made on first use.
  static EventRouter& Of(Runtime& runtime);

  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);
  void AddTarget(PointerTarget& target);
  /// Forgets the target and the fingers it owned (no events are sent).
  void RemoveTarget(PointerTarget& target);

  /// Routes this tick's input unless already done this tick.
  void RouteOnce();
  /// Routes the current input now.
  void Route();

  /// The control that owns `fingerId`, or null.
  PointerTarget* OwnerOf(int fingerId) const;
  /// True when the finger landed on the UI (on a control or on any touchable
  /// graphic), while it is held and for the rest of the tick it lifted in:
  /// game code reading raw touches in its Update should ignore it.
  bool IsOverUi(int fingerId) const;
  /// Ends every press as cancelled (a dialog opens over the controls).
  void CancelAll();

 private:
  struct Finger {
    int id = 0;
    PointerTarget* owner = nullptr;  ///< null: landed on UI that takes no finger
    Canvas* canvas = nullptr;
    ObjectRef hit;  ///< the object of the graphic it landed on
    Vec2 pressCanvas;
    Vec2 lastScreen;
    bool overUi = false;  ///< landed on a touchable graphic (else on the game's part of the screen)
    bool live = true;
  };
  void Began(const Touch& touch);
  void Moved(Finger& finger, const Touch& touch);
  void Ended(Finger& finger, const Touch& touch, bool canceled);
  void TryTakeover(Finger& finger, const Touch& touch);
  bool Event(const Finger& finger, PointerTarget& target, Vec2 screen, PointerEvent& out) const;
  Finger* Find(int fingerId);
  void Compact();

  Runtime& runtime_;
  std::vector<Canvas*> canvases_;
  std::vector<PointerTarget*> targets_;  ///< null entries are removed after a pass
  std::vector<Finger> fingers_;          ///< held, or lifted during the current tick (not live)
  std::uint64_t routedFrame_ = ~std::uint64_t{0};
  int depth_ = 0;  ///< inside a routing pass: removals only mark entries
};

}  // namespace engine::ui
