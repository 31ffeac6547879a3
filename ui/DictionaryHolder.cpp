/*
 * Looks up an island type in AMBIENT_LOOPS by scanning from the front.
 */
#include "ui/DictionaryHolder.h"

#include "engine/platform/Random.h"

namespace velmora {

bool DictionaryHolder::HasLoop(IslandMapStruct::IslandType islandType) const {
    for (const LoopType& entry : AMBIENT_LOOPS) {
        // An entry without clips counts too, so a true result does not promise that GetRandomClip
        // returns a clip.
        if (entry.island == islandType) return true;
    }
    return false;
}

engine::AudioClipPtr DictionaryHolder::GetRandomClip(IslandMapStruct::IslandType islandType) const {
    for (const LoopType& entry : AMBIENT_LOOPS) {
        if (entry.island != islandType) continue;
        if (entry.clips.empty()) return nullptr;
        return entry.clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(entry.clips.size())))];
    }
    return nullptr;
}

}  // namespace velmora
