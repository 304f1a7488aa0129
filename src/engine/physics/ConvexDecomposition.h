#pragma once
/// \file ConvexDecomposition.h
/// Splits simple polygons (terrain outlines drawn in a map editor are often
/// concave) into the small convex pieces a physics shape can hold.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Splits the simple polygon `outline` (either winding; the last point joins
/// the first) into convex pieces of at most `maxVertices` (>= 3) vertices each,
/// counter-clockwise, that together cover it exactly. Points closer than
/// `weldDistance` to their neighbour are merged and straight-line corners
/// dropped first. Returns false, with `pieces` empty, when the outline has no
/// area left or crosses itself.
bool DecomposeConvex(const std::vector<Vec2>& outline, int maxVertices, float weldDistance,
                     std::vector<std::vector<Vec2>>& pieces);

/// Twice the signed area of `points` (positive when counter-clockwise).
float TwiceSignedArea(const std::vector<Vec2>& points);

}  // namespace engine
