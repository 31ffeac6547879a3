#pragma once
// A quest of ordered steps, each with its own target and completion rule; the form of every
// quest the game makes. The steps are fixed when the quest is made and done one after another.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ResourceContainer.h"
#include "core/ResourceCostHint.h"
#include "world/quests/Quest.h"

namespace velmora {

class QuestGenerator::MultiLayerQuest : public QuestGenerator::Quest {
public:
    // One step: a place to go, and whoever speaks there.
    class INTERMEDIATE_STEP {
    public:
        // Save numbers; also the visitor animation the island scene plays when a quest starts.
        enum class STEP_TYPE : int32_t {
            VISIT = 0,
            TAKE_PASSENGER = 1,
            PASSENGER_VISITS = 2,
            RETURN_PASSENGER = 3,
            BUY_ISLAND = 4,
            BUILD_BUILDING = 5,
            RESOURCE_DELIVERY = 6,
            MAILBOX_BUILDING = 7,
            BUILD_ORA_WORKSHOP = 8,
        };

        INTERMEDIATE_STEP(std::string name, int32_t targetIsland, int32_t targetTile, STEP_TYPE stepType,
                          std::string charName, std::string charLine);
        // Reads what follows the step type in the step block.
        INTERMEDIATE_STEP(engine::BinaryReader& reader, int32_t loadedSaveVer, STEP_TYPE stepType);
        virtual ~INTERMEDIATE_STEP() = default;

        // Whether the building's panel may complete it with a plain row.
        virtual bool CanCompleteAutomatically() const { return true; }
        virtual void Save(engine::BinaryWriter& writer) const;
        virtual bool canComplete(GameSession& session) const { return true; }
        virtual std::string GetDescription(const GameMap* map) const;
        // Announces the step as done; a session is needed only by steps that take goods.
        virtual void Complete(GameSession* session);
        virtual std::string GetName() const;
        virtual bool IsTarget(int32_t islandId) const { return islandId == targetIsland; }

        // A step block, its class chosen by the type number that starts it.
        static std::unique_ptr<INTERMEDIATE_STEP> Read(engine::BinaryReader& reader, int32_t loadedSaveVer);

        std::string name;
        int32_t targetTile = 0;
        int32_t targetIsland = 0;
        STEP_TYPE stepType = STEP_TYPE::VISIT;
        std::string charName;  // who speaks at this step, "" for nobody
        std::string charLine;  // their line; the building key for island and building purchases
    };

    class INTERMEDIATE_STEP_ISLAND_PURCHASE : public INTERMEDIATE_STEP {
    public:
        INTERMEDIATE_STEP_ISLAND_PURCHASE(std::string name, std::string islandBuildingKey);
        INTERMEDIATE_STEP_ISLAND_PURCHASE(engine::BinaryReader& reader, int32_t loadedSaveVer)
            : INTERMEDIATE_STEP(reader, loadedSaveVer, STEP_TYPE::BUY_ISLAND) {}
        std::string GetDescription(const GameMap* map) const override;
        std::string GetName() const override;
    };

    class INTERMEDIATE_STEP_BUILDING_PURCHASE : public INTERMEDIATE_STEP {
    public:
        INTERMEDIATE_STEP_BUILDING_PURCHASE(std::string name, int32_t targetIsland, int32_t targetTile,
                                            std::string buildingKey);
        INTERMEDIATE_STEP_BUILDING_PURCHASE(engine::BinaryReader& reader, int32_t loadedSaveVer)
            : INTERMEDIATE_STEP(reader, loadedSaveVer, STEP_TYPE::BUILD_BUILDING) {}
        std::string GetDescription(const GameMap* map) const override;
        std::string GetName() const override;
    };

    class INTERMEDIATE_STEP_RESOUCE_DELIVERY : public INTERMEDIATE_STEP {
    public:
        INTERMEDIATE_STEP_RESOUCE_DELIVERY(std::string name, int32_t targetIsland, int32_t targetTile,
                                           ResourceContainer requiredItems, std::string charName,
                                           std::string charLine);
        INTERMEDIATE_STEP_RESOUCE_DELIVERY(engine::BinaryReader& reader, int32_t loadedSaveVer);
        void Save(engine::BinaryWriter& writer) const override;
        bool canComplete(GameSession& session) const override;
        std::string GetDescription(const GameMap* map) const override;
        // Takes the goods from the player ship's hold, then announces the step.
        void Complete(GameSession* session) override;

        ResourceContainer requiredItems{0};
        std::vector<ResourceCostHint::ResourceCostRecord> completionCosts;  // derived, not saved
    };

    // Build mailboxes in the trade guilds of one region; the session's plot check counts them.
    class INTERMEDIATE_STEP_MAILXBOX_BUILDING : public INTERMEDIATE_STEP {
    public:
        INTERMEDIATE_STEP_MAILXBOX_BUILDING(std::string name, int32_t targetBiome, int32_t mailboxesNeeded);
        INTERMEDIATE_STEP_MAILXBOX_BUILDING(engine::BinaryReader& reader, int32_t loadedSaveVer);
        void Save(engine::BinaryWriter& writer) const override;
        std::string GetDescription(const GameMap* map) const override;
        // An island of the region whose guild still lacks a mailbox.
        bool IsTarget(int32_t islandId) const override;

        int32_t mailboxesNeeded = 0;
        int32_t mailboxesBuilt = 0;
        int32_t targetBiome = 0;
    };

    // Restore Ora's workshop: paid in goods at the workshop itself, never by a plain row.
    class INTERMEDIATE_STEP_ORA_WORKSHOP : public INTERMEDIATE_STEP {
    public:
        static const std::vector<ResourceCostHint::ResourceCostRecord> COMPLETION_COSTS;

        INTERMEDIATE_STEP_ORA_WORKSHOP(int32_t targetIsland, int32_t targetTile);
        INTERMEDIATE_STEP_ORA_WORKSHOP(engine::BinaryReader& reader, int32_t loadedSaveVer);
        bool CanCompleteAutomatically() const override { return false; }
        void Save(engine::BinaryWriter& writer) const override;
        bool canComplete(GameSession& session) const override;
        void Complete(GameSession* session) override;

        bool restored = false;  // kept in the save form; nothing sets it
    };

    using STEP_TYPE = INTERMEDIATE_STEP::STEP_TYPE;
    using StepList = std::vector<std::unique_ptr<INTERMEDIATE_STEP>>;

    // Empty, for Load.
    MultiLayerQuest() { qType = QUEST_TYPE::MULTILAYER; }
    MultiLayerQuest(std::string name, int32_t islandId, int32_t islandTileId, int32_t targetIslandId,
                    int32_t targetTileId, int32_t goldReward, int32_t expReward, int32_t ticketReward,
                    STEP_TYPE questAnim, StepList steps, std::string specialIndex);

    // Every step as a numbered line; finished steps struck through.
    std::string GetDescription() const override;
    std::string GetMapHintDescription() const override;
    std::string GetCharName() const override;
    std::string GetCharLine() const override;
    std::string GetName() const override;
    int32_t GetTargetTileId() const override;
    int32_t GetTargetIslandId() const override;
    COMPLETION_STATUS CanComplete(GameSession& session) const override;
    // Finishes a remaining current step first, so its own completion happens exactly once.
    void Complete(GameSession& session) override;
    void Save(engine::BinaryWriter& writer) const override;
    void Load(engine::BinaryReader& reader, int32_t loadedSaveVer) override;
    bool IsQuestTarget(int32_t id) const override;

    // nullptr once every step is done.
    INTERMEDIATE_STEP* GetCurrentStep() const;
    std::string GetCurrentStepName() const;
    void CompleteStep(GameSession& session) { CompleteStepWith(&session); }
    int32_t StepCount() const { return static_cast<int32_t>(steps.size()); }

    // SessionQuest.
    std::string GetSpecialIndex() const override { return specialIndex; }
    int32_t GetCurrentStepType() const override;
    std::string GetCurrentStepBuildingKey() const override;
    std::string GetCurrentStepDescription() const override;
    bool AddBuiltMailbox() override;
    // The plot check's completion: uses the active session for steps that need one.
    void CompleteCurrentStep() override;

    STEP_TYPE questStartAnimationType = STEP_TYPE::VISIT;  // not saved
    std::string name;
    StepList steps;
    int32_t currentStep = 0;  // equals the step count once every step is done
    std::string specialIndex;

private:
    void CompleteStepWith(GameSession* session);

    // Expires with the quest: a listener of a step's news may hand the quest in, and then the
    // step's completion must not touch it any more.
    std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>(true);
};

}  // namespace velmora
