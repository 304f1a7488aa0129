#pragma once
// The level's sections (ways): which one is active, when its closing wave has
// been sent, when it is cleared, and the level's end. One per level scene.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/base/MapFields.h"

namespace game {

class SpawEnemy;

class StateControl : public engine::Component {
 public:
  struct Way {
    enum class Direction { Right = 0, RightUp = 1, RightDown = 2, Left = 3, LeftUp = 4, LeftDown = 5 };
    std::vector<SpawEnemy*> ArrFirstEnemy;  ///< started when the section starts
    std::vector<SpawEnemy*> ArrTurnEnemy;   ///< started at the section's camera lock
    engine::Object* TriggerBoundary = nullptr;
    bool LastWay = false;
    Direction wayDirection = Direction::Right;
  };

  /// A power-up spawner of the level (SpawnItemPowerUp): a lost try raises its
  /// chance, the win resets it, the checkpoint probe sets it off. The flow sits
  /// below the pickups in the game's layers and reaches its spawners only so.
  class PowerUpSpawner {
   public:
    virtual ~PowerUpSpawner() = default;
    virtual void SpawnItemPower() = 0;
    virtual void SetPercentSpawnItem() = 0;
    virtual void ResetPercent() = 0;
  };

  static inline StateControl* current = nullptr;
  /// Enemies alive that the active section waits for.
  static inline int numberEnemyOnScenes = 0;

  // ---- set per level ----
  std::vector<Way> ways;
  std::vector<engine::Object*> DecorWays;
  std::vector<engine::Object*> arrPositionPlayerCanReborn;
  std::vector<PowerUpSpawner*> spawnItemPowerUps;
  /// The player's root object (handed over by the level session manager).
  engine::Object* player = nullptr;

  // ---- state ----
  int currentWay = 0;
  bool isEndWay = false;
  bool isLastWay = false;
  bool isEndState = false;
  bool isEndFloor = false;
  engine::Vec2 positionPlayerTriggerBoxAbyss;
  engine::Vec2 posPlayerReborn;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ActiveWay(int numberWay);
  void ActiveTurn(int numberWay);
  void CheckEndWay();
  void MissionComplete();
  void RebornPlayer();

  static const FieldTable<StateControl>& Fields();

 private:
  void EndWay();
  Way* FindWay(int numberWay);
  void ShowDecor(int index, bool visible);
  engine::Routine MovePlayerAfterReborn(engine::Vec2 to);
};

template <>
struct MapRecord<StateControl::Way> {
  static const FieldTable<StateControl::Way>& Fields();
};
template <>
struct MapEnum<StateControl::Way::Direction> {
  static bool FromName(const std::string& name, StateControl::Way::Direction& out);
};

}  // namespace game
