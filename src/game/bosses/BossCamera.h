#pragma once
// The camera moves of the ground bosses' fights, on the level camera's rig:
// an intro that takes the view off the player onto the boss, the view handed
// back to the player, and a fight watched from a fixed point.

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace game {

class BossCamera {
 public:
  /// Stops following the player, takes the player out of the cinematic and
  /// plays it on `target` (eased in over a second, held `holdSeconds`).
  static void ShowOnly(engine::Scene& scene, engine::Object& target, float holdSeconds);
  /// Stops the cinematic, takes `target` out of it (when given) and follows the player again.
  static void BackToPlayer(engine::Scene& scene, engine::Object* target);
  /// Stops the cinematic, takes `target` out of it and follows `point` alone.
  static void Follow(engine::Scene& scene, engine::Object& target, engine::Object& point);
};

}  // namespace game
