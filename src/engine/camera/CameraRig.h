#pragma once
/// \file CameraRig.h
/// The camera rig: a component beside the Camera that moves it each tick. It
/// follows a weighted set of targets (each with a horizontal and a vertical
/// weight and an offset) with smoothing, keeps the view inside the
/// CameraBoundaries on the same object, hands control to CameraCinematics while
/// a cinematic plays, and offers the CameraShake presets and the
/// ScreenTransition of the same object. Missing parts are simply not used.
///
/// Order within a tick: the rig works in LateUpdate, after the targets moved in
/// Update, so the view never lags a frame behind them.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;
class CameraBoundaries;
class CameraCinematics;
class CameraShake;
class ScreenTransition;

/// One object the camera follows.
struct FollowTarget {
  ObjectRef target;
  float weightX = 1.0f;  ///< share of the horizontal position (0: ignored on x)
  float weightY = 1.0f;  ///< share of the vertical position
  Vec2 offset;           ///< added to the target's position
};

class CameraRig : public Component {
 public:
  /// Seconds the follow takes to close about two thirds of the gap on each
  /// axis (0 snaps). The game time drives it, so a paused game holds the view.
  float smoothTimeX = 0.12f;
  float smoothTimeY = 0.2f;
  /// Added to the followed point (look a little ahead or above).
  Vec2 offset;
  /// Look-ahead: the view leads the followed point by this share of its half
  /// width in the direction the point last moved (0: none), so the way ahead
  /// opens up; 1/3 puts a runner about a third of the width in from the side
  /// it comes from. A point that stands still (a fight) has the view centred
  /// back on it.
  float lookAheadShare = 0;
  /// Seconds the lead takes to swing most of the way over when the direction turns.
  float lookAheadTime = 0.5f;

  // ---- follow targets ----
  /// Adds `target` (or changes its weights and offset when already followed).
  void AddFollowTarget(Object& target, float weightX = 1.0f, float weightY = 1.0f, Vec2 targetOffset = {});
  void RemoveFollowTarget(const Object& target);
  void RemoveAllFollowTargets();
  bool IsFollowing(const Object& target) const;
  const std::vector<FollowTarget>& followTargets() const { return targets_; }
  /// The point the live targets ask for (weighted mean plus offsets), or none.
  std::optional<Vec2> FollowPoint() const;
  /// Puts the view on the follow point at once (within the boundaries).
  void CenterOnTargets();

  // ---- the rest of the rig on this object ----
  Camera* camera() const;
  CameraBoundaries* boundaries() const;
  CameraCinematics* cinematics() const;
  CameraShake* shake() const;
  ScreenTransition* transition() const;
  /// Starts shake preset `index`; false when this rig has no shake or no such preset.
  bool Shake(int index);

  void LateUpdate() override;

 private:
  Vec2 Bounded(Vec2 centre) const;
  std::vector<FollowTarget> targets_;
  /// The lead of the look-ahead for the point `p` this tick (updates its state).
  float Lead(Vec2 p, float dt);
  bool placed_ = false;  ///< the first follow jumps instead of gliding in from afar
  Vec2 follow_;          ///< where the follow has the view (before cinematics)
  Vec2 lastPoint_;       ///< the followed point of the last tick
  float leadSign_ = 1;   ///< the direction it last moved in (levels start to the right)
  float lead_ = 0;       ///< the present lead, world units
};

}  // namespace engine
