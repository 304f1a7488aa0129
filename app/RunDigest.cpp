/*
 * Folds a run's state into one order-sensitive hash: the clocks, then the active scene's objects
 * in their stored order, then the store's entries. RunRecorder saves the result at its check ticks
 * and RunReplayer computes it again at the same ticks, so both sides must add the same fields in
 * the same order.
 */
#include "RunDigest.h"

#include <cstring>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/store/Store.h"

namespace app {

namespace {

// FNV-1a, 64 bits: not for secrets, only to tell two runs apart.
class Hash {
 public:
  void Bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ p[i]) * 0x100000001B3ull;
  }
  template <class T>
  void Add(const T& v) {
    // Takes the raw bytes of v, so a type with padding or pointers could give equal runs different
    // digests.
    Bytes(&v, sizeof v);
  }
  void Text(std::string_view s) {
    // The length goes in first to keep neighbouring texts apart: "ab", "c" and "a", "bc" would
    // otherwise feed the same bytes.
    Add(s.size());
    Bytes(s.data(), s.size());
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xCBF29CE484222325ull;
};

}  // namespace

std::uint64_t RunDigest(engine::Runtime& runtime) {
  Hash h;
  engine::Time& time = runtime.time();
  h.Add(time.frameCount());
  h.Add(time.time());
  h.Add(time.timeScale());
  h.Add(runtime.clock().NowUtcTicks());
  if (const engine::Scene* scene = runtime.scenes().active()) {
    h.Text(scene->name());
    h.Add(scene->objects().size());
    for (const auto& object : scene->objects()) {
      h.Text(object->name());
      h.Add(object->activeSelf());
      const engine::Transform& t = object->transform();
      h.Add(t.localPosition().x);
      h.Add(t.localPosition().y);
      h.Add(t.localRotation());
    }
  }
  if (const engine::Store* store = runtime.Service<engine::Store>()) {
    for (const engine::Store::Entry& e : store->Entries()) {
      h.Text(e.key);
      h.Add(e.type);
      h.Add(e.intValue);
      h.Add(e.floatValue);
      h.Text(e.textValue);
    }
  }
  return h.value();
}

}  // namespace app
