#pragma once
// The actions an enemy's skeleton plays over its default animation: an
// attack's wind-up on the attack track and a hit's recoil with a red flash
// on the hurt track, above it, so a hit never cuts a wind-up short. A
// one-shot action leaves its track when it ends, and the default animation
// shows through again; a held one keeps its last pose until it is cleared.
// It sits on the enemy's skeleton child next to the engine::SkeletonAnimation
// it drives; `Of` finds it from the enemy's root.

#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Object;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class ActionAnimation : public engine::Component {
 public:
  static constexpr int kAttackTrack = 1;
  static constexpr int kHurtTrack = 2;
  /// Seconds a hit's flash stays on the figure.
  static constexpr float kFlashSeconds = 0.2f;

  engine::SkeletonAnimation* skeleton = nullptr;
  /// The skeleton's animations for a hit and for an attack's wind-up.
  std::string_view hurt = "hurt", attack = "attack";

  ActionAnimation();
  void Awake() override;
  void Update() override;
  void OnDisable() override;

  /// The one on `root`'s skeleton child, or null.
  static ActionAnimation* Of(engine::Object& root);

  /// Plays the wind-up once; the track is left when it ends.
  void AttackOnce() { PlayOnce(kAttackTrack, attack); }
  /// Plays the wind-up and holds its last pose until ClearAttack.
  void HoldAttack();
  /// Loops the wind-up (unless it loops already) until ClearAttack.
  void LoopAttack();
  void ClearAttack() { Clear(kAttackTrack); }
  /// True while the wind-up plays or holds.
  bool Attacking() const { return Playing(kAttackTrack, attack); }
  /// A hit: the recoil once and the red flash.
  void Hurt();
  /// The recoil alone, for a kind that flashes by its own tint rules.
  void Recoil() { PlayOnce(kHurtTrack, hurt); }
  /// Whether the skeleton has the animation `name`.
  bool Has(std::string_view name) const;

 private:
  void PlayOnce(int track, std::string_view name);
  void Clear(int track);
  bool Playing(int track, std::string_view name) const;
  void EndFlash();
  bool once_[kHurtTrack + 1] = {};  // the track's entry leaves when it ends
};

}  // namespace game
