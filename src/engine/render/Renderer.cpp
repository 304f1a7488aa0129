#include "engine/render/Renderer.h"

#include <SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshPlacer.h"
#include "engine/render/Renderable.h"
#include "engine/render/ShapeGroup.h"
#include "engine/render/SoftwareRaster.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

namespace {

SDL_Color ToSdl(Color c) {
  // Rounded to the nearest step (the values are never negative here).
  auto byte = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

SDL_Vertex Vertex(Vec2 p, SDL_Color c, Vec2 uv) { return {{p.x, p.y}, c, {uv.x, uv.y}}; }

using F4 = MeshPlacer::F4;
using I4 = std::int32_t __attribute__((vector_size(16)));

/// ToSdl on four lanes at once, with the same sums: each lane clamped to
/// 0..1 as Clamp01 does (a NaN passes), times 255, plus a half, cut to an
/// integer. Every vertex of a frame comes through here.
SDL_Color ToSdl(F4 c) {
  const F4 zero{0, 0, 0, 0}, one{1, 1, 1, 1};
  const I4 below = c<zero, above = c> one;
  I4 bits, oneBits;
  std::memcpy(&bits, &c, sizeof bits);
  std::memcpy(&oneBits, &one, sizeof oneBits);
  bits = (bits & ~below & ~above) | (oneBits & above);  // 0.0f is all zero bits
  std::memcpy(&c, &bits, sizeof c);
  c = c * 255.0f + 0.5f;
  SDL_Color out;
#if defined(__SSE2__)
  // Cut to integers and narrow them to bytes in three instructions (the lanes
  // are 0..255, so the saturating packs keep them as they are).
  __m128i n = _mm_cvttps_epi32(reinterpret_cast<__m128>(c));
  n = _mm_packs_epi32(n, n);
  n = _mm_packus_epi16(n, n);
  const int packed = _mm_cvtsi128_si32(n);
  std::memcpy(&out, &packed, sizeof out);
#else
  const I4 n = __builtin_convertvector(c, I4);
  out = {static_cast<Uint8>(n[0]), static_cast<Uint8>(n[1]), static_cast<Uint8>(n[2]),
         static_cast<Uint8>(n[3])};
#endif
  return out;
}

F4 Lanes(const Color& c) {
  F4 f;
  std::memcpy(&f, static_cast<const void*>(&c), sizeof f);
  return f;
}

/// World units to pixels through the camera (`World`), or screen pixels as they are.
struct ToPixels {
  Vec2 centre;
  float ppu = 0, cx = 0, cy = 0;
  template <bool World>
  SDL_FPoint Map(float x, float y) const {
    if constexpr (World)
      return {(x - centre.x) * ppu + cx, cy - (y - centre.y) * ppu};
    else
      return {x, y};
  }
};

// The mapping is taken by value: a local copy the stores into `out` cannot
// make the compiler read again for every vertex.

/// The texture coordinates a vertex is drawn with: its own, or for an
/// untextured one drawn with the atlas page, the page's white patch.
struct UvOf {
  bool white = false;
  SDL_FPoint whiteUv{0, 0};
  SDL_FPoint operator()(Vec2 uv) const { return white ? whiteUv : SDL_FPoint{uv.x, uv.y}; }
};

/// Placed vertices of the list into pixels.
template <bool World>
void ConvertPlaced(const DrawVertex* v, std::uint32_t count, const ToPixels to, const UvOf uv,
                   SDL_Vertex* out) {
  for (std::uint32_t i = 0; i < count; ++i)
    out[i] = {to.Map<World>(v[i].position.x, v[i].position.y), ToSdl(Lanes(v[i].color)), uv(v[i].uv)};
}

/// Kept local vertices placed and turned into pixels in one pass.
template <bool World>
void ConvertKept(const DrawVertex* v, std::uint32_t count, const MeshPlacer place, const ToPixels to,
                 const UvOf uv, SDL_Vertex* out) {
  for (std::uint32_t i = 0; i < count; ++i) {
    const F4 p = place.Position(v[i].position);
    out[i] = {to.Map<World>(p[0], p[1]), ToSdl(place.Colour(v[i].color)), uv(v[i].uv)};
  }
}

/// Rasterising sizes: exact up to 64 px, then in steps of 8, so a zooming
/// camera does not rasterise a run at every frame's size.
int RasterSize(float pixels) {
  int px = static_cast<int>(std::lround(pixels));
  if (px > 64) px = (px + 4) / 8 * 8;
  return std::max(px, 4);
}

constexpr int kAtlasSide = 1024;                // the atlas page's side in pixels
constexpr std::size_t kTextCacheSize = 512;     // runs kept before the oldest go
constexpr std::uint64_t kTextKeepFrames = 600;  // runs unused this long go first

/// Averages 2×2 blocks of `big` into `small` (half its size): the anti-aliasing
/// of baked sprites.
void Downsample(SDL_Surface* big, SDL_Surface* small) {
  SDL_LockSurface(big);
  SDL_LockSurface(small);
  for (int y = 0; y < small->h; ++y) {
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(small->pixels) + y * small->pitch);
    auto* row0 = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(big->pixels) + 2 * y * big->pitch);
    auto* row1 =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(big->pixels) + (2 * y + 1) * big->pitch);
    for (int x = 0; x < small->w; ++x) {
      Uint32 p[4] = {row0[2 * x], row0[2 * x + 1], row1[2 * x], row1[2 * x + 1]};
      // Colour weighted by alpha so transparent neighbours do not darken edges.
      unsigned a = 0, r = 0, g = 0, b = 0;
      for (Uint32 q : p) {
        unsigned qa = q >> 24;
        a += qa;
        r += ((q >> 16) & 0xff) * qa;
        g += ((q >> 8) & 0xff) * qa;
        b += (q & 0xff) * qa;
      }
      out[x] = a == 0 ? 0u : ((a / 4) << 24) | ((r / a) << 16) | ((g / a) << 8) | (b / a);
    }
  }
  SDL_UnlockSurface(small);
  SDL_UnlockSurface(big);
}

}  // namespace

// The batch's SDL vertices go to the software filler as they are.
static_assert(sizeof(RasterVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(RasterVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(RasterVertex, u) == offsetof(SDL_Vertex, tex_coord));

/// The vertices of one render call in pixels. Room is made without clearing
/// it (every vertex of a frame is written once, straight after), and kept
/// from frame to frame.
struct Renderer::Batch {
  /// Room for `n` more vertices at the end, not initialised.
  SDL_Vertex* Grow(std::size_t n) {
    if (used + n > capacity) {
      std::size_t more = std::max(used + n, 2 * capacity);
      std::unique_ptr<SDL_Vertex[]> bigger(new SDL_Vertex[more]);
      if (used) std::memcpy(bigger.get(), storage.get(), used * sizeof(SDL_Vertex));
      storage = std::move(bigger);
      capacity = more;
    }
    SDL_Vertex* room = storage.get() + used;
    used += n;
    return room;
  }
  void push_back(const SDL_Vertex& v) { *Grow(1) = v; }
  /// The vertices added from now on are untextured (`plain`) or use the texture.
  void Mark(bool plain) {
    if (runs.empty() || runs.back().plain != plain) runs.push_back({used, plain});
  }
  bool empty() const { return used == 0; }
  std::size_t size() const { return used; }
  SDL_Vertex* data() { return storage.get(); }
  const SDL_Vertex* data() const { return storage.get(); }
  SDL_Vertex* begin() { return storage.get(); }
  SDL_Vertex* end() { return storage.get() + used; }
  void clear() {
    used = 0;
    runs.clear();
  }

  /// Where the untextured and the textured vertices of a batch drawn with the
  /// atlas page begin (the headless renderer fills untextured ones itself).
  struct Run {
    std::size_t first;
    bool plain;
  };
  std::vector<Run> runs;
  std::unique_ptr<SDL_Vertex[]> storage;
  std::size_t used = 0, capacity = 0;
  SDL_Texture* texture = nullptr;
};

std::unique_ptr<Renderer> Renderer::Create(const RendererSettings& settings, std::string& error) {
  std::unique_ptr<Renderer> r(new Renderer());
  r->batch_ = std::make_unique<Batch>();
  r->font_ = settings.fontPath.empty() ? Font::Open(AssetReader(settings.assetTree), error)
                                       : Font::OpenFile(settings.fontPath, error);
  if (!r->font_) return nullptr;
  int w = std::max(settings.width, 16), h = std::max(settings.height, 16);
  if (settings.headless) {
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (r->surface_) r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
  } else {
    // Hold the video subsystem for as long as the window lives, whoever else
    // started it and in whatever order the owners go.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = std::string("cannot start video: ") + SDL_GetError();
      return nullptr;
    }
    r->ownsVideo_ = true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    r->window_ =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (r->window_) {
      Uint32 flags = SDL_RENDERER_ACCELERATED | (settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
      r->renderer_ = SDL_CreateRenderer(r->window_, -1, flags);
      if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
    }
  }
  if (!r->renderer_) {
    error = std::string("cannot open the renderer: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
  SDL_GetRendererOutputSize(r->renderer_, &r->width_, &r->height_);
  // The atlas page: 1024 pixels square, less where the device cannot hold that.
  SDL_RendererInfo info;
  int side = kAtlasSide;
  if (SDL_GetRendererInfo(r->renderer_, &info) == 0 && info.max_texture_width > 0)
    side = std::min({side, info.max_texture_width, info.max_texture_height});
  r->atlas_ = std::make_unique<TextureAtlas>(side);
  if (r->atlas_->side() <= side) r->atlasTexture_ = r->Upload(r->atlas_->page());
  if (r->atlasTexture_) {
    r->atlasId_ = r->nextTexture_++;
    r->textures_[r->atlasId_] = r->atlasTexture_;
  } else {
    r->atlas_.reset();  // sprites keep textures of their own
  }
  return r;
}

Renderer::~Renderer() {
  for (auto& [key, e] : text_) {
    if (e.fill) SDL_DestroyTexture(e.fill);
    if (e.outline) SDL_DestroyTexture(e.outline);
  }
  for (auto& [id, t] : textures_) SDL_DestroyTexture(t);
  if (layerTexture_) SDL_DestroyTexture(layerTexture_);
  if (layerSurface_) SDL_FreeSurface(layerSurface_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Renderer::displayRefreshRate() const {
  if (!window_) return 0;
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

void Renderer::SyncScreenSize(Device& device) {
  if (window_) SDL_GetRendererOutputSize(renderer_, &width_, &height_);
  if (device.screenWidth() != width_ || device.screenHeight() != height_)
    device.SetScreenSize(width_, height_);
}

void Renderer::Report(const std::string& line) {
  if (log_)
    log_->Error(line);
  else
    SDL_LogError(SDL_LOG_CATEGORY_RENDER, "%s", line.c_str());
}

// ---- frames ----

void Renderer::CollectScene(Scene& scene) {
  const auto& objects = scene.objects();
  for (std::size_t i = 0; i < objects.size(); ++i) {
    Object& o = *objects[i];
    if (o.destroyRequested() || !o.activeInHierarchy()) continue;
    for (const auto& c : o.components())
      if (auto* r = dynamic_cast<Renderable*>(c.get()); r && r->enabled()) r->Draw(frame_);
  }
}

void Renderer::RenderFrame(Runtime& runtime) { Draw(frame_, Collect(runtime)); }

void Renderer::BuildFrame(Runtime& runtime) {
  const CameraView view = Collect(runtime);
  buildOnly_ = true;
  drawCalls_ = 0;
  DrawCommands(frame_, view);
  lastDrawCalls_ = drawCalls_;
  buildOnly_ = false;
}

bool Renderer::RenderFrameIfChanged(Runtime& runtime, bool force) {
  const CameraView view = Collect(runtime);
  std::uint64_t digest = frame_.Digest();
  // The view and the screen size are part of the picture too.
  const float viewValues[] = {view.centre.x,
                              view.centre.y,
                              view.halfHeight,
                              view.background.r,
                              view.background.g,
                              view.background.b,
                              view.background.a,
                              static_cast<float>(width()),
                              static_cast<float>(height())};
  for (float v : viewValues) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    digest = (digest ^ bits) * 1099511628211ull;
  }
  if (!force && drewOnce_ && digest == lastDrawnDigest_) return false;
  Draw(frame_, view);
  lastDrawnDigest_ = digest;
  drewOnce_ = true;
  return true;
}

CameraView Renderer::Collect(Runtime& runtime) {
  frame_.Clear();
  Scene* active = runtime.scenes().active();
  Scene& persistent = runtime.scenes().persistent();
  Camera* camera = active ? Camera::Main(*active) : nullptr;
  if (!camera) camera = Camera::Main(persistent);
  const CameraView view = camera ? camera->View() : CameraView{};
  // What lies wholly outside the screen may be left out of the list; the
  // margin of two pixels keeps every shape that touches an edge pixel.
  const Bounds seen = view.Visible(width_, height_);
  const float margin = 2.0f / view.PixelsPerUnit(height_);
  frame_.SetWorldView(seen.min - Vec2{margin, margin}, seen.max + Vec2{margin, margin});
  CollectScene(persistent);
  if (active) CollectScene(*active);
  return view;
}

void Renderer::Draw(const DrawList& list, const CameraView& view) {
  SDL_Color bg = ToSdl(view.background);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(renderer_);
  drawCalls_ = 0;
  DrawCommands(list, view);
  lastDrawCalls_ = drawCalls_;
  ++frames_;
  if (frames_ % 60 == 0) EvictText();
}

void Renderer::DrawCommands(const DrawList& list, const CameraView& view) {
  list.SortedInto(sorted_);
  for (const DrawCommand* c : sorted_) {
    std::uint32_t group = c->groupAlpha < 1 ? c->group : 0;
    if (group != layerGroup_) {
      EndLayer();
      if (group) BeginLayer(group, c->groupAlpha);
    }
    if (c->kind == DrawCommand::Kind::Text)
      DrawText(*c, view);
    else
      DrawTriangles(*c, list, view);
  }
  EndLayer();
  Flush();
}

void Renderer::DrawOverlay(const std::vector<std::string>& lines) {
  constexpr float kTextSize = 18, kLine = 24, kMargin = 10;
  float width = 0;
  for (const std::string& line : lines) width = std::max(width, MeasureText(line, kTextSize).x);
  overlay_.Clear();
  DrawPlacement at;
  at.space = DrawSpace::Screen;
  overlay_.Rect({kMargin, kMargin}, {width + 2 * kMargin, kLine * static_cast<float>(lines.size()) + kMargin},
                Color{0.05f, 0.06f, 0.09f, 0.78f}, at);
  for (std::size_t i = 0; i < lines.size(); ++i)
    overlay_.Text(lines[i], {2 * kMargin, kMargin + kLine * static_cast<float>(i + 1)}, kTextSize,
                  Color{0.96f, 0.95f, 0.91f, 1}, TextAlign::Left, at);
  DrawCommands(overlay_, CameraView{});
}

bool Renderer::SetFullscreen(bool on) {
  if (!window_) return false;
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Report(std::string("cannot change to ") + (on ? "full screen" : "a window") + ": " + SDL_GetError());
    return false;
  }
  fullscreen_ = on;
  return true;
}

void Renderer::Flush() {
  Batch& b = *batch_;
  if (!b.empty() && buildOnly_) {
    ++drawCalls_;
  } else if (!b.empty()) {
    if (surface_) {
      // Headless, a batch is drawn run by run: the software filler takes
      // the untextured triangles, SDL the textured ones, in their order.
      for (std::size_t i = 0; i < b.runs.size(); ++i) {
        const std::size_t end = i + 1 < b.runs.size() ? b.runs[i + 1].first : b.size();
        DrawRun(b.data() + b.runs[i].first, end - b.runs[i].first, b.runs[i].plain, b.texture);
      }
    } else {
      // One call; untextured triangles read the atlas's white patch.
      SDL_RenderGeometry(renderer_, b.texture, b.data(), static_cast<int>(b.size()), nullptr, 0);
    }
    ++drawCalls_;
  }
  b.clear();
  b.texture = nullptr;
}

void Renderer::DrawRun(SDL_Vertex* vertices, std::size_t count, bool plain, SDL_Texture* texture) {
  const bool onLayer = layerGroup_ != 0 && layerSurface_;
  if (plain) {
    if (onLayer)
      for (std::size_t i = 0; i < count; ++i) {
        const SDL_FPoint p = vertices[i].position;
        layerMinX_ = std::min(layerMinX_, static_cast<int>(std::floor(p.x)));
        layerMinY_ = std::min(layerMinY_, static_cast<int>(std::floor(p.y)));
        layerMaxX_ = std::max(layerMaxX_, static_cast<int>(std::ceil(p.x)));
        layerMaxY_ = std::max(layerMaxY_, static_cast<int>(std::ceil(p.y)));
      }
    FillOnSurface(vertices, count, onLayer ? layerSurface_ : surface_);
    return;
  }
  if (onLayer)  // headless textures cannot join the layer: they take its alpha one by one
    for (std::size_t i = 0; i < count; ++i)
      vertices[i].color.a = static_cast<Uint8>(vertices[i].color.a * layerAlpha_ + 0.5f);
  SDL_RenderGeometry(renderer_, texture, vertices, static_cast<int>(count), nullptr, 0);
}

void Renderer::BeginLayer(std::uint32_t group, float alpha) {
  Flush();
  if (buildOnly_) {  // nothing is drawn: only the group is followed
    layerGroup_ = group;
    layerAlpha_ = alpha;
    return;
  }
  if (surface_) {
    if (!layerSurface_) {
      layerSurface_ =
          SDL_CreateRGBSurfaceWithFormat(0, surface_->w, surface_->h, 32, SDL_PIXELFORMAT_ARGB8888);
      if (!layerSurface_) return;
      SDL_FillRect(layerSurface_, nullptr, 0);
    }
    layerMinX_ = layerMinY_ = std::numeric_limits<int>::max();
    layerMaxX_ = layerMaxY_ = std::numeric_limits<int>::min();
  } else {
    int w = 0, h = 0;
    if (layerTexture_) SDL_QueryTexture(layerTexture_, nullptr, nullptr, &w, &h);
    if (!layerTexture_ || w != width_ || h != height_) {
      if (layerTexture_) SDL_DestroyTexture(layerTexture_);
      layerTexture_ =
          SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
      if (!layerTexture_) return;
      // The layer holds colours already weighted by their alpha (blended onto
      // transparent black), so it is laid over the frame premultiplied.
      SDL_SetTextureBlendMode(
          layerTexture_,
          SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                     SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                     SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    }
    if (SDL_SetRenderTarget(renderer_, layerTexture_) != 0) return;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
  }
  layerGroup_ = group;
  layerAlpha_ = alpha;
}

void Renderer::EndLayer() {
  if (!layerGroup_) return;
  Flush();
  CompositeLayer();
  layerGroup_ = 0;
  layerAlpha_ = 1;
}

void Renderer::CompositeLayer() {
  ++drawCalls_;  // the layer laid over the frame
  if (buildOnly_) return;
  auto byte = static_cast<Uint8>(Clamp01(layerAlpha_) * 255.0f + 0.5f);
  if (!surface_) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetTextureColorMod(layerTexture_, byte, byte, byte);
    SDL_SetTextureAlphaMod(layerTexture_, byte);
    SDL_RenderCopy(renderer_, layerTexture_, nullptr, nullptr);
    return;
  }
  int x0 = std::max(layerMinX_, 0), y0 = std::max(layerMinY_, 0);
  int x1 = std::min(layerMaxX_ + 1, surface_->w), y1 = std::min(layerMaxY_ + 1, surface_->h);
  if (x0 >= x1 || y0 >= y1) return;
  SDL_RenderFlush(renderer_);
  if (SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) != 0) return;
  // Each layer pixel holds its colour weighted by its own alpha (filled over
  // transparent black): out = layer × g + frame × (1 − layer alpha × g).
  const std::uint32_t g = byte;
  for (int y = y0; y < y1; ++y) {
    auto* src = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(layerSurface_->pixels) +
                                                 y * layerSurface_->pitch);
    auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch);
    for (int x = x0; x < x1; ++x) {
      std::uint32_t p = src[x];
      if (p == 0) continue;
      src[x] = 0;                                      // the layer stays clear for the next group
      std::uint32_t keep = 255 * 255 - (p >> 24) * g;  // × 1/65025
      std::uint32_t q = dst[x];
      auto mix = [&](int shift) {
        std::uint32_t out =
            (((p >> shift) & 0xffu) * g * 255 + ((q >> shift) & 0xffu) * keep + 32512) / 65025;
        return std::min(out, 255u) << shift;
      };
      dst[x] = mix(24) | mix(16) | mix(8) | mix(0);
    }
  }
  if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
}

void Renderer::FillOnSurface(const SDL_Vertex* vertices, std::size_t count, SDL_Surface* target) {
  // SDL's own software path pays a fixed price per triangle (and a scratch
  // surface per blended one), far too much for the thousands of small shapes
  // of a level frame: untextured triangles are filled here instead, after
  // whatever SDL still has queued.
  SDL_RenderFlush(renderer_);
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
  RasterTarget raster{static_cast<std::uint32_t*>(target->pixels), target->w, target->h, target->pitch / 4};
  FillTriangles(raster, reinterpret_cast<const RasterVertex*>(vertices), count);
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
}

void Renderer::DrawTriangles(const DrawCommand& c, const DrawList& list, const CameraView& view) {
  SDL_Texture* texture = c.textureId ? TextureOf(c.textureId) : nullptr;
  if (c.textureId && !texture) return;  // a destroyed texture draws nothing rather than a blank box
  // Untextured triangles go with the atlas page's calls, reading its white patch.
  SDL_Texture* key = texture ? texture : atlasTexture_;
  Batch& b = *batch_;
  if (key != b.texture) Flush();
  b.texture = key;
  b.Mark(texture == nullptr);
  UvOf uv;
  if (!texture && atlas_) {
    const Vec2 white = atlas_->WhiteUv();
    uv = {true, {white.x, white.y}};
  }
  const ToPixels world{view.centre, view.PixelsPerUnit(height_), width_ * 0.5f, height_ * 0.5f};
  // Every vertex of the frame passes here once, written into room made at once.
  SDL_Vertex* out = b.Grow(c.vertexCount);
  if (c.kept) {
    // A kept mesh is placed here, in the same pass: the draw list never copied it.
    const MeshPlacer place(c.keptMatrix, c.keptTint, c.keptFlash, c.textureId != 0);
    if (c.space == DrawSpace::World)
      ConvertKept<true>(c.kept, c.vertexCount, place, world, uv, out);
    else
      ConvertKept<false>(c.kept, c.vertexCount, place, world, uv, out);
  } else {
    const DrawVertex* v = list.vertices().data() + c.firstVertex;
    if (c.space == DrawSpace::World)
      ConvertPlaced<true>(v, c.vertexCount, world, uv, out);
    else
      ConvertPlaced<false>(v, c.vertexCount, world, uv, out);
  }
}

// ---- text ----

Renderer::TextEntry* Renderer::Text(const std::string& utf8, int pixelSize, int outlinePixels,
                                    TextAlign align) {
  textKey_.assign(utf8);
  textKey_ += '\x1f';
  textKey_ += std::to_string(pixelSize);
  textKey_ += '/';
  textKey_ += std::to_string(outlinePixels);
  textKey_ += static_cast<char>('0' + static_cast<int>(align));
  if (auto it = text_.find(textKey_); it != text_.end()) {
    it->second.lastFrame = frames_;
    return &it->second;
  }
  std::string error;
  SDL_Surface* fill = font_->Render(utf8, pixelSize, 0, align, error);
  if (!fill) {
    Report("cannot draw the text \"" + utf8 + "\": " + error);
    return nullptr;
  }
  TextEntry e;
  e.width = fill->w;
  e.height = fill->h;
  e.ascent = font_->Ascent(pixelSize);
  e.fill = SDL_CreateTextureFromSurface(renderer_, fill);
  SDL_FreeSurface(fill);
  if (outlinePixels > 0) {
    if (SDL_Surface* outline = font_->Render(utf8, pixelSize, outlinePixels, align, error)) {
      e.outlineWidth = outline->w;
      e.outlineHeight = outline->h;
      e.outlinePixels = outlinePixels;
      e.outline = SDL_CreateTextureFromSurface(renderer_, outline);
      SDL_FreeSurface(outline);
    }
  }
  if (!e.fill) {
    Report("cannot make a texture for the text \"" + utf8 + "\": " + SDL_GetError());
    return nullptr;
  }
  ++textRasters_;
  e.lastFrame = frames_;
  return &text_.emplace(textKey_, e).first->second;
}

void Renderer::EvictText() {
  auto drop = [](TextEntry& e) {
    if (e.fill) SDL_DestroyTexture(e.fill);
    if (e.outline) SDL_DestroyTexture(e.outline);
  };
  for (auto it = text_.begin(); it != text_.end();) {
    if (frames_ - it->second.lastFrame > kTextKeepFrames) {
      drop(it->second);
      it = text_.erase(it);
    } else {
      ++it;
    }
  }
  while (text_.size() > kTextCacheSize) {
    auto oldest = std::min_element(text_.begin(), text_.end(), [](const auto& a, const auto& b) {
      return a.second.lastFrame < b.second.lastFrame;
    });
    drop(oldest->second);
    text_.erase(oldest);
  }
}

void Renderer::DrawText(const DrawCommand& c, const CameraView& view) {
  bool world = c.space == DrawSpace::World;
  float ppu = world ? view.PixelsPerUnit(height_) : 1.0f;
  float pixels = c.textSize * ppu;
  if (pixels < 1.0f || c.textColor.a <= 0) return;
  int raster = RasterSize(pixels);
  float scale = pixels / raster;
  int outlinePx = 0;
  if (c.outlineWidth > 0 && c.outlineColor.a > 0)
    outlinePx = std::max(1, static_cast<int>(std::lround(c.outlineWidth * ppu / scale)));
  TextEntry* e = Text(c.text, raster, outlinePx, c.align);
  if (!e) return;
  Vec2 baseline = world ? view.WorldToScreen(c.textPosition, width_, height_) : c.textPosition;
  float w = e->width * scale;
  float shift = c.align == TextAlign::Left ? 0.0f : c.align == TextAlign::Center ? w * 0.5f : w;
  Vec2 topLeft{baseline.x - shift, baseline.y - e->ascent * scale};
  // Screen y points down, so a counter-clockwise turn is a negative angle here.
  float angle = -c.textRotation;
  auto quad = [&](SDL_Texture* texture, Vec2 origin, float qw, float qh, Color colour) {
    Vec2 corners[4] = {origin, origin + Vec2{qw, 0}, origin + Vec2{qw, qh}, origin + Vec2{0, qh}};
    if (angle != 0)
      for (Vec2& p : corners) p = baseline + (p - baseline).Rotated(angle);
    SDL_Color col = ToSdl(colour);
    Batch& b = *batch_;
    if (b.texture != texture) Flush();
    b.texture = texture;
    b.Mark(false);
    b.push_back(Vertex(corners[0], col, {0, 0}));
    b.push_back(Vertex(corners[1], col, {1, 0}));
    b.push_back(Vertex(corners[2], col, {1, 1}));
    b.push_back(Vertex(corners[0], col, {0, 0}));
    b.push_back(Vertex(corners[2], col, {1, 1}));
    b.push_back(Vertex(corners[3], col, {0, 1}));
  };
  if (e->outline) {
    float o = e->outlinePixels * scale;
    quad(e->outline, topLeft - Vec2{o, o}, e->outlineWidth * scale, e->outlineHeight * scale, c.outlineColor);
  }
  quad(e->fill, topLeft, w, e->height * scale, c.textColor);
}

Vec2 Renderer::MeasureText(std::string_view utf8, float pixelSize) {
  int raster = RasterSize(pixelSize);
  return font_->Measure(utf8, raster) * (pixelSize / raster);
}

// ---- read-back ----

void Renderer::Present() {
  if (window_) SDL_RenderPresent(renderer_);
}

Image Renderer::Capture() {
  Image image;
  image.width = width_;
  image.height = height_;
  image.pixels.resize(static_cast<std::size_t>(width_) * height_);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), width_ * 4) !=
      0)
    return {};
  return image;
}

bool Renderer::SaveScreenshot(const std::string& path, std::string& error) {
  Image image = Capture();
  if (image.empty()) {
    error = std::string("cannot read the frame back: ") + SDL_GetError();
    return false;
  }
  for (auto& p : image.pixels) p |= 0xff000000u;  // a screenshot is opaque
  return SavePng(image, path, error);
}

// ---- textures and sprites ----

SDL_Texture* Renderer::TextureOf(std::uint32_t id) const {
  auto it = textures_.find(id);
  return it == textures_.end() ? nullptr : it->second;
}

SDL_Texture* Renderer::Upload(const Image& image) {
  if (image.empty()) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                     image.width, image.height);
  if (!t) {
    Report(std::string("cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(t, nullptr, image.pixels.data(), image.width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

std::uint32_t Renderer::CreateTexture(const Image& image) {
  SDL_Texture* t = Upload(image);
  if (!t) return 0;
  std::uint32_t id = nextTexture_++;
  textures_[id] = t;
  pictures_[id] = image;
  return id;
}

void Renderer::DestroyTexture(std::uint32_t id) {
  if (id == atlasId_) return;  // the atlas page is the renderer's own
  auto it = textures_.find(id);
  if (it == textures_.end()) return;
  SDL_DestroyTexture(it->second);
  textures_.erase(it);
  pictures_.erase(id);
  std::erase_if(sprites_, [id](const auto& entry) { return entry.second.textureId == id; });
}

void Renderer::DropCaches() {
  for (auto& [key, e] : text_) {
    if (e.fill) SDL_DestroyTexture(e.fill);
    if (e.outline) SDL_DestroyTexture(e.outline);
  }
  text_.clear();
  for (const auto& [key, sprite] : sprites_) {
    if (sprite.textureId == atlasId_) continue;
    if (auto it = textures_.find(sprite.textureId); it != textures_.end()) {
      SDL_DestroyTexture(it->second);
      textures_.erase(it);
    }
  }
  sprites_.clear();
  if (atlas_) {  // the page keeps only its white patch until sprites are baked again
    atlas_->Clear();
    UploadAtlas(0, 0, 0, 0);
  }
}

void Renderer::ResetTextures() {
  DropCaches();
  for (auto& [id, texture] : textures_) {
    SDL_DestroyTexture(texture);
    texture = id == atlasId_ ? Upload(atlas_->page()) : Upload(pictures_.at(id));
    if (id == atlasId_) atlasTexture_ = texture;
  }
  if (atlasId_ && !atlasTexture_) {  // no page any more: sprites go back to textures of their own
    atlas_.reset();
    atlasId_ = 0;
  }
  std::erase_if(textures_, [](const auto& entry) { return entry.second == nullptr; });
}

const SpriteTexture* Renderer::Sprite(const ShapeGroup& shapes, float pixelsPerUnit) {
  if (shapes.empty() || pixelsPerUnit <= 0) return nullptr;
  std::uint64_t key =
      shapes.key() ^ (static_cast<std::uint64_t>(std::lround(pixelsPerUnit * 16)) * 0x9e3779b97f4a7c15ull);
  if (auto it = sprites_.find(key); it != sprites_.end()) return &it->second;

  constexpr int kPad = 2;  // transparent border, so edges filter cleanly
  constexpr int kMaxSide = 2048;
  Bounds b = shapes.bounds();
  Vec2 size = b.max - b.min;
  float ppu = std::min(pixelsPerUnit, kMaxSide / std::max(std::max(size.x, size.y), 1e-3f));
  int w = static_cast<int>(std::ceil(size.x * ppu)) + 2 * kPad;
  int h = static_cast<int>(std::ceil(size.y * ppu)) + 2 * kPad;
  // Drawn at twice the size, then averaged down: smooth edges.
  SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, 2 * w, 2 * h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* baker = big ? SDL_CreateSoftwareRenderer(big) : nullptr;
  std::uint32_t id = 0;
  Vec2 uvMin{0, 0}, uvMax{1, 1};
  if (baker && small) {
    SDL_SetRenderDrawColor(baker, 0, 0, 0, 0);
    SDL_RenderClear(baker);
    SDL_SetRenderDrawBlendMode(baker, SDL_BLENDMODE_BLEND);
    std::vector<SDL_Vertex> verts;
    verts.reserve(shapes.vertices().size());
    for (const auto& v : shapes.vertices()) {
      Vec2 p{(v.position.x - b.min.x) * ppu + kPad, (b.max.y - v.position.y) * ppu + kPad};
      verts.push_back(Vertex(p * 2.0f, ToSdl(v.color), {}));
    }
    SDL_RenderGeometry(baker, nullptr, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
    SDL_RenderFlush(baker);
    Downsample(big, small);
    Image image;
    image.width = w;
    image.height = h;
    image.pixels.resize(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      SDL_memcpy(&image.pixels[static_cast<std::size_t>(y) * w],
                 static_cast<Uint8*>(small->pixels) + y * small->pitch, static_cast<std::size_t>(w) * 4);
    TextureAtlas::Place place;
    if (atlas_ && atlas_->Add(image, place)) {
      UploadAtlas(place.x, place.y, place.width, place.height);
      id = atlasId_;
      uvMin = atlas_->Uv(place.x, place.y);
      uvMax = atlas_->Uv(place.x + place.width, place.y + place.height);
      ++spriteBakes_;
    } else if (SDL_Texture* t = Upload(image)) {
      // The sprite's texture keeps no picture: after a reset it is baked again from the shapes.
      id = nextTexture_++;
      textures_[id] = t;
      ++spriteBakes_;
    }
  }
  if (baker) SDL_DestroyRenderer(baker);
  if (big) SDL_FreeSurface(big);
  if (small) SDL_FreeSurface(small);
  if (!id) return nullptr;
  float pad = kPad / ppu;
  return &(sprites_[key] =
               SpriteTexture{id, b.min - Vec2{pad, pad}, size + Vec2{2 * pad, 2 * pad}, uvMin, uvMax});
}

void Renderer::UploadAtlas(int x, int y, int w, int h) {
  if (!atlasTexture_) return;
  const Image& page = atlas_->page();
  if (w == 0) {
    SDL_UpdateTexture(atlasTexture_, nullptr, page.pixels.data(), page.width * 4);
    return;
  }
  const SDL_Rect area{x, y, w, h};
  SDL_UpdateTexture(atlasTexture_, &area, &page.pixels[static_cast<std::size_t>(y) * page.width + x],
                    page.width * 4);
}

}  // namespace engine
