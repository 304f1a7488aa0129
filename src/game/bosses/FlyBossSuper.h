#pragma once
// The flying gunship in its strongest form. Between its attack cycles it
// leaves the arena upwards, comes back in from the side, stops to attack with
// the rocket rack and then the aimed cannon (with two bullet-pattern volleys
// first once it is below half health), flies out again and drops back in
// from above to start the next cycle. It adds the bullet-pattern volleys to
// the first phase too; killed, it falls, crashes on the ground and explodes,
// which completes the level.

#include "game/bosses/FlyBossGeneral.h"

namespace game {

class FlyBossSuper : public FlyBossGeneral {
 public:
  bool stBoss2 = false;  ///< in the second movement phase
  float posY = 0;        ///< height above which it leaves
  engine::Vec2 posX{};   ///< re-entry point (from the right)
  float posXStop = 0;    ///< x of the attack stop
  engine::Vec2 posStart{};
  bool checkPosXStop = false;
  bool checkPosXOut = false;
  bool checkPosYReturn = false;
  float speedStart = 0;  ///< cruise speed
  std::string skill5, endSkill5, die2, shakeSpine;
  float timeEndSkill5 = 2;
  float timeEndSkill52 = 2;
  engine::Object* objSkill5 = nullptr;  ///< bullet-pattern emitters
  engine::Object* objSkill52 = nullptr;
  engine::Object* posCheckWall = nullptr;  ///< end of the ground probe while falling
  engine::LayerMask layerWall2 = 0;
  bool checkGround = false;
  float angle = 0;

  FlyBossSuper();

  void OnTriggerEnter2D(engine::Collider& other) override;

  static const FieldTable<FlyBossSuper>& Fields();

 protected:
  void RegisterFormEvents() override;
  void OnCreated() override;
  void EndIntro() override;
  void EndOpenSkill1() override;
  void EndCloseSkill2() override;
  void EndCloseSkill3() override;
  void EndCloseSkill4() override;
  void UpdatePhase() override;
  void UpdateDead() override;
  bool InSecondPhase() const override { return stBoss2; }

  void SetSkill5();
  void SetEndSkill5();
  void SetEndSkill52();

 private:
  void CheckPosUp();
  void CheckPosXStop();
  void CheckPosXOut();
  void CheckReturn();
  void StartVolley(engine::Object* emitterObject);
  void Land();
  bool Alive() const;
};

}  // namespace game
