#pragma once
// Small information panels other screens fill once: the water tower's stock, the octopus
// battle's note tally and the summary line of a save slot.
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

class GameSession;
class WaterTowerTileStruct;

class WaterTowerInfoDisplay : public engine::Component {
public:
    void Init(const std::string& name, const WaterTowerTileStruct& tile);

    engine::Label* header = nullptr;
    engine::Label* waterValue = nullptr;
};

class MusicResultDisplay : public engine::Component {
public:
    void Init(int ok, int semiok, int wrong);

    engine::Label* goodPos = nullptr;
    engine::Label* wrongPos = nullptr;
    engine::Label* wrongNote = nullptr;
};

class ProfileInfoDisplay : public engine::Component {
public:
    // The slot's line: "start a new game" for an empty or unstarted slot, else its mode and gold.
    static std::string Describe(GameSession* data);
    void Refresh(GameSession* data);

    engine::Label* info = nullptr;
};

}  // namespace velmora
