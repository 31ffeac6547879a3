/*
 * Fades a notice panel in or out by driving one strength value between 0 and 1. Run is a routine
 * that works out the strength each frame and passes it to Apply, which colours whatever parts
 * still exist.
 */
#include "ui/NoticeFade.h"

#include <algorithm>

#include "core/Util.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"

namespace velmora {

void NoticeFade::Apply(const Parts& parts, float strength) {
    const engine::Color background{1.0f, 1.0f, 1.0f, strength};
    if (engine::Image* img = parts.img.Get()) img->SetColor(background);
    if (engine::Image* close = parts.closeBtn.Get()) close->SetColor(background);
    for (const auto& image : parts.childImages) {
        if (engine::Image* i = image.Get()) i->SetColor(background);
    }
    for (const auto& image : parts.childRawImages) {
        if (engine::RawImage* i = image.Get()) i->SetColor(background);
    }
    const engine::Color& from = parts.transparentTextColor;
    const engine::Color& to = parts.normalTextColor;
    // Each channel is blended separately: an alpha going from 0 to 1 stands at 0.25 when strength
    // is 0.25.
    const engine::Color text{from.r + (to.r - from.r) * strength, from.g + (to.g - from.g) * strength,
                             from.b + (to.b - from.b) * strength, from.a + (to.a - from.a) * strength};
    if (engine::Label* label = parts.text.Get()) label->SetColor(text);
    for (const auto& follower : parts.followers) {
        if (engine::Label* l = follower.Get()) l->SetColor(text);
    }
}

engine::Routine NoticeFade::Run(const Parts* parts, bool appear, std::function<void()> onEnd) {
    float elapsed = 0.0f;
    for (;;) {
        // The first step already counts the frame the fade started in.
        elapsed += engine::Time::UnscaledDeltaTime();
        // After 0.1 s the ratio is 0.4, which smoothstep eases to 0.352; a fade-out then shows
        // 0.648. The cap at 1 makes the last step land exactly on the end colour, however long the
        // frame.
        const float s = Util::SmoothStep01(std::min(1.0f, elapsed / FADE_TIME));
        Apply(*parts, appear ? s : 1.0f - s);
        // Tested after Apply, so the final colours are set before the routine ends.
        if (elapsed >= FADE_TIME) break;
        co_await engine::NextFrame{};
    }
    if (onEnd) onEnd();
}

}  // namespace velmora
