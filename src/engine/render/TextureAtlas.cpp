#include "engine/render/TextureAtlas.h"

#include <algorithm>
#include <cstring>

namespace engine {

TextureAtlas::TextureAtlas(int side) {
  int s = 64;
  while (s < side) s *= 2;
  page_.width = page_.height = s;
  Clear();
}

void TextureAtlas::Clear() {
  page_.pixels.assign(static_cast<std::size_t>(page_.width) * page_.height, 0u);
  shelves_.clear();
  Image white;
  white.width = white.height = kWhite;
  white.pixels.assign(kWhite * kWhite, 0xffffffffu);
  Place place;
  Add(white, place);  // the first picture, at (kGap, kGap): see WhiteUv
}

bool TextureAtlas::Add(const Image& picture, Place& place) {
  if (picture.empty()) return false;
  const int w = picture.width, h = picture.height, side = page_.width;
  if (w + 2 * kGap > side || h + 2 * kGap > side) return false;
  // The lowest shelf tall enough that still has room, wasting little height;
  // else a new shelf under the last one.
  Shelf* shelf = nullptr;
  for (Shelf& s : shelves_) {
    if (s.height >= h && s.height <= h + h / 2 + 4 && s.used + w + kGap <= side) {
      shelf = &s;
      break;
    }
  }
  if (!shelf) {
    const int top = shelves_.empty() ? kGap : shelves_.back().y + shelves_.back().height + kGap;
    if (top + h + kGap > side) return false;
    shelf = &shelves_.emplace_back(Shelf{top, h, kGap});
  }
  place = {shelf->used, shelf->y, w, h};
  shelf->used += w + kGap;
  for (int row = 0; row < h; ++row)
    std::memcpy(&page_.pixels[static_cast<std::size_t>(place.y + row) * side + place.x],
                &picture.pixels[static_cast<std::size_t>(row) * w], static_cast<std::size_t>(w) * 4);
  return true;
}

}  // namespace engine
