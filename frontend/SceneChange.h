#pragma once
// The way the front end leaves for a game scene: the loading indicator with "loading", the
// screen going black over the canvas in a second with clicks blocked while the music fades in
// half of one, then the scene loads in the background and takes over once it is ready.
#include <string>

namespace engine {
class Canvas;
}

namespace velmora {

class SceneChange {
public:
    static void FadeAndLoad(engine::Canvas* canvas, const std::string& sceneName);
};

}  // namespace velmora
