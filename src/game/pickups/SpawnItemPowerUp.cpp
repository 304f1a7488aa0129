/*
 * SpawnItemPower first draws against percent, then settles the bullet kind, the spawn point and
 * the direction, and only then creates the drone and writes direction and letter into its
 * components. It stops early when the draw fails or no drone is created. The level flow moves
 * percent between calls through SetPercentSpawnItem and ResetPercent.
 */
#include "game/pickups/SpawnItemPowerUp.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/base/GameUtil.h"
#include "game/pickups/DromeItem.h"
#include "game/pickups/MoveItemPower.h"
#include "game/progress/GameContext.h"

namespace game {

namespace {
// Letter reads this table while FromName below keeps its own, so a new kind has to be added to
// both.
constexpr std::pair<SpawnItemPowerUp::Bullets, const char*> kLetters[] = {
    {SpawnItemPowerUp::Bullets::C, "C"},
    {SpawnItemPowerUp::Bullets::S, "S"},
    {SpawnItemPowerUp::Bullets::L, "L"},
    {SpawnItemPowerUp::Bullets::F, "F"},
    {SpawnItemPowerUp::Bullets::H, "H"}};
}

const char* SpawnItemPowerUp::Letter(Bullets b) {
  for (const auto& [kind, letter] : kLetters)
    if (kind == b) return letter;
  return "";
}

void SpawnItemPowerUp::SpawnItemPower() {
  int draw = runtime().random().Range(0, 100);
  // At 70 percent the draws 0 to 70 pass, which is 71 out of 100. A percent of 0 still passes on a
  // draw of 0, and from 99 up every draw passes.
  if (percent < static_cast<float>(draw)) return;
  // The random pick is stored in bullets and stays there after the call. An empty arrBullet keeps
  // the configured kind.
  if (spawnRandom && !arrBullet.empty())
    bullets =
        arrBullet[static_cast<std::size_t>(runtime().random().Range(0, static_cast<int>(arrBullet.size())))];
  engine::Vec2 camera = posCamera ? posCamera->transform().position() : engine::Vec2{};
  engine::Vec2 at = posToSpawn;
  // The left side wins when both flags are set. With neither set, the drone appears at posToSpawn
  // and direction keeps its last value.
  if (spawnLeft) {
    // Starts 3 units beyond the bound: a camera at x 10 with a bound of 8 gives x = -1.
    at = {camera.x - (GameContext::sizeBoundCam + 3), camera.y + 2.5f};
    direction = 1;
  } else if (spawnRight) {
    at = {camera.x + GameContext::sizeBoundCam + 3, camera.y + 2.5f};
    direction = -1;
  }
  obj = GameUtil::PickupSpawn(scene(), objItemPower, at);
  if (!obj) return;
  // Applied after the spawn, because MoveItemPower::OnEnable makes dxfTime positive and would undo
  // an earlier sign. From the right, 3 becomes -3.
  if (auto* move = obj->GetComponentInChildren<MoveItemPower>(true))
    move->dxfTime *= static_cast<float>(direction);
  if (auto* drone = obj->GetComponentInChildren<DromeItem>(true)) drone->itemBullet = Letter(bullets);
}

const FieldTable<SpawnItemPowerUp>& SpawnItemPowerUp::Fields() {
  using S = SpawnItemPowerUp;
  static const auto table = FieldTable<S>()
                                .Add("spawnLeft", &S::spawnLeft)
                                .Add("spawnRight", &S::spawnRight)
                                .Add("spawnRandom", &S::spawnRandom)
                                .Add("defaulPercent", &S::defaulPercent)
                                .Add("deltaPercent", &S::deltaPercent)
                                .Add("objItemPower", &S::objItemPower)
                                .Add("arrBullet", &S::arrBullet)
                                .Add("bullets", &S::bullets)
                                .Add("posCamera", &S::posCamera)
                                .Add("posToSpawn", &S::posToSpawn);
  return table;
}

bool MapEnum<SpawnItemPowerUp::Bullets>::FromName(const std::string& name, SpawnItemPowerUp::Bullets& out) {
  using Bullets = SpawnItemPowerUp::Bullets;
  static const std::pair<const char*, SpawnItemPowerUp::Bullets> kByLetter[] = {
      {"C", Bullets::C}, {"S", Bullets::S}, {"L", Bullets::L}, {"F", Bullets::F}, {"H", Bullets::H}};
  return FromNameTable(kByLetter, name, out);
}

}  // namespace game
