#pragma once
/// \file Picture.h
/// What an image shows: a stack of vector shapes laid out inside the image's
/// rectangle (the game's art is drawn from shapes, no bitmaps), optionally
/// over a texture the renderer made. Pictures are plain values: buttons keep
/// one per state and swap them.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/UiTypes.h"

namespace engine::ui {

/// One filled shape of a picture. Boxes and polygon points are normalised to
/// the image's rectangle (0,0 its lower-left corner, 1,1 its upper-right), so
/// a picture stretches with its image.
struct Shape {
  enum class Kind : std::uint8_t { Rect, RoundedRect, Ellipse, Polygon, Vignette };
  Kind kind = Kind::Rect;
  RectF box{{0, 0}, {1, 1}};
  /// RoundedRect: corner radius in the image's local units (not normalised),
  /// so corners stay round on wide buttons.
  float cornerRadius = 0;
  /// Polygon: the corners, normalised inside `box`. Must be convex.
  std::vector<Vec2> points{};
  Color fill{1, 1, 1, 1};
  /// With `gradient`, the fill blends from `fill` at the bottom of the box to
  /// `fillTop` at its top.
  bool gradient = false;
  Color fillTop{1, 1, 1, 1};
  /// An outline drawn inside the shape's edge; `outlineWidth` in local units.
  Color outline{0, 0, 0, 0};
  float outlineWidth = 0;
  /// Vignette: the share of the box (each way, around its centre) that stays
  /// clear; `fill` is reached at the box's edges and corners.
  float clearShare = 0.6f;

  static Shape Box(Color fill, RectF box = {{0, 0}, {1, 1}});
  static Shape Rounded(Color fill, float cornerRadius, RectF box = {{0, 0}, {1, 1}});
  static Shape Oval(Color fill, RectF box = {{0, 0}, {1, 1}});
  static Shape ConvexPolygon(Color fill, std::vector<Vec2> points, RectF box = {{0, 0}, {1, 1}});
  /// A smooth radial frame: clear inside an ellipse of `clearShare` of the box,
  /// easing out to `edge` at the box's edges and most at its corners (a
  /// damage vignette). It covers its box, as a rectangle does, for touches.
  static Shape Vignette(Color edge, float clearShare = 0.6f, RectF box = {{0, 0}, {1, 1}});
  Shape& Outlined(Color color, float width) {
    outline = color;
    outlineWidth = width;
    return *this;
  }
  Shape& Gradient(Color top) {
    gradient = true;
    fillTop = top;
    return *this;
  }

  /// The shape's edge in the local units of an image whose rectangle is `rect`.
  void Points(const RectF& rect, std::vector<Vec2>& out) const;
};

/// Per-texel opacity of a texture, for alpha hit-testing of textured pictures.
/// Row 0 is the top row of the texture.
struct AlphaMask {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> alpha;  ///< width × height values, 0..255
  /// Opacity 0..1 at texture coordinates `uv` (0,0 top-left); 0 outside.
  float At(Vec2 uv) const;
};

struct Picture {
  /// Drawn in order, the first at the bottom, over the texture.
  std::vector<Shape> shapes;
  /// A texture of the renderer stretched over the rectangle; 0 for none.
  std::uint32_t textureId = 0;
  /// The texture's opacity for hit-testing; without one a texture counts as opaque.
  std::shared_ptr<const AlphaMask> textureAlpha{};

  /// No shapes and no texture: the image draws a plain rectangle in its colour.
  bool plain() const { return shapes.empty() && textureId == 0; }

  static Picture Of(Shape shape);
  static Picture Of(std::vector<Shape> shapes);
  static Picture Texture(std::uint32_t textureId, std::shared_ptr<const AlphaMask> alpha = {});

  /// Opacity 0..1 of the picture at the local point `p` of an image whose
  /// rectangle is `rect` (the topmost opaque part counts; outside every shape 0).
  float AlphaAt(const RectF& rect, Vec2 p) const;
};

}  // namespace engine::ui
