#pragma once
/// \file Curve.h
/// How a timeline key eases into the next key: linear, stepped (hold the key's
/// value until the next one), one of the engine's named eases, or a cubic
/// Bezier through (0,0), (x1,y1), (x2,y2), (1,1) as animation editors draw it.

#include <array>
#include <cstdint>

#include "engine/core/Tween.h"

namespace engine {

class Curve {
 public:
  enum class Kind : std::uint8_t { Linear, Stepped, Eased, Bezier };

  /// Linear.
  Curve() = default;
  static Curve Linear() { return {}; }
  static Curve Stepped();
  static Curve Eased(Ease ease);
  /// A Bezier with control points (x1, y1) and (x2, y2); x1 and x2 are clamped
  /// into [0, 1] so that the curve stays a function of time. Sampled once here,
  /// so evaluating it later costs a table lookup.
  static Curve Bezier(float x1, float y1, float x2, float y2);

  Kind kind() const { return kind_; }
  /// The eased progress for linear progress `t` in [0, 1] (clamped). Stepped
  /// curves give 0 until `t` reaches 1.
  float Apply(float t) const;

 private:
  static constexpr int kSamples = 16;
  Kind kind_ = Kind::Linear;
  Ease ease_ = Ease::Linear;
  std::array<float, kSamples + 1> samples_{};  ///< Bezier y at x = i / kSamples
};

}  // namespace engine
