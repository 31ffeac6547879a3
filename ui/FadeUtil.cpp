#include "ui/FadeUtil.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"

namespace velmora {

void FadeUtil::FadeOutBg(engine::GameObject* fader, float duration, float fadeValue, float baseFade,
                         BasicCallback callback) {
    engine::Image* image = fader ? fader->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    // A close that starts while the open fade still runs takes over the alpha.
    engine::TweenManager::Kill(image);
    image->SetAlpha(baseFade);
    engine::Tween tween = engine::UiTween::Fade(*image, fadeValue, duration).SetUnscaled();
    if (callback) tween.OnComplete(std::move(callback));
}

}  // namespace velmora
