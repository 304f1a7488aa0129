#pragma once
// The template of the giant spider boss ("SpiderBoss"): its skeleton, the
// motor it leaps and walks with, its body boxes (shot at, and hurting on
// contact), the aim on its head, the beam on its mouth (one object for each
// facing) and the point its brood drops from.

namespace engine {
class Runtime;
}

namespace game {

class TemplateCatalog;

struct SpiderBossTemplateNames {
  static constexpr const char* kSpiderBoss = "SpiderBoss";
  static constexpr const char* kSkeleton = "bosses/spider";
};

void RegisterSpiderBossTemplates(engine::Runtime& runtime, TemplateCatalog& catalog);

}  // namespace game
