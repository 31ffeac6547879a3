#pragma once
// The frame of the screenshot scenes that show interface panels: a plain sea behind the scene
// interface every game scene carries (menu stack and panels), what the scene adds to that
// interface, and an action run once every panel stands wired.
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Canvas;
}

namespace velmora {

class ShowcaseScene {
public:
    using Build = std::function<void(engine::Canvas* interfaceCanvas)>;
    using Show = std::function<void()>;

    // Runs its action at Start, after the scene's creation hooks.
    class Starter : public engine::Component {
    public:
        Show action;

    protected:
        void Start() override {
            if (action) action();
        }
    };

    static void RegisterOverSea(const std::string& name, Build build, Show show);
};

}  // namespace velmora
