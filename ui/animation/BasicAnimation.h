#pragma once
// Sprite frames shown one after another on a sprite renderer, an interface image or a raw image
// (whichever the object has). At the end it goes back to the pool, or stops (hiding its object or
// disabling itself as asked) and tells its listeners, or starts over.
#include <cstdint>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiAction.h"

namespace engine {
class Image;
class RawImage;
class SpriteRenderer;
}

namespace velmora {

class BasicAnimation : public engine::Component {
public:
    enum class Mode : int32_t { NONE = 0, RENDERER = 1, IMAGE = 2, RAWIMAGE = 3 };

    void Restart();
    // Shows the first frame; the animation finishes at its next step.
    void Stop();
    void SetIndex(int32_t idx) { index = idx; }
    int32_t GetIndex() const { return index; }
    void SetSprite(const engine::SpritePtr& currentSprite);

    std::vector<engine::SpritePtr> animationParts;
    float animTime = 0.1f;  // seconds per frame
    int32_t index = 0;
    float time = 0.0f;
    bool shuffle = false;
    bool loop = true;
    bool returnOnFinish = true;
    bool deactivateOnFinish = false;
    bool disableComponentOnFinish = false;
    engine::UiAction<> onAnimationDone;
    engine::SpriteRenderer* spriteRenderer = nullptr;
    engine::Image* uirenderer = nullptr;
    engine::RawImage* rawrenderer = nullptr;
    Mode currentMode = Mode::NONE;

protected:
    void OnEnable() override;
    void Update() override;

private:
    int32_t PartCount() const { return static_cast<int32_t>(animationParts.size()); }
    void ShowPart(int32_t part);
};

}  // namespace velmora
