#pragma once
// How enemies and pickups reach the player of the level: the player's root
// object (the level session's character, else the object tagged "Player"),
// and the "FindNextTargetNow" message that asks its auto-aim for a new target.

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace game {

class LevelPlayer {
 public:
  /// The player's root object in `scene`, or null when there is none.
  static engine::Object* Find(const engine::Scene& scene);
  /// Sends "FindNextTargetNow" to the player (no receiver required); nothing without a player.
  static void FindNextTargetNow(const engine::Scene& scene);
  /// An enemy the aim holds (`isTargeting`) lets it go: cleared, and the
  /// player is asked for another target; nothing for one not targeted.
  static void ReleaseTarget(const engine::Scene& scene, bool& isTargeting) {
    if (!isTargeting) return;
    isTargeting = false;
    FindNextTargetNow(scene);
  }
};

}  // namespace game
