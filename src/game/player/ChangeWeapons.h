#pragma once
// Puts a gun into the player's hands: decides between the base and the plus
// variant, writes the gun number into GameContext::currentGun, gives the
// shooting its fire rate from the live gun stats, moves the bullet origins to
// the gun's muzzle and shows the gun's picture in the skeleton's gun slots.

#include <memory>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SpriteAttacher.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
}

namespace game {

class PlayerShooting;

/// The pictures of one gun family.
struct SpriteGun {
  std::shared_ptr<const engine::Attachment> sprGun;      ///< the base gun
  std::shared_ptr<const engine::Attachment> sprGunPlus;  ///< the plus gun
};

class ChangeWeapons : public engine::SpriteAttacher {
 public:
  /// Families of `arrSprGuns`, by index.
  enum Family { kC = 0, kF = 1, kL = 2, kM = 3, kS = 4, kH = 5, kFamilyCount = 6 };

  /// The gun shown during Meii's skill.
  std::shared_ptr<const engine::Attachment> sprSuperGun;
  std::vector<SpriteGun> arrSprGuns;
  engine::Object* posSpawBullet = nullptr;
  engine::Object* posBulletS = nullptr;
  PlayerShooting* playerShooting = nullptr;
  engine::Object* groupPosSpawBullet = nullptr;
  engine::Vec2 posBulletGunM{1.6f, 1};
  engine::Vec2 posBulletGunC{1.25f, 1};
  engine::Vec2 posBulletGunS{1.1f, 1.02f};
  engine::Vec2 posBulletGunL{1.7f, 0.98f};
  engine::Vec2 posBulletGunF{1.12f, 1};

  /// Prepares the slots and puts the gun of GameContext::currentGun in hand.
  void Start() override;

  void ChangeGunM();
  void ChangeGunS();
  void ChangeGunF();
  void ChangeGunC();
  void ChangeGunL();
  void ChangeGunH();
  /// Re-applies the gun of GameContext::currentGun.
  void ChangeGun();
  /// Shows the skill gun with the muzzle of gun L; the gun number and the
  /// fire rate stay.
  void ChangeSuperGun();
  /// The standing muzzle of the gun in hand.
  void SetDefaulPosBullet();
  void SetPositionBullet(engine::Vec2 p);

  /// Whether the plus variant of `baseGun` (2 S, 4 F, 6 C, 7 L, 9 H) is taken:
  /// owned, or any gun in a trial room.
  static bool UsePlus(int baseGun);
  /// The family of gun number `gunID` (base or plus), or -1 for no gun.
  static int FamilyOf(int gunID);

 private:
  std::shared_ptr<const engine::Attachment> Picture(Family family, bool plus) const;
  void Show(std::shared_ptr<const engine::Attachment> picture, bool bothSlots);
  void SetFireRate(float rate);
  /// A gun with a plus variant: number, picture, fire rate and muzzle.
  void ChangeGunWithPlus(Family family, int baseGun, int plusGun, float baseRate, float plusRate,
                         engine::Vec2 muzzle);
};

}  // namespace game
