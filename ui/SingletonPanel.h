#pragma once
// Base of panels that exist once per scene and are found through the SingletonPanelManager.
#include "engine/scene/Component.h"

namespace velmora {

class SingletonPanel : public engine::Component {};

}  // namespace velmora
