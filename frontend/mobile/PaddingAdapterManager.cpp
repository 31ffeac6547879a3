/*
 * Keeps one manager across scene loads and sets its device mode in Start, from the screen's height
 * over its width.
 */
#include "frontend/mobile/PaddingAdapterManager.h"

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace velmora {

void PaddingAdapterManager::Awake() {
    if (instance && instance != this) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    instance = this;
    engine::SceneManager::DontDestroyOnLoad(GetGameObject());
}

void PaddingAdapterManager::Start() {
    if (instance != this) return;
    // The casts keep the fraction that integer division would drop: 1080 / 1920 = 0.5625 is below
    // 0.59 and gives Mobile, while 1536 / 2048 = 0.75 gives Tablet.
    const float ratio = static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
    CurrentPaddingMode = ratio < TabletRatio ? MODE_MOBILE : MODE_TABLET;
}

void PaddingAdapterManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

PaddingAdapterManager::~PaddingAdapterManager() {
    if (instance == this) instance = nullptr;
}

}  // namespace velmora
