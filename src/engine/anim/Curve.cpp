#include "engine/anim/Curve.h"

#include <algorithm>

namespace engine {

namespace {

// One coordinate of the cubic Bezier from 0 to 1 with inner control values p1, p2.
float BezierAt(float s, float p1, float p2) {
  float u = 1 - s;
  return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
}

}  // namespace

Curve Curve::Stepped() {
  Curve c;
  c.kind_ = Kind::Stepped;
  return c;
}

Curve Curve::Eased(Ease ease) {
  Curve c;
  c.kind_ = Kind::Eased;
  c.ease_ = ease;
  return c;
}

Curve Curve::Bezier(float x1, float y1, float x2, float y2) {
  Curve c;
  c.kind_ = Kind::Bezier;
  x1 = Clamp01(x1);
  x2 = Clamp01(x2);
  for (int i = 0; i <= kSamples; ++i) {
    float x = static_cast<float>(i) / kSamples;
    // x(s) rises monotonically for x1, x2 in [0, 1]: bisect for the s that gives x.
    float lo = 0, hi = 1;
    for (int step = 0; step < 32; ++step) {
      float mid = (lo + hi) / 2;
      (BezierAt(mid, x1, x2) < x ? lo : hi) = mid;
    }
    c.samples_[i] = BezierAt((lo + hi) / 2, y1, y2);
  }
  c.samples_[0] = 0;
  c.samples_[kSamples] = 1;
  return c;
}

float Curve::Apply(float t) const {
  t = Clamp01(t);
  switch (kind_) {
    case Kind::Linear:
      return t;
    case Kind::Stepped:
      return t >= 1 ? 1.0f : 0.0f;
    case Kind::Eased:
      return EaseValue(ease_, t);
    case Kind::Bezier: {
      float scaled = t * kSamples;
      int i = std::min(static_cast<int>(scaled), kSamples - 1);
      return Lerp(samples_[i], samples_[i + 1], scaled - static_cast<float>(i));
    }
  }
  return t;
}

}  // namespace engine
