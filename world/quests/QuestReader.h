#pragma once
// Reads one saved quest for a game session: the world's answer to the session's quest list.
#include <cstdint>
#include <memory>

#include "core/SessionQuest.h"
#include "engine/io/BinaryReader.h"

namespace velmora {

// The quest of that save type (1 travel, 2 fetch, 3 multi-step) after reading its block; nullptr
// for any other type. Throws engine::ReadError on a damaged block.
std::unique_ptr<SessionQuest> ReadQuest(int32_t questType, engine::BinaryReader& reader, int32_t version);

}  // namespace velmora
