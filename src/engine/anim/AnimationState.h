#pragma once
/// \file AnimationState.h
/// Plays animations of one skeleton on numbered tracks. Each track plays one
/// entry at a time, with more queued behind it; higher tracks apply over lower
/// ones (track 0 is the base, e.g. the legs; track 1 an action such as aiming),
/// so a property keyed on track 1 overrides track 0 and the rest shows through.
/// Replacing an entry can crossfade for a short mix time.
///
/// Notices: start (an entry begins), end (a started entry is replaced, cleared
/// or followed by its queued successor), complete (an entry reaches the end of
/// its animation; every cycle when looping) and event (a keyed event's time is
/// passed). Notices are delivered on the calling thread from Update,
/// SetAnimation, AddAnimation and ClearTrack, after the state is consistent, so
/// a listener may set animations; what that causes is delivered in the same
/// round. Not thread-safe: use on the game thread.
///
/// Time: Update(delta) advances each entry by delta × the state's timeScale ×
/// the entry's timeScale. Events and completions are found by the time
/// crossed, so none is skipped however large the step.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Skeleton.h"

namespace engine {

class Log;

/// One animation playing (or queued) on a track. Returned by SetAnimation and
/// AddAnimation so that its speed, mix and weight can be set. Entries are
/// recycled: do not keep a pointer after the entry's end notice.
class TrackEntry {
 public:
  const Animation& animation() const { return *animation_; }
  const std::string& animationName() const { return animation_->name; }
  int trackIndex() const { return track_; }

  bool loop = false;
  /// Playback speed of this entry (2 plays twice as fast, 0 holds it).
  float timeScale = 1;
  /// Weight of this entry over the tracks below (1 replaces, 0 hides it).
  float alpha = 1;
  /// Crossfade seconds from the entry it replaces (set from the skeleton's mix
  /// times; may be changed right after SetAnimation/AddAnimation).
  float mixDuration = 0;

  /// For queued entries: when this entry starts, in seconds of the previous
  /// entry's time since it started.
  double startAt() const { return startAt_; }
  /// Seconds of this entry's time since it started (speed applied).
  double trackTime() const { return trackTime_; }
  /// Seconds into the animation now (wraps when looping; holds at the end).
  float animationTime() const { return animTime_; }
  /// Whole cycles played to the end.
  int completedLoops() const { return loopsDone_; }
  /// A non-looping entry that reached its end (it holds its last pose).
  bool IsComplete() const { return !loop && loopsDone_ > 0; }
  bool started() const { return started_; }
  /// The entry queued to follow this one, or null.
  const TrackEntry* next() const { return next_; }

 private:
  friend class AnimationState;
  void Reset(const Animation* animation, int track, bool loop);

  const Animation* animation_ = nullptr;
  int track_ = 0;
  bool started_ = false;
  bool includeStart_ = true;  ///< events keyed at the current cycle's start are still due
  double startAt_ = 0;
  double trackTime_ = 0;
  float animTime_ = 0;
  int loopsDone_ = 0;
  float mixTime_ = 0;
  TrackEntry* next_ = nullptr;
  TrackEntry* mixingFrom_ = nullptr;
};

class AnimationState {
 public:
  using EntryListener = std::function<void(const TrackEntry&)>;
  using EventListener = std::function<void(const TrackEntry&, const EventKey&)>;
  using ListenerId = int;

  /// A state for skeletons of `data` (not null). Allocates its entries and
  /// notice queue here, so playing does not allocate until more tracks or
  /// queued entries are in use than ever before.
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);
  /// Entries point into the state's own storage: a state is not copied.
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  const SkeletonData& data() const { return *data_; }
  /// Where unknown animation names are reported (optional).
  void SetLog(Log* log, std::string context) {
    log_ = log;
    logContext_ = std::move(context);
  }

  /// Speed of every track (0 freezes the skeleton).
  float timeScale = 1;

  /// Plays `name` on `track` now, replacing the current entry (which ends) and
  /// dropping what was queued there. Setting the animation that is playing
  /// restarts it. Null, with a logged warning, for an unknown name; the track
  /// then keeps playing what it played.
  TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
  TrackEntry* SetAnimation(int track, const Animation& animation, bool loop);
  /// Queues `name` after the last entry of `track`. With `delay` > 0 it starts
  /// `delay` seconds (of the previous entry's time) after the previous entry
  /// started; with `delay` <= 0 when the previous entry's animation completes
  /// its first cycle, `-delay` seconds early. On an empty track it starts after
  /// `delay` seconds of state time (at once for `delay` <= 0). Null, with a
  /// logged warning, for an unknown name.
  TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay);
  TrackEntry* AddAnimation(int track, const Animation& animation, bool loop, float delay);
  /// Ends the current entry of `track` and drops its queue; the track then
  /// shows the tracks below it (or the setup pose).
  void ClearTrack(int track);
  void ClearTracks();
  /// The entry playing on `track` (or waiting for its delay there), or null.
  TrackEntry* GetCurrent(int track) const;
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  /// Crossfade seconds for a pair of animations, over the skeleton file's.
  void SetMix(std::string_view from, std::string_view to, float duration);
  /// Crossfade seconds for pairs without their own (the file's default until set).
  float defaultMix = 0;

  /// Advances every track by `delta` seconds and delivers the notices due.
  void Update(float delta);
  /// Poses `skeleton` (a skeleton of the same data): BeginPose, every track
  /// from the lowest up, then UpdateWorldTransform. Delivers no notices.
  void Apply(Skeleton& skeleton) const;

  // ---- notices ----
  ListenerId OnStart(EntryListener listener);
  ListenerId OnEnd(EntryListener listener);
  ListenerId OnComplete(EntryListener listener);
  ListenerId OnEvent(EventListener listener);
  /// Stops one listener (safe inside a notice).
  void RemoveListener(ListenerId id);

 private:
  enum class NoticeKind : std::uint8_t { Start, End, Complete, Event };
  struct Notice {
    NoticeKind kind;
    TrackEntry* entry;
    const EventKey* event;
  };
  struct Listener {
    ListenerId id;
    NoticeKind kind;
    EntryListener onEntry;
    EventListener onEvent;
  };

  const Animation* Find(std::string_view name) const;
  TrackEntry* NewEntry(const Animation& animation, int track, bool loop);
  void Release(TrackEntry* entry);
  void ReleaseChain(TrackEntry* entry);
  TrackEntry*& Track(int track);
  float MixFor(const Animation* from, const Animation* to) const;
  void Begin(TrackEntry* entry);
  void Replace(TrackEntry* current, TrackEntry* next);
  void AdvanceEntry(TrackEntry* entry, double delta);
  void Progress(TrackEntry* entry, double delta);
  void FireEvents(TrackEntry* entry, float from, float to, bool includeFrom);
  void Notify(NoticeKind kind, TrackEntry* entry, const EventKey* event = nullptr);
  void Drain();
  ListenerId AddListener(NoticeKind kind, EntryListener onEntry, EventListener onEvent);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<TrackEntry*> tracks_;
  std::deque<TrackEntry> entryStore_;  ///< a deque: entries keep their addresses
  std::vector<TrackEntry*> freeEntries_;
  std::vector<TrackEntry*> releasing_;  ///< freed once the notices naming them are out
  std::vector<Notice> notices_;
  std::deque<Listener> listeners_;  ///< a deque: a running listener stays put while others are added
  std::vector<MixData> mixes_;
  ListenerId nextListener_ = 1;
  bool draining_ = false;
  Log* log_ = nullptr;
  std::string logContext_;
};

}  // namespace engine
