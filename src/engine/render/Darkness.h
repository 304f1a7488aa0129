#pragma once
/// \file Darkness.h
/// A darkness over the world that the scene's lights shine through
/// (LightSource): one mesh over the covered box, a grid of `cellSize` cells
/// whose corners carry the darkness left by the lights there, so the renderer
/// blends the soft edges between corners; rows of wholly dark cells are drawn
/// as one quad and wholly lit cells not at all. The lights' tints are a second
/// mesh over it (a fan each). So the whole darkness costs two draw calls and
/// a few thousand corners worked out on the CPU, however many lights there
/// are, and no work per pixel beyond the GPU's blending.
///
/// It covers the main camera's view (by default) or a box of `area` centred
/// on its object. Put it on a sorting layer above what the dark should hide
/// and below what should shine in it (shots, flashes).

#include <vector>

#include "engine/render/Renderable.h"

namespace engine {

class Darkness : public Renderable {
 public:
  /// The darkness where no light falls: its colour, and by alpha how dark (0..1).
  Color shade{0.02f, 0.02f, 0.05f, 0.85f};
  /// The grid's cell in world units: smaller is softer and costs more corners.
  float cellSize = 0.5f;
  /// Zero: covers the main camera's view; else the size of the covered box around the object.
  Vec2 area{0, 0};

  void Draw(DrawList& list) override;
  /// Always on screen when it covers the view; else its box.
  Bounds WorldBounds() const override;

  /// How much darkness is left at `point` (0: lit through, 1: untouched), from
  /// the lights switched on now; what the mesh's corners carry.
  float DarknessAt(Vec2 point) const;

 private:
  struct Lit {
    Vec2 centre;
    float radius, strength;
    Color glow;
  };
  /// The lights that reach `box`, with their strength now.
  void GatherLights(const Bounds& box, std::vector<Lit>& lit) const;
  static float DarknessOfLit(const std::vector<Lit>& lit, Vec2 point);
  void DrawShade(DrawList& list, const Bounds& box);
  void DrawGlows(DrawList& list);
  void Quad(Vec2 min, Vec2 max, float a00, float a10, float a01, float a11);

  // Kept between frames, so drawing does not allocate once warmed up.
  std::vector<Lit> lit_;
  std::vector<float> corners_;
  std::vector<DrawVertex> mesh_;
};

}  // namespace engine
