#include "engine/physics/CharacterMotor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/WorldCore.h"

namespace engine {

namespace {

// Displacements below this are no motion.
constexpr float kStill = 1e-6f;

// Degrees between a surface normal and straight up.
float SurfaceAngle(Vec2 normal) { return std::acos(Clamp(normal.y, -1.0f, 1.0f)) * kRadToDeg; }

float Spacing(float from, float to, int rays) {
  return rays > 1 ? (to - from) / static_cast<float>(rays - 1) : 0.0f;
}

bool Nearer(const RaycastHit& candidate, const RaycastHit& best) {
  return candidate && (!best || candidate.distance < best.distance);
}

}  // namespace

CharacterMotor::CharacterMotor() {
  hits_.reserve(8);  // a move meets at most a few blockers per side
  passThrough_.reserve(4);
}

BoxCollider* CharacterMotor::FindBox() {
  BoxCollider* box = GetComponent<BoxCollider>();
  if (!box && !warnedNoBox_) {
    warnedNoBox_ = true;
    log().Error("CharacterMotor on " + object().name() + " has no BoxCollider");
  }
  return box;
}

Aabb CharacterMotor::BoxBounds(const BoxCollider& box) const {
  // From the box's geometry and the transform as they are now (its fixture may lag a move).
  Affine2 m = box.object().transform().localToWorld();
  Vec2 h = box.size() * 0.5f, c = box.offset();
  Aabb b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}}) {
    Vec2 p = m.Apply(c + corner);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  return b;
}

void CharacterMotor::ResetState() {
  state_ = {};
  lastClimbAngle_ = -1.0f;
  velocity_ = {};
  platform_ = {};
  passThrough_.clear();
}

void CharacterMotor::move(Vec2 displacement) {
  BoxCollider* box = FindBox();
  if (!box) return;
  bool wasGrounded = state_.below;
  state_ = {};
  state_.wasGroundedLastFrame = wasGrounded;
  hits_.clear();
  if (wasGrounded) CarryWithPlatform();
  platform_ = {};

  Vec2 d = displacement;
  Aabb b = BoxBounds(*box);
  ForgetPassedPlatforms(b);
  if (ignoreOneWayPlatformsThisFrame) StartPassingThrough(b, std::fabs(d.y) + 2.0f * skinWidth);
  if (std::fabs(d.x) > kStill) MoveHorizontally(d, b);
  MoveVertically(d, b, wasGrounded);

  transform().Translate(d);
  PhysicsWorld::Of(scene()).FollowTransform(object());
  float dt = time().deltaTime();
  if (dt > 0.0f) velocity_ = d / dt;
  if (state_.below)
    velocity_.y = 0.0f;  // on the ground nothing moves up or down, slopes included
  else
    lastClimbAngle_ = -1.0f;
  state_.becameGroundedThisFrame = !wasGrounded && state_.below;
  ignoreOneWayPlatformsThisFrame = false;
  if (onControllerCollided)
    for (const RaycastHit& hit : hits_) onControllerCollided(hit);
}

void CharacterMotor::CarryWithPlatform() {
  Object* platform = platform_.get();
  if (!platform || !platform->activeInHierarchy() || object().IsChildOf(*platform)) return;
  Vec2 delta = platform->transform().position() - platformPosition_;
  if (delta != Vec2{}) transform().Translate(delta);
}

void CharacterMotor::MoveHorizontally(Vec2& d, const Aabb& b) {
  // Rays start at the box's centre line, so that a box pushed a little into a
  // wall or slope still sees its surface (and is pushed back out).
  PhysicsWorld& world = PhysicsWorld::Of(scene());
  QueryFilter solid(platformMask & ~oneWayPlatformMask, false, &object());
  float dir = d.x > 0 ? 1.0f : -1.0f;
  float inset = (b.max.x - b.min.x) * 0.5f;
  float reach = inset + std::fabs(d.x);
  float x = b.center().x;
  float bottom = b.min.y + skinWidth, top = b.max.y - skinWidth;
  int rays = std::max(horizontalRays, 2);
  float step = Spacing(bottom, top, rays);
  float climbAngle = -1.0f, climbStart = 0.0f;
  for (int i = 0; i < rays; ++i) {
    RaycastHit hit = world.Raycast({x, bottom + step * static_cast<float>(i)}, {dir, 0.0f}, reach, solid);
    if (!hit) continue;
    float angle = SurfaceAngle(hit.normal);
    if (i == 0 && angle <= slopeLimit) {
      // The feet meet walkable ground: go up it. On the slope of the last
      // move the climb starts at once; a new slope first takes the flat way to it.
      climbAngle = angle;
      bool sameSlope = std::fabs(angle - lastClimbAngle_) < 0.01f;
      climbStart = sameSlope ? 0.0f : std::max(hit.distance - inset, 0.0f);
      continue;
    }
    d.x = (hit.distance - inset) * dir;
    reach = std::max(hit.distance, inset);
    (dir > 0 ? state_.right : state_.left) = true;
    hits_.push_back(hit);
    if (hit.distance <= inset) break;
  }
  lastClimbAngle_ = -1.0f;
  if (climbAngle < 0.0f) return;
  float rise = std::max(std::fabs(d.x) - climbStart, 0.0f) * std::tan(climbAngle * kDegToRad);
  if (d.y > rise) return;  // rising faster than the slope: a jump
  d.y = rise;
  state_.below = true;
  state_.slopeAngle = climbAngle;
  lastClimbAngle_ = climbAngle;
}

void CharacterMotor::MoveVertically(Vec2& d, const Aabb& b, bool wasGrounded) {
  bool up = d.y > 0.0f;
  bool followGround = !up && wasGrounded;
  if (!up && d.y > -kStill && !followGround) return;
  PhysicsWorld& world = PhysicsWorld::Of(scene());
  QueryFilter solid(platformMask & ~oneWayPlatformMask, false, &object());
  QueryFilter oneWay(oneWayPlatformMask, false, &object());
  bool useOneWay = !up && oneWayPlatformMask != 0 && !ignoreOneWayPlatformsThisFrame;
  // Rays start at the box's middle height (see MoveHorizontally) and reach its edge plus the move.
  float inset = (b.max.y - b.min.y) * 0.5f;
  float fall = std::fabs(d.y);
  float reach = inset + fall;
  // Grounded, look far enough to stay on ground that falls away under the step.
  if (followGround)
    reach = inset + std::max(fall, std::fabs(d.x) * std::tan(slopeLimit * kDegToRad)) + skinWidth;
  Vec2 dir{0.0f, up ? 1.0f : -1.0f};
  float y = b.center().y;
  float left = b.min.x + skinWidth + d.x, right = b.max.x - skinWidth + d.x;
  int rays = std::max(verticalRays, 2);
  float step = Spacing(left, right, rays);
  RaycastHit best;
  for (int i = 0; i < rays; ++i) {
    Vec2 origin{left + step * static_cast<float>(i), y};
    RaycastHit hit = world.Raycast(origin, dir, reach, solid);
    if (useOneWay) {
      // A one-way platform holds only feet that were on or above its surface.
      RaycastHit platform = world.Raycast(origin, dir, reach, oneWay);
      if (platform && platform.distance >= inset - skinWidth && !PassingThrough(*platform.collider) &&
          Nearer(platform, hit))
        hit = platform;
    }
    if (Nearer(hit, best)) best = hit;
  }
  if (!best) return;
  float gap = best.distance - inset;
  if (up) {
    if (gap >= d.y) return;  // the climb of a slope may look up without meeting anything
    d.y = gap;
    state_.above = true;
    hits_.push_back(best);
    return;
  }
  bool reached = gap <= fall + kStill;
  if (!reached && SurfaceAngle(best.normal) > slopeLimit) return;  // too steep to follow: fall
  state_.movingDownSlope = !reached;
  d.y = -gap;
  state_.below = true;
  state_.slopeAngle = SurfaceAngle(best.normal);
  hits_.push_back(best);
  NoteGround(best);
}

void CharacterMotor::NoteGround(const RaycastHit& hit) {
  Object* on = &hit.collider->object();
  if (!on->CompareTag(movingPlatformTag) && hit.collider->attachedRigidbody())
    on = &hit.collider->attachedRigidbody()->object();
  if (!on->CompareTag(movingPlatformTag)) return;
  platform_ = on;
  platformPosition_ = on->transform().position();
}

void CharacterMotor::StartPassingThrough(const Aabb& b, float reach) {
  PhysicsWorld& world = PhysicsWorld::Of(scene());
  QueryFilter oneWay(oneWayPlatformMask, false, &object());
  float left = b.min.x + skinWidth, right = b.max.x - skinWidth;
  int rays = std::max(verticalRays, 2);
  float step = Spacing(left, right, rays);
  for (int i = 0; i < rays; ++i) {
    RaycastHit hit = world.Raycast({left + step * static_cast<float>(i), b.center().y}, {0.0f, -1.0f},
                                   reach + (b.max.y - b.min.y) * 0.5f, oneWay);
    if (hit && !PassingThrough(*hit.collider)) passThrough_.push_back(hit.collider->id());
  }
}

void CharacterMotor::ForgetPassedPlatforms(const Aabb& b) {
  if (passThrough_.empty()) return;
  const auto& core = PhysicsWorld::Of(scene()).core();
  Aabb near{b.min - Vec2{skinWidth, skinWidth}, b.max + Vec2{skinWidth, skinWidth}};
  std::erase_if(passThrough_, [&](std::uint32_t id) {
    const Collider* c = core.Known(id);
    return !c || !c->isSimulated() || !c->bounds().Overlaps(near);
  });
}

bool CharacterMotor::PassingThrough(const Collider& c) const {
  return std::find(passThrough_.begin(), passThrough_.end(), c.id()) != passThrough_.end();
}

}  // namespace engine
