#pragma once
// One tree of the botanical garden, hidden until the garden's tune makes it grow: a burst of
// leaves, then the tree.
#include <string>

#include "core/Util.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace engine {
class SpriteRenderer;
}

namespace velmora {

class BasicAnimation;

class BotanicalTree : public engine::Component {
public:
    static constexpr float APPEAR_DELAY = 0.75f;
    static constexpr int32_t SHOW_AT_FRAME = 3;
    static constexpr float CALLBACK_DELAY = 0.5f;

    void Appear(Util::VoidCallback onAppearDone);
    bool IsGrown() const;

    BasicAnimation* revealAnimation = nullptr;
    engine::SpriteRenderer* mainSr = nullptr;
    std::string restorationSound = "botanicalRestored";

protected:
    void Awake() override;

private:
    engine::Routine Grow(Util::VoidCallback onAppearDone);
};

}  // namespace velmora
