#pragma once
// A piece of a streamed background: when it first comes into view it places
// its successor from the map's pools `sizeObj` further right; when it has
// scrolled out of view behind the player it goes back to its pool.

#include <string>

#include "engine/core/Component.h"
#include "game/base/MapFields.h"

namespace game {

class SetObjPool : public engine::Component {
 public:
  float sizeObj = 0;  ///< x distance to the next piece
  int numobj = 1;     ///< which map pooler supplies the next piece
  engine::Object* posPlayer = nullptr;
  bool setpoolObj = false;  ///< the next piece was placed
  std::string wall;         ///< template of the wall made with a box piece
  bool checkendCam = false;
  bool bgPool = false;       ///< a sky/backdrop piece, recycled later than ground pieces
  bool poolMapBoss = false;  ///< a piece of the boss map, kept after the boss's defeat

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;

  static const FieldTable<SetObjPool>& Fields();

 private:
  engine::Routine PlaceNext();
  engine::Routine Leave();
  void PlaceSuccessor();
};

}  // namespace game
