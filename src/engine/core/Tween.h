#pragma once
/// \file Tween.h
/// Tweens: values eased over a duration on game or real time. One-shot tweens
/// (move, scale, rotate, value) end themselves when done. Named tweens belong
/// to an object, stay after they finish and are played forwards, backwards,
/// restarted or paused by name, as screen and panel animations are.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

enum class Ease {
  Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
  InSine, OutSine, InOutSine, InBack, OutBack, InOutBack, OutBounce, OutElastic
};

/// The eased value of progress `t` in [0, 1].
float EaseValue(Ease ease, float t);

class TweenManager;

/// A handle to one tween; harmless to use after the tween ended.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(TweenManager* manager, std::uint32_t id) : manager_(manager), id_(id) {}

  TweenHandle& SetEase(Ease ease);
  /// Run on real time: keeps going while the game is frozen.
  TweenHandle& SetRealTime(bool realTime = true);
  TweenHandle& SetDelay(float seconds);
  /// Loops (-1 forever); with `yoyo` every other loop runs backwards.
  TweenHandle& SetLoops(int loops, bool yoyo = false);
  /// Runs when the tween reaches its end going forwards.
  TweenHandle& OnComplete(std::function<void()> callback);
  /// Runs when the tween reaches its start going backwards.
  TweenHandle& OnRewind(std::function<void()> callback);

  void PlayForward();
  void PlayBackwards();
  void Restart();
  void Pause();
  void Kill();
  bool IsActive() const;
  bool IsPlaying() const;
  /// Progress through the duration, 0..1 (not eased).
  float Progress() const;
  std::uint32_t id() const { return id_; }

 private:
  TweenManager* manager_ = nullptr;
  std::uint32_t id_ = 0;
};

class TweenManager {
 public:
  /// Moves the object to the world (or local) position `to`.
  TweenHandle Move(Object& target, Vec2 to, float duration, Ease ease = Ease::OutQuad, bool local = false);
  /// Moves the object's x only.
  TweenHandle MoveX(Object& target, float toX, float duration, Ease ease = Ease::OutQuad);
  TweenHandle Scale(Object& target, Vec2 to, float duration, Ease ease = Ease::OutQuad);
  TweenHandle Rotate(Object& target, float toDegrees, float duration, Ease ease = Ease::OutQuad);
  /// Eases a number from `from` to `to` and hands each value to `apply`.
  TweenHandle Value(Object& owner, float from, float to, float duration, std::function<void(float)> apply,
                    Ease ease = Ease::OutQuad);

  /// A named tween on `owner`: `apply` receives the eased progress 0..1. It
  /// starts paused at progress 0 and stays after finishing.
  TweenHandle AddNamed(Object& owner, std::string name, float duration, std::function<void(float)> apply,
                       Ease ease = Ease::OutQuad);
  /// Named local-position and scale tweens between two values.
  TweenHandle AddNamedMove(Object& owner, std::string name, Vec2 fromLocal, Vec2 toLocal, float duration,
                           Ease ease = Ease::OutQuad);
  TweenHandle AddNamedScale(Object& owner, std::string name, Vec2 from, Vec2 to, float duration,
                            Ease ease = Ease::OutQuad);
  /// Every named tween called `name`, in this scene.
  void PlayForward(std::string_view name);
  void PlayBackwards(std::string_view name);
  void Restart(std::string_view name);
  void Pause(std::string_view name);
  /// The first named tween called `name` (on `owner` when given).
  TweenHandle Find(std::string_view name, const Object* owner = nullptr);

  /// Ends every tween of `target`; with `complete` they jump to their end first.
  void Kill(const Object& target, bool complete = false);
  bool IsTweening(const Object& target) const;
  int count() const;

  /// Advances all tweens. Called by the scene once per tick.
  void Update(float gameDelta, float realDelta);

 private:
  friend class TweenHandle;
  struct Tween {
    std::uint32_t id = 0;
    ObjectRef owner;
    const Object* ownerKey = nullptr;
    std::string name;
    float duration = 0;
    float elapsed = 0;
    float delay = 0;
    int direction = 1;
    int loops = 1;
    int loopsDone = 0;
    bool yoyo = false;
    bool playing = true;
    bool realTime = false;
    bool autoKill = true;
    bool killed = false;
    Ease ease = Ease::OutQuad;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    std::function<void()> onRewind;
  };
  TweenHandle Add(Tween tween);
  Tween* Get(std::uint32_t id);
  const Tween* Get(std::uint32_t id) const;
  void Apply(Tween& t);
  void Step(Tween& t, float dt);
  void Compact();

  std::deque<Tween> tweens_;  ///< a deque: tweens stay put while callbacks add more
  std::uint32_t nextId_ = 1;
  bool updating_ = false;
};

}  // namespace engine
