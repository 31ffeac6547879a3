/*
 * Builds one root object with a child for each platform component and hands back plain pointers to
 * them in Parts. RateMeManager claims its instance with keepRoot, so its waking keeps this root
 * and the sibling objects across scene loads too.
 */
#include "frontend/platform/PlatformServicesLayout.h"

#include "engine/scene/GameObject.h"
#include "frontend/platform/AndroidBackButtonManager.h"
#include "frontend/platform/GooglePlayServices_Util.h"
#include "frontend/platform/RateMeManager.h"

namespace velmora {

PlatformServicesLayout::Parts PlatformServicesLayout::Build(std::shared_ptr<CloudGameClient> client) {
    engine::GameObject* root = engine::GameObject::Create(ROOT_NAME);
    Parts parts;
    parts.services =
        engine::GameObject::Create("GooglePlayServices", root)->AddComponent<GooglePlayServices_Util>(std::move(client));
    parts.rateMe = engine::GameObject::Create("RateMe", root)->AddComponent<RateMeManager>();
    parts.backKeys = engine::GameObject::Create("BackKeys", root)->AddComponent<AndroidBackButtonManager>();
    return parts;
}

}  // namespace velmora
