/*
 * Fills a table of clip fields by name, so that players of sounds can use a member instead of a
 * lookup. Ensure or a scene creates the component; Awake registers the sounds and music with the
 * audio service, then walks Fields() and looks up each name. The static current marks the one live
 * table, and a second one destroys its own object before it registers anything.
 */
#include "game/home/AudioClips.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/home/MusicDesigns.h"
#include "game/home/SoundDesigns.h"

namespace game {

namespace {
using C = AudioClips;
using K = AudioClips::Kind;
// Each row ties a name to a member and a kind. A new clip needs a member, a row here and a
// registration under exactly the same name; a member without a row is never filled by Awake.
constexpr C::Field kFields[] = {
    {"musicHome", &C::musicHome, K::Music},
    {"musicStartScreen", &C::musicStartScreen, K::Music},
    {"musicStage1", &C::musicStage1, K::Music},
    {"musicStage1Boss", &C::musicStage1Boss, K::Music},
    {"musicStage2", &C::musicStage2, K::Music},
    {"musicStage2Boss", &C::musicStage2Boss, K::Music},
    {"musicStage3", &C::musicStage3, K::Music},
    {"musicStage3Boss", &C::musicStage3Boss, K::Music},
    {"musicIntro", &C::musicIntro, K::Music},
    {"musicChase", &C::musicChase, K::Music},
    {"btnAccept", &C::btnAccept, K::Interface},
    {"btnCancel", &C::btnCancel, K::Interface},
    {"btnMapSwipe", &C::btnMapSwipe, K::Interface},
    {"btnScreenSwitch", &C::btnScreenSwitch, K::Interface},
    {"upgradeSucces", &C::upgradeSucces, K::Interface},
    {"victory", &C::victory, K::Jingle},
    {"defeat", &C::defeat, K::Jingle},
    {"gunM", &C::gunM, K::Gun},
    {"gunS", &C::gunS, K::Gun},
    {"gunF", &C::gunF, K::Gun},
    {"gunC", &C::gunC, K::Gun},
    {"gunL", &C::gunL, K::Gun},
    {"gunH", &C::gunH, K::Gun},
    {"weapondSwitch", &C::weapondSwitch, K::Gun},
    {"weapondOutOffArmor", &C::weapondOutOffArmor, K::Gun},
    {"cHit", &C::cHit, K::Impact},
    {"grenadeHit", &C::grenadeHit, K::Impact},
    {"enemyDie", &C::enemyDie, K::Impact},
    {"bomberShieldHit", &C::bomberShieldHit, K::Impact},
    {"normalMechanicDead", &C::normalMechanicDead, K::Impact},
    {"creatureDead", &C::creatureDead, K::Impact},
    {"bladeSlash", &C::bladeSlash, K::Impact},
    {"berserkerRage", &C::berserkerRage, K::Impact},
    {"feralWake", &C::feralWake, K::Impact},
    {"reaperScythe", &C::reaperScythe, K::Impact},
    {"batScreech", &C::batScreech, K::Impact},
    {"droneShot", &C::droneShot, K::Gun},
    {"rocketLaunch", &C::rocketLaunch, K::Gun},
    {"bombDrop", &C::bombDrop, K::Impact},
    {"trapClamp", &C::trapClamp, K::Impact},
    {"crateBreak", &C::crateBreak, K::Impact},
    {"canonShot", &C::canonShot, K::Gun},
    {"turretRise", &C::turretRise, K::Impact},
    {"hhIntro", &C::hhIntro, K::Boss},
    {"hhStorm", &C::hhStorm, K::Boss},
    {"hhMegaflare", &C::hhMegaflare, K::Boss},
    {"hhSwipe", &C::hhSwipe, K::Boss},
    {"hhCanon", &C::hhCanon, K::Boss},
    {"hhDead", &C::hhDead, K::Boss},
    {"sqIntro", &C::sqIntro, K::Boss},
    {"sqMove", &C::sqMove, K::Boss},
    {"sqWeaponSwitch", &C::sqWeaponSwitch, K::Boss},
    {"sqShoot", &C::sqShoot, K::Boss},
    {"sqLazer", &C::sqLazer, K::Boss},
    {"sqBirth", &C::sqBirth, K::Boss},
    {"sqDead", &C::sqDead, K::Boss},
    {"kcIntro", &C::kcIntro, K::Boss},
    {"kcSpit", &C::kcSpit, K::Boss},
    {"kcSlam", &C::kcSlam, K::Boss},
    {"kcRush", &C::kcRush, K::Boss},
};
}  // namespace

// The span refers to a static array, so it stays valid for the whole run.
std::span<const AudioClips::Field> AudioClips::Fields() { return kFields; }

AudioClips& AudioClips::Ensure(engine::Runtime& runtime) {
  if (current) return *current;
  // The persistent scene keeps the table alive when other scenes change, so clips need not be
  // registered again.
  engine::Object& holder = runtime.scenes().persistent().CreateObject("AudioClips");
  return holder.AddComponent<AudioClips>();
}

void AudioClips::Awake() {
  if (current && current != this) {
    // Returning here leaves current and the registered clips untouched; the whole object goes, not
    // just this component.
    scene().Destroy(object());
    return;
  }
  current = this;
  engine::Audio& audio = engine::Audio::Of(runtime());
  // Both registrations must come before the loop, since Find can only give clips the service
  // already knows.
  SoundDesigns::Register(audio);
  MusicDesigns::Register(audio, log());
  for (const Field& f : Fields()) {
    // The member pointer writes into this object's own field: the row "gunM" fills gunM.
    this->*f.clip = audio.Find(f.name);
    // A missing clip is only warned about, and the loop goes on, so one wrong name does not cost
    // the other clips.
    if (!(this->*f.clip)) log().Warning(std::string("AudioClips: no clip for ") + f.name);
  }
}

void AudioClips::OnDestroy() {
  // A duplicate that is being destroyed must not clear the pointer to the live table.
  if (current == this) current = nullptr;
}

}  // namespace game
