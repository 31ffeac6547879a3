#pragma once
// What processors ask of the island scene's building option panel: close it (acting once it has
// slid away), show new rows, show a character or an explanation beside it. The scene's
// BuildingInteractionMenu is the one implementation; tests put in their own.
#include <span>
#include <string>

#include "buildings/BuildingProcessor.h"
#include "core/ResourceCostHint.h"
#include "core/Util.h"
#include "world/quests/Quest.h"

#include "buildings/SceneSlot.h"

namespace velmora {

class BuildingOptionPanel {
public:
    virtual ~BuildingOptionPanel();

    // Slides the panel out and runs the callback once it is gone; the callback may be empty.
    virtual void CloseMenu(Util::VoidCallback onCloseCallback) = 0;
    // Hides the selection indicator, then closes without a callback.
    virtual void CloseMenuNoCallback() = 0;
    // Rebuilds every row from a new list.
    virtual void Refresh(BuildingProcessor::BuildingOptionList options, bool enableIndicator) = 0;
    // A character portrait with its typewriter text; an empty key hides the portrait.
    virtual void ShowCharacter(const std::string& key, const std::string& text) = 0;
    virtual void HideCharacter() = 0;
    // The error-style hint beside the panel's rows.
    virtual void ShowExplanation(const std::string& title, const std::string& text) = 0;
    // The cost hint beside the panel: what the costs ask against the session's money and the
    // player ship's hold.
    virtual void ShowCostHint(const std::string& header, const std::string& title, const std::string& text,
                              std::span<const ResourceCostHint::ResourceCostRecord> costs) = 0;
    // A quest advanced at this building: hands it in and shows its rewards once every step is done.
    virtual void CompleteQuest(QuestGenerator::Quest* activeQuest) = 0;

    // The panel of the loaded island scene; nullptr outside it.
    static BuildingOptionPanel* Active() { return SceneSlot<BuildingOptionPanel>::Get(); }
    static void SetActive(BuildingOptionPanel* panel) { SceneSlot<BuildingOptionPanel>::Set(panel); }
    // Clears the active panel only when it is this one (a panel going away).
    static void ClearActive(const BuildingOptionPanel* panel) { SceneSlot<BuildingOptionPanel>::Clear(panel); }
};

}  // namespace velmora
