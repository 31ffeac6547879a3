#pragma once
// The full-screen fade between scenes: one image stretched over a canvas, faded on unscaled time
// so it also runs while the game is paused. One per scene.
#include <functional>

#include "core/SingletonTemplate.h"
#include "engine/render/Color.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class RectTransform;
}

namespace velmora {

class Fader : public SingletonTemplate<Fader> {
public:
    using OnFadeDone = std::function<void()>;

    // The scene's fader, made on a UI object when the scene has none.
    static Fader* Get();

    void SetColor(const engine::Color& color);
    // Places the fader over parent, sets its alpha to initialAlpha and fades to finalAlpha in
    // time seconds; with blockClicks the image catches the pointer until the fade ends.
    void Fade(engine::RectTransform* parent, float initialAlpha, float finalAlpha, float time, bool blockClicks,
              OnFadeDone onFadeDone);
    void FadeNormalCallback(engine::RectTransform* parent, float initialAlpha, float finalAlpha, float time,
                            bool blockClicks, OnFadeDone onFadeDone);

    engine::Image* FaderImage() const { return faderImage.Get(); }

private:
    void SetUp();

    engine::Handle<engine::Image> faderImage;
};

}  // namespace velmora
