/*
 * Reads note text into notes timed in beats and plays songs made of them one sample at a time.
 * ParseNotes turns tokens into notes, and Track::Add repeats, shifts and sorts them.
 * SongPlayer::Start converts beats to samples; Render then walks each track with a cursor, passes
 * due notes to Trigger, which starts a voice, and sums the voices. The cursors only move forward
 * until a rewind, so each track's notes must be in beat order.
 */
#include "engine/audio/Sequencer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

// "C4", "F#3", "Bb2": the MIDI key, or -1.
int ParsePitch(std::string_view p) {
  // Semitones above C, indexed from A because the letters are.
  static constexpr int kSemis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (p.size() < 2) return -1;
  // Clearing this bit turns lower case into upper case; the range check rejects whatever is not a
  // note letter.
  char letter = static_cast<char>(p[0] & ~0x20);
  if (letter < 'A' || letter > 'G') return -1;
  int semi = kSemis[letter - 'A'];
  std::size_t i = 1;
  if (p[i] == '#')
    semi += 1, ++i;
  else if (p[i] == 'b')
    semi -= 1, ++i;
  int octave = 0;
  bool negative = i < p.size() && p[i] == '-';
  if (negative) ++i;
  auto [end, ec] = std::from_chars(p.data() + i, p.data() + p.size(), octave);
  if (ec != std::errc{} || end != p.data() + p.size()) return -1;
  if (negative) octave = -octave;
  // C4 gives 5 * 12 + 0 = 60, and Bb2 gives 3 * 12 + 11 - 1 = 46.
  int key = (octave + 1) * 12 + semi;
  return key >= 0 && key <= 127 ? key : -1;
}

// The whole text must be a number; the finite check is needed because from_chars also accepts
// "inf".
bool ParseLength(std::string_view s, float& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc{} && end == s.data() + s.size() && out > 0 && std::isfinite(out);
}

}  // namespace

// Twelve keys double the frequency: 69 gives 440 Hz and 81 gives 880 Hz.
float KeyToHz(int key) { return 440.0f * std::exp2((static_cast<float>(key) - 69.0f) / 12.0f); }

bool ParseNotes(std::string_view text, float startBeat, std::vector<Note>& out, std::string& error,
                float* endBeat) {
  // Notes collect here first, so a bad token leaves the caller's list untouched.
  std::vector<Note> parsed;
  // The length carries over between tokens, rests included: "C4:0.5 D4 -:1 E4" puts D4 at 0.5 for
  // half a beat and E4 at 2 for a whole one.
  float beat = startBeat, length = 1;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\n' && text[i] != '\t') ++i;
    std::string_view token = text.substr(start, i - start);
    if (token.empty() || token == "|") continue;
    std::string_view pitch = token;
    if (std::size_t colon = token.find(':'); colon != std::string_view::npos) {
      pitch = token.substr(0, colon);
      if (!ParseLength(token.substr(colon + 1), length)) {
        error = "bad note length in '" + std::string(token) + "'";
        return false;
      }
    }
    if (pitch != "-") {
      int key = ParsePitch(pitch);
      if (key < 0) {
        error = "bad pitch in '" + std::string(token) + "'";
        return false;
      }
      parsed.push_back({beat, length, key, 1});
    }
    beat += length;
  }
  out.insert(out.end(), parsed.begin(), parsed.end());
  if (endBeat) *endBeat = beat;
  return true;
}

float Track::Add(std::string_view text, float startBeat, std::string& error, int repeats, int transpose,
                 float velocity) {
  std::vector<Note> once;
  float span = 0;  // the pattern's length, trailing rests included
  // Parsed from beat 0 so that each repeat just adds its own start. "C4 -:3" twice from beat 8
  // puts notes at 8 and 12 and returns 16.
  if (!ParseNotes(text, 0, once, error, &span)) return -1;
  float beat = startBeat;
  for (int r = 0; r < repeats; ++r) {
    for (Note n : once) {
      n.beat += beat;
      n.key = std::clamp(n.key + transpose, 0, 127);
      n.velocity = velocity;
      notes.push_back(n);
    }
    beat += span;
  }
  // Sorts earlier additions in too, since Render stops at the first note not yet due. Being
  // stable, it keeps notes on the same beat in the order added.
  std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) { return a.beat < b.beat; });
  return beat;
}

void SongPlayer::Start(const Song& song, bool loop, int sampleRate) {
  song_ = &song;
  loop_ = loop;
  sampleRate_ = std::max(1, sampleRate);
  // At 120 bpm and 48000 Hz a beat is 24000 samples, so 16 beats last 384000.
  samplesPerBeat_ = song.secondsPerBeat() * sampleRate_;
  gain_ = song.gain;
  lengthSamples_ = std::max<long long>(1, std::llround(song.beats * samplesPerBeat_));
  ended_ = false;
  for (Voice& v : voices_) v = Voice{};
  Rewind();
}

void SongPlayer::Stop() {
  song_ = nullptr;
  // Voices point to instruments inside the song, so they are dropped along with it.
  for (Voice& v : voices_) v = Voice{};
}

// Leaves the voices alone, so notes still sounding ring on across the loop point.
void SongPlayer::Rewind() {
  sample_ = 0;
  nextNote_.fill(0);
}

void SongPlayer::Trigger(const Track& track, const Note& note) {
  // A free voice, else one taken in turn from the busy pool.
  Voice* voice = nullptr;
  for (Voice& v : voices_)
    if (!v.active()) {
      voice = &v;
      break;
    }
  if (!voice) {
    voice = &voices_[steal_];
    steal_ = (steal_ + 1) % kVoices;
  }
  // Gives each note a new noise seed, so repeated noise notes differ.
  seed_ = seed_ * 747796405u + 2891336453u;
  voice->Start(track.instrument, KeyToHz(note.key),
               static_cast<float>(note.length * samplesPerBeat_ / sampleRate_), note.velocity, sampleRate_,
               0.0f, seed_);
}

void SongPlayer::Render(float* out, int frames) {
  for (int f = 0; f < frames; ++f) {
    if (song_ && !ended_) {
      // There are 16 cursors; tracks beyond that are not played.
      const std::size_t trackCount = std::min(song_->tracks.size(), nextNote_.size());
      for (std::size_t t = 0; t < trackCount; ++t) {
        const Track& track = song_->tracks[t];
        std::size_t& next = nextNote_[t];
        while (next < track.notes.size() &&
               std::llround(track.notes[next].beat * samplesPerBeat_) <= sample_) {
          // A note at or after the song's end is passed over without sounding.
          if (track.notes[next].beat < song_->beats) Trigger(track, track.notes[next]);
          ++next;
        }
      }
      if (++sample_ >= lengthSamples_) {
        if (loop_)
          Rewind();
        else
          ended_ = true;
      }
    }
    float s = 0;
    for (Voice& v : voices_)
      if (v.active()) s += v.Next();
    out[f] = SoftClip(s * gain_);
  }
  // The song is released only when the last tail is silent. That turns playing() false, which
  // RenderMusic takes as the end of the music.
  if (ended_ && song_) {
    bool quiet = std::none_of(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active(); });
    if (quiet) song_ = nullptr;
  }
}

}  // namespace engine
