/*
 * Keeps a control registered with its runtime's event router while it is enabled and finds its
 * canvas and frame.
 */
#include "engine/ui/PointerTarget.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventRouter.h"

namespace engine::ui {

void PointerTarget::OnEnable() {
  EventRouter::Of(runtime()).AddTarget(*this);
  OnControlEnable();
}

void PointerTarget::OnDisable() {
  // The target leaves the router first, so OnControlDisable resets a control that gets no more
  // fingers.
  if (EventRouter* router = runtime().Service<EventRouter>()) router->RemoveTarget(*this);
  OnControlDisable();
}

Canvas* PointerTarget::canvas() const { return object().GetComponentInParent<Canvas>(); }

bool PointerTarget::CurrentFrame(Frame& out) const {
  Canvas* c = canvas();
  return c && c->FrameOf(object(), out);
}

}  // namespace engine::ui
