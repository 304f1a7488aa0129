#pragma once
// The three playable characters as templates: "Meii", "Gordon" and "Sia".

namespace engine {
class Runtime;
}

namespace game {

class TemplateCatalog;

/// Registers the character templates (none of them pooled).
void RegisterPlayerTemplates(engine::Runtime& runtime, TemplateCatalog& catalog);

}  // namespace game
