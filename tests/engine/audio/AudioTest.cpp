// The audio service: clips, music and effect state on the silent device, and
// the real mixer (SDL's dummy driver) producing music on its audio thread.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/Audio.h"
#include "harness/TestWorld.h"

namespace {

using engine::Audio;
using engine::AudioClip;

// Exercises the audio service in three set-ups that share the clips built by Beep and Tune: a
// silent one advanced by stepping the test world, one on SDL's dummy driver whose own thread
// renders the music, and an offline one that renders when Mix is called. The silent tests check
// state, the device tests poll until the thread has caught up, and the offline tests compare
// samples and frame numbers. Beep sets attack and release to zero so that a clip lasts exactly the
// length given, which the duration and frame checks rely on.
engine::SoundDef Beep(float length) {
  engine::ToneDef t;
  t.instrument.release = 0.0f;
  t.instrument.attack = 0.0f;
  t.length = length;
  return engine::SoundDef{{t}};
}

// Four beats at 240 bpm take 4 * 60 / 240 = 1 second, and the timing tests below are built on that
// length.
engine::Song Tune() {
  engine::Song song;
  song.bpm = 240;
  song.beats = 4;
  std::string error;
  song.tracks.emplace_back().Add("C4 E4 G4 C5", 0, error);
  return song;
}

class SilentAudioTest : public ::testing::Test {
 protected:
  testing_support::TestWorld world;
  // Initialised from world, so it has to stay declared after it.
  Audio& audio = Audio::Of(world.runtime());
};

TEST_F(SilentAudioTest, ClipsAreNamedOnceAndKnowTheirLength) {
  EXPECT_TRUE(audio.silent());
  AudioClip beep = audio.AddSound("beep", Beep(0.5f));
  AudioClip song = audio.AddSong("tune", Tune());
  // The second definition is 2 seconds long, so the 0.5 second duration checked below also shows
  // that the first definition was kept.
  EXPECT_EQ(audio.AddSound("beep", Beep(2.0f)), beep) << "a name added again keeps its clip";
  EXPECT_EQ(audio.Find("tune"), song);
  EXPECT_FALSE(audio.Find("missing"));
  EXPECT_EQ(audio.NameOf(song), "tune");
  EXPECT_EQ(audio.NameOf({}), "");
  EXPECT_FLOAT_EQ(audio.Duration(beep), 0.5f);
  EXPECT_FLOAT_EQ(audio.Duration(song), 1.0f);
  EXPECT_TRUE(audio.IsSong(song));
  EXPECT_FALSE(audio.IsSong(beep));
}

TEST_F(SilentAudioTest, MusicStateIsKeptWithoutADevice) {
  AudioClip song = audio.AddSong("tune", Tune());
  audio.PlayMusic(song, true);
  EXPECT_TRUE(audio.musicPlaying());
  EXPECT_EQ(audio.musicClip(), song);
  EXPECT_TRUE(audio.musicLoops());
  audio.PauseMusic();
  EXPECT_FALSE(audio.musicPlaying());
  EXPECT_TRUE(audio.musicPaused());
  audio.ResumeMusic();
  EXPECT_TRUE(audio.musicPlaying());
  // Five seconds is five times the song's length, so a song that did not loop would have ended by
  // now.
  world.StepSeconds(5);
  EXPECT_TRUE(audio.musicPlaying()) << "a looping song plays on";
  audio.StopMusic();
  EXPECT_FALSE(audio.musicPlaying());
  EXPECT_EQ(audio.musicClip(), song) << "the clip stays set, as a player keeps its clip";
  audio.PlayMusic({}, true);
  EXPECT_FALSE(audio.musicPlaying()) << "no clip: nothing plays";
}

TEST_F(SilentAudioTest, AClipPlayedOnceEndsAfterItsLengthPausesIncluded) {
  AudioClip song = audio.AddSong("tune", Tune());  // 1 second
  audio.PlayMusic(song, false);
  world.StepSeconds(0.5);
  audio.PauseMusic();
  world.StepSeconds(3);
  audio.ResumeMusic();
  // Played time is now 0.5 + 0.4 = 0.9 of 1 second. The next step brings it to 1.1, past the end,
  // while the 3 paused seconds would have ended it long before.
  world.StepSeconds(0.4);
  EXPECT_TRUE(audio.musicPlaying()) << "paused time does not count";
  world.StepSeconds(0.2);
  EXPECT_FALSE(audio.musicPlaying());
}

TEST_F(SilentAudioTest, VolumesClampAndMutesAreSeparate) {
  audio.SetMusicVolume(1.7f);
  EXPECT_FLOAT_EQ(audio.musicVolume(), 1.0f);
  audio.SetEffectVolume(-3);
  EXPECT_FLOAT_EQ(audio.effectVolume(), 0.0f);
  // NaN fails every ordered comparison, so a plain min/max clamp could let it through; the volume
  // has to remain a usable number.
  audio.SetEffectVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(audio.effectVolume(), 0.0f);
  audio.SetEffectVolume(0.35f);
  audio.SetMusicMuted(true);
  EXPECT_TRUE(audio.musicMuted());
  EXPECT_FALSE(audio.effectsMuted());
  EXPECT_FLOAT_EQ(audio.musicVolume(), 1.0f) << "muting keeps the volume for later";
  EXPECT_FLOAT_EQ(audio.effectVolume(), 0.35f);
}

TEST_F(SilentAudioTest, EffectsAreCountedButSongsAreNotEffects) {
  AudioClip beep = audio.AddSound("beep", Beep(0.1f));
  AudioClip song = audio.AddSong("tune", Tune());
  audio.PlayEffect(beep);
  audio.SetEffectsMuted(true);
  audio.PlayEffect(beep);
  audio.PlayEffect(song);
  audio.PlayEffect({});
  // The two plays are the audible one and the muted one. The song and the empty clip add no count
  // and do not replace lastEffect either.
  EXPECT_EQ(audio.EffectPlays(beep), 2);
  EXPECT_EQ(audio.EffectPlays(song), 0);
  EXPECT_EQ(audio.lastEffect(), beep);
}

// The real mixer on SDL's dummy driver: no speakers needed, the audio thread runs.
class DeviceAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to be set before Open, because SDL picks its driver when the audio device is opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio = Audio::Open(log, false);
    ASSERT_FALSE(audio->silent()) << "the dummy driver opens";
  }
  // Waits for the audio thread (at most a few seconds) until `done` holds.
  template <class Done>
  bool WaitFor(Done done) {
    // A steady clock keeps the limit at five seconds even if the system time is changed. The
    // condition is tested before the deadline, so one that already holds succeeds at once, and a
    // timeout returns false for the caller to assert on.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  // Members are destroyed in reverse order, so the log outlives the audio that was opened with it.
  engine::Log log;
  std::unique_ptr<Audio> audio;
};

TEST_F(DeviceAudioTest, TheAudioThreadStreamsTheSongAtTheMusicVolume) {
  AudioClip song = audio->AddSong("tune", Tune());
  audio->PlayMusic(song, true);
  // Both conditions are needed: rendered time shows that the thread runs, and the peak shows that
  // it produces sound and not just empty blocks.
  ASSERT_TRUE(WaitFor([&] { return audio->musicSecondsRendered() > 0.1 && audio->lastMusicPeak() > 0.05f; }));
  audio->SetMusicVolume(0);
  double from = audio->musicSecondsRendered();
  // The peak may still belong to a block mixed before the volume changed, so another 0.1 second
  // must be rendered before it is read.
  ASSERT_TRUE(WaitFor([&] { return audio->musicSecondsRendered() > from + 0.1; }));
  EXPECT_EQ(audio->lastMusicPeak(), 0.0f);
  EXPECT_TRUE(audio->musicPlaying());
}

TEST_F(DeviceAudioTest, SoundsAreSynthesizedAndASoundPlayedAsMusicEnds) {
  AudioClip beep = audio->AddSound("beep", Beep(0.05f));
  audio->PlayEffect(beep, 0.5f);
  EXPECT_EQ(audio->EffectPlays(beep), 1);
  // A plain sound is accepted as music too. It lasts 0.05 second and does not loop, so the wait
  // ends soon after the thread has played it through.
  audio->PlayMusic(beep, false);
  EXPECT_TRUE(WaitFor([&] { return !audio->musicPlaying(); })) << "the audio thread reached its end";
  EXPECT_EQ(audio->musicClip(), beep);
}

TEST_F(DeviceAudioTest, ASecondMixerFallsBackToSilence) {
  engine::Log other;
  other.SetConsoleEnabled(false);
  // Capture is switched on before Open so that the message logged during opening can be found
  // afterwards.
  other.SetCapture(true);
  // The fixture's audio still holds its device here, which is what makes this second opening fall
  // back.
  auto second = Audio::Open(other, false);
  EXPECT_TRUE(second->silent());
  EXPECT_TRUE(other.Contains("playing silently"));
}

}  // namespace

// Offline mixing: no device, every clip synthesized, the output produced on demand.
class OfflineAudioTest : public ::testing::Test {
 protected:
  OfflineAudioTest() { log.SetConsoleEnabled(false); }
  // The next `frames` frames, left channel, in -1..1 (the mix is mono on both sides).
  std::vector<float> Next(Audio& a, int frames) {
    // Mix fills interleaved left and right samples, so the buffer needs two values per frame.
    std::vector<std::int16_t> stereo(2 * static_cast<std::size_t>(frames));
    a.Mix(stereo.data(), frames);
    std::vector<float> left(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
      EXPECT_EQ(stereo[2 * i], stereo[2 * i + 1]);
      // Dividing by 32768 maps the lowest sample, -32768, to exactly -1, while the highest, 32767,
      // lands just below 1.
      left[static_cast<std::size_t>(i)] = stereo[2 * i] / 32768.0f;
    }
    return left;
  }
  static float Peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
  }
  engine::Log log;
  std::unique_ptr<Audio> audio = Audio::OpenOffline(log);
};

TEST_F(OfflineAudioTest, TheSameCallsMixTheSameSamples) {
  // Each run builds its own mixer, so no position or busy channel carries over. The beep is
  // requested after 4000 frames, which puts an effect starting in the middle of the music into the
  // comparison.
  auto run = [this] {
    auto a = Audio::OpenOffline(log);
    AudioClip song = a->AddSong("tune", Tune());
    AudioClip beep = a->AddSound("beep", Beep(0.05f));
    a->PlayMusic(song, true);
    std::vector<float> out = Next(*a, 4000);
    a->PlayEffect(beep, 0.7f);
    std::vector<float> more = Next(*a, 8000);
    out.insert(out.end(), more.begin(), more.end());
    return out;
  };
  std::vector<float> first = run();
  EXPECT_FALSE(audio->silent());
  EXPECT_GT(Peak(first), 0.05f);
  EXPECT_EQ(first, run());
}

TEST_F(OfflineAudioTest, EffectsSoundForTheirLengthAtTheirVolumeAndMutedNotAtAll) {
  constexpr int kBeep = 4801;  // 0.1 s and the frame it ends on
  AudioClip beep = audio->AddSound("beep", Beep(0.1f));
  audio->PlayEffect(beep);
  float full = Peak(Next(*audio, kBeep));
  EXPECT_GT(full, 0.2f);
  EXPECT_EQ(Peak(Next(*audio, kBeep)), 0.0f) << "played once, then silent";
  audio->PlayEffect(beep, 0.5f);
  EXPECT_NEAR(Peak(Next(*audio, kBeep)), full * 0.5f, 0.01f);
  audio->SetEffectVolume(0.25f);
  audio->PlayEffect(beep);
  EXPECT_NEAR(Peak(Next(*audio, kBeep)), full * 0.25f, 0.01f);
  audio->SetEffectsMuted(true);
  audio->PlayEffect(beep);
  EXPECT_EQ(Peak(Next(*audio, kBeep)), 0.0f);
  // The three cues are the plays at full, half and quarter level. The cue list holds effects that
  // started, unlike EffectPlays, which also counts muted requests.
  ASSERT_EQ(audio->cues().size(), 3u) << "a muted effect does not start";
  // Two blocks of 4801 frames were mixed before the second play, so its cue stands at frame 9602.
  EXPECT_EQ(audio->cues()[1].frame, 2 * kBeep);
  EXPECT_EQ(audio->cues()[1].clip, beep);
  EXPECT_FALSE(audio->cues()[1].music);
}

TEST_F(OfflineAudioTest, EveryChannelBusyDropsTheNextEffectAndLoudMixesSaturate) {
  AudioClip beep = audio->AddSound("beep", Beep(0.1f));
  // Nothing is mixed between these calls, so no channel is freed and the last three requests find
  // them all taken.
  for (int i = 0; i < Audio::kEffectChannels + 3; ++i) audio->PlayEffect(beep);
  EXPECT_EQ(audio->cues().size(), static_cast<std::size_t>(Audio::kEffectChannels));
  EXPECT_EQ(audio->EffectPlays(beep), Audio::kEffectChannels + 3) << "asked for, though not all heard";
  std::vector<float> mix = Next(*audio, 2400);
  // A square beep summed 24 times sits at full scale without wrapping round.
  EXPECT_GT(Peak(mix), 0.99f);
  // The negative side is checked as well, since an overflowing 16-bit sum would flip sign instead
  // of staying at the limit.
  EXPECT_LT(*std::min_element(mix.begin(), mix.end()), -0.99f);
}

TEST_F(OfflineAudioTest, PausedMusicIsSilentAndGoesOnWhereItStood) {
  AudioClip song = audio->AddSong("tune", Tune());
  audio->PlayMusic(song, true);
  // The uninterrupted 9600 frames are the reference. The same stretch is then played as 4800 +
  // 4800 with a pause between, and must match sample for sample, so the 3000 paused frames may not
  // advance the song.
  std::vector<float> straight = Next(*audio, 9600);
  audio->PlayMusic(song, true);  // from its start again
  std::vector<float> first = Next(*audio, 4800);
  audio->PauseMusic();
  EXPECT_EQ(Peak(Next(*audio, 3000)), 0.0f);
  audio->ResumeMusic();
  std::vector<float> second = Next(*audio, 4800);
  first.insert(first.end(), second.begin(), second.end());
  EXPECT_EQ(first, straight);
  audio->SetMusicVolume(0.5f);
  audio->PlayMusic(song, true);
  EXPECT_NEAR(Peak(Next(*audio, 9600)), Peak(straight) * 0.5f, 0.001f);
  ASSERT_FALSE(audio->cues().empty());
  EXPECT_TRUE(audio->cues()[0].music);
}

TEST_F(OfflineAudioTest, MusicPlayedOnceEndsWithItsLastNote) {
  AudioClip song = audio->AddSong("tune", Tune());  // 1 second
  audio->PlayMusic(song, false);
  Next(*audio, 24000);
  EXPECT_TRUE(audio->musicPlaying());
  // 24000 + 36000 frames are 1.25 seconds at 48000 Hz, a quarter second beyond the song's length.
  Next(*audio, 36000);  // to the end and through the last note's release
  EXPECT_FALSE(audio->musicPlaying());
  EXPECT_EQ(Peak(Next(*audio, 4800)), 0.0f);
}
