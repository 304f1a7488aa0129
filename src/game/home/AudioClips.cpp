#include "game/home/AudioClips.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/home/MusicDesigns.h"
#include "game/home/SoundDesigns.h"

namespace game {

namespace {
using C = AudioClips;
constexpr C::Field kFields[] = {
    {"musicHome", &C::musicHome},
    {"musicStartScreen", &C::musicStartScreen},
    {"musicStage1", &C::musicStage1},
    {"musicStage1Boss", &C::musicStage1Boss},
    {"musicStage2", &C::musicStage2},
    {"musicStage2Boss", &C::musicStage2Boss},
    {"musicStage3", &C::musicStage3},
    {"musicStage3Boss", &C::musicStage3Boss},
    {"musicIntro", &C::musicIntro},
    {"btnAccept", &C::btnAccept},
    {"btnCancel", &C::btnCancel},
    {"btnMapSwipe", &C::btnMapSwipe},
    {"btnScreenSwitch", &C::btnScreenSwitch},
    {"upgradeSucces", &C::upgradeSucces},
    {"victory", &C::victory},
    {"defeat", &C::defeat},
    {"gunM", &C::gunM},
    {"gunS", &C::gunS},
    {"gunF", &C::gunF},
    {"gunC", &C::gunC},
    {"gunL", &C::gunL},
    {"gunH", &C::gunH},
    {"weapondSwitch", &C::weapondSwitch},
    {"weapondOutOffArmor", &C::weapondOutOffArmor},
    {"cHit", &C::cHit},
    {"grenadeHit", &C::grenadeHit},
    {"enemyDie", &C::enemyDie},
    {"bomberShieldHit", &C::bomberShieldHit},
    {"normalMechanicDead", &C::normalMechanicDead},
    {"creatureDead", &C::creatureDead},
    {"hhIntro", &C::hhIntro},
    {"hhStorm", &C::hhStorm},
    {"hhMegaflare", &C::hhMegaflare},
    {"hhSwipe", &C::hhSwipe},
    {"hhCanon", &C::hhCanon},
    {"hhDead", &C::hhDead},
    {"sqIntro", &C::sqIntro},
    {"sqMove", &C::sqMove},
    {"sqWeaponSwitch", &C::sqWeaponSwitch},
    {"sqShoot", &C::sqShoot},
    {"sqLazer", &C::sqLazer},
    {"sqBirth", &C::sqBirth},
    {"sqDead", &C::sqDead},
    {"kcIntro", &C::kcIntro},
    {"kcSpit", &C::kcSpit},
    {"kcSlam", &C::kcSlam},
    {"kcRush", &C::kcRush},
};
}  // namespace

std::span<const AudioClips::Field> AudioClips::Fields() { return kFields; }

AudioClips& AudioClips::Ensure(engine::Runtime& runtime) {
  if (current) return *current;
  engine::Object& holder = runtime.scenes().persistent().CreateObject("AudioClips");
  return holder.AddComponent<AudioClips>();
}

void AudioClips::Awake() {
  if (current && current != this) {
    scene().Destroy(object());
    return;
  }
  current = this;
  engine::Audio& audio = engine::Audio::Of(runtime());
  SoundDesigns::Register(audio);
  MusicDesigns::Register(audio, log());
  for (const Field& f : Fields()) {
    this->*f.clip = audio.Find(f.name);
    if (!(this->*f.clip)) log().Warning(std::string("AudioClips: no clip for ") + f.name);
  }
}

void AudioClips::OnDestroy() {
  if (current == this) current = nullptr;
}

}  // namespace game
