#pragma once
// The picture behind the loading scene and the main menu: a harbour island with its lighthouse
// on the horizon and the sea below, on a canvas of its own beneath every window. With the sky the
// picture fills the screen; without it the camera's sky colour (and what the camera draws, such
// as drifting clouds) shows above the horizon.
#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/Color.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class Label;
class RectTransform;
}

namespace velmora {

class HarbourBackdrop {
public:
    static constexpr const char* CANVAS_NAME = "Backdrop";
    // Height of the sea band in reference units, from the bottom of the screen.
    static constexpr float HORIZON = 380.0f;

    struct Parts {
        engine::Canvas* canvas = nullptr;
        // What stands on the water (the island); the menu's ship and waves go here too.
        engine::GameObject* scenery = nullptr;
    };
    static Parts Build(bool withSky);

    // The sky's colour at the horizon, for a camera that draws behind the backdrop.
    static engine::Color SkyColor();

    // A picture placed by its anchor (0..1 of the parent) and pivot, at a size in reference units.
    static engine::Image* Picture(const std::string& name, engine::GameObject* parent, const char* sprite,
                                  engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 position,
                                  engine::Vector2 size);
    // The game's name in large letters, centred at the position from the anchor (0..1 of the parent).
    static engine::Label* Title(engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 position);
};

}  // namespace velmora
