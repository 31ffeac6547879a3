#pragma once
// The root of the island scene: records the island as the screen to resume on, has its
// buildings drawn, brings the player's ship in to dock, dresses the sky and backgrounds by the
// island's sea zone, picks music and ambience, and once the ship has docked walks the captain
// ashore, runs the tutorial's island steps, records the island's trade post in the player's price
// knowledge and tops up a ship that carries an autocharger. The building processors reach the
// scene through it (the two scene-action seams), and it holds the scene-wide references the
// other island pieces use.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "buildings/IslandSceneActions.h"
#include "buildings/processors/StorySceneActions.h"
#include "core/ShipData.h"
#include "engine/math/Vector3.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Routine.h"
#include "island/Waypoint.h"

namespace engine {
class GameObject;
class Label;
class SpriteRenderer;
}  // namespace engine

namespace velmora {

class BotanicalDisplay;
class CrewRenderer;
class Docking;
class GameSession;
class GameTip;
class IslandChainRenderer;
class IslandMapStruct;
class ItemGainedMenu;
class LetterDisplay;
class Market;
class ParallaxBackground;
class ShipFleetMenu;
class ShipPurchaseMenu;
class SoundSheet;
class SpellPlaying;
class QuestOfferWindow;
class ResourceGatheringSceneControls;
class UINavHelper;

class LocalMapScene : public engine::Component, public IslandSceneActions, public StorySceneActions {
public:
    // One docking ship of the scene data: the ship to make for a player ship of this type.
    struct DockingShipSelector {
        engine::Prefab dockingShip;
        ShipData::SHIP_TYPE dockingShipType = ShipData::SHIP_TYPE::STARTER;
        // The ship's height in the scene, where it flies in and docks.
        float dockingY = 0.0f;
    };

    static constexpr engine::Vector3 SHIP_STORAGE_ANCHORED_POS{250.0f, -150.0f, 0.0f};
    static constexpr engine::Vector3 MID_STORAGE_ANCHORED_POS{650.0f, -200.0f, 0.0f};
    // The windows of the exchanges that keep a pending balance, and the bazaar stall's window.
    static constexpr engine::Vector3 PARTNER_ANCHORED_POS{636.0f, -150.0f, 0.0f};
    static constexpr engine::Vector3 TRADE_ANCHORED_POS{850.0f, -150.0f, 0.0f};
    static constexpr engine::Vector3 STALL_ANCHORED_POS{660.0f, -200.0f, 0.0f};
    static constexpr const char* TRADING_FLAG = "TRADING";
    // The walk that takes the crew to a site's work place.
    static constexpr const char* VISIT_PATH = "visitLeft";
    static constexpr const char* CARROT_FACTION = "velmora_carrot";
    static constexpr int32_t CARROT_SONG_STEPS = 3;
    // While a garden tree grows the tune waits and its sheet steps aside, this far down.
    static constexpr float TREE_HOLD_DELAY = 0.25f;
    static constexpr float SHEET_ASIDE = 1200.0f;
    static constexpr float SHEET_ASIDE_TIME = 0.75f;
    // The letter about a tool broken while gathering.
    static constexpr int32_t BROKEN_TOOL_LETTER = 16;
    // Where the docking ship waits before it flies in.
    static constexpr float DOCKING_SHIP_START_X = -700.0f;
    static constexpr float DOCKING_SHIP_Z = 5.0f;
    static constexpr int32_t CAPTAIN_MANSION_ORDER = 9997;
    static constexpr int32_t CAPTAIN_PLANNING_ORDER = 0;
    static constexpr int32_t CAPTAIN_ORDER = 10000;
    static constexpr const char* CAPTAIN_MANSION_LAYER = "SpriteUI";
    // Sailors sent to a building leave the ship this far apart.
    static constexpr float WORKER_INTERVAL = 0.2f;
    // The autocharger's top-up shows this many fuel icons.
    static constexpr int32_t AUTOCHARGER_ICONS = 3;
    static constexpr const char* BATTERY_KEY = "res_battery";
    static constexpr int32_t BATTERY_LOAD = 10;
    static constexpr float BATTERY_INTERVAL = 0.25f;
    static constexpr float BATTERY_FLIGHT = 0.9f;
    // The background layers tinted in the yellow and light-blue zones.
    static constexpr std::array<int32_t, 5> NON_CLOUD_LAYERS{0, 3, 4, 5, 6};
    static const std::array<engine::Color, 6> redZoneColors;
    static const std::array<engine::Color, 6> yellowZoneColors;
    static const std::array<engine::Color, 6> lightblueZoneColors;

    // The loaded island scene's root; nullptr outside it.
    static inline LocalMapScene* instance = nullptr;

    // False for the islands where the ship stays afloat (no gangway, no captain ashore).
    static bool MustDock(const IslandMapStruct& island);
    // The docking ship for a player ship of this type: the last entry of that type, else the
    // entry of the nearest size, so a ship the scene data forgot still arrives.
    static const DockingShipSelector* ChooseDockingShip(const std::vector<DockingShipSelector>& ships,
                                                        ShipData::SHIP_TYPE type);

    // Completes the docking at once while the ship is still flying in.
    void StopDockingAnimation() override;
    void CheckShowNewTradepost();
    void CheckShowTutorial();
    void ShowMail(Mail& mail);
    // The autocharger's top-up at a fuel depot or the player's own mansion; false when none.
    bool RefuelWithAutocharger(bool notify);
    bool ShipIsDocked() const;

    // The tune each story site asks for; nullptr for a type without one.
    static const std::vector<int32_t>* GetNoteSequence(NOTE_SEQUENCE_TYPE type);
    // How a tune is laid out on the tune panel and which of its notes are played.
    struct TuneLayout {
        SheetPicture picture = SheetPicture::GIANTS;
        bool hasPicture = false;
        std::string headerKey;
        int32_t firstNote = -1;  // -1: from the first
        int32_t lastNote = -1;   // -1: to the last
        int32_t notesPerLine = 8;
        std::optional<engine::Vector2> firstNotePosition;  // none: the sheet's default start
        float extraLineGap = 0.0f;
    };
    static TuneLayout TuneLayoutOf(NOTE_SEQUENCE_TYPE type);
    // The end of the feeding: the fish god's thanks when the monster's goal is met.
    void FeedingDone();
    // Whether an island action runs, which keeps the player here.
    bool ActionRunning() const { return !canLeave; }
    // The island of this scene.
    IslandMapStruct* ActiveIsland() const { return activeIslandStruct; }

    // ---- the seams of the building processors ----
    void GatherResourcesExploreIsland(int32_t islandTileIndex, int32_t shipIndex,
                                      ResourceContainer preDefinedResources) override;
    void GatherResources(int32_t islandTileIndex, int32_t shipIndex, const std::string& resource, int32_t trips,
                         int32_t minPerTrip, int32_t maxPerTrip, ShipData::ModuleUseResponse toolUse) override;
    void SendWorkers(const std::string& buildingKey, int32_t count) override;
    void SendWalkersToShip(int32_t islandTileIndex, int32_t count) override;
    void AnimateQuestStage(const QuestGenerator::Quest& quest) override;
    void OnQuestStepProcessor(const std::string& specialIndex, int32_t step) override;
    void OnQuestOverProcessor(const std::string& specialIndex) override;
    void OpenShipStore(int32_t shopTileId) override;
    void OpenShipUpgrade(int32_t workshopTileId, const std::vector<ShipData::SHIP_ADDON>& modules) override;
    void OpenDonation(ResourceContainer container, int32_t mode) override;
    void OfferQuest(const QuestGenerator::Quest& quest, std::function<bool()> accept) override;
    void ReceiveMail(const Mail& mail) override;
    void ShowTutorialDialog(const std::string& characterKey, const std::string& header, const std::string& text,
                            const std::string& button, Util::VoidCallback onClose) override;
    void ShowItemGained(const std::string& pictureKey) override;
    bool MarkOraWorkshopBuilt(int32_t workshopTileId) override;
    void WakeUpCarrot(int32_t islandTileIndex) override;
    void OpenExchange(int32_t islandTileIndex, int32_t shipIndex) override;
    void OpenTrade(int32_t islandTileIndex, int32_t shipIndex) override;
    void OpenCaravanList(ShippingOfficeTileStruct& office) override;
    bool HasSceneFlag(const std::string& flag) const override;
    std::optional<engine::Vector3> BuildingPosition(int32_t islandTileIndex) const override;
    std::optional<engine::Vector3> DockedShipPosition() const override;

    void ShowNotice(const std::string& text) override;
    void ShowCostHint(const std::string& header, const std::string& text,
                      std::span<const ResourceCostHint::ResourceCostRecord> costs) override;
    void StartMansionPlanning() override;
    void StopMansionPlanning();
    void OpenStorage(ResourceContainer& storage, int32_t mode) override;
    void OpenIslandManagement() override;
    void WidenRightScrollBorder(float units) override;
    void PlayRefuelEffect(const std::string& buildingKey, int32_t iconCount) override;
    void StartSpellPlay(NOTE_SEQUENCE_TYPE tune, Util::VoidCallback onPlayed) override;
    void ShowNoteSheet(const NoteSheet& sheet) override;
    void LoadBatteries() override;
    void OpenSkillWindow(bool allowLevelling) override;
    void RebuildGiantArms() override;
    void RebuildStatue(const IslandTileStruct& record, Util::VoidCallback onDone) override;
    void PlaySound(const std::string& sound) override;
    void ShowItemGained(const std::string& picture, Util::VoidCallback onClosed) override;
    void FlyCoins(int32_t count, float delaySeconds) override;
    void HideHint() override;
    void OfferQuest(std::unique_ptr<QuestGenerator::Quest> quest) override;
    void RefreshChicken() override;
    void ShowChickenHeart() override;
    void ShowDialogue(const std::string& portrait, const std::string& headerKey, const std::string& textKey,
                      const std::string& buttonKey, Util::VoidCallback onClosed) override;
    void StartCarrotSong(int32_t tileId) override;
    void StartFeeding(int32_t tileId, int32_t amount) override;
    void RestoreGarden(int32_t stage) override;
    void PlayBotanicalNotes() override;
    void OpenPurchase(int32_t tileId, int32_t mode,
                      const std::map<std::string, std::vector<ResourceCostHint::ResourceCostRecord>>& prices,
                      ResourceContainer& stock) override;
    void AskYesNo(const std::string& text, const std::string& yesKey, const std::string& noKey,
                  Util::VoidCallback onYes) override;
    void ShowShipPurchased(const ShipData& oldShip, std::unique_ptr<ShipData> newShip, int32_t resaleValue,
                           IslandTileStruct& office, std::function<bool()> payOnChoice) override;
    void ReloadIsland() override;

    // Scene data.
    IslandChainRenderer* islandRenderer = nullptr;
    ResourceGatheringSceneControls* sceneControls = nullptr;
    CrewRenderer* crewRenderer = nullptr;
    QuestOfferWindow* questWindow = nullptr;
    engine::GameObject* tradePostInfoDisplay = nullptr;
    // The tune game and its note sheet.
    SpellPlaying* spellPlayMenu = nullptr;
    SoundSheet* noteSheet = nullptr;
    ShipPurchaseMenu* shipPurchaseMenu = nullptr;
    ShipFleetMenu* fleetMenu = nullptr;
    ItemGainedMenu* itemMenu = nullptr;
    engine::Handle<engine::GameObject> sceneCaptain;
    engine::Label* islandName = nullptr;
    GameTip* gameTip = nullptr;
    Docking* dockingShip = nullptr;
    engine::SpriteRenderer* staticBackground = nullptr;
    engine::SpritePtr giantBackground;
    engine::SpritePtr redZoneBackground;
    engine::SpritePtr yellowZoneBackground;
    engine::SpritePtr lightblueZoneBackground;
    engine::GameObject* overlayStorm = nullptr;
    LetterDisplay* letterDisplay = nullptr;
    UINavHelper* uiNavHelper = nullptr;
    IslandMapStruct* activeIslandStruct = nullptr;
    std::vector<ParallaxBackground*> backgrounds;
    std::vector<ParallaxBackground*> cloudLayers;
    engine::GameObject* giantCloudLayers = nullptr;
    bool canLeave = true;
    std::vector<DockingShipSelector> possibleDockingShips;
    bool started = false;
    engine::Prefab rewardTemplate;
    // What the front end adds to the scene: the campaign's ending window and the store's review
    // prompt. Empty where the scene runs without them.
    std::function<void()> campaignVictoryMenu;
    std::function<bool()> reviewPromptDue;
    std::function<void()> askForReview;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShipDocked();
    void RunArrivalChecks();
    void ShowPurchaseTip();
    void WalkCaptainAshore();
    void SetUpBackgrounds();
    void PlayIslandMusic();
    void StartAmbience();
    // The world point of the building at the record index's icon; none when not drawn.
    std::optional<engine::Vector3> IconPosition(const std::string& buildingKey) const;
    void PointMarkerAt(const std::string& markerKey);
    GameSession* Session() const;
    // The display component of the first drawn building with the key; nullptr when none.
    template <class Display>
    Display* DisplayOf(const std::string& buildingKey) const;

    engine::SpritePtr ItemPicture(const std::string& pictureKey) const;
    engine::Routine SendWorkersOneByOne(WaypointList path, int32_t count);
    engine::Routine SendWalkersOneByOne(WaypointList path, int32_t count);
    engine::Routine FlyCoinsLater(int32_t count, float delaySeconds);
    engine::Routine FlyBatteries(engine::Handle<engine::GameObject> hands);
    void SetShipPanelButtons(bool on);
    void ExchangeDone();

    // ---- building actions ----
    ShipData* ShipAt(int32_t shipIndex) const;
    engine::GameObject* Building(int32_t islandTileIndex) const;
    // The crew's walk from the docked ship to the building and back.
    std::optional<WaypointList> CrewPathTo(engine::GameObject* building, const std::string& pathName) const;
    void BlockLeaving();
    void AllowLeaving();
    void AllowToLeave();
    void AllowToLeaveMarket(Market* market);
    void TradeConfirmed(Market* market, ShipData* ship);
    void BazaarExchangeDone();
    void PendingExchangeDone();
    // Hides or shows the icon of the drawn building at this index.
    void ShowBuildingIcon(int32_t islandTileIndex, bool show);
    // Goods set out at a stall whose exchange is still open go back into the hold.
    void ReturnUnconfirmedStallGoods();
    void PlayTune(NOTE_SEQUENCE_TYPE type, Util::VoidCallback onDone, bool botanical);
    // After each group of the garden's tune a tree grows; the tune waits for it.
    void GrowGardenTree(int32_t tree);
    engine::Routine HoldTuneForTree(std::shared_ptr<bool> grown);
    // The garden's display on the first drawn building; nullptr elsewhere.
    BotanicalDisplay* Garden() const;
    // The garden's last step after its song: the record, the goal and the campaign's ending.
    void FinishGarden();
    engine::Routine FlyWater(int32_t amount);

    int32_t tradingTile_ = -1;

    std::unique_ptr<ResourceContainer> donation_;
};

}  // namespace velmora
