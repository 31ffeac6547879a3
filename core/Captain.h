#pragma once
// The player's character: experience and level, and the skills bought with one point per level.
#include <cstdint>

#include "core/ExpGainer.h"
#include "core/GameSkills.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace velmora {

class Captain {
public:
    Captain() = default;
    // The experience block, then the skills block.
    Captain(engine::BinaryReader& reader, int32_t version) : captainExp(reader, version), gameSkills(reader, version) {}

    // Level minus the levels spent on skills.
    int32_t GetSparePoints() const { return captainExp.level - gameSkills.totalSkillLevel(); }
    bool HasSparePoints() const { return gameSkills.totalSkillLevel() < captainExp.level; }

    void Save(engine::BinaryWriter& writer) const {
        captainExp.Save(writer);
        gameSkills.Save(writer);
    }

    ExpGainer captainExp;
    GameSkills gameSkills;
};

}  // namespace velmora
