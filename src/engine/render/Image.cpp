/*
 * Moves pictures between the packed 0xAARRGGBB array and image files by way of SDL surfaces, and
 * splits single pixels into float components. Both file functions leave `error` untouched on
 * success.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

Color Image::ColorAt(int x, int y) const {
  std::uint32_t p = At(x, y);
  // 0x80FF0000 gives r 1, g 0, b 0 and a 128/255, about 0.5.
  return {((p >> 16) & 0xff) / 255.0f, ((p >> 8) & 0xff) / 255.0f, (p & 0xff) / 255.0f,
          ((p >> 24) & 0xff) / 255.0f};
}

bool SavePng(const Image& image, const std::string& path, std::string& error) {
  if (image.empty()) {
    error = "empty picture";
    return false;
  }
  // The surface borrows the vector's memory rather than copying it, so `image` must outlive it;
  // SDL_FreeSurface leaves borrowed pixels alone.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width,
                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) error = IMG_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

std::optional<Image> LoadPng(const std::string& path, std::string& error) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    error = IMG_GetError();
    return std::nullopt;
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) {
    error = SDL_GetError();
    return std::nullopt;
  }
  Image image;
  image.width = argb->w;
  image.height = argb->h;
  image.pixels.resize(static_cast<std::size_t>(argb->w) * argb->h);
  SDL_LockSurface(argb);
  // Copied row by row because SDL may pad its rows: `pitch` can exceed w * 4, while `pixels` has
  // no gaps.
  for (int y = 0; y < argb->h; ++y)
    SDL_memcpy(&image.pixels[static_cast<std::size_t>(y) * argb->w],
               static_cast<std::uint8_t*>(argb->pixels) + y * argb->pitch,
               static_cast<std::size_t>(argb->w) * 4);
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return image;
}

}  // namespace engine
