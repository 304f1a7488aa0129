/*
 * Picks the view edge on the side away from the hurter and messages the hurt box with an x that
 * stops `inset` short of it.
 */
#include "game/enemies/KnockBack.h"

#include "engine/core/Object.h"
#include "game/stage/SetPositionObjectFollowSizeCamera.h"

namespace game {

namespace {
engine::Object* SecondEdge(const std::vector<engine::ObjectRef>& edges) {
  return edges.size() > 1 ? edges[1].get() : nullptr;
}
}  // namespace

engine::Object* KnockBack::FarEdge(bool right) {
  auto* edges = SetPositionObjectFollowSizeCamera::current;
  if (!edges) return nullptr;
  return SecondEdge(right ? edges->arrObjectRight : edges->arrObjectLeft);
}

void KnockBack::TowardsFarEdge(engine::Object& hurtBox, float hurterX, float inset) {
  // A hurter at exactly the player's x counts as being on the right, so the player is sent left.
  bool hurterLeft = hurterX < hurtBox.transform().position().x;
  engine::Object* edge = FarEdge(hurterLeft);
  if (!edge) return;
  // With an inset of 2, a right edge at x 10 gives 8 and a left edge at -10 gives -8.
  float x = edge->transform().position().x + (hurterLeft ? -inset : inset);
  hurtBox.SendMessage("TakeKnockBack", x, false);
}

}  // namespace game
