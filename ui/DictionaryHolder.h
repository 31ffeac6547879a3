#pragma once
// Which ambient loops belong to which island type (scene data on the ambient player's object).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "world/IslandMapStruct.h"

namespace velmora {

class DictionaryHolder : public engine::Component {
public:
    struct LoopType {
        IslandMapStruct::IslandType island = IslandMapStruct::IslandType::None;
        std::vector<engine::AudioClipPtr> clips;
    };

    bool HasLoop(IslandMapStruct::IslandType islandType) const;
    // A random clip of the type's first entry; none without an entry (or with an empty one).
    engine::AudioClipPtr GetRandomClip(IslandMapStruct::IslandType islandType) const;

    std::vector<LoopType> AMBIENT_LOOPS;
};

}  // namespace velmora
