#pragma once
/// \file Laser.h
/// A 2D laser: a beam cast each tick from its object along the object's x
/// axis (turned and mirrored with it) against physics layer masks, drawn with
/// its glow, reporting the colliders it touches.
///
///     LaserDef def;
///     def.hitMask = LayerBit(kPlayerLayer);     // what the beam reports
///     def.blockMask = LayerBit(kGroundLayer);   // what stops it
///     def.warmUp = 1.0f;                        // telegraph before it fires
///     auto& laser = object.AddComponent<Laser>(def);
///     laser.OnHit([](const LaserHit& hit) { hit.collider->object().SendMessage(...); });
///     laser.SwitchOn();
///
/// States: Off (nothing drawn or cast) → switched on while the object is
/// active: WarmingUp for `warmUp` seconds of game time (a thin blinking sight
/// line shows where the beam will strike; nothing is reported) → Firing (the
/// full beam; hits are reported). A laser that does not `fire` is an aiming
/// sight: it stays in the warm-up look for as long as it is on. Deactivating the object (or disabling the
/// component) stops the beam; when it is active again and still switched on,
/// the warm-up starts over, so a beam that reappears always telegraphs first.
///
/// The beam runs from the object's position up to `length`, and ends on the
/// first collider of a `blockMask` layer. Colliders of `hitMask` layers along
/// it (up to and including the blocker) are touched. Each touched collider is
/// reported the tick it enters the beam, then again every `reportInterval`
/// seconds while it stays (every tick when 0). Colliders of the `carrier`
/// (the machine the laser is mounted on) and of everything under it are never
/// seen, so a laser does not hit its own machine.
///
/// The cast runs in Update, after the tick's physics step, against the world
/// as the step left it. Listeners run on the game thread inside Update and may
/// do anything, including switching lasers off and removing themselves.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Renderable.h"

namespace engine {

class Scene;
class Laser;

/// How a laser casts, reports and looks (fill what differs).
struct LaserDef {
  float length = 20.0f;         ///< reach of the beam, world units
  LayerMask hitMask = 0;        ///< layers whose colliders the beam reports
  LayerMask blockMask = 0;      ///< layers whose colliders stop the beam (walls, ground)
  bool hitTriggers = true;      ///< whether trigger colliders are seen
  float warmUp = 0.0f;          ///< telegraph seconds before firing after it is switched on
  bool fires = true;            ///< false: an aiming sight, drawn as the telegraph while it is on
  float reportInterval = 0.0f;  ///< seconds between reports of a collider that stays in the beam
  bool visible = true;          ///< draw the beam (false: a beam that only reports)
  float width = 0.22f;          ///< the bright beam, world units
  float glowWidth = 0.7f;       ///< the glow around it
  Color coreColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color beamColor{0.42f, 0.95f, 1.0f, 1.0f};
  Color glowColor{0.42f, 0.95f, 1.0f, 0.3f};
  Color telegraphColor{1.0f, 0.35f, 0.35f, 0.8f};
  float telegraphWidth = 0.05f;
};

/// One collider the beam touches.
struct LaserHit {
  Laser* laser = nullptr;
  Collider* collider = nullptr;
  Vec2 point{};   ///< where the beam meets its surface
  Vec2 normal{};  ///< the surface normal there
  float distance = 0.0f;
  bool entered = false;  ///< true on the tick the collider came into the beam
};

class Laser : public Renderable {
 public:
  enum class State { Off, WarmingUp, Firing };
  using HitListener = std::function<void(const LaserHit&)>;
  using ListenerId = int;

  explicit Laser(LaserDef def = {});

  /// The settings; changes take effect at the next cast.
  LaserDef def;
  /// The machine the laser is mounted on: its colliders and those under it
  /// are never seen. Unset (or gone): the laser's own object.
  ObjectRef carrier;

  // ---- switching ----
  /// Switches the beam on (from the warm-up); does nothing when already on.
  void SwitchOn();
  /// Switches it off: nothing more is drawn or reported.
  void SwitchOff();
  void SetOn(bool on) { on ? SwitchOn() : SwitchOff(); }
  bool isOn() const { return on_; }
  /// Off while switched off or inactive; else warming up or firing.
  State state() const;
  /// Game seconds of warm-up left (0 when not warming up).
  float warmUpLeft() const;

  // ---- the hit report ----
  /// Calls `listener` for every report (see the file comment). Returns an id for RemoveListener.
  ListenerId OnHit(HitListener listener);
  void RemoveListener(ListenerId id);

  // ---- the beam as last cast ----
  /// Where the beam starts and which way it points (unit vector).
  Vec2 origin() const { return origin_; }
  Vec2 direction() const { return direction_; }
  /// Where it ends: on the blocker, or at full length.
  Vec2 endPoint() const { return end_; }
  /// The collider that stops it, or null.
  Collider* blocker() const { return blocker_; }
  /// The colliders it touched at the last cast, nearest first (empty unless firing).
  const std::vector<LaserHit>& touching() const { return touching_; }

  /// Every laser of `scene`, active or not, in creation order.
  static std::vector<Laser*> AllIn(const Scene& scene);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Draw(DrawList& list) override;
  Bounds WorldBounds() const override;

 private:
  struct Reported {
    std::uint32_t colliderId;
    double at;  ///< game time of the last report
  };
  void Cast(bool report);
  void CollectReports();
  void Deliver();
  void DrawTelegraph(DrawList& list, const DrawPlacement& at) const;
  void DrawBeam(DrawList& list, const DrawPlacement& at) const;

  bool on_ = false;
  bool running_ = false;  ///< switched on while enabled on an active object
  float warmElapsed_ = 0.0f;
  float flicker_ = 0.0f;
  Vec2 origin_{}, direction_{1, 0}, end_{};
  Collider* blocker_ = nullptr;
  std::vector<RaycastHit> scratch_;
  std::vector<LaserHit> touching_;
  std::vector<LaserHit> due_;  ///< the reports of this cast, delivered after it
  std::vector<Reported> reported_, reportedNext_;
  std::vector<std::pair<ListenerId, HitListener>> listeners_;
  ListenerId nextListener_ = 1;
  bool dispatching_ = false;
};

}  // namespace engine
