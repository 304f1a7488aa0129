#include "game/home/Vibration.h"

#include "engine/device/Device.h"
#include "engine/store/Store.h"
#include "game/progress/CacheGame.h"
#include "game/progress/ProgressKeys.h"

namespace game {

namespace {

constexpr int kVibrationOff = 2;

// Strength (0..1) and length of each buzz: a hit is felt without hiding the
// next one, a blast is heavier, a boss's death lasts through its explosions.
constexpr float kHitStrength = 0.45f;
constexpr int kHitMilliseconds = 90;
constexpr float kBlastStrength = 0.7f;
constexpr int kBlastMilliseconds = 160;
constexpr float kBossStrength = 1.0f;
constexpr int kBossMilliseconds = 700;

void Buzz(engine::Device& device, float strength, int milliseconds) {
  if (Vibration::IsOn()) device.haptics().Pulse(strength, milliseconds);
}

}  // namespace

bool Vibration::IsOn() { return CacheGame::store().GetInt(ProgressKeys::StateVibration) != kVibrationOff; }

void Vibration::PlayerHit(engine::Device& device) { Buzz(device, kHitStrength, kHitMilliseconds); }

void Vibration::GrenadeBlast(engine::Device& device) { Buzz(device, kBlastStrength, kBlastMilliseconds); }

void Vibration::BossDeath(engine::Device& device) { Buzz(device, kBossStrength, kBossMilliseconds); }

}  // namespace game
