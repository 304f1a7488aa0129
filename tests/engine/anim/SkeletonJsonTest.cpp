// Reading skeleton files: what a sound file gives, and the one clear line a
// broken file gives instead (file name, JSON path of the fault, what is wrong).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RigFixture.h"
#include "engine/anim/SkeletonJson.h"

using engine::Color;
using engine::ParseSkeleton;
using engine::SkeletonData;

namespace {

// Checks the rig section by section. Bones, slots and attachments refer to each other by index
// into the data's arrays, so names are first turned into indices with the Find methods.
TEST(SkeletonJsonTest, ReadsBonesSlotsSkinsPicturesEventsAnimationsAndMixes) {
  auto data = anim_test::Rig();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->name, "rig");

  ASSERT_EQ(data->bones.size(), 4u);
  const engine::BoneData& arm = data->bones[data->FindBone("arm")];
  EXPECT_EQ(arm.parent, data->FindBone("body"));
  EXPECT_FLOAT_EQ(arm.x, 0.5f);
  EXPECT_FLOAT_EQ(arm.length, 1.0f);
  // The root has no parent, which is stored as -1; for the other bones parent is an index into
  // bones.
  EXPECT_EQ(data->bones[0].parent, -1);

  // Slots keep their file order (the draw order); a slot may start empty.
  ASSERT_EQ(data->slots.size(), 3u);
  EXPECT_EQ(data->slots[1].name, "gun");
  EXPECT_EQ(data->slots[1].bone, data->FindBone("hand"));
  // A slot stores its attachment as an index into attachmentNames. An empty slot holds -1, so the
  // value needs checking before it is used to look up a name.
  EXPECT_EQ(data->attachmentNames[data->slots[1].attachment], "pistol");
  EXPECT_EQ(data->slots[2].attachment, -1);

  // Named colours resolve through the file's colour table.
  const engine::Attachment* torso = data->skins[0].Find(0, data->FindAttachmentName("torso"));
  ASSERT_TRUE(torso);
  EXPECT_EQ(torso->shapes[0].fill, Color::Hex(0xf0c090));
  // A box given by its centre; bounds in bone space.
  EXPECT_EQ(torso->shapes[0].min, (engine::Vec2{-0.5f, -1.0f}));
  // Centred on the origin, a box 1 wide and 2 high runs from (-0.5, -1) to (0.5, 1), and as the
  // bounds are in bone space they do not include the body's height above the root.
  EXPECT_EQ(torso->boundsMax, (engine::Vec2{0.5f, 1.0f}));

  ASSERT_TRUE(data->FindSkin("red"));
  EXPECT_EQ(data->FindSkin("red")->Find(0, data->FindAttachmentName("torso"))->shapes[0].fill,
            Color::Hex(0xff0000));
  // The "red" skin holds just what it replaces. Falling back to the default skin is left to the
  // skeleton when it looks up what a slot shows, so a null here is expected.
  EXPECT_EQ(data->FindSkin("red")->Find(1, data->FindAttachmentName("pistol")), nullptr);
  ASSERT_TRUE(data->FindPicture("grenade"));

  // Event keys are sorted by time and take the declared payload unless they override it.
  const engine::Animation* shoot = data->FindAnimation("shoot");
  ASSERT_TRUE(shoot);
  // The first key carries the declared payload, 1 and "bang". The second replaces intValue with 2
  // but still has "bang", so each field falls back on its own.
  ASSERT_EQ(shoot->events.size(), 2u);
  EXPECT_FLOAT_EQ(shoot->events[0].time, 0.0f);
  EXPECT_EQ(shoot->events[0].intValue, 1);
  EXPECT_EQ(shoot->events[0].stringValue, "bang");
  EXPECT_EQ(shoot->events[1].name(), "shoot");
  EXPECT_EQ(shoot->events[1].intValue, 2);
  EXPECT_FLOAT_EQ(shoot->events[1].floatValue, 0.5f);
  EXPECT_EQ(shoot->events[1].stringValue, "bang");

  // A duration is the file's, or the last key's time.
  EXPECT_FLOAT_EQ(data->FindAnimation("idle")->duration, 1.0f);
  EXPECT_FLOAT_EQ(data->FindAnimation("steps")->duration, 1.0f);
  // The last key of "swap" lies at time 0, so a duration of 0 is a valid result and not an error.
  EXPECT_FLOAT_EQ(data->FindAnimation("swap")->duration, 0.0f);

  EXPECT_EQ(data->defaultAnimation, "idle");
  // A mix time belongs to an ordered pair: going from "idle" to "run" takes 0.2 seconds, the way
  // back 0.
  EXPECT_FLOAT_EQ(data->MixDuration(data->FindAnimation("idle"), data->FindAnimation("run")), 0.2f);
  EXPECT_FLOAT_EQ(data->MixDuration(data->FindAnimation("run"), data->FindAnimation("idle")), 0.0f);
}

TEST(SkeletonJsonTest, UnreadableTextIsReportedWithTheFileName) {
  // For a file that cannot be found the message starts with the reader's folder joined to the
  // name.
  EXPECT_EQ(engine::LoadSkeletonFile(engine::AssetReader("/nonexistent"), "ghost.json").error,
            "/nonexistent/ghost.json: not found");
  auto broken = ParseSkeleton(R"({"bones": [)", "broken.json");
  EXPECT_FALSE(broken);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test. The rest of the line, which may hold the JSON library's own wording, is left open.
  EXPECT_EQ(broken.error.rfind("broken.json: not valid JSON", 0), 0u) << broken.error;
  // This text is valid JSON, so it passes the JSON parser and is refused for its type; the path /
  // stands for the whole document.
  EXPECT_EQ(ParseSkeleton("[1, 2]", "list.json").error, "list.json: /: expected an object, got array");
}

// A small sound skeleton; each broken case below patches one fault into it.
const char* kBase = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
  "slots": [{"name": "s", "bone": "root", "attachment": "a"}],
  "skins": {"default": {"s": {"a": {"shapes": [{"type": "circle", "radius": 1, "fill": "#ffffff"}]},
                              "b": {"shapes": [{"type": "line", "points": [[0, 0], [1, 0]], "width": 0.1, "color": "#000000"}]}}}},
  "events": {"e": {}},
  "animations": {"a": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 10}]}}}}
})";

// One row for each fault. The error is compared as a whole, so rewording a message means changing
// its rows here too.
struct BrokenCase {
  const char* patch;     // a JSON merge patch applied to kBase
  const char* expected;  // the whole error line
};

class BrokenSkeletonTest : public ::testing::TestWithParam<BrokenCase> {};

// Guards the rows below: if kBase itself were faulty, a row could stumble over a fault that its
// patch did not bring in.
TEST(SkeletonJsonTest, TheBaseOfTheBrokenCasesIsSound) {
  EXPECT_EQ(ParseSkeleton(kBase, "b.json").error, "");
}

TEST_P(BrokenSkeletonTest, NamesTheFileThePathAndTheFault) {
  nlohmann::json doc = nlohmann::json::parse(kBase);
  // A merge patch merges objects key by key, removes a key set to null and replaces arrays whole.
  // So {"bones": null} drops the field, a patched "shapes" list must be complete, and a patch that
  // sets only a duration of 0.5 keeps the base's rotate keys, whose last one at 1 s makes that
  // duration too short.
  doc.merge_patch(nlohmann::json::parse(GetParam().patch));
  // ParseSkeleton takes the text itself, so no file of this name has to exist; the name is just
  // the start of the error line.
  auto result = ParseSkeleton(doc.dump(), "assets/skeletons/b.json");
  EXPECT_FALSE(result);
  EXPECT_EQ(result.error, GetParam().expected);
}

// Paths count array entries from 0 and write a slash inside a key as ~1, so skin "a/b" becomes
// a~1b. A missing field is reported at the object that lacks it, an unknown one at its own path.
// Among the limits tried, a corner radius of 0.6 exceeds half of the 1 by 1 rect's side, 0.5, and
// "#12345" has five digits where six or eight are needed, while "teal", having no #, is looked up
// as a colour name.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenSkeletonTest,
    ::testing::Values(
        BrokenCase{R"({"bones": null})", "assets/skeletons/b.json: /: missing field \"bones\""},
        BrokenCase{R"({"bones": []})", "assets/skeletons/b.json: /bones: must not be empty"},
        BrokenCase{R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "hips"}]})",
                   "assets/skeletons/b.json: /bones/1/parent: unknown bone \"hips\" (parents come before "
                   "their children)"},
        BrokenCase{R"({"bones": [{"name": "arm", "parent": "root"}, {"name": "root"}]})",
                   "assets/skeletons/b.json: /bones/0/parent: unknown bone \"root\" (parents come before "
                   "their children)"},
        BrokenCase{R"({"bones": [{"name": "root"}, {"name": "root"}]})",
                   "assets/skeletons/b.json: /bones/1/name: duplicate bone \"root\""},
        BrokenCase{R"({"bones": [{"name": "root", "x": "1"}]})",
                   "assets/skeletons/b.json: /bones/0/x: expected a number, got string"},
        BrokenCase{R"({"bones": [{"name": "root", "rotaton": 5}]})",
                   "assets/skeletons/b.json: /bones/0/rotaton: unknown field \"rotaton\""},
        BrokenCase{R"({"slots": [{"name": "s", "bone": "leg"}]})",
                   "assets/skeletons/b.json: /slots/0/bone: unknown bone \"leg\""},
        BrokenCase{
            R"({"slots": [{"name": "s", "bone": "root", "attachment": "c"}]})",
            "assets/skeletons/b.json: /slots/0/attachment: no skin has attachment \"c\" for slot \"s\""},
        BrokenCase{R"({"skins": {"a/b": {"t": {}}}})",
                   "assets/skeletons/b.json: /skins/a~1b/t: unknown slot \"t\""},
        BrokenCase{R"({"skins": {"default": {"s": {"a": {"shapes": [{"type": "blob"}]}}}}})",
                   "assets/skeletons/b.json: /skins/default/s/a/shapes/0/type: unknown shape type \"blob\" "
                   "(polygon, "
                   "circle, ellipse, rect, line)"},
        BrokenCase{R"({"skins": {"default": {"s": {"a": {"shapes": []}}}}})",
                   "assets/skeletons/b.json: /skins/default/s/a/shapes: must not be empty"},
        BrokenCase{
            R"({"skins": {"default": {"s": {"a": {"shapes": [{"type": "polygon", "points": [[0, 0], [1, 0]], "fill": "#fff000"}]}}}}})",
            "assets/skeletons/b.json: /skins/default/s/a/shapes/0/points: needs at least 3 points"},
        BrokenCase{
            R"({"skins": {"default": {"s": {"a": {"shapes": [{"type": "circle", "radius": 1, "fill": "#12345"}]}}}}})",
            "assets/skeletons/b.json: /skins/default/s/a/shapes/0/fill: expected a colour \"#RRGGBB\" or "
            "\"#RRGGBBAA\""},
        BrokenCase{
            R"({"skins": {"default": {"s": {"a": {"shapes": [{"type": "circle", "radius": 1, "fill": "teal"}]}}}}})",
            "assets/skeletons/b.json: /skins/default/s/a/shapes/0/fill: unknown colour name \"teal\""},
        BrokenCase{
            R"({"skins": {"default": {"s": {"a": {"shapes": [{"type": "circle", "radius": 1}]}}}}})",
            "assets/skeletons/b.json: /skins/default/s/a/shapes/0: needs a \"fill\", a \"gradient\" or an "
            "\"outline\""},
        BrokenCase{
            R"({"skins": {"default": {"s": {"a": {"shapes": [{"type": "rect", "size": [1, 1], "radius": 0.6, "fill": "#ffffff"}]}}}}})",
            "assets/skeletons/b.json: /skins/default/s/a/shapes/0/radius: corner radius must lie between 0 "
            "and "
            "half the shorter side"},
        BrokenCase{R"({"animations": {"a": {"bones": {"leg": {}}}}})",
                   "assets/skeletons/b.json: /animations/a/bones/leg: unknown bone \"leg\""},
        BrokenCase{
            R"({"animations": {"a": {"bones": {"root": {"rotate": [{"time": 1, "angle": 0}, {"time": 0.5, "angle": 1}]}}}}})",
            "assets/skeletons/b.json: /animations/a/bones/root/rotate/1/time: keys must not go back in time"},
        BrokenCase{
            R"({"animations": {"a": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0, "curve": "wobbly"}]}}}}})",
            "assets/skeletons/b.json: /animations/a/bones/root/rotate/0/curve: unknown curve \"wobbly\" "
            "(linear, "
            "stepped, inQuad, outQuad, inOutQuad, inCubic, outCubic, inOutCubic, inSine, outSine, inOutSine, "
            "inBack, outBack, inOutBack, outBounce, outElastic, or [x1, y1, x2, y2])"},
        BrokenCase{
            R"({"animations": {"a": {"bones": {"root": {"translate": [{"time": 0, "angle": 3}]}}}}})",
            "assets/skeletons/b.json: /animations/a/bones/root/translate/0/angle: unknown field \"angle\""},
        BrokenCase{R"({"animations": {"a": {"bones": {"root": {"rotate": [{"angle": 3}]}}}}})",
                   "assets/skeletons/b.json: /animations/a/bones/root/rotate/0: missing field \"time\""},
        BrokenCase{R"({"animations": {"a": {"events": [{"time": 0.5, "name": "boom"}]}}})",
                   "assets/skeletons/b.json: /animations/a/events/0/name: undeclared event \"boom\" (declare "
                   "it under "
                   "\"events\")"},
        BrokenCase{R"({"animations": {"a": {"duration": 0.5}}})",
                   "assets/skeletons/b.json: /animations/a/duration: is shorter than the animation's last "
                   "key at 1 s"},
        BrokenCase{R"({"animations": {"a": {"slots": {"s": {"attachment": [{"time": 0, "name": "x"}]}}}}})",
                   "assets/skeletons/b.json: /animations/a/slots/s/attachment/0/name: no skin has attachment "
                   "\"x\" for "
                   "slot \"s\""},
        BrokenCase{R"({"skeleton": {"defaultAnimation": "walk"}})",
                   "assets/skeletons/b.json: /skeleton/defaultAnimation: unknown animation \"walk\""},
        BrokenCase{R"({"skeleton": {"skin": "blue"}})",
                   "assets/skeletons/b.json: /skeleton/skin: unknown skin \"blue\""},
        BrokenCase{R"({"mix": {"pairs": [{"from": "a", "to": "b", "duration": 0.1}]}})",
                   "assets/skeletons/b.json: /mix/pairs/0/to: unknown animation \"b\""},
        BrokenCase{R"({"mix": {"default": -1}})",
                   "assets/skeletons/b.json: /mix/default: must not be negative"}));

}  // namespace
