#pragma once
// The appear and vanish of the notice panels: over a quarter second of unscaled time the
// background goes from clear to white (or back), the images set on the panel follow its colour
// and the texts fade between clear and their normal colour, eased with smoothstep.
#include <functional>
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"

namespace engine {
class Image;
class Label;
class RawImage;
}

namespace velmora {

class NoticeFade {
public:
    static constexpr float FADE_TIME = 0.25f;

    struct Parts {
        engine::Handle<engine::Image> img;
        engine::Handle<engine::Image> closeBtn;
        std::vector<engine::Handle<engine::Image>> childImages;
        std::vector<engine::Handle<engine::RawImage>> childRawImages;
        // The main text, and texts that take the same colour as it.
        engine::Handle<engine::Label> text;
        std::vector<engine::Handle<engine::Label>> followers;
        engine::Color normalTextColor = engine::Color::White();
        engine::Color transparentTextColor{1.0f, 1.0f, 1.0f, 0.0f};
    };

    // Strength 0 is clear, 1 fully shown.
    static void Apply(const Parts& parts, float strength);
    // Runs the fade in (appear) or out; onEnd runs when it ends. `parts` must outlive the
    // routine, which its owner's component guarantees by owning both.
    static engine::Routine Run(const Parts* parts, bool appear, std::function<void()> onEnd);
};

}  // namespace velmora
