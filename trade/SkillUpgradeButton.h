#pragma once
// One skill of the captain's skill tree: its level out of its highest, and a press that raises it
// by one after asking, when the captain has a spare point, is visiting the giants and has learned
// the skill this one builds on.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

class Captain;
class UnlockableSkill;

class SkillUpgradeButton : public engine::Component {
public:
    // What a press does.
    enum class PressOutcome {
        NoSkill,         // the button names no known skill: nothing
        NoPoints,        // "get_more_experience"
        AwayFromGiants,  // "seek_knowledge_of_giants"
        AtMaximum,       // nothing
        NeedsSkill,      // "skill_needs_other": the skill it builds on is still at level 0
        Ask,             // the "upgrade_to_level" question
    };
    static constexpr const char* NEEDS_SKILL_NOTICE = "skill_needs_other";

    static PressOutcome Decide(const Captain& captain, const UnlockableSkill* skill, bool canLevelUp);
    // The skill this one builds on, or nullptr when it needs none (or the captain lacks it).
    static const UnlockableSkill* RequiredSkill(const Captain& captain, const UnlockableSkill& skill);

    void Init(bool canLevelUpHere);
    void Refresh();
    void OnPress();
    void OnSelect();
    // The question's yes: checked again, then the level is raised and announced.
    void LevelUpConfirmed();

    std::string skill_id;
    UnlockableSkill* actualSkill = nullptr;
    engine::Label* levelIndicator = nullptr;
    // The skill's name, when the button shows it.
    engine::Label* nameLabel = nullptr;
    bool canLevelUp = false;

protected:
    void Awake() override;

private:
    void TakeSkill();
};

}  // namespace velmora
