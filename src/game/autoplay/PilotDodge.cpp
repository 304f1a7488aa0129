#include "game/autoplay/PilotDodge.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {

namespace {

using engine::Vec2;

// The ways are followed tick by tick.
constexpr float kStep = 1.0f / 60;
constexpr int kSteps = static_cast<int>(PilotDodge::kHorizon / kStep + 0.5f);
// Boxes closer than this count as meeting (the shots' sights lag a tick).
constexpr float kMargin = 0.08f;
// A sight's acceleration beyond this is a bounce or a stop, not gravity: it is left out.
constexpr float kMaxAcceleration = 40;
// The later jumps tried, in steps from now (0.1 s to 0.4 s).
constexpr std::array<int, 4> kLaterJumps{6, 12, 18, 24};
// A pit or a wall this close ahead rules a run that way out.
constexpr float kPitAhead = 0.8f;
constexpr float kWallAhead = 0.6f;
// Without ground under the feet, the fall is followed this far down.
constexpr float kFallProbe = 10;

struct Box {
  Vec2 centre, half;
};

bool Meets(const Box& a, const Box& b) {
  return std::abs(a.centre.x - b.centre.x) < a.half.x + b.half.x + kMargin &&
         std::abs(a.centre.y - b.centre.y) < a.half.y + b.half.y + kMargin;
}

// The body's box for a pose at `feet`. The pose's sideways offset follows the
// facing, which may turn during the way: the box is widened by it instead.
Box BodyBox(Vec2 feet, Vec2 offset, Vec2 size) {
  return {{feet.x, feet.y + offset.y}, {size.x / 2 + std::abs(offset.x), size.y / 2}};
}

Vec2 Bend(Vec2 acceleration) { return acceleration.Length() > kMaxAcceleration ? Vec2{0, 0} : acceleration; }

}  // namespace

float PilotDodge::GroundUnder(const PilotEyes& eyes) const {
  if (eyes.grounded) return eyes.player.y;
  float surface = 0;
  if (eyes.GroundAt(eyes.player.x, eyes.player.y + 0.2f, kFallProbe, surface)) return surface;
  return eyes.player.y - kFallProbe;
}

bool PilotDodge::Blocked(const PilotEyes& eyes, int direction) const {
  if (direction == 0) return false;
  float surface = 0;
  const bool pit = !eyes.GroundAt(eyes.player.x + direction * kPitAhead, eyes.player.y + 0.5f, 2.0f, surface);
  return pit || eyes.WallAhead(direction, kWallAhead);
}

float PilotDodge::FirstHit(const PilotEyes& eyes, const Way& way, bool firing, bool airJumpReady) const {
  const PilotEyes::Body& body = eyes.body;
  const float ground = GroundUnder(eyes);
  // Firing the other way than it runs, the character walks backwards.
  const bool away = firing && way.direction != 0 && (way.direction < 0) != eyes.facingLeft;
  const float speed = away ? body.walkSpeed : body.runSpeed;
  const bool wall = way.direction != 0 && eyes.WallAhead(way.direction, kWallAhead);
  Vec2 feet = eyes.player;
  Vec2 velocity{eyes.playerVelocity.x, eyes.grounded ? 0.0f : eyes.playerVelocity.y};
  bool airborne = !eyes.grounded;
  bool airJump = airborne && airJumpReady;
  // In the air already, the box stays the one it has now until the landing.
  Vec2 offset = body.nowOffset, size = body.nowSize;
  // Step 0 is the tick about to run: a pose taken now meets what is there now.
  for (int step = 0; step <= kSteps; ++step) {
    const float t = step * kStep;
    if (step == way.jumpTick && !airborne) {
      velocity.y = body.jumpSpeed;
      airborne = airJump = true;
      offset = body.jumpOffset;
      size = body.jumpSize;
    }
    if (step == way.airJumpTick && airborne && airJump) {
      velocity.y = body.airJumpSpeed;
      airJump = false;
    }
    if (way.prone && !airborne) {
      velocity = {0, 0};
      offset = body.proneOffset;
      size = body.proneSize;
    } else {
      const float target = wall ? 0.0f : way.direction * speed;
      const float damping = airborne ? body.airDamping : body.groundDamping;
      velocity.x += (target - velocity.x) * std::min(1.0f, damping * kStep);
      if (airborne) velocity.y += body.gravity * kStep;
      feet = feet + velocity * kStep;
      if (airborne && velocity.y < 0 && feet.y <= ground) {
        feet.y = ground;
        velocity.y = 0;
        airborne = false;
      }
      if (!airborne) {
        offset = body.standOffset;
        size = body.standSize;
      }
    }
    const Box me = BodyBox(feet, offset, size);
    for (const PilotEyes::Sight& shot : eyes.shots) {
      const Vec2 at = shot.centre + shot.velocity * t + Bend(shot.acceleration) * (0.5f * t * t);
      if (Meets(me, {at, shot.size * 0.5f})) return t;
    }
  }
  return kHorizon + 1;
}

PilotDodge::Move PilotDodge::Choose(const PilotEyes& eyes, Way meant, bool firing, bool airJumpReady) {
  if (!eyes.grounded) meant.jumpTick = -1;
  if (goThrough_ > 0) {
    --goThrough_;
    return {meant.direction, meant.jumpTick == 0, meant.prone && eyes.grounded, false};
  }
  const Move move = Dodge(eyes, meant, firing, airJumpReady);
  heldBack_ = move.changed && meant.direction != 0 && move.direction != meant.direction ? heldBack_ + 1 : 0;
  if (heldBack_ >= kPatience) {
    heldBack_ = 0;
    goThrough_ = kGoThrough;
  }
  return move;
}

PilotDodge::Move PilotDodge::Dodge(const PilotEyes& eyes, const Way& meant, bool firing,
                                   bool airJumpReady) const {
  const int direction = meant.direction;
  const Move asMeant{direction, meant.jumpTick == 0, meant.prone && eyes.grounded, false};
  const float meantHit = FirstHit(eyes, meant, firing, airJumpReady);
  if (meantHit > kHorizon) return asMeant;

  // The ways to try, the ones that keep the fight going first: lying prone,
  // the meant direction with a jump now or a little later, then the other
  // directions. In the air, the air jump (when it is still to be had).
  std::array<Way, 24> ways{};
  int count = 0;
  const auto add = [&](Way w) { ways[count++] = w; };
  const auto addJumps = [&](int d) {
    add({d, 0, false, -1});
    for (int later : kLaterJumps) add({d, later, false, -1});
  };
  if (eyes.grounded) {
    if (!meant.prone) add({0, -1, true, -1});
    if (meant.prone || meant.jumpTick == 0) add({direction, -1, false, -1});
    addJumps(direction);
  } else if (airJumpReady) {
    add({direction, -1, false, 0});
  }
  for (int d : {-1, 0, 1}) {
    if (d == direction || Blocked(eyes, d)) continue;
    add({d, -1, false, -1});
    if (eyes.grounded)
      addJumps(d);
    else if (airJumpReady)
      add({d, -1, false, 0});
  }

  const Way* best = nullptr;
  float bestHit = meantHit;
  for (int i = 0; i < count; ++i) {
    const float hit = FirstHit(eyes, ways[i], firing, airJumpReady);
    if (hit > kHorizon) {
      best = &ways[i];
      break;
    }
    if (hit > bestHit + kStep / 2) {
      best = &ways[i];
      bestHit = hit;
    }
  }
  if (!best) return asMeant;
  const bool jumpNow = best->jumpTick == 0 || (!eyes.grounded && best->airJumpTick == 0);
  return {best->direction, jumpNow, best->prone, true};
}

}  // namespace game
