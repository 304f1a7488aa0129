/*
 * Extends a scrolling map by chaining pooled pieces. A piece that comes into view takes the next
 * one from the pool chosen by its number and sets it to its right; once it is out of view behind
 * the player it switches itself off. setpoolObj keeps a piece from placing two successors in one
 * use. Backdrop pieces (bgPool) leave in two steps: Leave only marks them, and Update retires
 * them.
 */
#include "game/level/SetObjPool.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/base/PoolGroups.h"
#include "game/level/GameScreenManager.h"
#include "game/level/MapHowler.h"

namespace game {

namespace {
// How far behind the player a watched backdrop piece may fall before it goes.
constexpr float kBackdropTrail = 20.0f;
constexpr float kWallOffset = 5.0f;
}  // namespace

void SetObjPool::Start() {
  // A player set beforehand is kept. If none is found, pieces still place successors but are not
  // retired.
  if (!posPlayer && GameScreenManager::current) posPlayer = GameScreenManager::current->playerTransform;
}

void SetObjPool::OnBecameVisible() {
  if (setpoolObj) return;
  setpoolObj = true;  // once until the piece is recycled
  StartRoutine("PlaceNext", PlaceNext());
}

engine::Routine SetObjPool::PlaceNext() {
  co_await engine::WaitSeconds(0.1f);
  PlaceSuccessor();
}

void SetObjPool::PlaceSuccessor() {
  PoolMap* map = PoolMap::Instance();
  if (!map) return;
  NewObjectPoolerScript* source = nullptr;
  // The number picks the pool; one without a case, such as 5, ends the chain here.
  switch (numobj) {
    case 1:
      source = map->bg;
      break;
    case 2:
      source = map->ground1;
      break;
    case 3:
      source = map->centerground1;
      break;
    case 4:
      source = map->ground2;
      break;
    case 6:
      source = map->centerground3;
      break;
    case 7:
      source = map->posBoxItem;
      break;
    default:
      return;
  }
  engine::Object* next = source ? source->GetPooledObject() : nullptr;
  if (!next) return;
  if (numobj == 7)
    if (auto* piece = next->GetComponent<SetObjPool>()) piece->setpoolObj = false;
  engine::Vec2 here = transform().position();
  // With sizeObj 20, a piece at x = 30 puts the next at 50 and its wall, if any, at 35. The
  // position is set before activation so the piece does not wake at its old place.
  next->transform().SetPosition({here.x + sizeObj, here.y});
  next->SetActive(true);
  if (numobj == 7 && !wall.empty()) scene().Instantiate(wall, {here.x + kWallOffset, here.y});
}

void SetObjPool::OnBecameInvisible() {
  // A piece that leaves view at or ahead of the player's x is still needed and stays.
  if (!posPlayer || transform().position().x >= posPlayer->transform().position().x) return;
  // A backdrop keeps its flag until Update retires it, so coming back into view places no second
  // successor.
  if (!bgPool) setpoolObj = false;
  // Once the boss is beaten, pieces of its map stay where they are.
  bool kept = poolMapBoss && MapHowler::current && MapHowler::current->victory;
  if (!kept && object().activeInHierarchy()) StartRoutine("Leave", Leave());
}

engine::Routine SetObjPool::Leave() {
  co_await engine::WaitSeconds(0.1f);
  if (bgPool)
    checkendCam = true;
  else
    object().SetActive(false);
}

void SetObjPool::Update() {
  if (!checkendCam || !posPlayer) return;
  // With the player at x = 50, a marked backdrop goes once it is left of 30.
  if (transform().position().x < posPlayer->transform().position().x - kBackdropTrail) {
    checkendCam = false;
    setpoolObj = false;
    object().SetActive(false);
  }
}

void SetObjPool::OnDisable() {
  if (!bgPool) setpoolObj = false;
}

const FieldTable<SetObjPool>& SetObjPool::Fields() {
  static const auto table = FieldTable<SetObjPool>()
                                .Add("sizeObj", &SetObjPool::sizeObj)
                                .Add("numobj", &SetObjPool::numobj)
                                .Add("wall", &SetObjPool::wall)
                                .Add("bgPool", &SetObjPool::bgPool)
                                .Add("poolMapBoss", &SetObjPool::poolMapBoss);
  return table;
}

}  // namespace game
