#pragma once
/// \file Renderer.h
/// The SDL2 renderer: a resizable window, or (headless) a software surface in
/// memory that needs no display and no GPU. It draws a frame's DrawList
/// through the camera with SDL's geometry rendering, draws text through
/// SDL2_ttf with a cache of rendered runs, bakes shape groups into sprite
/// textures, and reads frames back for PNG screenshots. Headless, untextured
/// shapes are filled by the engine's own software filler (SoftwareRaster.h).
///
/// One renderer per application, owned by the Runtime as a service
/// (`runtime.Service<Renderer>()`). Everything runs on the game thread.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Runtime;
class Scene;
class Log;
class Device;
class ShapeGroup;
class TextureAtlas;

struct RendererSettings {
  /// Window size in points, or the headless surface in pixels. Landscape 16:9 by default.
  int width = 1280;
  int height = 720;
  /// True: a software surface, no window (no display needed).
  bool headless = true;
  std::string title = "Salvo";
  /// The asset tree whose font (Font::kTreePath) draws every text; empty: the
  /// platform's own store (an APK's assets). $SALVO_FONT, when set, names a
  /// font file to use instead.
  std::string assetTree;
  /// A font file to use instead of the tree's; empty: see assetTree.
  std::string fontPath;
  /// The window covers the whole screen (on a phone: immersive, no system bars).
  bool fullscreen = false;
  /// Wait for the display's refresh when presenting (window only).
  bool vsync = true;
};

/// A sprite baked from shapes: its texture, the part of it the sprite takes
/// (sprites share the renderer's atlas page where they fit) and the local box
/// it covers.
struct SpriteTexture {
  std::uint32_t textureId = 0;
  Vec2 min;          ///< local units
  Vec2 size;         ///< local units
  Vec2 uvMin{0, 0};  ///< the picture's top-left corner in the texture
  Vec2 uvMax{1, 1};  ///< ... and its bottom-right corner
};

class Renderer {
 public:
  /// Opens the window (SDL video must be up, see Platform) or the surface, and
  /// the font. Null, with one line in `error`, when either fails; a missing
  /// font is an error, never blank text.
  static std::unique_ptr<Renderer> Create(const RendererSettings& settings, std::string& error);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  bool headless() const { return window_ == nullptr; }
  /// Output size in pixels.
  int width() const { return width_; }
  int height() const { return height_; }
  /// Reads the window's output size (after a resize) and tells `device`.
  void SyncScreenSize(Device& device);
  /// Where render problems are reported (a text that cannot be drawn...).
  void SetLog(Log* log) { log_ = log; }

  /// Draws every enabled renderable of the persistent and the active scene
  /// through the active scene's main camera (a default view when none).
  void RenderFrame(Runtime& runtime);
  /// Like RenderFrame, but draws only when the frame differs from the last one
  /// drawn (its draw list, camera and screen size), or when `force`; returns
  /// whether it drew. A frame not drawn must not be presented: the screen
  /// keeps showing the last one, and a menu at rest costs no drawing.
  bool RenderFrameIfChanged(Runtime& runtime, bool force);
  /// Collects, sorts and batches the frame RenderFrame would draw, without
  /// rasterising it, issuing a render call or touching the target: the cost
  /// of a frame before the GPU (or the software filler) sees it. Afterwards
  /// drawCalls() tells the render calls that frame takes.
  void BuildFrame(Runtime& runtime);
  /// Clears to the view's background and draws `list` through `view`.
  void Draw(const DrawList& list, const CameraView& view);
  /// Shows the drawn frame in the window; nothing when headless.
  void Present();
  /// The last drawn frame, read back.
  Image Capture();
  /// Captures and writes a PNG; false with the reason on failure.
  bool SaveScreenshot(const std::string& path, std::string& error);

  // ---- textures ----
  /// A texture from a picture; 0 when it cannot be made. The picture is kept,
  /// so the texture can be made again after the device loses it.
  std::uint32_t CreateTexture(const Image& image);
  void DestroyTexture(std::uint32_t id);
  /// The sprite texture of `shapes` at `pixelsPerUnit`, baked on first use
  /// (anti-aliased) and kept for groups with the same content. Null for an
  /// empty group.
  const SpriteTexture* Sprite(const ShapeGroup& shapes, float pixelsPerUnit);

  // ---- losing textures ----
  /// Frees what can be made again (rendered text runs, sprites baked from
  /// shapes): the phone is short of memory. They are remade when next drawn.
  void DropCaches();
  /// The device or its render targets were reset and every texture may be
  /// lost: drops the caches and makes each texture from CreateTexture again
  /// from its picture, under the same id.
  void ResetTextures();
  /// Sprites baked so far (bakes again after a reset count too).
  std::uint64_t spriteBakeCount() const { return spriteBakes_; }

  // ---- text ----
  Font& font() { return *font_; }
  /// Width and height in pixels of `utf8` at `pixelSize`.
  Vec2 MeasureText(std::string_view utf8, float pixelSize);
  /// Text runs rasterised so far (runs drawn again from the cache do not count).
  std::uint64_t textRasterCount() const { return textRasters_; }
  /// Frames drawn so far.
  std::uint64_t frameCount() const { return frames_; }
  /// Render calls issued for the last frame (what a GPU driver pays for per
  /// frame): each batch of triangles with one texture and each faded group laid over.
  int drawCalls() const { return lastDrawCalls_; }

  /// Draws `lines` in a dark box at the top-left corner over the frame drawn
  /// last (before Present): the diagnostics overlay.
  void DrawOverlay(const std::vector<std::string>& lines);
  /// Full screen (at the desktop's resolution) or back to the window; false
  /// when there is no window or the display refuses.
  bool SetFullscreen(bool on);
  bool fullscreen() const { return fullscreen_; }
  /// The refresh rate (Hz) of the display the window is on; 0 headless or unknown.
  int displayRefreshRate() const;

 private:
  struct TextEntry {
    SDL_Texture* fill = nullptr;
    SDL_Texture* outline = nullptr;
    int width = 0, height = 0, outlineWidth = 0, outlineHeight = 0, outlinePixels = 0, ascent = 0;
    std::uint64_t lastFrame = 0;
  };
  Renderer() = default;
  SDL_Texture* TextureOf(std::uint32_t id) const;
  void CollectScene(Scene& scene);
  /// Collects the persistent and the active scene into frame_; the view to draw it with.
  CameraView Collect(Runtime& runtime);
  void DrawTriangles(const DrawCommand& c, const DrawList& list, const CameraView& view);
  void DrawText(const DrawCommand& c, const CameraView& view);
  TextEntry* Text(const std::string& utf8, int pixelSize, int outlinePixels, TextAlign align);
  void Flush();
  /// Draws the sorted commands of `list` over what is on the target.
  void DrawCommands(const DrawList& list, const CameraView& view);
  void EvictText();
  SDL_Texture* Upload(const Image& image);
  void Report(const std::string& line);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  ///< headless target
  bool ownsVideo_ = false;
  int width_ = 0, height_ = 0;
  std::unique_ptr<Font> font_;
  Log* log_ = nullptr;
  std::uint64_t frames_ = 0;
  std::uint64_t lastDrawnDigest_ = 0;  ///< of the last frame drawn by RenderFrameIfChanged
  bool drewOnce_ = false;
  std::uint64_t textRasters_ = 0;
  std::uint64_t spriteBakes_ = 0;
  int drawCalls_ = 0;       ///< render calls of the frame being drawn
  int lastDrawCalls_ = 0;   ///< ... and of the last whole frame
  bool buildOnly_ = false;  ///< BuildFrame: batches are counted and dropped, never drawn
  bool fullscreen_ = false;
  DrawList overlay_;  ///< the diagnostics overlay, kept between frames

  std::unordered_map<std::uint32_t, SDL_Texture*> textures_;
  std::unordered_map<std::uint32_t, Image> pictures_;  ///< the sources of CreateTexture's textures
  std::uint32_t nextTexture_ = 1;
  std::unordered_map<std::uint64_t, SpriteTexture> sprites_;
  std::unordered_map<std::string, TextEntry> text_;
  std::string textKey_;

  // Per-frame buffers, kept to avoid allocating every frame.
  DrawList frame_;
  std::vector<const DrawCommand*> sorted_;
  struct Batch;  ///< consecutive triangles with one texture, in pixels
  /// Headless: fills untextured triangles straight into `target`.
  void FillOnSurface(const SDL_Vertex* vertices, std::size_t count, SDL_Surface* target);
  /// Headless: draws one run of a batch, untextured (`plain`) or with the batch's texture.
  void DrawRun(SDL_Vertex* vertices, std::size_t count, bool plain, SDL_Texture* texture);
  std::unique_ptr<Batch> batch_;

  // Baked sprites share one atlas page (one texture), and untextured
  // triangles read its white patch, so that shapes and sprites drawn one
  // after the other share a render call. Null when the page cannot be made.
  std::unique_ptr<TextureAtlas> atlas_;
  std::uint32_t atlasId_ = 0;  ///< the page's texture id
  SDL_Texture* atlasTexture_ = nullptr;
  /// Sends the page's pixels in `x, y, w, h` (all of it when `w` is 0) to its texture.
  void UploadAtlas(int x, int y, int w, int h);

  // A group with an alpha (DrawList::BeginGroup) is drawn opaque into a layer
  // the size of the output and then laid over the frame with that alpha.
  void BeginLayer(std::uint32_t group, float alpha);
  void EndLayer();
  void CompositeLayer();
  std::uint32_t layerGroup_ = 0;  ///< the group being drawn into the layer, 0 when none
  float layerAlpha_ = 1;
  SDL_Surface* layerSurface_ = nullptr;  ///< headless layer (kept transparent between groups)
  SDL_Texture* layerTexture_ = nullptr;  ///< window layer (a render target)
  int layerMinX_ = 0, layerMinY_ = 0, layerMaxX_ = 0, layerMaxY_ = 0;  ///< pixels touched
};

}  // namespace engine
