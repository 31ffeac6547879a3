#pragma once
// The base of every building processor: a short-lived object made for one building record when
// the player taps the building (or the sea map's island panel wants its card). It lists the
// building's actions as rows of the option panel and carries them out. The base holds the
// record and the row tests several kinds of building share.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/ResourceContainer.h"
#include "core/ShipData.h"
#include "world/IslandTileStruct.h"

namespace engine {
class GameObject;
}

namespace velmora {

class GameSession;
class InfoCardTemplate;


class BuildingProcessor {
public:
    static constexpr int32_t QUEST_ICON = 0;
    static constexpr int32_t EXIT_ICON = 0;

    // One row of the option panel.
    class BuildingOption {
    public:
        // The panel maps each value to a picture.
        enum class ICON_TYPE : int32_t {
            QUEST = 0,
            TRADE = 1,
            REFUEL = 2,
            CHOP = 3,
            CUT = 4,
            STORE = 5,
            CANCEL = 6,
            POWER = 7,
            RECRUIT = 8,
            MINE = 9,
            BUILD = 10,
            ADD_MODULE = 11,
            INVEST = 12,
            CHECK_MAIL = 13,
            REDUCE_TAX = 14,
            TALK = 15,
            TOURIST_VISIT = 16,
            WATER = 17,
            LIQUIDS = 18,
            CARAVAN = 19,
            RESOURCE_SLIDER = 20,
        };
        using Callback = std::function<void()>;
        using HoverCallback = std::function<void()>;

        BuildingOption() = default;
        BuildingOption(ICON_TYPE icon, std::string name, Callback click, HoverCallback hover, bool blankText,
                       bool resourceSlider)
            : blankText(blankText),
              resourceSlider(resourceSlider),
              icon(icon),
              name(std::move(name)),
              clickCallback(std::move(click)),
              hoverCallback(std::move(hover)) {}

        // A label row: not a button and never selected.
        bool blankText = false;
        // A production-limit slider; name is then the good's key.
        bool resourceSlider = false;
        ICON_TYPE icon = ICON_TYPE::QUEST;
        std::string name;  // already translated, except a slider's good key
        Callback clickCallback;
        HoverCallback hoverCallback;
    };

    // What the panel shows for one record.
    class BuildingOptionList {
    public:
        BuildingOptionList() = default;
        BuildingOptionList(std::string header, IslandTileStruct* record)
            : welcomeMessage(std::move(header)), tile(record) {}

        std::string welcomeMessage;
        std::vector<BuildingOption> options;
        IslandTileStruct* tile = nullptr;  // the panel adds its own rows from it
    };

    // What every concrete processor implements.
    class BuildingInteractor {
    public:
        virtual ~BuildingInteractor() = default;
        // Built anew on every call from the record and the active session.
        virtual BuildingOptionList getBuildingOptions() = 0;
        // The building's info card, taken from the object pool; nullptr when it has none.
        virtual engine::GameObject* getDescriptor() = 0;
    };

    explicit BuildingProcessor(IslandTileStruct* buildingTile) : tile(buildingTile) {}

    // Whether the site may still get its first, tool-free gathering.
    bool canScout() const;
    // Whether the scouting row may be offered; on false it may have added a row saying why.
    bool scoutingValidityPassed(std::vector<BuildingOption>& options, const ResourceContainer& scoutedItemContainer);
    bool craftingValidityPassed(std::vector<BuildingOption>& options, const std::string& resourceName,
                                ShipData::SHIP_ADDON addon);
    // Passes when any of the tools is fitted and working; the first one names the tool when none is.
    bool gatheringValiditypassed(std::vector<BuildingOption>& options, const std::string& resourceName,
                                 const std::vector<ShipData::SHIP_ADDON>& addons);
    // Closes the panel; once it is gone, the crew sweep the site for what it holds.
    void StartExplorationGathering(const ResourceContainer& scoutedItemContainer);
    // An explanation beside the panel.
    void ExplainAction(const std::string& title, const std::string& text);

    // The panel header of a record: its name, with "(level/levels)" for buildings of the build
    // table that have more than two levels.
    static std::string FormatTitle(const IslandTileStruct& island);
    // The card of a building that makes goods by itself (a gatherer, a workshop): its title and
    // what it makes a day. nullptr when the card cannot be had.
    engine::GameObject* ProductionCard(InfoCardTemplate& card) const;

    IslandTileStruct* const tile;
};

}  // namespace velmora
