#pragma once
// How a boss fight looks, on top of what the boss does: the name banner and a
// slight zoom-out while the boss makes its entrance, smoke once it is down to
// two thirds of its health and sparks with thicker smoke at one third, and a
// death that lasts: explosions chained over its body, then a white flash, one
// big blast, a heavy shake and a fountain of coin glints where it fell.
//
// Presentation only: it reads the boss's health and death (the `health` and
// `dead` faces the template sets), never writes the boss, and uses its own
// random source, so the fight plays the same with or without it. Its effects
// are pooled explosions and emitters made at creation.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/device/Random.h"

namespace engine {
class Object;
class ParticleEmitter;
namespace ui {
class Group;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace game {

class BossPresentation : public engine::Component {
 public:
  // ---- set by the template ----
  std::string title;     ///< the banner's name line
  std::string subtitle;  ///< the line under it
  /// The boss's health as a share of full health (1 full, 0 dead).
  std::function<float()> health;
  std::function<bool()> dead;
  /// The box over the boss's body, around its object (local units, mirrored with it).
  engine::Vec2 bodyCentre{0, 1};
  engine::Vec2 bodyHalfSize{2, 1};
  /// The camera's field of view while the fight lasts (0: the level's own):
  /// the intro's zoom settles on it, and the death eases back to the level's.
  /// A boss that flies high takes a wider view, so it stays below the HUD strip.
  float fightFieldOfView = 0;

  // ---- timings (seconds) ----
  static constexpr float kBannerSeconds = 3.0f;
  static constexpr float kZoomOutFieldOfView = 66.0f;  ///< about an eighth more of the arena
  static constexpr float kDeathSeconds = 2.0f;
  static constexpr float kChainStep = 0.16f;  ///< between two explosions of the chain
  static constexpr float kFlashSeconds = 0.45f;
  /// Health shares at which the smoke and then the sparks start.
  static constexpr float kSmokeShare = 2.0f / 3.0f;
  static constexpr float kSparkShare = 1.0f / 3.0f;

  /// 0 unharmed, 1 smoking (at or below two thirds), 2 burning (at or below one third).
  int damageState() const { return damageState_; }
  /// Seconds since death began, or a negative number while alive.
  float deathClock() const { return deathClock_; }
  /// How much of the white flash is on screen now (0..1).
  float flashAlpha() const;
  /// The name banner is on screen, and where it is on its way: -1 still off to
  /// the left, 0 in place, 1 gone off to the right.
  bool bannerShown() const;
  float bannerSlide() const;
  /// Explosions the death chain has set off so far.
  int chainCount() const { return chainCount_; }

  /// The boss begins its entrance: the banner and the zoom-out start (in a
  /// level only; a boss shown elsewhere, as in the gallery, stays quiet).
  void Introduce();
  /// Adds a presentation to `boss` that follows the boss's `health` out of
  /// `healthStart` and its `dead` flag (fields of the boss's own component,
  /// which lives as long as the object).
  static BossPresentation& Watch(engine::Object& boss, const float& health, const float& healthStart,
                                 const bool& dead, std::string title, std::string subtitle,
                                 engine::Vec2 bodyCentre, engine::Vec2 bodyHalfSize);
  /// `Introduce` on the presentation of `boss`, when it has one.
  static void IntroduceOn(engine::Object& boss);

  void Start() override;
  void LateUpdate() override;
  /// A boss hidden mid-show takes its banner and flash with it and gives the view back.
  void OnDisable() override;
  void OnDestroy() override;

 private:
  /// Builds the effects and, in a level, the screen: once, at Start or at an earlier Introduce.
  void Prepare();
  void BuildScreen();
  void BuildDamageEffects();
  void FollowHealth();
  void RunIntro(float dt);
  void RunDeath(float dt);
  void Finale();
  engine::Vec2 RandomBodyPoint();
  void Blast(engine::Vec2 at, bool big);
  void SetScreenAlphas();

  engine::Object* screen_ = nullptr;  ///< the banner's and the flash's canvas (in a level)
  engine::ui::RectTransform* banner_ = nullptr;
  engine::ui::Group* flash_ = nullptr;
  engine::ParticleEmitter* smoke_ = nullptr;
  engine::ParticleEmitter* sparks_ = nullptr;
  engine::ParticleEmitter* fountain_ = nullptr;
  float introClock_ = -1;
  float deathClock_ = -1;
  float nextBlast_ = 0;
  int chainCount_ = 0;
  int damageState_ = 0;
  bool finaleDone_ = false;
  float baseFieldOfView_ = 60;
  float FightFieldOfView() const;
  engine::Random random_{0xb055};
};

}  // namespace game
