#pragma once
// The island scene's one building option panel. A tap on a building opens it with the rows of
// the building's processor; it adds its own rows (quests handed in here, crew, upgrade,
// demolish, cancel), shows a character with a typewriter line and the hints of its rows, and
// runs the flows behind its own rows.
#include <cstdint>
#include <string>
#include <vector>

#include "buildings/BuildingOptionPanel.h"
#include "buildings/BuildingProcessor.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"
#include "world/quests/Quest.h"

namespace engine {
class GameObject;
class Label;
class RawImage;
class RectTransform;
}

namespace velmora {

class GamepadMultiRowMenu;
class GraduallyFillingText;
class IslandSceneActions;

class BuildingInteractionMenu : public engine::Component, public BuildingOptionPanel {
public:
    using Option = BuildingProcessor::BuildingOption;
    using OptionList = BuildingProcessor::BuildingOptionList;

    static constexpr engine::Vector2 hiddenPos{0.f, -1024.f};
    static constexpr float BASE_OPTION_X = 33.f;
    static constexpr float BASE_OPTION_Y = 96.f;
    static constexpr float ROW_HEIGHT = 64.f;
    static constexpr float UPGRADE_HINT_DELAY = 0.3f;
    // A finished quest's rewards fly from the building: this many coins, and one ticket per
    // ticket earned up to a handful, spaced out so each can be seen land.
    static constexpr int REWARD_COINS = 7;
    static constexpr int32_t MAX_REWARD_TICKETS = 5;
    static constexpr float TICKET_FLY_INTERVAL = 0.6f;
    static constexpr engine::Vector3 QUEST_SCROLL_LANDING{-32.f, 32.f, 0.f};

    // The panel of the loaded island scene.
    static inline engine::Handle<BuildingInteractionMenu> activeMenu;

    // Opens the panel with a processor's rows. A tap while the panel is already open (or still
    // sliding in or out) is ignored, so two buildings' rows never pile up.
    void Init(OptionList options);
    bool IsShowing() const { return state_ != State::Closed; }

    // BuildingOptionPanel.
    void Refresh(OptionList _options, bool enableIndicator) override;
    void CloseMenu(Util::VoidCallback onCloseCallback) override;
    void CloseMenuNoCallback() override;
    void ShowCharacter(const std::string& key, const std::string& text) override;
    void HideCharacter() override;
    void ShowExplanation(const std::string& title, const std::string& text) override;

    bool CanOperate(const OptionList& temporaryOptions) const;
    void AddOption(const Option& optionData, engine::Vector2 position, int index);
    void SendPeople(int32_t hiredCrew);
    void SendOneWorker();
    void SendAllYouCan();
    void OpenUpgradeDialog();
    void UpgradeBuilding();
    void DemolishBuilding();
    void ShowHoverTooltip();
    void ShowDemolishTooltip();
    void ShowQuestInfo(QuestGenerator::Quest* activeQuest);
    void CompleteQuestPart(QuestGenerator::Quest* activeQuest);
    void CompleteQuest(QuestGenerator::Quest* activeQuest) override;
    // The scroll of a finished step flies from its building to the journal button.
    static void FlyQuestToJournal(const IslandSceneActions& scene, int32_t targetTileId);
    // Coins and tickets fly from the building of record tileId to their counters.
    static void FlyRewards(int32_t tileId, int32_t ticketReward);
    void ShowCostHint(const std::string& header, const std::string& title, const std::string& text,
                      std::span<const ResourceCostHint::ResourceCostRecord> costs) override;

    // Set by the layout.
    engine::Prefab buttonRowTemplate;
    engine::Prefab textRowTemplate;
    engine::Prefab sliderRowTemplate;
    engine::Handle<engine::RectTransform> menuContainer;
    engine::Handle<engine::RectTransform> leftBorder;
    engine::Handle<engine::RectTransform> rightBorder;
    engine::Handle<engine::RawImage> leftBorderImage;
    engine::Handle<engine::RawImage> rightBorderImage;
    engine::Handle<GamepadMultiRowMenu> menu;
    engine::Handle<engine::Label> header;
    engine::Handle<engine::GameObject> producedGoodsParent;
    engine::Handle<engine::Label> producedGoodsText;
    engine::Handle<engine::GameObject> characterPortrait;
    engine::Handle<engine::Label> characterName;
    engine::Handle<GraduallyFillingText> fillingText;
    // Where the panel's rectangle for the demolition fade is.
    engine::Handle<engine::RectTransform> fadeParent;

    OptionList options;
    int yIndex = 0;
    std::vector<engine::Handle<engine::GameObject>> otherElements;
    float baseH = -1.f;
    // The rows as laid out, selectable or not, top to bottom (what the player sees).
    std::vector<engine::Handle<engine::GameObject>> shownRows;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    enum class State { Closed, Open, Closing };

    const class BuildingRequirements* Row() const;
    bool OwnedByPlayer() const;
    bool CanUpgrade() const;
    void ShowCostHint(const std::string& header, const std::string& text,
                      const std::vector<ResourceCostHint::ResourceCostRecord>& costs);
    void SetIndicatorScale(float scale);
    void Resize(int32_t rows);

    State state_ = State::Closed;
    float upgradeHintIn_ = -1.f;  // seconds until the upgrade price shows, -1 for none
};

}  // namespace velmora
