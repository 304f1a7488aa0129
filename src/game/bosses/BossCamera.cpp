/*
 * Switches the level camera between following the player, playing a cinematic on a boss and
 * following a fixed point. The moves reach the rig and its CameraCinematics through
 * CameraManager::current and skip the steps whose part is absent. ShowOnly drops the player as a
 * follow target, so BackToPlayer or Follow has to come later to give the rig a target again.
 */
#include "game/bosses/BossCamera.h"

#include "engine/camera/CameraCinematics.h"
#include "engine/camera/CameraRig.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/enemies/LevelPlayer.h"
#include "game/stage/CameraManager.h"

namespace game {

namespace {

engine::CameraRig* Rig() { return CameraManager::current ? CameraManager::current->rig() : nullptr; }

engine::CameraCinematics* Cinematics() {
  engine::CameraRig* rig = Rig();
  return rig ? rig->object().GetComponent<engine::CameraCinematics>() : nullptr;
}

// Playback stops before the target leaves the list; with a null target it only stops.
void StopCinematic(engine::Object* target) {
  if (engine::CameraCinematics* cinematics = Cinematics()) {
    cinematics->Stop();
    if (target) cinematics->RemoveCinematicTarget(*target);
  }
}

}  // namespace

void BossCamera::ShowOnly(engine::Scene& scene, engine::Object& target, float holdSeconds) {
  engine::Object* player = LevelPlayer::Find(scene);
  if (engine::CameraRig* rig = Rig(); rig && player) rig->RemoveFollowTarget(*player);
  engine::CameraCinematics* cinematics = Cinematics();
  if (!cinematics) return;
  if (player) cinematics->RemoveCinematicTarget(*player);
  cinematics->AddCinematicTarget(target, 1.0f, holdSeconds);
  cinematics->Play();
}

void BossCamera::BackToPlayer(engine::Scene& scene, engine::Object* target) {
  StopCinematic(target);
  engine::Object* player = LevelPlayer::Find(scene);
  if (engine::CameraRig* rig = Rig(); rig && player) {
    rig->RemoveFollowTarget(*player);  // never followed twice
    rig->AddFollowTarget(*player, 1, 1, {});
  }
}

void BossCamera::Follow(engine::Scene&, engine::Object& target, engine::Object& point) {
  StopCinematic(&target);
  if (engine::CameraRig* rig = Rig()) {
    // Clearing all targets, the player included, leaves point as the rig's only one.
    rig->RemoveAllFollowTargets();
    rig->AddFollowTarget(point, 1, 1, {});
  }
}

}  // namespace game
