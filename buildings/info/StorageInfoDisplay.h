#pragma once
// The card of a storage or a mansion: its name over the goods it holds, two to a row.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Label;
}

namespace velmora {

class ResourceContainer;

class StorageInfoDisplay : public engine::Component {
public:
    static constexpr float ROW_HEIGHT = 32.0f;
    static constexpr float BOTTOM_MARGIN = 12.0f;
    static constexpr float FIRST_COLUMN_X = 4.0f;
    static constexpr float COLUMN_WIDTH = 135.0f;

    void Init(const ResourceContainer& inventory, const std::string& name);

    engine::Label* name = nullptr;
    // One good's line (an InfoDayDisplay with an amount label).
    engine::Prefab lineTemplate;
};

}  // namespace velmora
