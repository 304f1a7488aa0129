#pragma once
// The table of named clips every part of the game plays: music for each
// screen and stage, the interface sounds, the guns, hits and deaths, and the
// bosses. The first AudioClips made lives for the whole run in the persistent
// scene; any later one removes its own object at creation.

#include <span>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"

namespace engine {
class Runtime;
}

namespace game {

class AudioClips : public engine::Component {
 public:
  static inline AudioClips* current = nullptr;

  // music
  engine::AudioClip musicHome, musicStartScreen, musicStage1, musicStage1Boss, musicStage2, musicStage2Boss,
      musicStage3, musicStage3Boss, musicIntro;
  /// The chase of the hell howler, from its roar to its death.
  engine::AudioClip musicChase;
  // interface
  engine::AudioClip btnAccept, btnCancel, btnMapSwipe, btnScreenSwitch, upgradeSucces, victory, defeat;
  // guns
  engine::AudioClip gunM, gunS, gunF, gunC, gunL, gunH, weapondSwitch, weapondOutOffArmor;
  // hits and deaths
  engine::AudioClip cHit, grenadeHit, enemyDie, bomberShieldHit, normalMechanicDead, creatureDead;
  // the melee and flying enemies
  engine::AudioClip bladeSlash, berserkerRage, feralWake, reaperScythe, batScreech, droneShot, rocketLaunch,
      bombDrop;
  // traps, crates and emplacements
  engine::AudioClip trapClamp, crateBreak, canonShot, turretRise;
  // bosses
  engine::AudioClip hhIntro, hhStorm, hhMegaflare, hhSwipe, hhCanon, hhDead, sqIntro, sqMove, sqWeaponSwitch,
      sqShoot, sqLazer, sqBirth, sqDead, kcIntro, kcSpit, kcSlam, kcRush;

  /// What a clip is for, which sets how loud it is made: effects of one kind
  /// lie close together in loudness, music sits under the effects.
  enum class Kind { Music, Jingle, Interface, Gun, Impact, Boss };
  /// One field of the table: its name (also the clip's name in the audio
  /// service), where it lives and its kind.
  struct Field {
    const char* name;
    engine::AudioClip AudioClips::*clip;
    Kind kind;
  };
  static std::span<const Field> Fields();

  /// The live table, made in the persistent scene when there is none yet.
  static AudioClips& Ensure(engine::Runtime& runtime);

  /// Registers every clip with the runtime's audio (synthesizing the sounds
  /// unless it is silent) and fills the fields, or removes this object when
  /// another table already lives.
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
