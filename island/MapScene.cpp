/*
 * Keeps activeScene on the scene that woke last, until that one is destroyed.
 */
#include "island/MapScene.h"

namespace velmora {

void MapScene::Awake() { activeScene = this; }

void MapScene::OnDestroy() {
    if (activeScene.Get() == this) activeScene.Reset();
}

}  // namespace velmora
