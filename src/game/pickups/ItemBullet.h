#pragma once
// An ammunition crate: shows the letter of its gun and, when the plus variant
// of that gun is owned (or in a trial room), the plus mark ("unlock"); the
// player's touch removes it and hands its rounds to the level session, which
// puts that gun in hand.

#include "engine/core/Component.h"
#include "game/base/MapFields.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class ItemBullet : public engine::Component {
 public:
  int bulletID = 2;  ///< gun number of the rounds: 2 S, 4 F, 6 C, 7 L, 9 H
  int numberBullet = 0;
  engine::SkeletonAnimation* _anim = nullptr;  ///< the crate's picture on `objChild`
  engine::Object* objChild = nullptr;
  /// The "unlock" flag of the picture: the plus variant of the gun is owned.
  bool unlock = false;

  /// Whether the plus variant of `bulletID`'s gun counts as owned now.
  static bool PlusOwned(int bulletID);
  /// The gun letter of a base gun number ("" for others).
  static const char* Letter(int bulletID);

  /// The flag and the picture follow `bulletID` (the drone sets it right after creating the crate).
  /// Each life (a pooled crate is dropped again) may be taken once.
  void OnEnable() override { taken_ = false; }
  void Start() override { SetUnlockFlag(); }
  void SetUnlockFlag();
  void OnTriggerEnter2D(engine::Collider& other) override;

  static const FieldTable<ItemBullet>& Fields();

 private:
  bool taken_ = false;
};

}  // namespace game
