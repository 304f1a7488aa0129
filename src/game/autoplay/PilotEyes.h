#pragma once
// What the pilot sees of a level, as a player sees it on screen: the view,
// its character, the enemies and enemy shots in view, the ground and walls
// around the character, the Go arrow and the exit door. Everything is read
// through the camera's view and physics queries over it, never by walking
// the scene; the lists are kept between ticks so that looking allocates
// nothing once they have grown.

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Renderable.h"

namespace engine {
class Collider;
class Laser;
class Object;
class Scene;
}  // namespace engine

namespace game {

class GameScreenManager;
class PlayerMovement;
class UIGameScreenManager;

class PilotEyes {
 public:
  /// A boss's beam that is on: its line as drawn (the blinking sight while it
  /// warms up, then the beam).
  struct Beam {
    engine::Vec2 from, to;
    engine::Vec2 direction;
    bool firing = false;
    float warmUpLeft = 0;  ///< seconds before a warming beam fires
  };
  /// The elevator car in view, and whether its ride is on: from boarding to
  /// the last floor its doorways are walled up at `left` and `right`.
  struct Lift {
    bool riding = false;
    float left = 0, right = 0;
  };
  /// A thing in view: an enemy's aim box or an enemy shot.
  struct Sight {
    engine::Vec2 centre;
    engine::Vec2 size;
    engine::Vec2 velocity;  ///< units per second, from the last tick (zero when new)
    const engine::Collider* collider = nullptr;
    bool melee = false;         ///< an enemy that fights at arm's length (blade, berserker, claw, scythe)
    engine::Vec2 acceleration;  ///< units per second², from the last two ticks (zero when new)
  };

  /// The character's own body as the player knows it: the box it can be hit
  /// in for each pose (offsets from the feet), how it runs and jumps.
  struct Body {
    engine::Vec2 standOffset{0, 0.7f}, standSize{0.6f, 1.4f};
    engine::Vec2 proneOffset{0, 0.3f}, proneSize{1, 0.7f};
    engine::Vec2 jumpOffset{0.2f, 0.6f}, jumpSize{0.5f, 0.8f};
    engine::Vec2 nowOffset{0, 0.7f}, nowSize{0.6f, 1.4f};  ///< the pose it is in
    float gravity = -25;
    float jumpSpeed = 12;       ///< upwards at the take-off of a ground jump
    float airJumpSpeed = 9.5f;  ///< upwards at the air jump
    float runSpeed = 3.5f;
    float walkSpeed = 2;  ///< backwards while firing
    float groundDamping = 20, airDamping = 5;
    bool prone = false;
  };

  /// Looks at the scene for this tick. False when there is no level to play
  /// in view (no camera, no character).
  bool Look(engine::Scene& scene, GameScreenManager& session, UIGameScreenManager& hud);

  engine::Bounds view;
  engine::Vec2 player;  ///< the character's feet
  engine::Vec2 playerVelocity;
  bool grounded = false;
  bool facingLeft = false;
  Body body;
  float healthShare = 1;        ///< 0..1, as the health bar shows it
  std::vector<Sight> enemies;   ///< aim boxes in view, nearest first
  std::vector<Sight> shots;     ///< enemy shots and bites near the character
  std::vector<Sight> pickups;   ///< coins, packs and crates in view, nearest first
  std::vector<Beam> beams;      ///< beams on, in view
  std::vector<Sight> warnings;  ///< danger marks on the ground (where rocks will fall)
  Lift lift;
  std::vector<Sight> traps;     ///< traps on the floor in view (spikes, mines, clamps): their damage boxes
  bool ownShotsInView = false;  ///< the character's bullets fly on screen
  std::vector<Sight> ownShots;  ///< the character's bullets in view
  int goDirection = 0;          ///< the Go arrow: +1 right, -1 left, 0 none
  bool exitOpen = false;        ///< the exit door is showing
  engine::Vec2 exitAt;

  /// Ground under the point `x` between `top` and `top - depth`: the height
  /// of its surface, or false when there is none (a pit).
  bool GroundAt(float x, float top, float depth, float& surface) const;
  /// A solid wall within `distance` ahead of the character's knees in
  /// `direction` (+1 right, -1 left).
  bool WallAhead(int direction, float distance) const;
  /// True when a shot from `from` flies to `to` without meeting the ground
  /// (shots stop on terrain tagged "Ground").
  bool ClearShot(engine::Vec2 from, engine::Vec2 to) const;
  /// True when the point lies inside the view.
  bool InView(engine::Vec2 p) const;

 private:
  void LookAround(UIGameScreenManager& hud);
  void LookAtBody(const PlayerMovement& movement);
  void LookAtBeams();
  void LookAtLift(const engine::Object& boarding);
  void Estimate(std::vector<Sight>& now, const std::vector<Sight>& before) const;

  engine::Scene* scene_ = nullptr;
  const engine::Object* self_ = nullptr;
  std::vector<engine::Collider*> found_;
  mutable std::vector<engine::RaycastHit> lineHits_;
  std::vector<Sight> lastShots_;
  std::vector<Sight> lastEnemies_;
  std::vector<Sight> lastOwnShots_;
  std::vector<engine::Laser*> lasers_;  // the lasers drawn in the level, looked up now and then
  long lookedForLasers_ = -1;
  long looks_ = 0;
};

}  // namespace game
