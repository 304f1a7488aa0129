/*
 * Keeps the game's sound state and turns it into samples through the mixer, through Mix when
 * offline, or not at all when silent. A music request updates music_ first and then, under mutex_,
 * the stream_ copy that RenderMusic reads, whether the mixer's hook or Mix calls it. Effects
 * bypass that lock and go to mixer channels or to the entries of channels_. Clips are only
 * appended, so a handle's id and a pointer into clips_ stay valid for the life of the object.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

constexpr int kChunkFrames = 1024;

std::int16_t ToPcm(float s) {
  return static_cast<std::int16_t>(std::lround(Clamp(s, -1.0f, 1.0f) * 32767.0f));
}

// Maps 0..1 to the mixer's whole steps, so 0.5 gives 64 and 0.3 (38.4) gives 38.
int MixVolume(float v) { return static_cast<int>(std::lround(Clamp01(v) * MIX_MAX_VOLUME)); }

#if defined(__linux__) && !defined(__ANDROID__)
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints its own lines on stderr when it finds no sound card, before SDL
// can report the failure; the game says it once itself ("playing silently").
// SDL loads ALSA at run time, so its message handler is set the same way.
void QuietenAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!alsa) return;  // no ALSA on this system: nothing to quieten
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
    set(&IgnoreAlsaMessage);
  // The library stays loaded (SDL holds it too): the handler must outlive every ALSA call.
}
#else
void QuietenAlsa() {}
#endif

}  // namespace

// The result is never null: each failure returns the object with opened_ still false, which is
// what makes it silent.
std::unique_ptr<Audio> Audio::Open(Log& log, bool silent) {
  std::unique_ptr<Audio> audio(new Audio(log));
  if (silent) return audio;
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The mixer's channels and music hook are global to the process, so one that is already open is
  // left to its owner.
  if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
    log.Warning("Audio: the mixer is already open elsewhere; playing silently");
    return audio;
  }
  QuietenAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log.Warning(std::string("Audio: no sound system (") + SDL_GetError() + "); playing silently");
    return audio;
  }
  // No format changes allowed: SDL converts for the device, so clips can be
  // made in one known format (16-bit stereo at kSampleRate).
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kChunkFrames, nullptr, 0) != 0) {
    log.Warning(std::string("Audio: no sound device (") + Mix_GetError() + "); playing silently");
    // Undone here because the destructor returns early while opened_ is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return audio;
  }
  Mix_AllocateChannels(kEffectChannels);
  // ApplyEffectVolume tests this flag and reads channelScale_, so both are set before it is
  // called.
  audio->opened_ = true;
  audio->channelScale_.assign(kEffectChannels, 1.0f);
  // Room for 4096 mono samples, allocated up front so that the audio thread never has to;
  // RenderMusic splits longer requests.
  audio->hookBuffer_.resize(kChunkFrames * 4);
  audio->ApplyEffectVolume();
  // Comes last because the audio thread may call the hook as soon as it is set.
  Mix_HookMusic(&Audio::MusicHook, audio.get());
  return audio;
}

std::unique_ptr<Audio> Audio::OpenOffline(Log& log) {
  std::unique_ptr<Audio> audio(new Audio(log));
  audio->offline_ = true;
  audio->channelScale_.assign(kEffectChannels, 1.0f);
  // channels_ is filled only here, so loops over it do nothing in the other modes.
  audio->channels_.resize(kEffectChannels);
  audio->hookBuffer_.resize(kChunkFrames * 4);
  audio->ApplyEffectVolume();
  return audio;
}

Audio& Audio::Of(Runtime& runtime) {
  Audio* audio = runtime.Service<Audio>();
  if (!audio) audio = &runtime.SetService(Open(runtime.log(), true));
  // The clock holds a reference to the runtime, which must therefore outlive every use of it. A
  // clock set earlier is kept.
  if (!audio->hasClock()) audio->SetClock([&runtime] { return runtime.time().realtimeSinceStartup(); });
  return *audio;
}

Audio::~Audio() {
  if (!opened_) return;
  // The hook goes first so that the audio thread stops calling into this object, and channels halt
  // before the chunks they play are freed.
  Mix_HookMusic(nullptr, nullptr);
  Mix_HaltChannel(-1);
  for (Clip& c : clips_)
    if (c.chunk) Mix_FreeChunk(c.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// ---- clips ----

const Audio::Clip* Audio::Get(AudioClip clip) const {
  // Ids start at 1, so id 1 is clips_[0]. Zero must be refused before the subtraction, which would
  // wrap.
  if (clip.id == 0 || clip.id > clips_.size()) return nullptr;
  return &clips_[clip.id - 1];
}

AudioClip Audio::Find(std::string_view name) const {
  for (std::size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].name == name) return {static_cast<std::uint32_t>(i + 1)};
  return {};
}

const std::string& Audio::NameOf(AudioClip clip) const {
  // Static, so the reference returned for an unknown clip stays valid.
  static const std::string kNone;
  const Clip* c = Get(clip);
  return c ? c->name : kNone;
}

float Audio::Duration(AudioClip clip) const {
  const Clip* c = Get(clip);
  return c ? c->duration : 0.0f;
}

bool Audio::IsSong(AudioClip clip) const {
  const Clip* c = Get(clip);
  return c && c->isSong;
}

AudioClip Audio::AddSound(std::string name, const SoundDef& sound) {
  // A known name returns before anything is built, so a different definition under that name is
  // ignored.
  if (AudioClip existing = Find(name)) return existing;
  Clip& c = clips_.emplace_back();
  c.name = std::move(name);
  c.duration = sound.Duration();
  // A silent Audio stores just the name and duration, enough for musicPlaying to time the clip.
  if (rendering()) {
    RenderSound(sound, kSampleRate, c.samples);
    c.pcm.resize(c.samples.size() * 2);
    for (std::size_t i = 0; i < c.samples.size(); ++i) c.pcm[2 * i] = c.pcm[2 * i + 1] = ToPcm(c.samples[i]);
  }
  if (opened_) {
    // The chunk points into c.pcm without copying it, so that vector must not be resized or freed
    // while the chunk exists. If this fails the clip keeps its handle, and PlayEffect counts it
    // without sounding it.
    c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.pcm.data()),
                                static_cast<Uint32>(c.pcm.size() * sizeof(std::int16_t)));
    if (!c.chunk) log_.Warning("Audio: cannot make the clip " + c.name + ": " + Mix_GetError());
  }
  return {static_cast<std::uint32_t>(clips_.size())};
}

AudioClip Audio::AddSong(std::string name, Song song) {
  if (AudioClip existing = Find(name)) return existing;
  Clip& c = clips_.emplace_back();
  c.name = std::move(name);
  c.isSong = true;
  c.duration = song.Duration();
  // The player later keeps a pointer to this stored song, not to the caller's.
  c.song = std::move(song);
  return {static_cast<std::uint32_t>(clips_.size())};
}

// ---- music ----

void Audio::PlayMusic(AudioClip clip, bool loop) {
  if (!Get(clip)) return StopMusic();
  // A full reset, so a pause left from the previous clip does not carry over.
  music_ = {};
  music_.clip = clip;
  music_.loop = loop;
  music_.started = true;
  music_.startedAt = Now();
  // framesMixed_ is the index of the next frame to be mixed, the first one this clip can sound in.
  if (offline_) cues_.push_back({framesMixed_, clip, true});
  if (!rendering()) return;
  // The whole stream changes under one lock, so the audio thread sees the old clip or the new one,
  // never a mixture.
  std::lock_guard lock(mutex_);
  stream_.clip = Get(clip);
  stream_.loop = loop;
  stream_.paused = false;
  stream_.position = 0;
  stream_.finished = false;
  if (stream_.clip->isSong)
    stream_.player.Start(stream_.clip->song, loop, kSampleRate);
  else
    stream_.player.Stop();
  stream_.gain = musicMuted_ ? 0.0f : musicVolume_;
}

// The clip and loop flag stay in music_, so musicClip still names the last one. Clearing
// stream_.clip cuts the sound at once, without release tails.
void Audio::StopMusic() {
  music_.started = false;
  music_.paused = false;
  if (!rendering()) return;
  std::lock_guard lock(mutex_);
  stream_.clip = nullptr;
  stream_.player.Stop();
}

void Audio::PauseMusic() {
  // A second pause must not move pausedAt, or ResumeMusic would shift the start by too little.
  if (!music_.started || music_.paused) return;
  music_.paused = true;
  music_.pausedAt = Now();
  PushMusic();
}

void Audio::ResumeMusic() {
  if (!music_.started || !music_.paused) return;
  music_.paused = false;
  // Moves the start by the time spent paused: started at 10, paused at 12 and resumed at 15 gives
  // 13, so 2 seconds count as played.
  music_.startedAt += Now() - music_.pausedAt;
  PushMusic();
}

// The flag is consulted only when the clip reaches its end, so a change midway is not heard before
// then.
void Audio::SetMusicLoops(bool loop) {
  music_.loop = loop;
  if (!rendering()) return;
  std::lock_guard lock(mutex_);
  stream_.loop = loop;
  if (stream_.clip && stream_.clip->isSong) stream_.player.SetLoop(loop);
}

// A looping clip has no end. When rendering, the end is the one RenderMusic found, song tails
// included; when silent it comes from the clock, and without a clock a clip counts as playing
// until stopped.
bool Audio::musicPlaying() const {
  if (!music_.started || music_.paused) return false;
  if (music_.loop) return true;
  if (rendering()) {
    std::lock_guard lock(mutex_);
    return !stream_.finished;
  }
  return !clock_ || Now() - music_.startedAt < Duration(music_.clip);
}

void Audio::SetMusicVolume(float volume) {
  // NaN or infinity becomes 0, so neither reaches the samples.
  musicVolume_ = std::isfinite(volume) ? Clamp01(volume) : 0.0f;
  PushMusic();
}

void Audio::SetMusicMuted(bool muted) {
  musicMuted_ = muted;
  PushMusic();
}

// Muting sends a gain of 0 but leaves musicVolume_ alone, so unmuting restores the level; the
// music keeps advancing meanwhile.
void Audio::PushMusic() {
  if (!rendering()) return;
  std::lock_guard lock(mutex_);
  stream_.paused = music_.paused;
  stream_.gain = musicMuted_ ? 0.0f : musicVolume_;
}

// A frame is two 16-bit samples, so 4096 bytes are 1024 frames.
void Audio::MusicHook(void* self, std::uint8_t* stream, int bytes) {
  static_cast<Audio*>(self)->RenderMusic(reinterpret_cast<std::int16_t*>(stream),
                                         bytes / static_cast<int>(2 * sizeof(std::int16_t)));
}

void Audio::RenderMusic(std::int16_t* stereo, int frames) {
  // Runs on the audio thread; the buffer holds silence on entry.
  std::lock_guard lock(mutex_);
  Stream& s = stream_;
  // Returning leaves the silence in place, and the frame count and peak as they were.
  if (!s.clip || s.paused || s.finished) return;
  float peak = 0;
  for (int done = 0; done < frames;) {
    // With a buffer of 4096, a request for 5000 frames is done as 4096 and then 904.
    int n = std::min(frames - done, static_cast<int>(hookBuffer_.size()));
    float* buf = hookBuffer_.data();
    if (s.clip->isSong) {
      s.player.Render(buf, n);
      if (!s.player.playing()) s.finished = true;
    } else {
      const std::vector<float>& pcm = s.clip->samples;
      for (int i = 0; i < n; ++i) {
        if (s.position >= pcm.size()) {
          // The check for an empty clip matters: looping back to 0 there would read past the end.
          if (s.loop && !pcm.empty())
            s.position = 0;
          else {
            // Zero is written because the buffer still holds samples from earlier use.
            buf[i] = 0;
            s.finished = true;
            continue;
          }
        }
        buf[i] = pcm[s.position++];
      }
    }
    for (int i = 0; i < n; ++i) {
      float v = buf[i] * s.gain;
      // Measured after the gain and before clamping, so muted music has a peak of 0.
      peak = std::max(peak, std::fabs(v));
      stereo[2 * (done + i)] = stereo[2 * (done + i) + 1] = ToPcm(v);
    }
    done += n;
  }
  s.framesRendered += frames;
  s.peak = peak;
}

double Audio::musicSecondsRendered() const {
  std::lock_guard lock(mutex_);
  return static_cast<double>(stream_.framesRendered) / kSampleRate;
}

float Audio::lastMusicPeak() const {
  std::lock_guard lock(mutex_);
  return stream_.peak;
}

// ---- effects ----

void Audio::PlayEffect(AudioClip clip, float volumeScale) {
  Clip* c = Get(clip);
  if (!c || c->isSong) return;
  // Counted before the mute and device checks, so the game sees the same counts in every mode.
  ++c->plays;
  lastEffect_ = clip;
  if (effectsMuted_) return;
  if (offline_) return StartEffectOffline(clip, *c, volumeScale);
  if (!opened_ || !c->chunk) return;
  int channel = Mix_PlayChannel(-1, c->chunk, 0);
  if (channel < 0 || channel >= kEffectChannels) return;  // every channel busy: this one is dropped
  // Kept per channel so that a later change of effect volume can rescale this sound. An effect
  // volume of 0.5 with a scale of 0.5 gives mixer volume 32.
  channelScale_[channel] = std::isfinite(volumeScale) ? Clamp01(volumeScale) : 1.0f;
  Mix_Volume(channel, MixVolume(effectVolume_ * channelScale_[channel]));
}

void Audio::StartEffectOffline(AudioClip handle, const Clip& clip, float scale) {
  // As the mixer does: the first channel that is not sounding, else the effect is dropped.
  for (std::size_t ch = 0; ch < channels_.size(); ++ch) {
    // A null clip marks a free channel; Mix clears it when the sound ends.
    if (channels_[ch].clip) continue;
    channelScale_[ch] = std::isfinite(scale) ? Clamp01(scale) : 1.0f;
    channels_[ch] = {&clip, 0, MixVolume(effectVolume_ * channelScale_[ch])};
    cues_.push_back({framesMixed_, handle, false});
    return;
  }
}

void Audio::StopEffects() {
  // Music plays through the hook, not a channel, so halting all channels leaves it running.
  if (opened_) Mix_HaltChannel(-1);
  for (Channel& c : channels_) c.clip = nullptr;
}

void Audio::SetEffectVolume(float volume) {
  effectVolume_ = std::isfinite(volume) ? Clamp01(volume) : 0.0f;
  ApplyEffectVolume();
}

void Audio::SetEffectsMuted(bool muted) {
  effectsMuted_ = muted;
  // Effects stopped here do not come back on unmuting, unlike muted music.
  if (muted) StopEffects();
}

// Also rescales effects already sounding, each by its own stored scale.
void Audio::ApplyEffectVolume() {
  if (opened_)
    for (int ch = 0; ch < kEffectChannels; ++ch) Mix_Volume(ch, MixVolume(effectVolume_ * channelScale_[ch]));
  for (std::size_t ch = 0; ch < channels_.size(); ++ch)
    channels_[ch].volume = MixVolume(effectVolume_ * channelScale_[ch]);
}

int Audio::EffectPlays(AudioClip clip) const {
  const Clip* c = Get(clip);
  return c ? c->plays : 0;
}

// ---- offline mixing ----

void Audio::Mix(std::int16_t* stereo, int frames) {
  if (frames <= 0) return;
  std::fill(stereo, stereo + 2 * static_cast<std::size_t>(frames), std::int16_t{0});
  if (!offline_) return;
  // Music goes first because RenderMusic overwrites the buffer, while the effects below add to it.
  RenderMusic(stereo, frames);
  // The mixer's sum for 16-bit samples: each effect sample scaled by
  // volume / 128 (integer division), added to what is there and saturated.
  for (Channel& ch : channels_) {
    if (!ch.clip) continue;
    const std::vector<std::int16_t>& pcm = ch.clip->pcm;
    const std::size_t total = pcm.size() / 2;
    // The inner minimum keeps the unsigned subtraction from wrapping. With 1000 frames in all, 800
    // played and 512 wanted, n is 200.
    const std::size_t n = std::min(total - std::min(total, ch.frame), static_cast<std::size_t>(frames));
    // At volume 0 the sum is skipped, but the channel still advances and frees itself on time.
    if (ch.volume > 0)
      for (std::size_t i = 0; i < 2 * n; ++i) {
        // A sample of 16000 at volume 64 adds 8000; on top of 30000 that saturates to 32767.
        int sum = stereo[i] + pcm[2 * ch.frame + i] * ch.volume / MIX_MAX_VOLUME;
        stereo[i] = static_cast<std::int16_t>(std::clamp(sum, -32768, 32767));
      }
    ch.frame += n;
    if (ch.frame >= total) ch.clip = nullptr;
  }
  framesMixed_ += frames;
}

}  // namespace engine
