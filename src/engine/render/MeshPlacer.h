#pragma once
/// \file MeshPlacer.h
/// Places one local vertex of a mesh: its position through an affine matrix,
/// its colour times a tint and then towards a flash colour (DrawPlacement's
/// Shade). The draw list places copied meshes with it and the renderer places
/// kept meshes (DrawList::MeshKept) with it while it converts them to pixels,
/// so both give the same numbers bit for bit.

#include <cstring>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"

namespace engine {

class MeshPlacer {
 public:
  /// Four floats in one register: x, y and two idle lanes, or a colour.
  using F4 = float __attribute__((vector_size(16)));
  static_assert(sizeof(Color) == sizeof(F4), "a colour is four floats");

  /// `textured` meshes take the tint only, never the flash.
  MeshPlacer(const Affine2& m, Color tint, Color flash, bool textured)
      : column0_{m.a, m.b, 0, 0},
        column1_{m.c, m.d, 0, 0},
        offset_{m.tx, m.ty, 0, 0},
        tint_{tint.r, tint.g, tint.b, tint.a},
        flashed_(!textured && flash.a > 0) {
    // t × keep + flash × k on the colour lanes; alpha × 1 + 0 keeps alpha.
    const float k = flash.a, keep = 1 - k;
    keep_ = F4{keep, keep, keep, 1};
    add_ = F4{flash.r * k, flash.g * k, flash.b * k, 0};
  }

  /// The placed position in lanes 0 and 1.
  F4 Position(Vec2 p) const { return column0_ * p.x + column1_ * p.y + offset_; }

  /// The shaded colour.
  F4 Colour(const Color& c) const {
    F4 colour;
    std::memcpy(&colour, static_cast<const void*>(&c), sizeof colour);
    colour *= tint_;
    if (flashed_) colour = colour * keep_ + add_;
    return colour;
  }

  /// The whole vertex placed, uv kept.
  DrawVertex operator()(const DrawVertex& v) const {
    const F4 p = Position(v.position);
    const F4 colour = Colour(v.color);
    DrawVertex out;
    out.position = {p[0], p[1]};
    std::memcpy(static_cast<void*>(&out.color), &colour, sizeof colour);
    out.uv = v.uv;
    return out;
  }

 private:
  F4 column0_, column1_, offset_, tint_;
  F4 keep_{}, add_{};
  bool flashed_;
};

}  // namespace engine
