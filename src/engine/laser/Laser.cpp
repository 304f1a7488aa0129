/*
 * Casts a beam from the object each tick, gathers the colliders it meets and calls listeners about
 * them. Update drives it: it advances the warm-up, then Cast fills touching_, CollectReports picks
 * the due hits into due_, and Deliver hands those out, so the three must run in that order.
 * Drawing casts nothing and reads the origin_, end_ and blocker_ that the last Cast left.
 * Switching and enabling meet in two flags: on_ is the caller's wish, running_ says the beam is
 * live now.
 */
#include "engine/laser/Laser.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Laser::Laser(LaserDef settings) : def(settings) {}

// ---- switching ----

void Laser::SwitchOn() {
  // Without this return a second call would restart the warm-up of a beam that is already firing.
  if (on_) return;
  on_ = true;
  // On an inactive object only on_ is set; OnEnable then starts the beam.
  if (isActiveAndEnabled()) {
    running_ = true;
    warmElapsed_ = 0.0f;
  }
}

void Laser::SwitchOff() {
  on_ = false;
  running_ = false;
  // Forgetting reported_ makes each collider count as entered again when the beam next fires. due_
  // is left alone, because a listener may call this while Deliver is looping over it.
  touching_.clear();
  reported_.clear();
  blocker_ = nullptr;
}

Laser::State Laser::state() const {
  if (!on_ || !running_) return State::Off;
  return !def.fires || warmElapsed_ < def.warmUp ? State::WarmingUp : State::Firing;
}

float Laser::warmUpLeft() const { return state() == State::WarmingUp ? def.warmUp - warmElapsed_ : 0.0f; }

void Laser::OnEnable() {
  if (!on_) return;
  running_ = true;
  warmElapsed_ = 0.0f;
}

// on_ keeps its value, which is how OnEnable knows to start the warm-up again.
void Laser::OnDisable() {
  running_ = false;
  touching_.clear();
  reported_.clear();
  blocker_ = nullptr;
}

std::vector<Laser*> Laser::AllIn(const Scene& scene) { return scene.FindObjectsOfType<Laser>(true); }

// ---- the hit report ----

Laser::ListenerId Laser::OnHit(HitListener listener) {
  // Ids start at 1, which leaves 0 free to mark a removed entry.
  listeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void Laser::RemoveListener(ListenerId id) {
  for (auto& entry : listeners_)
    if (entry.first == id) entry.first = 0;  // dropped after the delivery under way
  // Erasing during a delivery would shift the entries under Deliver's index loop, so then the
  // entry is only marked and Deliver erases it at its end.
  if (!dispatching_) std::erase_if(listeners_, [](const auto& e) { return e.first == 0; });
}

// ---- casting ----

void Laser::Update() {
  if (!running_) return;
  const float dt = time().deltaTime();
  flicker_ += dt;
  if (!def.fires) {
    Cast(false);
    return;
  }
  if (warmElapsed_ < def.warmUp) {
    // With warmUp 1.0 and ticks of 0.25 s, three ticks telegraph; the fourth reaches 1.0 and falls
    // through to fire in that same tick.
    warmElapsed_ += dt;
    if (warmElapsed_ < def.warmUp) {
      Cast(false);  // the telegraph shows where the beam will strike
      return;
    }
  }
  Cast(true);
  CollectReports();
  Deliver();
}

void Laser::Cast(bool report) {
  origin_ = transform().position();
  direction_ = transform().right();
  end_ = origin_ + direction_ * def.length;
  blocker_ = nullptr;
  touching_.clear();
  // While warming up only blocking layers are queried, so the sight line still stops at walls but
  // touches nothing. With an empty mask the beam keeps its full length and has no blocker.
  const LayerMask mask = def.blockMask | (report ? def.hitMask : LayerMask{0});
  if (mask == 0 || def.length <= 0.0f) return;
  const Object* mount = carrier ? carrier.get() : &object();
  QueryFilter filter(mask, def.hitTriggers, mount);
  PhysicsWorld::Of(scene()).LinecastAll(origin_, end_, scratch_, filter);
  // Relies on hits ordered from the origin outwards. A collider on both masks is recorded before
  // the break, so the blocker itself can be reported.
  for (const RaycastHit& hit : scratch_) {
    const LayerMask bit = LayerBit(hit.collider->object().layer());
    if (report && (bit & def.hitMask))
      touching_.push_back({this, hit.collider, hit.point, hit.normal, hit.distance, false});
    if (bit & def.blockMask) {
      end_ = hit.point;
      blocker_ = hit.collider;
      break;
    }
  }
}

void Laser::CollectReports() {
  const double now = time().time();
  due_.clear();
  reportedNext_.clear();
  for (LaserHit& hit : touching_) {
    const std::uint32_t id = hit.collider->id();
    auto seen = std::find_if(reported_.begin(), reported_.end(),
                             [id](const Reported& r) { return r.colliderId == id; });
    hit.entered = seen == reported_.end();
    // With an interval of 0.5 and a last report at 10.0, a tick at 10.4 is not due and keeps 10.0,
    // while one at 10.5 is due and stores 10.5. The 1e-6 absorbs rounding that would otherwise
    // delay a report by a tick.
    const bool due = hit.entered || def.reportInterval <= 0.0f || now - seen->at >= def.reportInterval - 1e-6;
    reportedNext_.push_back({id, due ? now : seen->at});
    if (due) due_.push_back(hit);
  }
  // Only colliders touched by this cast are carried over, so one that leaves and returns counts as
  // entered again.
  reported_.swap(reportedNext_);
}

void Laser::Deliver() {
  if (due_.empty() || listeners_.empty()) return;
  dispatching_ = true;
  // Listeners added during the delivery wait for the next report.
  const std::size_t count = listeners_.size();
  for (const LaserHit& hit : due_) {
    // running_ is tested before each call, so a listener that switches the beam off also silences
    // the listeners after it.
    for (std::size_t i = 0; i < count && running_; ++i)
      if (listeners_[i].first != 0) listeners_[i].second(hit);
    if (!running_) break;  // a listener switched the beam off
  }
  dispatching_ = false;
  std::erase_if(listeners_, [](const auto& e) { return e.first == 0; });
}

// ---- drawing ----

Bounds Laser::WorldBounds() const {
  // While off, origin_ and end_ may be left from an earlier cast, so a unit box around the object
  // stands in.
  if (state() == State::Off) {
    const Vec2 at = transform().position();
    return {at - Vec2{0.5f, 0.5f}, at + Vec2{0.5f, 0.5f}};
  }
  const float pad = def.glowWidth;
  return {Vec2{std::min(origin_.x, end_.x) - pad, std::min(origin_.y, end_.y) - pad},
          Vec2{std::max(origin_.x, end_.x) + pad, std::max(origin_.y, end_.y) + pad}};
}

void Laser::Draw(DrawList& list) {
  if (!def.visible) return;
  DrawPlacement at;
  at.layer = sortingLayer;
  at.order = orderInLayer;
  switch (state()) {
    case State::Off:
      return;
    case State::WarmingUp:
      DrawTelegraph(list, at);
      return;
    case State::Firing:
      DrawBeam(list, at);
      return;
  }
}

void Laser::DrawTelegraph(DrawList& list, const DrawPlacement& at) const {
  // Blinks faster as the warm-up runs out, so "about to fire" reads at a glance.
  // A sight that never fires blinks at a steady middle pace.
  const float progress = !def.fires ? 0.5f : def.warmUp > 0.0f ? Clamp01(warmElapsed_ / def.warmUp) : 1.0f;
  // The sine's factor goes from 12 to 42 over the warm-up and stays at 27 for a sight. blink lies
  // in 0 to 1, which keeps the alpha between 35% and 100% of the telegraph colour's.
  const float blink = 0.5f + 0.5f * std::sin(flicker_ * (12.0f + 30.0f * progress));
  const Color c = def.telegraphColor.WithAlpha(def.telegraphColor.a * (0.35f + 0.65f * blink));
  // Under the line a wide glow swells and shrinks at a slower beat, so the
  // warning reads as a live threat even where the line itself is thin.
  const float pulse = 0.5f + 0.5f * std::sin(flicker_ * 7.0f);
  const float width = def.telegraphWidth * (1.0f + progress);
  list.Line(origin_, end_, width * (2.5f + 2.0f * pulse), c.WithAlpha(c.a * (0.18f + 0.14f * pulse)), at);
  list.Line(origin_, end_, width * (1.0f + 0.3f * pulse), c, at);
  list.Ring(end_, 0.15f + 0.25f * (1.0f - progress), def.telegraphWidth, c, at, 16);
  list.Circle(origin_, def.width * (0.4f + 0.6f * progress), c, at, 12);
}

void Laser::DrawBeam(DrawList& list, const DrawPlacement& at) const {
  // A slight shimmer of the glow keeps the beam alive on a still frame.
  const float shimmer = 1.0f + 0.08f * std::sin(flicker_ * 40.0f);
  list.Line(origin_, end_, def.glowWidth * shimmer, def.glowColor, at);
  list.Line(origin_, end_, def.width, def.beamColor, at);
  list.Line(origin_, end_, def.width * 0.4f, def.coreColor, at);
  list.Circle(origin_, def.glowWidth * 0.45f * shimmer, def.glowColor, at, 24);
  list.Circle(origin_, def.width * 0.7f, def.coreColor, at, 16);
  // Only a blocked beam gets a glow at its end; one that runs its full length just stops.
  if (blocker_) {
    list.Circle(end_, def.glowWidth * 0.55f * shimmer, def.glowColor, at, 24);
    list.Circle(end_, def.width * 0.75f, def.coreColor, at, 16);
  }
}

}  // namespace engine
