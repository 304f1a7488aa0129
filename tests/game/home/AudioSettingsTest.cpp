// The music and effect players, the clip table and the settings dialog, on
// the real progress store and the silent audio device.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "game/home/AudioClips.h"
#include "game/home/MusicManager.h"
#include "game/home/Setting.h"
#include "game/home/SoundManager.h"
#include "game/home/Vibration.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/ProgressTestBed.h"

namespace {

using game::AudioClips;
using game::MusicManager;
using game::ProgressKeys;
using game::Setting;
using game::SoundManager;

// What every scene does at its start: its clip, the sound settings, the music switch.
struct SceneAudio : engine::Component {
  engine::AudioClip clip;
  void Start() override {
    // The clip comes first and the music switch last, so the switch acts on this scene's clip and
    // not on the one before.
    MusicManager::current->SetClip(clip);
    SoundManager::current->SoundConfig();
    MusicManager::current->SetMusic();
  }
};

// The fixture writes the first values, makes the clip table, builds the settings dialog on a
// canvas and starts a scene with its two players. Switches and sliders in the dialog act on the
// players and the audio device, and the store carries the settings from one scene to the next.
// Tests change one side and check the others.
class AudioSettingsTest : public ::testing::Test {
 protected:
  AudioSettingsTest() {
    // The players and the dialog read these keys, so they are written before either is built.
    ProgressKeys::WriteFirstValues(bed.store());
    AudioClips::Ensure(runtime());
    engine::ui::MakeCanvas(bed.world.scene(), "HomeCanvas");
    setting = &Setting::Build(*bed.world.scene().Find("HomeCanvas"));
    StartScene(bed.world.scene(), clips().musicHome);
  }

  engine::Runtime& runtime() { return bed.world.runtime(); }
  engine::Audio& audio() { return engine::Audio::Of(runtime()); }
  AudioClips& clips() { return *AudioClips::current; }
  void StartScene(engine::Scene& scene, engine::AudioClip clip) {
    engine::Object& o = scene.CreateObject("Audio");
    o.AddComponent<MusicManager>();
    o.AddComponent<SoundManager>();
    // The players are added before SceneAudio, whose Start uses their current pointers. The clip
    // is set after the component is added, so Start must not run before the step below.
    o.AddComponent<SceneAudio>().clip = clip;
    bed.world.Step();
  }
  void OpenDialog() {
    setting->object().SetActive(true);
    // SetAudio takes the switches and volumes from the store, so a test that changes the store
    // calls this again to see the change.
    setting->SetAudio();
    bed.world.Step();
  }
  int Stored(const char* key) { return bed.store().GetInt(key); }

  testing_support::ProgressTestBed bed;
  // Built on the first scene's canvas; the tests do not use it after loading another scene.
  Setting* setting = nullptr;
};

TEST_F(AudioSettingsTest, EveryClipOfTheTableExists) {
  // Each field pairs a clip's name with the member that holds it, so a clip added to the table is
  // checked here without a change to the test.
  for (const AudioClips::Field& f : AudioClips::Fields()) {
    engine::AudioClip clip = clips().*f.clip;
    ASSERT_TRUE(clip) << f.name;
    EXPECT_EQ(audio().NameOf(clip), f.name);
    EXPECT_GT(audio().Duration(clip), 0.0f) << f.name;
    // Names that start with "music" must be songs and the rest must be effects.
    EXPECT_EQ(audio().IsSong(clip), std::string_view(f.name).starts_with("music")) << f.name;
  }
  EXPECT_FALSE(bed.world.log().Contains("MusicDesigns")) << "every score composes cleanly";
}

TEST_F(AudioSettingsTest, TheFirstClipTableLivesForTheRunAndLaterOnesRemoveThemselves) {
  AudioClips* first = AudioClips::current;
  engine::Object& extra = bed.world.scene().CreateObject("MoreClips");
  extra.AddComponent<AudioClips>();
  EXPECT_EQ(AudioClips::current, first);
  EXPECT_TRUE(extra.destroyRequested());
  // The next scene is empty, so a clip table found after the load can only be the first one.
  runtime().scenes().Add(-1, "Next", [](engine::SceneLoad&) {});
  runtime().scenes().LoadScene("Next");
  bed.world.Step(2);
  EXPECT_EQ(AudioClips::current, first) << "kept across scene loads";
  EXPECT_EQ(&AudioClips::Ensure(runtime()), first);
}

TEST_F(AudioSettingsTest, FirstLaunchPlaysMusicAndTheFirstSwitchPressTurnsItOff) {
  EXPECT_EQ(Stored(ProgressKeys::StateMusic), 1);
  EXPECT_TRUE(MusicManager::current->isPlaying());
  EXPECT_EQ(audio().musicClip(), clips().musicHome);
  EXPECT_TRUE(audio().musicLoops());
  OpenDialog();
  // The dialog and the store number the switch differently: 0 in the dialog is on and stored as 1,
  // 1 is off and stored as 2.
  EXPECT_EQ(setting->countMusic, 0);
  setting->OnOffMusic();
  EXPECT_EQ(Stored(ProgressKeys::StateMusic), 2);
  EXPECT_EQ(setting->countMusic, 1);
  EXPECT_FALSE(MusicManager::current->isPlaying());
  EXPECT_EQ(MusicManager::current->stateMusic, 2);
}

TEST_F(AudioSettingsTest, PressingTheMusicSwitchTwicePlaysAgain) {
  OpenDialog();
  setting->OnOffMusic();
  setting->OnOffMusic();
  EXPECT_EQ(Stored(ProgressKeys::StateMusic), 1);
  EXPECT_EQ(setting->countMusic, 0);
  EXPECT_TRUE(MusicManager::current->isPlaying());
}

TEST_F(AudioSettingsTest, TheVibrationSwitchIsStoredAndLoaded) {
  OpenDialog();
  EXPECT_TRUE(game::Vibration::IsOn()) << "on in a new store";
  setting->object().Find("振动Switch")->GetComponent<engine::ui::Button>()->onClick.Invoke();
  EXPECT_EQ(Stored(ProgressKeys::StateVibration), 2);
  EXPECT_FALSE(game::Vibration::IsOn());
  // Set wrong on purpose: only reading the store can bring it back to 1.
  setting->countVibration = 0;
  OpenDialog();
  EXPECT_EQ(setting->countVibration, 1) << "the dialog shows the stored switch";
  setting->OnOffVibration();
  EXPECT_TRUE(game::Vibration::IsOn());
}

TEST_F(AudioSettingsTest, TheKnobSlidesOnRealTimeWhileTheGameIsHalted) {
  OpenDialog();
  // With the time scale at 0 game time stands still, so a knob moved by scaled time would never
  // arrive.
  bed.world.time().SetTimeScale(0);
  setting->OnOffMusic();
  bed.world.StepSeconds(Setting::kKnobSeconds + 0.05);
  EXPECT_FLOAT_EQ(setting->imgMusic->transform().localPosition().x, Setting::kKnobOffX);
  // And the dialog's own switch button does the same on a tap.
  engine::ui::Button* sw = setting->object().Find("音乐Switch")->GetComponent<engine::ui::Button>();
  sw->onClick.Invoke();
  bed.world.StepSeconds(Setting::kKnobSeconds + 0.05);
  EXPECT_FLOAT_EQ(setting->imgMusic->transform().localPosition().x, Setting::kKnobOnX);
  EXPECT_EQ(Stored(ProgressKeys::StateMusic), 1);
}

TEST_F(AudioSettingsTest, OpeningTheDialogLoadsTheStoredSwitchesAndVolumes) {
  bed.store().SetInt(ProgressKeys::StateMusic, 2);
  bed.store().SetInt(ProgressKeys::StateSound, 7);  // not a known state: the knob stays as it stands
  bed.store().SetFloat(ProgressKeys::VolumeMusic, 0.4f);
  bed.store().SetFloat(ProgressKeys::VolumeSound, 0.25f);
  // Neither on nor off is stored for the sound, so this 1 must survive the opening. The knob has
  // not been moved and still stands at on.
  setting->countSound = 1;
  OpenDialog();
  EXPECT_FLOAT_EQ(setting->imgMusic->transform().localPosition().x, Setting::kKnobOffX);
  EXPECT_EQ(setting->countMusic, 1);
  EXPECT_EQ(setting->countSound, 1);
  EXPECT_FLOAT_EQ(setting->imgSound->transform().localPosition().x, Setting::kKnobOnX);
  EXPECT_FLOAT_EQ(setting->sliderMusic->value(), 0.4f);
  // Taking the stored values applies them.
  EXPECT_FLOAT_EQ(audio().musicVolume(), 0.4f);
  EXPECT_FLOAT_EQ(audio().effectVolume(), 0.25f);
}

TEST_F(AudioSettingsTest, SlidersApplyAtOnceAndAreStoredOnlyBySaveVolume) {
  OpenDialog();
  setting->sliderSound->SetValue(0.3f);
  setting->sliderMusic->SetValue(0.6f);
  EXPECT_FLOAT_EQ(audio().effectVolume(), 0.3f);
  EXPECT_FLOAT_EQ(audio().musicVolume(), 0.6f);
  // The store still holds the first value, 1.0; closing without SaveVolume would lose the 0.3.
  EXPECT_FLOAT_EQ(bed.store().GetFloat(ProgressKeys::VolumeSound), 1.0f);
  setting->SaveVolume();
  EXPECT_FLOAT_EQ(bed.store().GetFloat(ProgressKeys::VolumeSound), 0.3f);
  EXPECT_FLOAT_EQ(bed.store().GetFloat(ProgressKeys::VolumeMusic), 0.6f);
}

TEST_F(AudioSettingsTest, AfterASceneChangeTheEffectVolumeIsOneOrZeroAgain) {
  OpenDialog();
  setting->sliderSound->SetValue(0.2f);
  setting->SaveVolume();
  runtime().scenes().Add(-1, "Stage", [](engine::SceneLoad&) {});
  runtime().scenes().LoadScene("Stage");
  bed.world.Step();
  StartScene(*runtime().scenes().active(), clips().musicStage1);
  // SoundConfig sets the effect volume from the on/off state alone, so the saved 0.2 does not
  // count here. The stored volume is applied when the dialog opens.
  EXPECT_FLOAT_EQ(audio().effectVolume(), 1.0f);
  EXPECT_EQ(audio().musicClip(), clips().musicStage1);
  EXPECT_TRUE(audio().musicPlaying());

  bed.store().SetInt(ProgressKeys::StateSound, 2);
  SoundManager::current->SoundConfig();
  EXPECT_FLOAT_EQ(audio().effectVolume(), 0.0f);
  EXPECT_FALSE(SoundManager::current->soundEnabled);
}

TEST_F(AudioSettingsTest, EffectsPlayUnlessSwitchedOffAndANeverWrittenStateCountsAsOn) {
  engine::AudioClip shot = clips().gunM;
  // A missing key gives neither the on state nor the off state; only the stored 2 switches effects
  // off.
  bed.store().DeleteKey(ProgressKeys::StateSound);
  SoundManager::current->SoundConfig();
  EXPECT_TRUE(SoundManager::current->soundEnabled);
  SoundManager::current->PlaySound(shot);
  EXPECT_EQ(audio().EffectPlays(shot), 1);

  OpenDialog();
  EXPECT_EQ(setting->countSound, 0) << "an unknown state leaves the switch at on";
  setting->OnOffSound();
  EXPECT_EQ(Stored(ProgressKeys::StateSound), 2);
  EXPECT_FALSE(SoundManager::current->soundEnabled);
  SoundManager::current->PlaySound(shot);
  // An empty clip is passed over without an error.
  SoundManager::current->PlaySound({});
  EXPECT_EQ(audio().EffectPlays(shot), 1);
}

TEST_F(AudioSettingsTest, MusicPlayerClipRules) {
  MusicManager& music = *MusicManager::current;
  music.SetClip({});
  EXPECT_EQ(music.clip(), clips().musicHome) << "a missing clip changes nothing";
  // PlayClip with an empty clip neither stops nor replaces the music that is playing.
  music.PlayClip({});
  EXPECT_TRUE(music.isPlaying());

  music.PlayClip(clips().victory);
  EXPECT_EQ(audio().musicClip(), clips().victory);
  EXPECT_TRUE(music.isPlaying());

  // The second argument turns looping off. SetClip only loads the clip; it is silent until
  // PlayMusic.
  music.SetClip(clips().musicIntro, false);
  EXPECT_FALSE(audio().musicPlaying()) << "a new clip stops the old one";
  music.PlayMusic();
  EXPECT_FALSE(audio().musicLoops());
  // Half a second past the clip's length, so it has ended by itself.
  bed.world.StepSeconds(audio().Duration(clips().musicIntro) + 0.5);
  EXPECT_FALSE(music.isPlaying()) << "played once, it ends";

  // Only the store is changed, without a call to SetMusic, so PlayClip has to look up the switch
  // itself.
  bed.store().SetInt(ProgressKeys::StateMusic, 2);
  music.PlayClip(clips().musicHome);
  EXPECT_FALSE(music.isPlaying()) << "switched off: nothing starts";
  // The volume still follows while the music is switched off.
  music.ChangeVolume(0.5f);
  EXPECT_FLOAT_EQ(audio().musicVolume(), 0.5f);
}

TEST_F(AudioSettingsTest, ASceneWithoutAPlayerIsSilent) {
  EXPECT_TRUE(audio().musicPlaying());
  // The new scene has no MusicManager. The old one goes with its scene, which must stop the music
  // and clear current, or later code would reach a player that no longer exists.
  runtime().scenes().Add(-1, "Loading", [](engine::SceneLoad&) {});
  runtime().scenes().LoadScene("Loading");
  bed.world.Step(2);
  EXPECT_FALSE(audio().musicPlaying());
  EXPECT_EQ(MusicManager::current, nullptr);
}

}  // namespace
