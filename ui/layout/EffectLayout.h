#pragma once
// The look of the effect director's templates: flying coins, tickets, fuel, texts, quest
// scrolls, gained items, interface particles, water drops and the hover hints.
namespace engine {
class GameObject;
}

namespace velmora {

class EffectDirector;

class EffectLayout {
public:
    // Registers the templates (again is harmless: the identities stay).
    static void RegisterTemplates();
    // The scene's director under the canvas root, with its effect holder drawn over the rest.
    static EffectDirector* Build(engine::GameObject* canvasRoot);
};

}  // namespace velmora
