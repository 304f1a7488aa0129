/*
 * Captures what a run began with and rebuilds it for a replay. On the recording side, Describe
 * writes the build, data and options as text meta and TakeStore copies the progress store. On the
 * replay side, SameBuild compares the identities, Adopt turns the meta back into options and
 * PutStore fills a fresh data folder. The recording carries everything between the two sides, and
 * the steps that can fail return false with a one-line error.
 */
#include "RunStart.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/AssetIndex.h"
#include "engine/resources/AssetReader.h"
#include "engine/store/Store.h"

namespace app {

namespace {

namespace fs = std::filesystem;
using Value = engine::InputRecording::Value;

// A 64-bit digest of bytes, eight at a time (fast enough for a large
// executable at every start; not for secrets).
class Digest {
 public:
  void Add(std::string_view bytes) {
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
      std::uint64_t word = 0;
      // Building the word by shifts makes the digest independent of the machine's byte order.
      for (int k = 0; k < 8; ++k) word |= std::uint64_t{static_cast<unsigned char>(bytes[i + k])} << (8 * k);
      Mix(word);
    }
    // The tail word holds the number of leftover bytes (0 to 7) in its lowest byte and the bytes
    // themselves above it: "abc" gives 3, then a, b, c. It is mixed in even when nothing is left
    // over, so where one Add ends and the next begins also counts.
    std::uint64_t tail = bytes.size() - i;
    for (int k = 0; i < bytes.size(); ++i, ++k) tail |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * (k + 1));
    Mix(tail);
  }
  std::string Hex() const {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h_));
    return text;
  }

 private:
  void Mix(std::uint64_t word) {
    // Both multipliers are odd, so each step is reversible and two inputs of equal length that
    // differ in a single word cannot end alike. The rotation makes the order of the words matter.
    h_ ^= word * 0x9E3779B97F4A7C15ull;
    h_ = ((h_ << 27) | (h_ >> 37)) * 0xBF58476D1CE4E5B9ull;
  }
  std::uint64_t h_ = 0x6A09E667F3BCC908ull;
};

template <class T>
bool Whole(const std::string& text, T& out) {
  // The number must fill the whole text: "12" passes, while "", " 12", "12x" and values out of T's
  // range fail. On failure out may already be changed; "12x" leaves 12 in it.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string RunStart::BuildId() {
  Digest digest;
  std::ifstream exe("/proc/self/exe", std::ios::binary);
  std::vector<char> chunk(1 << 20);
  while (exe) {
    exe.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    // The last read usually falls short and ends the loop, so gcount tells how much of the chunk
    // is valid. Each Add mixes a tail word, which means that another chunk size would give the
    // same executable another id.
    digest.Add({chunk.data(), static_cast<std::size_t>(exe.gcount())});
  }
  return std::string(SALVO_VERSION) + "+" + digest.Hex();
}

std::string RunStart::AssetsId(const std::string& assetsDir) {
  engine::AssetReader assets(assetsDir);
  Digest digest;
  if (const engine::AssetIndex* index = assets.index())
    for (const engine::AssetEntry& entry : index->entries()) {
      // The path is hashed with the content, so renaming a file changes the id. A file that cannot
      // be read adds its error line in place of its bytes.
      digest.Add(entry.path);
      engine::AssetBytes file = assets.Read(entry.path);
      digest.Add(file.ok() ? file.bytes : file.Line());
    }
  return digest.Hex();
}

void RunStart::Describe(const Options& o, std::int64_t clockStartUtc, engine::InputRecording& out) {
  out.SetMeta("program", "salvo");
  out.SetMeta("version", SALVO_VERSION);
  out.SetMeta("build", BuildId());
  out.SetMeta("assets", AssetsId(o.assetsDir));
  // Numbers are stored as decimal text, which Adopt reads back under the same keys.
  out.SetMeta("seed", std::to_string(o.seed));
  out.SetMeta("clock", std::to_string(clockStartUtc));
  out.SetMeta("mode", std::to_string(o.mode));
  out.SetMeta("character", std::to_string(o.character));
  out.SetMeta("scene", o.scene);
  out.SetMeta("autoplay", o.autoplay ? "1" : "0");
}

bool RunStart::TakeStore(const std::string& dataDir, engine::InputRecording& out, std::string& error) {
  std::error_code ec;
  if (!fs::exists(fs::path(dataDir) / engine::Store::kFileName, ec)) return true;  // a first launch
  engine::Log log;
  log.SetConsoleEnabled(false);
  engine::StoreOpenOptions snapshot;
  // Read-only, because this is the player's own store and it is only being copied.
  snapshot.readOnly = true;
  std::unique_ptr<engine::Store> store = engine::Store::Open(dataDir, log, error, snapshot);
  if (!store) return error = "cannot record the store the run starts from: " + error, false;
  // The cast needs the store's entry types and the recording's value types to keep matching
  // numbers.
  for (const engine::Store::Entry& e : store->Entries())
    out.values.push_back({e.key, static_cast<Value::Type>(e.type), e.intValue, e.floatValue, e.textValue});
  for (auto& [id, body] : store->SnapshotFiles()) out.files.emplace_back(id, body);
  return true;
}

bool RunStart::SameBuild(const engine::InputRecording& r, const std::string& assetsDir, std::string& error) {
  if (r.Meta("program") != "salvo") return error = "it is no recording of salvo", false;
  if (r.Meta("build") != BuildId()) {
    error = "it was recorded by another build of salvo (" + r.Meta("version") + ", build " + r.Meta("build") +
            "; this is " + BuildId() + ")";
    return false;
  }
  // Compared last because it reads every indexed asset file; a foreign recording or another build
  // is turned away before that.
  if (r.Meta("assets") != AssetsId(assetsDir)) return error = "it was recorded with other game data", false;
  return true;
}

bool RunStart::Adopt(const engine::InputRecording& r, Options& o, std::int64_t& clockStartUtc, std::string& error) {
  const std::string autoplay = r.Meta("autoplay");
  // Values are parsed straight into o, so after a false return some options may already be
  // overwritten. The ranges are checked here because these values come from a file: mode 1 to 3,
  // character 0 to 3.
  if (!Whole(r.Meta("seed"), o.seed) || !Whole(r.Meta("clock"), clockStartUtc) || !Whole(r.Meta("mode"), o.mode) ||
      !Whole(r.Meta("character"), o.character) || o.mode < 1 || o.mode > 3 || o.character < 0 ||
      o.character > 3 || (autoplay != "0" && autoplay != "1"))
    return error = "it does not say soundly how its run was started", false;
  o.scene = r.Meta("scene");
  o.autoplay = autoplay == "1";
  return true;
}

bool RunStart::PutStore(const engine::InputRecording& r, const std::string& dataDir, std::string& error) {
  std::error_code ec;
  // Refusing an existing store keeps recorded values from mixing with other progress.
  if (fs::exists(fs::path(dataDir) / engine::Store::kFileName, ec))
    return error = "the data folder " + dataDir + " already holds a store (a replay plays from its own)", false;
  engine::Log log;
  log.SetConsoleEnabled(false);
  std::unique_ptr<engine::Store> store = engine::Store::Open(dataDir, log, error);
  if (!store) return false;
  bool ok = true;
  for (const Value& v : r.values) {
    switch (v.type) {
      case Value::Type::Int:
        // The call stands to the left of && so that it still runs after an earlier write has
        // failed. Failures gather in ok and are reported once below, where a failed write also
        // means that Save is not called.
        ok = store->SetInt(v.key, v.intValue) && ok;
        break;
      case Value::Type::Float:
        ok = store->SetFloat(v.key, v.floatValue) && ok;
        break;
      case Value::Type::Text:
        ok = store->SetString(v.key, v.textValue) && ok;
        break;
    }
  }
  for (const auto& [id, body] : r.files) ok = store->SaveFile(id, body) && ok;
  if (!ok || !store->Save()) return error = "cannot write the recorded store into " + dataDir, false;
  return true;
}

}  // namespace app
