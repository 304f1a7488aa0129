#pragma once
/// \file SkeletonData.h
/// The shared, read-only description of one skeleton as loaded from its JSON
/// file: bones, slots, vector-shape attachments grouped into skins, free
/// pictures, declared events, animations and crossfade times. Many Skeleton
/// instances (see Skeleton.h) pose the same SkeletonData; nothing here changes
/// after loading, so it may be shared across scenes.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class ShapeGroup;
class DrawList;
struct DrawPlacement;

/// A bone of the setup pose. Bones come parents first: `parent` is the index
/// of an earlier bone, or -1 for a root.
struct BoneData {
  std::string name;
  int index = 0;
  int parent = -1;
  float x = 0, y = 0;  ///< position in the parent's space
  float rotation = 0;  ///< degrees, counter-clockwise
  float scaleX = 1, scaleY = 1;
  float length = 0;  ///< for authoring and gizmos; does not affect the pose
};

/// A place where one attachment at a time is drawn, following a bone. Slots
/// draw in their index order (the first slot is drawn first, at the back).
struct SlotData {
  std::string name;
  int index = 0;
  int bone = 0;
  Color color{};        ///< multiplied into the attachment's colours
  int attachment = -1;  ///< the setup attachment's name id, -1 for none
};

/// One vector shape of an attachment, in the attachment's space.
struct Shape {
  enum class Kind : std::uint8_t {
    Polygon,  ///< `points`, filled (flat or gradient) and/or outlined
    Circle,   ///< `center`, `radius`
    Rect,     ///< `min`, `size` (with `cornerRadius` > 0: a rounded box)
    Line      ///< an open polyline through `points`, `lineWidth` wide
  };
  Kind kind = Kind::Polygon;
  std::vector<Vec2> points;
  Vec2 center{};
  float radius = 0;
  Vec2 min{};
  Vec2 size{};
  float cornerRadius = 0;

  bool filled = false;  ///< flat `fill` colour
  Color fill{};
  bool gradient = false;  ///< vertical gradient from `bottom` to `top`
  Color bottom{}, top{};
  /// For gradients of circles and rounded boxes, the outline as a polygon
  /// (computed at load, since only polygons and plain boxes take gradients).
  std::vector<Vec2> gradientPoints;

  bool outlined = false;
  float outlineWidth = 0;
  Color outlineColor{};
  /// The closed outline of rects and rounded boxes as points (computed at load).
  std::vector<Vec2> outlinePoints;

  float lineWidth = 0;  ///< Line only; its colour is `fill`
};

/// A picture made of shapes, placed in its slot's bone space by `local`.
struct Attachment {
  std::string name;
  Affine2 local{};            ///< attachment space to bone space
  std::vector<Shape> shapes;  ///< drawn in order
  /// The triangles that are drawn: `shapes` tessellated at load (see
  /// Tessellate), or a picture's shapes recorded in code (see MakePicture).
  /// When null, `shapes` are drawn one by one.
  std::shared_ptr<const ShapeGroup> group;
  Vec2 boundsMin{}, boundsMax{};  ///< box around every shape, in bone space
};

/// Draws `shapes` as they are (one by one: for attachments without a mesh).
void DrawShapes(DrawList& list, const std::vector<Shape>& shapes, const DrawPlacement& at);
/// Records the attachment's shapes once into its `group`, so that drawing it
/// costs placing its triangles rather than building them. The loader does
/// this for every attachment it reads; call it for attachments built in code.
void Tessellate(Attachment& attachment);

/// A picture for slots (sprite attachers) from shapes recorded in code, e.g.
/// with the game's art helpers; `local` places it in the slot's bone space.
std::shared_ptr<const Attachment> MakePicture(std::string name, ShapeGroup shapes, const Affine2& local = {});

/// Turns the box `min`..`max` by `m` and replaces it with the axis-aligned
/// box around the result.
void PlaceBox(const Affine2& m, Vec2& min, Vec2& max);

/// A named set of attachments per slot (a character or a colour variant).
struct Skin {
  std::string name;
  /// For each slot: (attachment name id, attachment) pairs.
  std::vector<std::vector<std::pair<int, const Attachment*>>> slots;
  /// The attachment of `slot` called by name id `nameId`, or null.
  const Attachment* Find(int slot, int nameId) const;
};

/// A crossfade time between two animations (seconds).
struct MixData {
  const Animation* from = nullptr;
  const Animation* to = nullptr;
  float duration = 0;
};

class SkeletonData {
 public:
  std::string name;  ///< the file's stem ("soldier")
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<Skin> skins;                   ///< skins[0] is "default" (possibly empty)
  std::vector<std::string> attachmentNames;  ///< name ids index this
  std::deque<Attachment> attachments;        ///< storage; a deque keeps addresses stable
  std::vector<std::pair<std::string, const Attachment*>> pictures;
  std::deque<EventData> events;
  std::deque<Animation> animations;
  std::string defaultAnimation;  ///< the looping base animation, "" for none
  std::string defaultSkin = "default";
  float defaultMix = 0;        ///< crossfade seconds between any two animations
  std::vector<MixData> mixes;  ///< per-pair crossfades (override defaultMix)

  /// Index of the bone or slot called `name`, or -1.
  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;
  const EventData* FindEvent(std::string_view name) const;
  /// The id of an attachment name used anywhere in the skeleton, or -1.
  int FindAttachmentName(std::string_view name) const;
  /// A free picture (not tied to a slot) by name, or null.
  const Attachment* FindPicture(std::string_view name) const;
  /// The crossfade seconds from `from` to `to`.
  float MixDuration(const Animation* from, const Animation* to) const;
};

/// A picture that keeps its skeleton data alive (for sprite attachers that
/// outlive the component that found the picture). Null when absent.
std::shared_ptr<const Attachment> SharePicture(const std::shared_ptr<const SkeletonData>& data,
                                               std::string_view name);

}  // namespace engine
