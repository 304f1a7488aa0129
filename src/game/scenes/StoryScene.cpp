/*
 * Assembles the comic intro: two animated pages, figures that ride on the pages' bones, a caption
 * band and a skip button. Build creates page 2 hidden, then the director object with page 1 and
 * the StoryManager, which receives the pages, captions, widgets and cues. Figures come from two
 * tables; AddActors turns each row into a hidden object and two cues, one to show it and one to
 * hide it. Cues are keyed by the names of page events, so the tables and the page skeletons have
 * to agree on event and bone names.
 */
#include "game/scenes/StoryScene.h"

#include <memory>

#include "engine/anim/AnimationState.h"
#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiFactory.h"
#include "game/art/Palette.h"
#include "game/home/MusicManager.h"
#include "game/home/SoundManager.h"
#include "game/home/StoryManager.h"

namespace game {

namespace ui = engine::ui;

// The manager receives these as arrText, so their position in the list is what ties them to the
// story.
std::vector<std::string> StoryScene::Captions() {
  return {
      "翡翠群岛，一个阳光明媚的清晨。",
      "天空突然裂开，钢铁舰队从裂缝中降临。",
      "入侵者的机械兵团横扫村庄，地底的巨虫也苏醒了。",
      "防线接连失守，最后的指挥部发出了求救信号。",
      "回应呼叫的，只有三个人。",
      "梅伊：枪法如神，从不失手。",
      "戈登：身经百战，火力就是他的语言。",
      "西娅：天才少女，用科技对抗钢铁。",
      "枪火齐鸣，反击开始！",
  };
}

namespace {

// Draw order: page 1, its figures, page 2 over them, then page 2's figures.
constexpr int kPage1Order = 0, kPage2Order = 2;
// Page 2 carries "covered" once it has faded in over page 1: page 1's figures go then.
constexpr const char* kCovered = "covered";
// No page carries this event: the figure stays until the scene ends.
constexpr const char* kNever = "";

// One of the game's figures acting in a panel: a skeleton on a bone of its
// page, shown and hidden by the page's events.
struct Actor {
  // Key into the skeleton cache; a row whose skeleton is not found there is left out.
  const char* skeleton;
  const char* skin;  ///< "" for the file's default
  // Bone of the page skeleton that the figure follows; it also becomes the name of the figure's
  // object.
  const char* bone;
  const char* animation;
  const char* aim;  ///< an aim pose over the animation, or null
  float scale;
  bool flip;  ///< mirrored, facing left (the figures face right on their own)
  // Page event that makes the figure active; until then it stays hidden.
  const char* showOn;
  const char* hideOn;
  // Tints the whole figure with one dark shade of ink. Rows that omit it keep their normal
  // colours.
  bool silhouette = false;
};

// Built once, on the first call, and shared by reference afterwards. The figures arrive in three
// groups, on frame2, frame3 and frame5, and all leave together on the covered event.
const std::vector<Actor>& PageOneActors() {
  static const std::vector<Actor> actors = {
      {"flyboss/gunship", "", "ship", "idle", nullptr, 0.32f, false, "frame2", kCovered},
      {"enemies/shooter", "shooter1", "walker1", "run", nullptr, 0.62f, true, "frame3", kCovered},
      {"enemies/spider", "jungle", "walker2", "run", nullptr, 0.7f, true, "frame3", kCovered},
      {"enemies/shooter", "shooter2", "walker3", "run", nullptr, 0.62f, true, "frame3", kCovered},
      {"meii", "", "crowd1", "run", nullptr, 0.62f, false, "frame5", kCovered, true},
      {"gordon", "", "crowd2", "run", nullptr, 0.66f, false, "frame5", kCovered, true},
      {"sia", "", "crowd3", "run", nullptr, 0.6f, false, "frame5", kCovered, true},
  };
  return actors;
}

// The three heroes step in one by one on frame6, frame7 and frame8. The event frame9 then does
// double duty: it hides those three and shows the gunship and the charging trio, so the final
// panel replaces the portraits in one step.
const std::vector<Actor>& PageTwoActors() {
  static const std::vector<Actor> actors = {
      {"meii", "", "meiiStand", "idle", "aim15", 2.3f, false, "frame6", "frame9"},
      {"gordon", "", "gordonStand", "idle", "aim0", 2.25f, false, "frame7", "frame9"},
      {"sia", "", "siaStand", "win-idle", nullptr, 2.35f, false, "frame8", "frame9"},
      {"flyboss/gunship", "", "ship", "idle", nullptr, 0.22f, false, "frame9", kNever},
      {"meii", "", "charge1", "run-gun", nullptr, 1.3f, false, "frame9", kNever},
      {"gordon", "", "charge2", "run-gun", nullptr, 1.3f, false, "frame9", kNever},
      {"sia", "", "charge3", "run-gun", nullptr, 1.3f, false, "frame9", kNever},
  };
  return actors;
}

engine::SkeletonAnimation* AddPage(engine::Object& object, engine::SkeletonCache& cache, const char* name,
                                   int order) {
  auto data = cache.Get(name);
  // A page missing from the cache gives null, and Build then adds no figures for it.
  if (!data) return nullptr;
  auto& page = object.AddComponent<engine::SkeletonAnimation>(data);
  page.startingAnimation = "animation";
  // The page plays through once, so its events are not raised again by a repeat.
  page.loop = false;
  page.orderInLayer = order;
  return &page;
}

// Builds the actors of one page, hidden, and files their cues with the manager.
void AddActors(engine::Scene& scene, engine::SkeletonCache& cache, engine::SkeletonAnimation& page,
               const std::vector<Actor>& actors, int order, StoryManager& manager) {
  // Figures are created without a parent, so hiding a page object does not hide them; that is why
  // each one needs its own hide cue.
  for (const Actor& actor : actors) {
    auto data = cache.Get(actor.skeleton);
    if (!data) continue;
    engine::Object& figure = scene.Build(actor.bone, nullptr, [&](engine::Object& o) {
      o.transform().SetLocalScale({actor.scale, actor.scale});
      auto& anim = o.AddComponent<engine::SkeletonAnimation>(data);
      anim.initialSkin = actor.skin;
      anim.startingAnimation = actor.animation;
      // One above the page's own order: page 1 draws at 0 and its figures at 1, page 2 at 2 and
      // its figures at 3. Page 2 therefore covers page 1's figures as well.
      anim.orderInLayer = order;
      if (actor.flip) anim.SetFlipX(true);
      if (actor.silhouette) anim.SetColor(Palette::Shade(Palette::ink, 0.08f));
      auto& follower = o.AddComponent<engine::BoneFollower>();
      follower.skeletonRenderer = &page;
      follower.boneName = actor.bone;
    });
    if (actor.aim)
      if (auto* state = figure.GetComponent<engine::SkeletonAnimation>()->state())
        state->SetAnimation(1, actor.aim, true);
    figure.SetActive(false);
    // A cue holds an event name, the objects to show and the objects to hide. The gunship of page
    // 1, for example, gets one cue that shows it on frame2 and another that hides it on covered.
    manager.cues.push_back({actor.showOn, {&figure}, {}});
    manager.cues.push_back({actor.hideOn, {}, {&figure}});
  }
}

// The caption band along the bottom, the caption with its tween, and the skip
// button in the top-right corner of the safe area.
void BuildInterface(engine::Scene& scene, StoryManager& manager) {
  ui::Canvas& canvas = ui::MakeCanvas(scene, "Story Canvas");
  engine::Object& root = canvas.object();
  ui::Image& band = ui::MakeImage(
      root, "Caption Band", ui::Picture::Of(ui::Shape::Box(Palette::panel).Gradient(Palette::panelLight)));
  // The band and its edge hang on the canvas root, not the safe area, so they reach the screen's
  // sides. The edge begins at 0.17, exactly where the band ends, and the caption's anchor at 0.085
  // is half that height.
  ui::RectOf(band.object()).Stretch({0, 0}, {1, 0.17f});
  ui::Image& edge =
      ui::MakeImage(root, "Caption Edge", ui::Picture::Of(ui::Shape::Box(Palette::panelBorder)));
  ui::RectOf(edge.object()).Stretch({0, 0.17f}, {1, 0.175f});

  engine::Object& safe = ui::MakeElement(root, "Safe Area").object();
  safe.AddComponent<ui::SafeArea>();
  ui::Text& caption = ui::MakeText(safe, "Caption", "", 54, Palette::text);
  caption.wrap = true;
  caption.outlineColor = Palette::ink;
  caption.outlineWidth = 3;
  ui::RectOf(caption.object()).Place({0.5f, 0.085f}, {0, 0}, {1700, 150});
  manager.textDisplay = &caption;
  // The caption rises into place as it fades in.
  engine::Object& captionObject = caption.object();
  // The tween is filed under a name so that StoryManager can refer to it by kCaptionTween. Its
  // callback keeps a reference to the caption, which therefore has to live as long as the tween.
  scene.tweens().AddNamed(
      captionObject, StoryManager::kCaptionTween, 0.45f,
      [&caption](float t) {
        // At t = 0 the text is transparent and 24 units low, at t = 0.5 half opaque and 12 low,
        // and at t = 1 opaque and in place.
        caption.color.a = t;
        ui::RectOf(caption.object()).Place({0.5f, 0.085f}, {0, -24 * (1 - t)}, {1700, 150});
      },
      engine::Ease::OutCubic);

  ui::Button& skip = ui::MakeButton(
      safe, "Skip", ui::Picture::Of(ui::Shape::Rounded(Palette::panel, 30).Outlined(Palette::panelBorder, 5)),
      "跳过", 44, Palette::textGold);
  ui::RectOf(skip.object()).Place({1, 1}, {-150, -80}, {220, 96});
  // The listener holds the manager by reference, so the button must not be pressed after the
  // manager is gone.
  skip.onClick.AddListener([&manager] { manager.Skip(); });
  manager.btnSkip = &skip.object();
}

}  // namespace

void StoryScene::Build(engine::SceneLoad& load) {
  engine::Scene& scene = load.scene();
  // Without a cache both pages stay null and no figures are made, but the captions and the skip
  // button are still built.
  auto* cache = scene.runtime().Service<engine::SkeletonCache>();
  scene.Build("Main Camera", nullptr, [](engine::Object& cam) {
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.orthographicSize = 5;
    camera.background = Palette::Shade(Palette::ink, 0.04f);
    cam.transform().SetPosition({0, 0});
  });

  engine::Object& page2Object = scene.CreateObject("Comic Page 2");
  engine::SkeletonAnimation* page2 =
      cache ? AddPage(page2Object, *cache, "story/page2", kPage2Order) : nullptr;
  // Hiding the object leaves the page2 pointer valid for the manager and for the figures that
  // follow its bones.
  page2Object.SetActive(false);

  // The manager is filled in within this callback, so its fields are set before the director
  // wakes.
  scene.Build("Story", nullptr, [&](engine::Object& director) {
    engine::SkeletonAnimation* page1 =
        cache ? AddPage(director, *cache, "story/page1", kPage1Order) : nullptr;
    director.AddComponent<MusicManager>();
    director.AddComponent<SoundManager>();
    auto& manager = director.AddComponent<StoryManager>();
    manager.skeletonComic = page1;
    manager.skeletonComic2 = page2;
    manager.arrText = Captions();
    BuildInterface(scene, manager);
    if (page1) AddActors(scene, *cache, *page1, PageOneActors(), kPage1Order + 1, manager);
    if (page2) AddActors(scene, *cache, *page2, PageTwoActors(), kPage2Order + 1, manager);
  });
}

}  // namespace game
