/*
 * Plays animations on numbered tracks, turning elapsed time into notices and a pose. Each track
 * points at one current entry, which links to its queued followers and, during a crossfade, to the
 * entry it replaced. Update moves the times and starts followers that are due; Apply only reads
 * those times to pose a skeleton. Starts, ends, completions and events are queued as they occur
 * and delivered by Drain once the tracks are consistent, so listeners can start or clear
 * animations. Entries that left a track are reused only after that delivery.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Times within this of each other count as equal: sums of 1/60 s ticks fall a
// hair short of round key times, and an event at 0.5 s must fire on tick 30.
constexpr double kEps = 1e-4;

// Starting sizes, not limits: the containers grow when more is needed.
constexpr int kInitialEntries = 8;
constexpr int kInitialTracks = 4;
constexpr int kInitialNotices = 16;

// Moves an entry's animation time on without notices (the outgoing side of a crossfade).
void AdvanceSilently(TrackEntry& e, double delta, float& animTime) {
  float dur = e.animation().duration;
  // For a cycle of 1 s, 0.9 plus 0.3 becomes 0.2 when looping and stays at 1 otherwise.
  double t = animTime + delta;
  if (dur <= 0)
    t = 0;
  else if (e.loop)
    t = std::fmod(t, static_cast<double>(dur));
  else
    t = std::min(t, static_cast<double>(dur));
  animTime = static_cast<float>(t);
}

}  // namespace

// Entries are reused, so everything from the last use, links and counters included, is wiped
// before the new values go in.
void TrackEntry::Reset(const Animation* animation, int track, bool loops) {
  *this = TrackEntry{};
  animation_ = animation;
  track_ = track;
  loop = loops;
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  defaultMix = data_->defaultMix;
  tracks_.reserve(kInitialTracks);
  notices_.reserve(kInitialNotices);
  releasing_.reserve(kInitialEntries);
  freeEntries_.reserve(kInitialEntries);
  // The free list keeps pointers into the store, so the store must not move its elements as it
  // grows.
  for (int i = 0; i < kInitialEntries; ++i) freeEntries_.push_back(&entryStore_.emplace_back());
}

const Animation* AnimationState::Find(std::string_view name) const {
  const Animation* a = data_->FindAnimation(name);
  if (!a && log_)
    log_->Warning(logContext_ + ": no animation \"" + std::string(name) + "\" in skeleton \"" + data_->name +
                  "\"");
  return a;
}

TrackEntry* AnimationState::NewEntry(const Animation& animation, int track, bool loop) {
  TrackEntry* e;
  if (freeEntries_.empty()) {
    e = &entryStore_.emplace_back();
  } else {
    e = freeEntries_.back();
    freeEntries_.pop_back();
  }
  e->Reset(&animation, track, loop);
  return e;
}

// Only marks the entry for reuse, since queued notices may still point at it; Drain hands it to
// the free list. Release an entry once per use, or two tracks could be given the same one.
void AnimationState::Release(TrackEntry* entry) {
  if (entry) releasing_.push_back(entry);
}

void AnimationState::ReleaseChain(TrackEntry* entry) {
  for (TrackEntry* e = entry; e; e = e->next_) Release(e);
}

// Callers rule out negative tracks first. The reference points into the vector, so a later call
// that grows it leaves the reference dangling.
TrackEntry*& AnimationState::Track(int track) {
  if (track >= static_cast<int>(tracks_.size())) tracks_.resize(track + 1, nullptr);
  return tracks_[track];
}

TrackEntry* AnimationState::GetCurrent(int track) const {
  return track >= 0 && track < static_cast<int>(tracks_.size()) ? tracks_[track] : nullptr;
}

// Mixes set on this state win over those of the skeleton data, and the default covers the
// remaining pairs. A pair has a direction: a mix from A to B says nothing about B to A.
float AnimationState::MixFor(const Animation* from, const Animation* to) const {
  for (const MixData& m : mixes_)
    if (m.from == from && m.to == to) return m.duration;
  for (const MixData& m : data_->mixes)
    if (m.from == from && m.to == to) return m.duration;
  return defaultMix;
}

void AnimationState::SetMix(std::string_view from, std::string_view to, float duration) {
  const Animation* a = Find(from);
  const Animation* b = Find(to);
  if (!a || !b) return;
  for (MixData& m : mixes_)
    if (m.from == a && m.to == b) {
      m.duration = duration;
      return;
    }
  mixes_.push_back({a, b, duration});
}

// ---- playing ----

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  const Animation* a = Find(name);
  return a ? SetAnimation(track, *a, loop) : nullptr;
}

TrackEntry* AnimationState::SetAnimation(int track, const Animation& animation, bool loop) {
  if (track < 0) return nullptr;
  TrackEntry* e = NewEntry(animation, track, loop);
  TrackEntry* current = Track(track);
  if (current) {
    // Setting an animation drops the whole queue behind the current one. Those followers never
    // started, so they get no End notice.
    ReleaseChain(current->next_);
    current->next_ = nullptr;
    if (current->started_) {
      e->mixDuration = MixFor(current->animation_, &animation);
      Replace(current, e);
      Drain();
      return e;
    }
    // An entry still waiting out its delay has shown no pose, so it is dropped with neither a
    // crossfade nor an End notice.
    Release(current);
  }
  Track(track) = e;
  Begin(e);
  Drain();
  return e;
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  const Animation* a = Find(name);
  return a ? AddAnimation(track, *a, loop, delay) : nullptr;
}

TrackEntry* AnimationState::AddAnimation(int track, const Animation& animation, bool loop, float delay) {
  if (track < 0) return nullptr;
  TrackEntry* e = NewEntry(animation, track, loop);
  TrackEntry*& slot = Track(track);
  if (!slot) {
    slot = e;
    if (delay > 0)
      e->trackTime_ = -delay;  // waits, counting up to 0
    else
      Begin(e);
    Drain();
    return e;
  }
  TrackEntry* last = slot;
  while (last->next_) last = last->next_;
  last->next_ = e;
  // A positive delay counts from the previous entry's start. Zero or less counts from the end of
  // its first cycle: a duration of 1.2 with a delay of -0.2 starts the follower at 1.0. The result
  // is held at 0 or later.
  e->startAt_ = delay > 0 ? delay : std::max(0.0f, last->animation_->duration + delay);
  e->mixDuration = MixFor(last->animation_, &animation);
  Drain();
  return e;
}

// Queued followers and the outgoing side of a crossfade go without notices; only a started current
// entry reports End. The track is emptied before Drain, so a listener that plays something on it
// finds it free.
void AnimationState::ClearTrack(int track) {
  TrackEntry* e = GetCurrent(track);
  if (!e) return;
  ReleaseChain(e->next_);
  e->next_ = nullptr;
  Release(e->mixingFrom_);
  e->mixingFrom_ = nullptr;
  if (e->started_) Notify(NoticeKind::End, e);
  Release(e);
  tracks_[track] = nullptr;
  Drain();
}

void AnimationState::ClearTracks() {
  for (int i = 0; i < trackCount(); ++i) ClearTrack(i);
}

void AnimationState::Begin(TrackEntry* entry) {
  entry->started_ = true;
  Notify(NoticeKind::Start, entry);
}

// `next` takes the track from the started entry `current`, which ends and
// stays only as the outgoing side of the crossfade.
void AnimationState::Replace(TrackEntry* current, TrackEntry* next) {
  Notify(NoticeKind::End, current);
  // An outgoing entry keeps no outgoing entry of its own. If C interrupts the crossfade from A to
  // B, A is dropped at once and C blends from B alone.
  Release(current->mixingFrom_);
  current->mixingFrom_ = nullptr;
  current->next_ = nullptr;
  next->mixingFrom_ = current;
  next->mixTime_ = 0;
  tracks_[current->track_] = next;
  Begin(next);
}

// ---- time ----

void AnimationState::Update(float delta) {
  double d = static_cast<double>(delta) * timeScale;
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    TrackEntry* e = tracks_[i];
    if (!e) continue;
    if (!e->started_) {
      e->trackTime_ += d;
      if (e->trackTime_ < -kEps) continue;
      // Time beyond the delay is not lost: an entry at -0.01 given 0.03 starts and moves on by
      // 0.02.
      double over = std::max(0.0, e->trackTime_);
      e->trackTime_ = 0;
      Begin(e);
      AdvanceEntry(e, over);
      continue;
    }
    if (TrackEntry* from = e->mixingFrom_) {
      AdvanceSilently(*from, d * from->timeScale, from->animTime_);
      // The crossfade runs on the state's time, unaffected by either entry's own time scale.
      e->mixTime_ += static_cast<float>(d);
      if (e->mixTime_ >= e->mixDuration - kEps) {
        Release(from);
        e->mixingFrom_ = nullptr;
      }
    }
    AdvanceEntry(e, d);
  }
  Drain();
}

// Moves an entry on and hands over to its follower when due. The start point is in the entry's
// scaled time, so the leftover is divided by its scale before the follower applies its own. At
// scale 2, a delta of 0.1 gives 0.2; with 0.05 to go, 0.15 remains, which is 0.075 unscaled. The
// recursion lets one long update pass through several short followers.
void AnimationState::AdvanceEntry(TrackEntry* e, double delta) {
  double d = delta * e->timeScale;
  if (TrackEntry* n = e->next_) {
    double toStart = n->startAt_ - e->trackTime_;
    if (d >= toStart - kEps) {
      double used = std::max(0.0, toStart);
      Progress(e, used);
      double leftover = e->timeScale > 0 ? (d - used) / e->timeScale : 0.0;
      Replace(e, n);
      AdvanceEntry(n, std::max(0.0, leftover));
      return;
    }
  }
  Progress(e, d);
}

void AnimationState::Progress(TrackEntry* e, double delta) {
  // Track time keeps counting across loops and after a one-shot has finished, so a follower queued
  // for later still comes due.
  e->trackTime_ += delta;
  const float dur = e->animation_->duration;
  if (dur <= kEps) {
    // An instant animation: its events and one completion, then it holds.
    if (e->includeStart_) FireEvents(e, 0, dur, true);
    e->includeStart_ = false;
    if (e->loopsDone_ == 0) {
      e->loopsDone_ = 1;
      Notify(NoticeKind::Complete, e);
    }
    e->animTime_ = dur;
    return;
  }
  double local = e->animTime_;
  double rem = delta;
  // Each pass covers at most one cycle, so a long step reports every completion in order. For a 1
  // s loop at 0.9 moved by 0.25, the first pass fires events up to 1 and completes, and the second
  // covers 0 to 0.15.
  for (;;) {
    if (!e->loop && e->loopsDone_ > 0) break;  // a finished one-shot holds its last pose
    double end = local + rem;
    if (end < dur - kEps) {
      FireEvents(e, static_cast<float>(local), static_cast<float>(end), e->includeStart_);
      e->includeStart_ = false;
      local = end;
      break;
    }
    FireEvents(e, static_cast<float>(local), dur, e->includeStart_);
    ++e->loopsDone_;
    Notify(NoticeKind::Complete, e);
    if (!e->loop) {
      e->includeStart_ = false;
      local = dur;
      break;
    }
    // The next cycle begins where this one ended, so its events at time 0
    // fire now, after the completion.
    e->includeStart_ = true;
    rem = std::max(0.0, end - dur);
    local = 0;
  }
  e->animTime_ = static_cast<float>(local);
}

void AnimationState::FireEvents(TrackEntry* e, float from, float to, bool includeFrom) {
  // Both bounds shift by the same tolerance, so neighbouring steps neither miss nor repeat an
  // event. A step ending at 0.49995 fires the event at 0.5, and the next one starts looking at
  // 0.50005 and skips it.
  double lo = includeFrom ? from - kEps : from + kEps;
  double hi = to + kEps;
  for (const EventKey& key : e->animation_->events) {
    // Stopping here relies on the events being in time order.
    if (key.time > hi) break;
    if (key.time > lo) Notify(NoticeKind::Event, e, &key);
  }
}

// ---- pose ----

void AnimationState::Apply(Skeleton& skeleton) const {
  skeleton.BeginPose();
  // Tracks are applied in ascending order, so a higher track blends over what the lower ones
  // posed.
  for (const TrackEntry* e : tracks_) {
    if (!e || !e->started_) continue;
    float mix = 1;
    if (const TrackEntry* from = e->mixingFrom_) {
      // A crossfade of no length shows the new animation fully even before the next Update drops
      // the old one.
      mix = e->mixDuration > 0 ? std::min(1.0f, e->mixTime_ / e->mixDuration) : 1.0f;
      // At a mix of 0.25, properties only the outgoing animation keys get 0.75 of its alpha. Those
      // both key get its full alpha, and the incoming animation then pulls them a quarter of the
      // way.
      from->animation_->Apply(skeleton, from->animTime_, from->alpha * (1 - mix), e->animation_, from->alpha);
    }
    // The incoming side shows its attachments at once: a muzzle flash keyed
    // at the start of a shot must not wait for the crossfade's middle.
    e->animation_->Apply(skeleton, e->animTime_, e->alpha * mix, nullptr, 1, e->alpha);
  }
  skeleton.UpdateWorldTransform();
}

// ---- notices ----

void AnimationState::Notify(NoticeKind kind, TrackEntry* entry, const EventKey* event) {
  notices_.push_back({kind, entry, event});
}

void AnimationState::Drain() {
  if (draining_) return;  // the outer round delivers what this call queued
  draining_ = true;
  // The size is read again on each pass, so notices queued by listeners are delivered in this same
  // round.
  for (std::size_t i = 0; i < notices_.size(); ++i) {
    // Copied, because a listener may queue more notices and make the vector move its storage.
    Notice n = notices_[i];
    // By index: a listener may add listeners (a deque keeps the running one in place).
    for (std::size_t j = 0; j < listeners_.size(); ++j) {
      Listener& l = listeners_[j];
      if (l.id == 0 || l.kind != n.kind) continue;
      if (n.kind == NoticeKind::Event)
        l.onEvent(*n.entry, *n.event);
      else
        l.onEntry(*n.entry);
    }
  }
  notices_.clear();
  // Entries become reusable only now that no queued notice points at them.
  freeEntries_.insert(freeEntries_.end(), releasing_.begin(), releasing_.end());
  releasing_.clear();
  listeners_.erase(
      std::remove_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return l.id == 0; }),
      listeners_.end());
  draining_ = false;
}

AnimationState::ListenerId AnimationState::AddListener(NoticeKind kind, EntryListener onEntry,
                                                       EventListener onEvent) {
  ListenerId id = nextListener_++;
  // The wrappers below fill just the callback that Drain calls for their kind; the other stays
  // empty.
  listeners_.push_back({id, kind, std::move(onEntry), std::move(onEvent)});
  return id;
}

AnimationState::ListenerId AnimationState::OnStart(EntryListener listener) {
  return AddListener(NoticeKind::Start, std::move(listener), {});
}
AnimationState::ListenerId AnimationState::OnEnd(EntryListener listener) {
  return AddListener(NoticeKind::End, std::move(listener), {});
}
AnimationState::ListenerId AnimationState::OnComplete(EntryListener listener) {
  return AddListener(NoticeKind::Complete, std::move(listener), {});
}
AnimationState::ListenerId AnimationState::OnEvent(EventListener listener) {
  return AddListener(NoticeKind::Event, {}, std::move(listener));
}

// Id 0 marks a removed listener, which Drain skips from then on. During delivery the erasing is
// left to Drain, since it would shift the indexes in use and could destroy the callback that is
// running; a listener can therefore remove itself.
void AnimationState::RemoveListener(ListenerId id) {
  for (Listener& l : listeners_)
    if (l.id == id) l.id = 0;
  if (!draining_)
    listeners_.erase(
        std::remove_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return l.id == 0; }),
        listeners_.end());
}

}  // namespace engine
