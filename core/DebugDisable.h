#pragma once
// Marks objects that development builds switch off; it has no behaviour of its own.
#include "engine/scene/Component.h"

namespace velmora {

class DebugDisable : public engine::Component {
protected:
    void OnDisable() override {}
};

}  // namespace velmora
