#pragma once
/// \file LightSource.h
/// A light that shines through a Darkness of its scene: a soft disc around its
/// object, full at the centre and gone at `radius`, and a tint (`glow`) laid
/// over what it lights. A light counts while its object is active and the
/// component enabled; it lists itself with its scene's LightSystem (made on
/// first use), so lights cost nothing in a scene without darkness but a place
/// on that list. Flashes and blasts set `fadeSeconds` and fade out on game
/// time from the moment they are switched on; lamps may flicker. Everything
/// is a function of game time, so a headless run draws the same light.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class LightSystem;

class LightSource : public Component {
 public:
  LightSource() = default;
  ~LightSource() override;

  /// Where the light ends, in world units (must be above 0 to light anything).
  float radius = 4;
  /// How much of the darkness it takes away at its centre (1: all; values are clamped to 0..1).
  float intensity = 1;
  /// The tint over what it lights: its colour, and by its alpha how strongly
  /// at the centre (fading to none at `radius`). Transparent for none.
  Color glow{1.0f, 0.82f, 0.55f, 0.16f};
  /// Above 0: the light fades to nothing over this many game seconds after it
  /// was switched on (a muzzle flash, a blast); showing it again restarts it.
  float fadeSeconds = 0;
  /// 0..1: how much a flame's unsteadiness dims it now and then (0: steady).
  float flicker = 0;
  /// Sets this lamp's flicker apart from its neighbours'.
  float phase = 0;
  /// Offset of the light's centre from the object, in world units.
  Vec2 offset{0, 0};

  /// The light's strength now, 0..1: the intensity with fade and flicker applied.
  float Strength() const;
  /// The light's centre in world units.
  Vec2 Centre() const;

 private:
  friend class LightSystem;
  void LiveChanged(bool live) final;

  double since_ = 0;  ///< game time it was last switched on
  LightSystem* listedIn_ = nullptr;
  std::size_t listIndex_ = 0;
};

}  // namespace engine
