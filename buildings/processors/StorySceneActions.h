#pragma once
// What the story buildings (lighthouse, mansion, the giants and their kin) hand over to the island
// scene: notices, cost hints beside the option panel, the mansion's designer and storage, and the
// little effects of free refuelling. The island scene's root implements it and installs itself
// while it is loaded; outside the island scene processors find nothing and skip the scene side.
#include <cstdint>
#include <map>
#include <vector>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/math/Vector2.h"

#include "buildings/SceneSlot.h"
#include "core/ResourceContainer.h"
#include "core/ResourceCostHint.h"
#include "core/Util.h"
#include "world/quests/Quest.h"

namespace velmora {

class IslandTileStruct;
class ShipData;

class StorySceneActions {
public:
    // The tunes of the scroll-and-song story.
    enum NOTE_SEQUENCE_TYPE : int32_t {
        HANDS = 0,
        STATUE_ONE = 1,
        STATUE_TWO = 2,
        STATUE_THREE = 3,
        STATUE_LAST = 4,
        BOTANICAL = 5,
    };
    // The pictures behind a note sheet.
    enum class SheetPicture : int32_t { GIANTS, THREE_STATUES, BOTANICAL, FOURTH_STATUE };

    // How a decoded tune is laid out on the note sheet.
    struct NoteSheet {
        NOTE_SEQUENCE_TYPE tune = HANDS;
        SheetPicture picture = SheetPicture::GIANTS;
        std::optional<engine::Vector2> startPosition;  // none: the sheet's default note position
        float extraRowGap = 0.0f;
        int32_t notesPerLine = 8;
        std::string headerKey;  // empty: no header
        bool operator==(const NoteSheet&) const = default;
    };

    virtual ~StorySceneActions();

    // A one-line notice, already translated.
    virtual void ShowNotice(const std::string& text) = 0;
    // The resource-cost hint beside the option panel, placed like an explanation, against the
    // player's currencies and hold.
    virtual void ShowCostHint(const std::string& header, const std::string& text,
                              std::span<const ResourceCostHint::ResourceCostRecord> costs) = 0;
    // The mansion designer.
    virtual void StartMansionPlanning() = 0;
    // The exchange between the player ship's hold and a building's store.
    virtual void OpenStorage(ResourceContainer& storage, int32_t mode) = 0;
    // The island management screen, which offers to buy an island not yet owned.
    virtual void OpenIslandManagement() = 0;
    // Widens the scene's right scroll border, in scene units.
    virtual void WidenRightScrollBorder(float units) = 0;
    // The charge-up sound and iconCount fuel icons flying from the first building with this key
    // to the HUD's fuel counter (a full tank shows more icons than a half one).
    virtual void PlayRefuelEffect(const std::string& buildingKey, int32_t iconCount) = 0;

    // The tune-playing game; onPlayed runs when the player plays the tune right.
    virtual void StartSpellPlay(NOTE_SEQUENCE_TYPE tune, Util::VoidCallback onPlayed) = 0;
    // Shows the note sheet (hidden glyphs on), opens its menu and reveals the tune.
    virtual void ShowNoteSheet(const NoteSheet& sheet) = 0;
    // Ten batteries into the hold, carried from the hands building.
    virtual void LoadBatteries() = 0;
    // The captain's skill window; levelling only where someone can teach.
    virtual void OpenSkillWindow(bool allowLevelling) = 0;
    // The giant arms rise again.
    virtual void RebuildGiantArms() = 0;
    // The statue of this record is restored; onDone runs when its animation ends.
    virtual void RebuildStatue(const IslandTileStruct& record, Util::VoidCallback onDone) = 0;
    // A named effect sound ("hand_restored", "statue_restored", "thunder").
    virtual void PlaySound(const std::string& sound) = 0;
    // The item popup with a picture; onClosed runs when the player closes it.
    virtual void ShowItemGained(const std::string& picture, Util::VoidCallback onClosed) = 0;
    // Coins flying from the island to the gold display after a delay.
    virtual void FlyCoins(int32_t count, float delaySeconds) = 0;

    // Closes the hint beside the option panel.
    virtual void HideHint() = 0;
    // The quest offer window with a story quest; the window hands it to the session if taken.
    virtual void OfferQuest(std::unique_ptr<QuestGenerator::Quest> quest) = 0;
    // The shipwreck's chicken redraws from its record.
    virtual void RefreshChicken() = 0;
    // A heart rising above the chicken.
    virtual void ShowChickenHeart() = 0;
    // A character's dialogue: portrait, header, text and button keys; onClosed runs after it.
    virtual void ShowDialogue(const std::string& portrait, const std::string& headerKey, const std::string& textKey,
                              const std::string& buttonKey, Util::VoidCallback onClosed) = 0;
    // The carrot's song at the record with this id.
    virtual void StartCarrotSong(int32_t tileId) = 0;
    // Feeding the huge fish at the record with this id; the scene takes the water and announces
    // the amount fed.
    virtual void StartFeeding(int32_t tileId, int32_t amount) = 0;
    // The garden shows its new restoration stage.
    virtual void RestoreGarden(int32_t stage) = 0;
    // The garden's final song.
    virtual void PlayBotanicalNotes() = 0;

    // The purchase screen of a building's own stock, priced by the table.
    virtual void OpenPurchase(int32_t tileId, int32_t mode,
                              const std::map<std::string, std::vector<ResourceCostHint::ResourceCostRecord>>& prices,
                              ResourceContainer& stock) = 0;
    // A yes/no question; onYes runs only on yes. Keys are translated by the dialog.
    virtual void AskYesNo(const std::string& text, const std::string& yesKey, const std::string& noKey,
                          Util::VoidCallback onYes) = 0;
    // The choice of keeping or selling the old ship once a new one is bought, with the office
    // the kept ship would go to; the island scene reloads afterwards. payOnChoice takes the
    // price when a choice is made and says whether it could; a choice it refuses is not made.
    virtual void ShowShipPurchased(const ShipData& oldShip, std::unique_ptr<ShipData> newShip, int32_t resaleValue,
                                   IslandTileStruct& office, std::function<bool()> payOnChoice) = 0;
    // Reloads the island scene, for a new player ship.
    virtual void ReloadIsland() = 0;

    static StorySceneActions* Active() { return SceneSlot<StorySceneActions>::Get(); }
    static void SetActive(StorySceneActions* scene) { SceneSlot<StorySceneActions>::Set(scene); }
    static void ClearActive(const StorySceneActions* scene) { SceneSlot<StorySceneActions>::Clear(scene); }
};

}  // namespace velmora
