#pragma once
/// \file Graphic.h
/// The base of UI elements that draw (images, texts) and the painter they
/// draw with. A canvas walks its elements in hierarchy order (a parent before
/// its children, siblings in order, so later ones draw on top) and hands each
/// graphic its Frame: where it lies this frame, its group alpha and its clip.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Picture.h"

namespace engine::ui {

/// Where one element lies during a walk of its canvas.
struct Frame {
  Affine2 toScreen;            ///< local units to screen pixels
  Affine2 toCanvas;            ///< local units to canvas units
  RectF rect;                  ///< the element's rectangle in local units
  float alpha = 1;             ///< product of the alphas of the groups above
  bool interactable = true;    ///< no group above turned interaction off
  bool blocksRaycasts = true;  ///< no group above let touches through
  bool clipped = false;        ///< a mask above limits drawing and touches
  RectF clip;                  ///< that mask in screen pixels (min: smallest x and y)

  /// Screen pixels per local unit, measured along the local y axis.
  float pixelScale() const { return std::sqrt(toScreen.c * toScreen.c + toScreen.d * toScreen.d); }
  /// True when the screen point lies inside the clip (always when not clipped).
  bool InsideClip(Vec2 screen) const { return !clipped || clip.Contains(screen); }
};

/// Turns local shapes into screen-space triangles for one graphic at a time:
/// clips them to the graphic's fill region and the frame's mask and batches
/// them into as few draw commands as possible. Everything of one canvas goes
/// into one layer and order, so submission order (hierarchy order) decides
/// what lies on top. Reuses its buffers, so drawing allocates nothing once
/// they have grown.
class Painter {
 public:
  Painter() = default;
  Painter(DrawList& list, int layer, int order = 0) { Reset(list, layer, order); }
  /// Starts a new frame on `list`, drawing in `layer` at `order`.
  void Reset(DrawList& list, int layer, int order = 0) {
    list_ = &list;
    layer_ = layer;
    order_ = order;
    batch_.clear();
    texture_ = 0;
  }

  /// Starts a graphic placed by `frame`, showing only `fill`.
  void Begin(const Frame& frame, const FillRegion& fill = FillRegion::Everything());
  /// A shape of a picture, its colours multiplied by `tint`.
  void AddShape(const Shape& shape, Color tint);
  /// The whole rectangle in one colour.
  void AddRect(const RectF& rect, Color color);
  /// A convex polygon in local units; `colorAt` gives each corner's colour.
  template <class ColorAt>
  void AddConvex(const std::vector<Vec2>& points, ColorAt&& colorAt) {
    poly_.clear();
    for (Vec2 p : points) poly_.push_back({p, colorAt(p), {0, 0}});
    Emit(poly_);
  }
  /// The texture stretched over `rect` (uv 0,0 at the top-left corner).
  void AddTexture(std::uint32_t textureId, const RectF& rect, Color tint);
  /// Sends what was added since the last flush as one draw command.
  void Flush();
  /// A text run at the local point `at` (its baseline point by `align`),
  /// `size` local units tall. Text is skipped when its point is outside the clip.
  void AddText(std::string_view utf8, Vec2 at, float size, Color color, TextAlign align,
               Color outline = {0, 0, 0, 0}, float outlineWidth = 0);

  DrawList& list() { return *list_; }
  const Frame& frame() const { return frame_; }
  int layer() const { return layer_; }
  int order() const { return order_; }

 private:
  void AddVignette(const Shape& shape, Color tint);
  void Emit(Poly& localPoly);
  void EmitPiece(Poly& poly);

  DrawList* list_ = nullptr;
  int layer_ = 0;
  int order_ = 0;
  Frame frame_;
  FillRegion fill_;
  std::uint32_t texture_ = 0;
  Poly poly_, piece_, scratch_;
  std::vector<Vec2> points_, inner_;
  std::vector<DrawVertex> batch_;
};

/// A UI element that draws. `color` tints everything it draws.
class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  /// Whether touches can land on this graphic (and so on the control above it).
  bool raycastTarget = true;

  /// Draws the graphic. Runs on the game thread while the frame is drawn.
  virtual void Paint(Painter& painter, const Frame& frame) = 0;
  /// True when the local point `p` counts as touching this graphic. By default
  /// anywhere inside its rectangle.
  virtual bool HitTest(Vec2 p, const Frame& frame) const { return frame.rect.Contains(p); }
};

}  // namespace engine::ui
