#pragma once
/// \file TextureAtlas.h
/// Many small pictures packed into one square page, so that the renderer can
/// draw quads of different pictures in one render call: the page is one
/// texture. Pictures go on shelves (rows) in the order they come, each kept
/// apart from its neighbours by a clear gap, so that filtering at a picture's
/// edge never reads another one. A small white patch at the top-left corner
/// lets untextured triangles share the page's render calls (their colour
/// times white is their colour). The side is a power of two, so a pixel
/// position over the side is an exact texture coordinate.
///
/// Plain memory only: the renderer uploads what changed. Not thread-safe.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

class TextureAtlas {
 public:
  /// A picture's place on the page, in pixels from the top-left.
  struct Place {
    int x = 0, y = 0, width = 0, height = 0;
  };

  /// An empty page `side` pixels square (rounded up to a power of two, at
  /// least 64) holding only the white patch.
  explicit TextureAtlas(int side);

  /// Copies `picture` onto the page; false, and the page unchanged, when no
  /// shelf has room for it (or it is empty).
  bool Add(const Image& picture, Place& place);
  /// Forgets every picture; the white patch stays.
  void Clear();

  int side() const { return page_.width; }
  /// The page's pixels (0xAARRGGBB, rows from the top).
  const Image& page() const { return page_; }
  /// Texture coordinates of a pixel corner.
  Vec2 Uv(int x, int y) const {
    const float s = static_cast<float>(page_.width);
    return {static_cast<float>(x) / s, static_cast<float>(y) / s};
  }
  /// Texture coordinates in the middle of the white patch (bilinear filtering
  /// there reads white only).
  Vec2 WhiteUv() const { return Uv(kGap + kWhite / 2, kGap + kWhite / 2); }

 private:
  static constexpr int kGap = 2;    ///< clear pixels between pictures and at the page's edges
  static constexpr int kWhite = 4;  ///< the white patch's side
  struct Shelf {
    int y = 0, height = 0, used = 0;  ///< `used`: pixels taken from the left
  };
  Image page_;
  std::vector<Shelf> shelves_;
};

}  // namespace engine
