#pragma once
// The flying gunship that stays in its arena: its small lasers are hidden
// until its first skill; after them it picks the cannon or the rocket rack,
// ends each cycle with the big laser and slows down again. Its death
// completes the level, or, when `stWinMap` is off, shows `objCamera` instead.

#include "game/bosses/FlyBossGeneral.h"

namespace game {

class FlyBoss : public FlyBossGeneral {
 public:
  bool stWinMap = true;
  engine::Object* objCamera = nullptr;
  std::string shakeSpine;
  float angle = 0;

  static const FieldTable<FlyBoss>& Fields();

 protected:
  void RegisterFormEvents() override;
  void OnCreated() override;
  void EndOpenSkill1() override;
  void EndCloseSkill2() override;
  void EndCloseSkill3() override;
  void EndCloseSkill4() override;
  void EndDie() override;
};

}  // namespace game
