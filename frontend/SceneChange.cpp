/*
 * Starts the move to another scene by showing the indicator before the fade begins.
 */
#include "frontend/SceneChange.h"

#include "core/TranslationHandler.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "frontend/EndScreenReturn.h"
#include "ui/LoadingIndicator.h"

namespace velmora {

void SceneChange::FadeAndLoad(engine::Canvas* canvas, const std::string& sceneName) {
    LoadingIndicator::Show(TranslationHandler::Translate("loading"), -1.0f);
    // The name is captured by value because the load may start after the caller's string is gone.
    EndScreenReturn::FadeToBlack(canvas ? canvas->GetRectTransform() : nullptr,
                                 [sceneName] { engine::SceneManager::LoadSceneAsync(sceneName); });
}

}  // namespace velmora
