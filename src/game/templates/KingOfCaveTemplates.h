#pragma once
// The templates of the cave king: the king ("KingOfCave": skeleton, body
// boxes, the aim on its head, its mouth and the four rock spots), its pool
// group ("PoolKingOfCave") and what it hands out: the king's saliva
// ("SalivaBulletKing", tagged "Saliva"), the rock warning ("WarningRock"), the
// rock ("RockKing") and its burst ("RockBreak").

namespace engine {
class Runtime;
}

namespace game {

class TemplateCatalog;

struct KingOfCaveTemplateNames {
  static constexpr const char* kKing = "KingOfCave";
  static constexpr const char* kPool = "PoolKingOfCave";
  static constexpr const char* kSaliva = "SalivaBulletKing";
  static constexpr const char* kWarning = "WarningRock";
  static constexpr const char* kRock = "RockKing";
  static constexpr const char* kRockBreak = "RockBreak";
  static constexpr const char* kSkeleton = "bosses/kingcave";
};

void RegisterKingOfCaveTemplates(engine::Runtime& runtime, TemplateCatalog& catalog);

}  // namespace game
