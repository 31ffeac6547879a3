#pragma once
// Which parts of the bottom ship panel the player left open, kept per game.
#include <cstdint>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace velmora {

class SessionPreferences {
public:
    SessionPreferences() = default;
    SessionPreferences(engine::BinaryReader& reader, int32_t version) {
        bottomShipMenuOpen = reader.ReadBool();
        bottomShipStorageOpen = reader.ReadBool();
        bottomShipCrewOpen = reader.ReadBool();
    }
    void Save(engine::BinaryWriter& writer) const {
        writer.WriteBool(bottomShipMenuOpen);
        writer.WriteBool(bottomShipStorageOpen);
        writer.WriteBool(bottomShipCrewOpen);
    }

    bool bottomShipMenuOpen = false;
    bool bottomShipStorageOpen = false;
    bool bottomShipCrewOpen = false;
};

}  // namespace velmora
