#pragma once
/// \file Camera.h
/// The orthographic 2D camera: a component whose object's position is the
/// centre of the view. The view is 2 × orthographicSize world units tall (and
/// as wide as the screen's aspect makes it), narrowed by `zoom` and by a field
/// of view below the default 60 degrees; the camera rig adds a shake offset.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderable.h"

namespace engine {

class Scene;

/// Where the camera looks, as plain numbers (what the renderer needs).
struct CameraView {
  Vec2 centre;           ///< world point at the middle of the screen
  float halfHeight = 5;  ///< world units from the centre to the top edge
  Color background = Color::Hex(0x1b2233);

  /// World units to pixels on a screen `screenHeight` pixels tall.
  float PixelsPerUnit(int screenHeight) const { return screenHeight / (2.0f * halfHeight); }
  Vec2 WorldToScreen(Vec2 world, int screenWidth, int screenHeight) const;
  Vec2 ScreenToWorld(Vec2 screen, int screenWidth, int screenHeight) const;
  /// The world box the screen shows.
  Bounds Visible(int screenWidth, int screenHeight) const;
};

class Camera : public Component {
 public:
  /// Half the view height in world units at zoom 1 and the default field of view.
  float orthographicSize = 5.0f;
  /// Degrees. 60 shows the orthographic size as it is; a narrower angle zooms
  /// in as a lens would (the view shrinks by tan(fov/2) / tan(30°)). Clamped to 1..179.
  float fieldOfView = kDefaultFieldOfView;
  /// Magnification on top: 2 shows half as much. Must be above 0.
  float zoom = 1.0f;
  /// Added to the view centre without moving the object (the rig's shake).
  Vec2 shakeOffset;
  /// Fills the screen before anything is drawn.
  Color background = Color::Hex(0x1b2233);

  static constexpr float kDefaultFieldOfView = 60.0f;

  /// Registers with the scene's VisibilitySystem (adding it when missing).
  void Awake() override;
  void OnDestroy() override;

  /// World units from the view centre to the top edge, after zoom and field of view.
  float ViewHalfHeight() const;
  /// Half the view width for the device's current screen.
  float ViewHalfWidth() const;
  /// The view centre: the object's position plus the shake offset.
  Vec2 ViewCentre() const;
  CameraView View() const;
  /// The world box on screen for the device's current screen size.
  Bounds ViewBounds() const;
  /// Screen pixels (origin top-left) of a world point, for the device's screen.
  Vec2 WorldToScreenPoint(Vec2 world) const;
  Vec2 ScreenToWorldPoint(Vec2 screen) const;

  /// The first enabled camera on an active object of `scene` (in the order
  /// they were created), or null.
  static Camera* Main(const Scene& scene);
};

}  // namespace engine
