#pragma once
// The player's gun: turns a firing angle into shots. It turns the player to
// the side it aims at, picks the aim pose of the 15-degree sector and turns
// the bullet origins with it, gates shots by the gun's fire rate on the game
// clock, and creates each gun's projectiles from the pool (one bullet, a
// spread, a missile), or lights the flame of gun F. It also moves the bullet
// origins between the standing and the prone muzzles.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/player/PosSpawBullet.h"

namespace engine {
class CharacterMotor;
class ParticleEmitter;
}  // namespace engine

namespace game {

class SpineAnimationPlayer;
class PlayerMovement;
class PlayerController;
class ChangeWeapons;
class GameScreenManager;
class BoxBulletF;
class BulletM;

/// Heights of the two ends of the segment from which M and H bullets start.
struct PositionE1E2 {
  enum class GunName { Gun_M = 0, Gun_H = 1 };
  GunName gun = GunName::Gun_M;
  float posE1 = 0;  ///< local height of `e1`
  float posE2 = 0;  ///< local height of `e2`
};

class PlayerShooting : public engine::Component {
 public:
  /// The live player's gun (set when it starts).
  static inline PlayerShooting* current = nullptr;

  /// Seconds the flame keeps burning without harm after the trigger is let go.
  static constexpr float kFlameTail = 0.521f;

  /// The aim pose of an angle and the rotation of the bullet origins for it.
  struct AimChoice {
    /// Whether the angle falls into a sector; false leaves pose and rotation as they are.
    bool changed = false;
    /// The sector's pose, named by its angle: 0, 15, ..., 90, 270, 285, ..., 345.
    int pose = 0;
    /// Local rotation of the bullet-origin group, degrees.
    float rotation = 0;
  };
  /// The sector of `angle` (degrees, any range) for the facing, with the
  /// rotation taken from `table`. Facing right covers 262.5..97.5 through 0;
  /// facing left covers 82.5..277.5 through 180 with mirrored rotations.
  static AimChoice ChooseAim(float angle, bool faceIsLeft, const PosSpawBullet::Table& table,
                             float deltaAngle = 7.5f);

  SpineAnimationPlayer* spineAnimationPlayer = nullptr;
  engine::Object* posBullet = nullptr;
  engine::Object* posBulletS = nullptr;
  engine::Object* groupPosBullet = nullptr;
  std::vector<engine::Object*> arrPosBulletS;  ///< five spread origins, each with its own orientation
  engine::CharacterMotor* _controller = nullptr;
  PlayerMovement* playerMovement = nullptr;
  ChangeWeapons* changeWeapons = nullptr;
  engine::Object* objBulletF = nullptr;        ///< the flame of gun F (a child of the player)
  engine::Object* effectSpawBullet = nullptr;  ///< muzzle flash
  engine::Object* e1 = nullptr;
  engine::Object* e2 = nullptr;
  float fireRate = 0.2f;
  engine::ObjectRef targetAttack;
  /// Game time before which no shot is fired. Kept in double, as the game
  /// clock is, so that the gate lands on the same tick however long the fight.
  double nextFire = 0;
  PlayerController* playerController = nullptr;
  engine::Vec2 positionEffectSpawBullet;
  GameScreenManager* gameScreenManager = nullptr;
  engine::ParticleEmitter* particleFlame = nullptr;
  engine::ParticleEmitter* particleFireEmbers = nullptr;
  engine::Object* objFireEmbers = nullptr;
  BoxBulletF* bulletF = nullptr;
  float deltaAngle = 7.5f;
  engine::Vec2 posBulletGunM{1.6f, 0.25f};
  engine::Vec2 posBulletGunC{1.6f, 0.22f};
  engine::Vec2 posBulletGunF{1.1f, 0.3f};
  engine::Vec2 posBulletGunL{1.6f, 0.2f};
  engine::Vec2 posBulletGunS{1.6f, 0.25f};
  engine::Vec2 ranPos;
  std::vector<PositionE1E2> arrPosE1E2;

  PlayerShooting();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // ---- firing ----
  /// Turns to `angle`, sets the aim pose and fires the gun in hand.
  void Fire(float angle);
  /// Fires straight ahead while prone (grounded only).
  void LayFire();
  void CheckFlipPlayer(float angle);
  void SetAnimFireForGun(float angle);
  void SetAnimFire(float angle, const PosSpawBullet::Table& table);
  /// The same with the flame poses (gun F, and holding a pose after firing).
  void SetAnimFireGunFlame(float angle, const PosSpawBullet::Table& table);
  /// Plays an aim pose, on the ground only.
  void SetAnimation(const std::string& name);
  void SetAnglePosSpawBullet(float zAngle);
  void SetDirectionPosSpawBullet(bool faceIsLeft);
  void CheckGunSpawBullet();

  void SpawBulletM();
  void SpawBulletH();
  void SpawBulletHPlus();
  void SpawBulletS();
  void SpawBulletSPlus();
  void SpawBulletL();
  void SpawBulletLPlus();
  void SpawRocket();
  void SpawRocketPlus();
  void SpawBulletF();
  /// One small missile of a C plus burst, at `marker`, turned by `deltaPosZ`.
  /// No fire-rate gate and no ammunition.
  void SpawnSmallRocket(engine::Object& marker, float deltaPosZ);
  /// A uniform random point on the segment `e1`–`e2` (also kept in `ranPos`).
  engine::Vec2 getRandomPositionBetweenTwoPoint();
  void CheckMoveBulletM(BulletM& bullet);

  // ---- stopping ----
  void DisableFire();
  void HideBulletF();
  void DisableEffecSpawBullet();

  // ---- bullet origins ----
  void SetDefaulPosBullet();
  void SetLayPositionBulletForGun();
  void SetPositionBullet(engine::Vec2 p);
  void SetPosE1E2(int index);
  void SetFireRate(float rate) { fireRate = rate; }
  /// The prone fire pose (the flame's with gun F).
  void SetAnimationLayFire();
  /// Prone firing refused: back to automatic aiming unless aiming by hand.
  void SetFireWhenLayIsFail();

  bool faceIsLeft() const;
  bool isGrounded() const;

 private:
  bool PassFireGate();
  void AfterShot();
  void SpawStraight(const char* templateName, engine::Vec2 start, float rotation);
  void SpawSpread(const char* templateName, int first, int last, int ammo);
  void SpawLaser(const char* templateName);
  void SpawMissile(const char* templateName, bool plus);
  void ApplyPose(int pose, bool flame);
  void UseAmmo(int n);
  engine::Routine FlameTail();
};

}  // namespace game
