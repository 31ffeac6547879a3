/*
 * Picks the copy with the longer play time: 90 minutes unmerged beats 60 original. The result
 * refers to one of the arguments, so both must outlive its use.
 */
#include "frontend/platform/CloudGameClient.h"

namespace velmora {

const CloudGameClient::SavedGameMetadata& CloudGameClient::Resolve(ConflictResolution resolution,
                                                                   const SavedGameMetadata& original,
                                                                   const SavedGameMetadata& unmerged) {
    switch (resolution) {
        case ConflictResolution::UseLongestPlaytime:
            return unmerged.totalTimePlayed > original.totalTimePlayed ? unmerged : original;
    }
    return original;
}

}  // namespace velmora
