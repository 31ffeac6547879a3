/*
 * Runs the option panel of a tapped building: fills it with rows, reacts to their clicks and
 * slides it away again. Init opens the panel and calls Refresh, which stores the option list, puts
 * the building's quests on top of it and lays out the rows through AddOption and Resize. The row
 * callbacks act on the shared options.tile or on a quest pointer, and most of them end in
 * CloseMenu. The state runs from Closed to Open to Closing and back, which keeps a tap or a second
 * close from interfering during a slide.
 */
#include "buildings/BuildingInteractionMenu.h"

#include <algorithm>

#include "buildings/BuildingOptionUI.h"
#include "buildings/BuildingRequirements.h"
#include "buildings/CostHintText.h"
#include "buildings/IslandSceneActions.h"
#include "buildings/LimitSliderUI.h"
#include "buildings/QuestBuildingReferences.h"
#include "core/AchievementWrapper.h"
#include "core/GameSession.h"
#include "core/Profile.h"
#include "core/ResourceCostHint.h"
#include "core/TranslationHandler.h"
#include "core/VelmoraPoolManager.h"
#include "engine/platform/Log.h"
#include "engine/render/Geometry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/RectTransform.h"
#include "ui/FactionPanel.h"
#include "ui/Fader.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/LoadingIndicator.h"
#include "ui/MenuManager.h"
#include "ui/ModalMenu.h"
#include "ui/ToastPanel.h"
#include "ui/animation/GraduallyFillingText.h"
#include "ui/effects/EffectDirector.h"
#include "ui/effects/EffectSounds.h"
#include "ui/hud/BottomActionMenu.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/ProductionTileStruct.h"
#include "world/quests/MultiLayerQuest.h"

namespace velmora {

namespace {

using Icon = BuildingProcessor::BuildingOption::ICON_TYPE;
using Status = QuestGenerator::Quest::COMPLETION_STATUS;

std::string T(const char* key) { return TranslationHandler::Translate(key); }
// The key is translated first and the arguments are put into the translated text, so each language
// can place them where it needs them.
std::string Format(const char* key, std::initializer_list<std::string_view> args) {
    return QuestGenerator::FormatText(T(key), args);
}

bool IsMultilayer(const QuestGenerator::Quest& quest) {
    return quest.qType == QuestGenerator::QUEST_TYPE::MULTILAYER;
}

// Decides whether a quest of several steps may get a row on this panel. A quest that is not a
// MultiLayerQuest gives false, so callers that also deal with plain quests test IsMultilayer
// first.
bool StepCompletesAutomatically(const QuestGenerator::Quest& quest) {
    const auto* steps = dynamic_cast<const QuestGenerator::MultiLayerQuest*>(&quest);
    if (!steps) return false;
    // With every step done only the hand-in is left, which a plain row does.
    const auto* step = steps->GetCurrentStep();
    return !step || step->CanCompleteAutomatically();
}

// Rows keep the quest they were made for; once handed in it is gone, so check before touching it.
bool Held(const GameSession* session, const QuestGenerator::Quest* quest) {
    // Only addresses are compared and the quest itself is never read, so a pointer to a quest that
    // has already been removed can be passed in.
    return session && quest && std::any_of(session->questList.begin(), session->questList.end(),
                                           [&](const auto& q) { return q.get() == quest; });
}

// Where the speech text sits for a speaker, as the anchored position of the text's rectangle. The
// portraits differ in shape, so the text is moved per character key.
struct CharacterPlace {
    const char* key;
    float x, y;
};
// The keys are unique, so the order of the entries does not matter. A speaker without an entry
// leaves the text wherever the previous speaker put it.
constexpr CharacterPlace CHARACTER_PLACES[] = {
    {"ash", -175, 100},   {"uncle", -185, 85},  {"nea", -180, 60},     {"sad_carrot", -165, -200},
    {"ira_grumpy", -180, 60}, {"ira", -180, 60}, {"wiseman", -180, 60}, {"ian", -170, 60},
    {"yvo", -130, 60},    {"ora", -185, 70},    {"carrot", -165, -200}, {"sam", -180, 60},
};

}  // namespace

// Registers the panel first and hides its object afterwards, so that others can find the panel
// while it is still invisible. Init shows it later through MenuManager.
void BuildingInteractionMenu::Awake() {
    activeMenu = engine::Handle<BuildingInteractionMenu>(this);
    SetActive(this);
    GetGameObject()->SetActive(false);
}

void BuildingInteractionMenu::OnDestroy() {
    ClearActive(this);
    // Cleared only while it still points here, so a panel that has registered itself in the
    // meantime keeps its place.
    if (activeMenu.Get() == this) activeMenu = {};
}

// Counts down to the upgrade cost hint that Refresh schedules. A negative value means that nothing
// is scheduled. The countdown uses unscaled time, so it also runs while the game time is slowed or
// stopped.
void BuildingInteractionMenu::Update() {
    if (upgradeHintIn_ < 0.f) return;
    upgradeHintIn_ -= engine::Time::UnscaledDeltaTime();
    if (upgradeHintIn_ <= 0.f) {
        // Reset before the hint is shown. A countdown that lands on exactly 0 would otherwise pass
        // the test above and show the hint again in the next frame.
        upgradeHintIn_ = -1.f;
        ShowHoverTooltip();
    }
}

// Scale 0 hides the selection marker while its object stays active, and scale 1 brings it back.
// The marker is kept at 0 while the panel slides in.
void BuildingInteractionMenu::SetIndicatorScale(float scale) {
    if (!menu || !menu->selectionIndicator) return;
    menu->selectionIndicator->GetTransform()->SetLocalScale({scale, scale, 1.f});
}

// Opens the panel for a new option list. Only a fully closed panel accepts one: a tap during the
// slide out is ignored just like a tap on an open panel, since the running close would otherwise
// finish on top of the new rows.
void BuildingInteractionMenu::Init(OptionList _options) {
    if (state_ != State::Closed) {
        engine::Log::Info("BuildingInteractionMenu.Init - Panel already open, tap ignored");
        return;
    }
    state_ = State::Open;
    // The callback brings the marker back and places it on its row. Until then it stays hidden,
    // because the Refresh call below passes false for the indicator.
    MenuManager::OpenWithOverlay(GetGameObject(), menuContainer.Get(), menu.Get(), hiddenPos, [this] {
        SetIndicatorScale(1.f);
        if (menu) menu->RefreshIndicator();
    });
    HideCharacter();
    Refresh(std::move(_options), false);
}

// The requirements entry for this building type, or null without a tile or for a type that has
// none. A null result removes both the upgrade and the demolish row.
const BuildingRequirements* BuildingInteractionMenu::Row() const {
    return options.tile ? BuildingRequirements::Find(options.tile->buildingType) : nullptr;
}

// A missing tile, map or island counts as not owned, so the owner's rows stay away in doubt.
// CanOperate answers the same gaps the other way round.
bool BuildingInteractionMenu::OwnedByPlayer() const {
    if (!options.tile) return false;
    const GameMap* map = ActiveSession::Map();
    const IslandMapStruct* island = map ? map->GetIslandWithId(options.tile->islandId) : nullptr;
    return island && island->ownership == IslandMapStruct::Ownership::ByPlayer;
}

// True while the building can still rise a level. With a maxLevel of 3, levels 0, 1 and 2 can be
// upgraded and level 3 cannot. A true result also guarantees that options.tile is set, which the
// callers rely on.
bool BuildingInteractionMenu::CanUpgrade() const {
    const BuildingRequirements* row = Row();
    return row && OwnedByPlayer() && options.tile->buildingLevel < row->maxLevel;
}

// Whether the normal rows may be shown. Crew matters only for buildings on the player's own
// islands; on other islands, or without a tile, the answer is true. False therefore guarantees a
// tile, which the crew rows in Refresh read without a check.
bool BuildingInteractionMenu::CanOperate(const OptionList& list) const {
    if (!list.tile) return true;
    const GameMap* map = ActiveSession::Map();
    const IslandMapStruct* island = map ? map->GetIslandWithId(list.tile->islandId) : nullptr;
    if (!island || island->ownership != IslandMapStruct::Ownership::ByPlayer) return true;
    return list.tile->peopleAssigned >= list.tile->peopleToOperate;
}

// Rebuilds the whole panel from the given list. The old rows go first, then quest rows are put in
// front of the list, and then the rows are placed from top to bottom with n as the next free
// place. The cancel row comes last in every case.
void BuildingInteractionMenu::Refresh(OptionList _options, bool enableIndicator) {
    options = std::move(_options);
    // A hint still counting down belongs to the previous content, so it is dropped here and
    // scheduled again below only if this building can be upgraded.
    upgradeHintIn_ = -1.f;
    SetIndicatorScale(enableIndicator ? 1.f : 0.f);
    yIndex = 0;
    if (menu) {
        if (menu->selectionIndicator) menu->selectionIndicator->GetGameObject()->SetActive(true);
        menu->ClearButtons(true, true);
    }
    // Text rows are never added to the menu, so ClearButtons does not reach them and they go back
    // to the pool here. Entries whose object is already gone are skipped.
    for (auto& element : otherElements)
        if (element) VelmoraPoolManager::Return(element.Get());
    otherElements.clear();
    shownRows.clear();

    GameSession* session = ActiveSession::Get();
    IslandTileStruct* record = options.tile;

    // Goods made here each day.
    if (producedGoodsParent) {
        const auto goods = record ? record->getGoodsProduced() : std::vector<ResourceCostHint::ResourceCostRecord>{};
        // The goods box is hidden for a building that makes nothing, so it cannot keep showing the
        // goods of the building opened before.
        producedGoodsParent->SetActive(!goods.empty());
        if (!goods.empty() && producedGoodsText) {
            std::string text = T("goods_produced");
            for (const auto& line : goods) text += "\n" + std::to_string(line.amount) + " " + T(line.id.c_str());
            producedGoodsText->SetText(text);
        }
    }

    // Quests handed in here, the last in the list on top.
    if (session && record) {
        // Each quest is inserted at the front, so quests A, B, C end up as C, B, A above the
        // building's own options. List entries that are not a QuestGenerator::Quest get no row.
        for (SessionQuest* held : session->GetQuest(record->islandId, record->tileId)) {
            auto* quest = dynamic_cast<QuestGenerator::Quest*>(held);
            if (!quest) continue;
            const Status status = quest->CanComplete(*session);
            auto& rows = options.options;
            if (status == Status::COMPLETE_CURRENT_STEP) {
                // A step that does not complete automatically gets no row here at all, not even a
                // disabled one.
                if (!StepCompletesAutomatically(*quest)) continue;
                const auto* steps = static_cast<QuestGenerator::MultiLayerQuest*>(quest);
                rows.insert(rows.begin(), Option(Icon::TRADE, steps->GetCurrentStepName(),
                                                 [this, quest] { CompleteQuestPart(quest); },
                                                 [this, quest] { ShowQuestInfo(quest); }, false, false));
            } else if (status == Status::COMPLETE_FULLY) {
                // A plain quest passes this test directly. A quest of several steps passes when no
                // step is left, because StepCompletesAutomatically then returns true.
                if (IsMultilayer(*quest) && !StepCompletesAutomatically(*quest)) continue;
                rows.insert(rows.begin(), Option(Icon::TRADE, Format("complete_quest", {quest->GetName()}),
                                                 [this, quest] { CompleteQuest(quest); },
                                                 [this, quest] { ShowQuestInfo(quest); }, false, false));
            } else if (!(IsMultilayer(*quest) && quest->GetSpecialIndex() == QuestGenerator::KEY_YVO_ORA)) {
                // The quest is not ready, so its row only tells the player so and carries no
                // callbacks. Multi-step quests with the KEY_YVO_ORA index are left out even of
                // that.
                rows.insert(rows.begin(), Option(Icon::TRADE, Format("requirements_not_met", {quest->GetName()}),
                                                 nullptr, nullptr, true, false));
            }
        }
    }

    // Rows go downwards, so y falls by ROW_HEIGHT for each place: place 0 is at -BASE_OPTION_Y and
    // place 2 lies two row heights below it.
    auto at = [](int32_t i) { return engine::Vector2{BASE_OPTION_X, -BASE_OPTION_Y - ROW_HEIGHT * i}; };
    int32_t n = 0;
    // With enough crew the options and quest rows are drawn. Otherwise only the crew rows appear,
    // and the quest rows inserted above stay undrawn until the panel is built again.
    if (CanOperate(options)) {
        for (const Option& option : options.options) {
            AddOption(option, at(n), n);
            ++n;
        }
        if (CanUpgrade()) {
            const std::string key = record->buildingType;
            // The stored level counts from 0 while the player sees levels from 1. A building with
            // buildingLevel 0 is shown as level 1, so its next level reads as 0 + 2 = 2.
            AddOption(Option(Icon::BUILD,
                             Format("upgrade_to_level", {T(key.c_str()), std::to_string(record->buildingLevel + 2)}),
                             [this] { OpenUpgradeDialog(); }, [this] { ShowHoverTooltip(); }, false, false),
                      at(n), n);
            ++n;
            // The player gets the cost hint after this delay even without hovering over the row.
            upgradeHintIn_ = UPGRADE_HINT_DELAY;
        }
    } else {
        // Names the crew still missing: with 5 people to operate and 2 assigned, the row asks for
        // 3.
        AddOption(Option(Icon::TRADE,
                         Format("island_needs_x_crew", {std::to_string(record->peopleToOperate - record->peopleAssigned)}),
                         nullptr, nullptr, true, false),
                  at(0), 0);
        const ShipData* ship = session ? session->getPlayerShip() : nullptr;
        const int32_t crew = ship ? ship->crew : 0;
        // Places 0 and 1 are filled on either path below, so the next free place is 2 unless the
        // third crew row is added.
        n = 2;
        // One sailor has to stay on the ship, so sending needs at least 2 aboard. The row for
        // sending several needs 3, because with 2 aboard it would send one worker, just like the
        // row above it.
        if (crew >= 2) {
            AddOption(Option(Icon::RECRUIT, T("send_one_worker"), [this] { SendOneWorker(); }, nullptr, false, false),
                      at(1), 1);
            if (crew >= 3) {
                // Uses the same comparison as SendAllYouCan, so the caption matches what the click
                // does. With 2 needed and 5 aboard all the necessary workers go; with 5 needed and
                // 5 aboard only 4 can go. Change both places together.
                const char* caption =
                    record->getNeededPeopleAmount() < crew ? "send_all_necessary_workers" : "send_all_you_can";
                AddOption(Option(Icon::RECRUIT, T(caption), [this] { SendAllYouCan(); }, nullptr, false, false), at(2),
                          2);
                n = 3;
            }
        } else {
            AddOption(Option(Icon::TRADE, T("island_and_ship_need_crew"), nullptr, nullptr, true, false), at(1), 1);
        }
    }

    // Outside the crew test on purpose of the layout above: n is correct after either branch, so
    // an owned building can be demolished whether or not it has its crew.
    if (Row() && OwnedByPlayer()) {
        AddOption(Option(Icon::CANCEL, T("demolish_building"), [this] { DemolishBuilding(); },
                         [this] { ShowDemolishTooltip(); }, false, false),
                  at(n), n);
        ++n;
    }
    AddOption(Option(Icon::CANCEL, T("cancel_interaction"), [this] { CloseMenuNoCallback(); },
                     [this] { HideCharacter(); }, false, false),
              at(n), n);

    if (header) header->SetText(options.welcomeMessage);
    // n is the place of the cancel row here, which is one less than the number of rows. Resize
    // counts on that.
    Resize(n);
}

// Stretches the panel and its borders to fit the rows. Up to n = 4, which is five rows with
// cancel, the basic size is enough. With n = 6 the panel grows by two row heights, the borders
// become six row heights plus 14 long, and their texture rectangle becomes 7 high.
void BuildingInteractionMenu::Resize(int32_t n) {
    if (!menuContainer) return;
    // A negative baseH means not measured yet. It is read once, before the first resize; measuring
    // again later would take a stretched panel as the base and let it grow with every refresh.
    if (baseH < 0.f) baseH = menuContainer->SizeDelta().y;
    const bool tall = n > 4;
    const float height = tall ? baseH + ROW_HEIGHT * static_cast<float>(n - 4) : baseH;
    menuContainer->SetSizeDelta({menuContainer->SizeDelta().x, height});
    const float borderH = tall ? ROW_HEIGHT * static_cast<float>(n) + 14.f : 270.f;
    const float uvH = tall ? static_cast<float>(n + 1) : 5.f;
    for (auto* border : {leftBorder.Get(), rightBorder.Get()})
        if (border) border->SetSizeDelta({border->SizeDelta().x, borderH});
    for (auto* image : {leftBorderImage.Get(), rightBorderImage.Get()})
        if (image) image->SetUvRect(engine::RectF{0.f, 0.f, 1.f, uvH});
    if (menu) menu->RefreshIndicator();
}

// Builds one row from the pool. The index is the row's place from the top, while yIndex counts
// only rows that can be selected. With a text row at place 0, a button at place 1 has index 1 but
// yIndex 0, so the gamepad selection has no gap.
void BuildingInteractionMenu::AddOption(const Option& optionData, engine::Vector2 position, int index) {
    if (!menuContainer) return;
    const bool text = optionData.blankText;
    const bool slider = !text && optionData.resourceSlider;
    // Plain text wins when an option is marked both as text and as slider.
    const engine::Prefab& prefab = text ? textRowTemplate : slider ? sliderRowTemplate : buttonRowTemplate;
    engine::GameObject* row = VelmoraPoolManager::Create(prefab, menuContainer->GetTransform()->Position(), 0.f);
    if (!row) return;
    VelmoraPoolManager::NameByPlace(*row, std::to_string(index));
    // The row takes its place relative to the new parent. Scale and active state are set again
    // right after, since a pooled object can still carry those of its last use.
    row->GetTransform()->SetParent(menuContainer->GetTransform(), false);
    row->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
    row->SetActive(true);
    auto* rect = row->GetComponent<engine::RectTransform>();
    if (rect)
        rect->SetAnchoredPosition(text ? engine::Vector2{0.f, position.y}
                                       : slider ? engine::Vector2{0.f, position.y - 12.f} : position);
    shownRows.emplace_back(row);
    if (text) {
        if (auto* label = row->GetComponentInChildren<engine::Label>()) label->SetText(optionData.name);
        // Remembered so that the next Refresh can give the row back to the pool. The function
        // returns before yIndex moves, because a text row cannot be selected.
        otherElements.emplace_back(row);
        return;
    }
    if (slider) {
        auto* limits = row->GetComponent<LimitSliderUI>();
        // The slider needs a production building. For any other kind of tile, or none, the cast
        // gives null and Init receives that.
        if (limits) limits->Init(optionData.name, 0, dynamic_cast<ProductionTileStruct*>(options.tile));
        if (menu && limits && limits->limitSlider) menu->Add(limits->limitSlider.Get(), yIndex);
        // Moves on even if the row has no slider component, so the selection indexes of later rows
        // do not depend on it.
        ++yIndex;
        return;
    }
    if (auto* button = row->GetComponent<BuildingOptionUI>()) {
        // The last callback shows the building's upgrade cost through ShowHoverTooltip, which does
        // nothing when no upgrade is possible.
        button->Init(optionData.icon, optionData.name, optionData.clickCallback, optionData.hoverCallback,
                     [this] { ShowHoverTooltip(); });
        if (menu) menu->Add(button, yIndex);
        ++yIndex;
    }
}

// Slides the panel out and then runs the callback. Work that needs the island in view, such as the
// quest scroll, is passed in here. A call while the panel is closed or closing does nothing, and
// its callback is dropped.
void BuildingInteractionMenu::CloseMenu(Util::VoidCallback onCloseCallback) {
    // A second close while sliding out would run its callback (or the first) twice.
    if (state_ != State::Open) return;
    state_ = State::Closing;
    upgradeHintIn_ = -1.f;
    HideCharacter();
    if (EffectDirector::activeDirector) EffectDirector::activeDirector->HideHint();
    MenuManager::CloseWithOverlay(
        GetGameObject(), menuContainer.Get(), menu.Get(), hiddenPos,
        [this, cb = std::move(onCloseCallback)] {
            // Set before the callback runs, so the callback may open the panel again through Init.
            state_ = State::Closed;
            if (cb) cb();
        },
        MenuManager::SLIDE_TIME, true, true);
}

void BuildingInteractionMenu::CloseMenuNoCallback() {
    // The marker is hidden at once, ahead of the slide, so it does not travel out with the panel.
    SetIndicatorScale(0.f);
    CloseMenu(nullptr);
}

// Shows a speaker with a line of text that fills in gradually. An empty key means that nobody
// speaks and hides the portrait. The key itself is written into the name label, without
// translation.
void BuildingInteractionMenu::ShowCharacter(const std::string& key, const std::string& text) {
    if (key.empty()) {
        if (characterPortrait) characterPortrait->SetActive(false);
        return;
    }
    if (characterPortrait) characterPortrait->SetActive(true);
    if (characterName) characterName->SetText(key);
    if (!fillingText) return;
    for (const CharacterPlace& place : CHARACTER_PLACES) {
        if (key != place.key) continue;
        if (auto* rect = fillingText->GetGameObject()->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({place.x, place.y});
    }
    fillingText->Init(text, false, nullptr, 1.f / 64.f);
}

void BuildingInteractionMenu::HideCharacter() {
    if (characterPortrait) characterPortrait->SetActive(false);
}

// Shows a plain hint at the panel. CloseMenu hides it again, so it does not outlive the rows it
// explains.
void BuildingInteractionMenu::ShowExplanation(const std::string& title, const std::string& text) {
    EffectDirector* director = EffectDirector::activeDirector;
    if (!director || !menuContainer) return;
    const engine::Vector3 p = menuContainer->GetTransform()->Position();
    director->ShowHint(director->errorHint, menuContainer.Get(), {p.x, p.y}, title, text, true, {0.f, 0.5f},
                       menuContainer.Get(), {0.5f, 0.f}, false, 1.f, false);
}

// Placed like the plain hint, but made from the resource cost hint. The object returned by
// ShowHint is then filled with the cost lines.
void BuildingInteractionMenu::ShowCostHint(const std::string& title, const std::string& text,
                                           const std::vector<ResourceCostHint::ResourceCostRecord>& costs) {
    EffectDirector* director = EffectDirector::activeDirector;
    if (!director || !menuContainer) return;
    const engine::Vector3 p = menuContainer->GetTransform()->Position();
    engine::GameObject* hint = director->ShowHint(director->resourceCostHint, menuContainer.Get(), {p.x, p.y}, title,
                                                  text, true, {0.f, 0.5f}, menuContainer.Get(), {0.5f, 0.f}, false,
                                                  1.f, false);
    CostHintText::Fill(hint, title, text, costs);
}

void BuildingInteractionMenu::ShowCostHint(const std::string& header, const std::string& title,
                                           const std::string& text,
                                           std::span<const ResourceCostHint::ResourceCostRecord> costs) {
    // The hint shows one header: the building's name when the hint has no title of its own.
    ShowCostHint(title.empty() ? header : title, text, {costs.begin(), costs.end()});
}

// ---- crew ----

void BuildingInteractionMenu::SendOneWorker() {
    GameSession* session = ActiveSession::Get();
    ShipData* ship = session ? session->getPlayerShip() : nullptr;
    if (ship && options.tile) {
        ship->RemoveCrew(1);
        options.tile->peopleAssigned += 1;
        SendPeople(1);
    }
    CloseMenuNoCallback();
}

// Sends what the building lacks, or all but one sailor if the crew does not suffice. With 2 needed
// and 5 aboard, 2 go and 3 stay; with 6 needed and 5 aboard, 4 go and the building still lacks 2.
void BuildingInteractionMenu::SendAllYouCan() {
    GameSession* session = ActiveSession::Get();
    ShipData* ship = session ? session->getPlayerShip() : nullptr;
    if (ship && options.tile) {
        const int32_t needed = options.tile->getNeededPeopleAmount();
        // Copied before RemoveCrew runs, since the number of workers is still needed after the
        // ship's crew has been reduced.
        const int32_t crew = ship->crew;
        if (needed < crew) {
            ship->RemoveCrew(needed);
            SendPeople(needed);
            options.tile->peopleAssigned = options.tile->peopleToOperate;
        } else {
            // One sailor always stays aboard.
            SendPeople(crew - 1);
            ship->RemoveCrew(crew - 1);
            options.tile->peopleAssigned += crew - 1;
        }
    }
    CloseMenuNoCallback();
}

// Passes the number of workers to the island scene; the crew counts are kept by the callers. A
// count of 0 is ignored, which happens when a lone sailor gives crew - 1 = 0.
void BuildingInteractionMenu::SendPeople(int32_t hiredCrew) {
    if (hiredCrew <= 0 || !options.tile) return;
    if (IslandSceneActions* scene = IslandSceneActions::Active()) scene->SendWorkers(options.tile->buildingType, hiredCrew);
}

// ---- upgrade ----

void BuildingInteractionMenu::OpenUpgradeDialog() {
    ModalMenu* modal = ModalMenu::currentMenu();
    if (!modal || !options.tile) return;
    const std::string key = options.tile->buildingType;
    modal->Show(Format("upgrade_to_level", {T(key.c_str()), std::to_string(options.tile->buildingLevel + 2)}),
                T("button_yes"), T("cancel_purchase"), [this] { UpgradeBuilding(); },
                [] { engine::Log::Info("BuildingInteractionMenu.Refresh - ModalMenu : No"); }, true);
}

// Checks the price, pays and then raises the level. The panel closes whatever the outcome; if the
// player cannot afford it, a toast gives the reason.
void BuildingInteractionMenu::UpgradeBuilding() {
    GameSession* session = ActiveSession::Get();
    ShipData* ship = session ? session->getPlayerShip() : nullptr;
    if (options.tile && ship && Row()) {
        // Worked out before Upgrade, because the cost depends on the tile's current level. The
        // same list is used for the check and the payment, so both see the same price.
        const auto costs = BuildingRequirements::NextUpgradeCost(*options.tile, *session);
        if (ResourceCostHint::CanAfford(costs, session->resources, ship->mainShipContainer)) {
            EffectSounds::Play("purchaseDoneSound", 1.f, 1.f, 0.15f);
            ResourceCostHint::Purchase(costs, session->resources, ship->mainShipContainer);
            options.tile->Upgrade();
        } else if (ToastPanel* toast = ToastPanel::activeToastPanel()) {
            toast->Show(T("cant_afford_building_upgrade"), false, false);
        }
    }
    CloseMenuNoCallback();
}

// Shows what the next level costs. It is reached from the upgrade row, from the hover callback
// given to every button row and from the countdown in Update, so it tests for itself whether an
// upgrade is possible.
void BuildingInteractionMenu::ShowHoverTooltip() {
    if (!CanUpgrade()) return;
    GameSession* session = ActiveSession::Get();
    if (!session) return;
    const std::string key = options.tile->buildingType;
    ShowCostHint(T(key.c_str()),
                 Format("upgrade_to_level", {T(key.c_str()), std::to_string(options.tile->buildingLevel + 2)}),
                 BuildingRequirements::NextUpgradeCost(*options.tile, *session));
}

// ---- demolish ----

void BuildingInteractionMenu::ShowDemolishTooltip() { ShowExplanation(T("demolish_building"), T("demolish_hint")); }

// Asks first and then removes the building's record. After success the scene is loaded again
// instead of closing the panel, so the island is rebuilt without the building.
void BuildingInteractionMenu::DemolishBuilding() {
    ModalMenu* modal = ModalMenu::currentMenu();
    if (!modal || !options.tile) return;
    const std::string key = options.tile->buildingType;
    // The ids are copied for the callback, which looks the island up again by id. It does not rely
    // on the tile pointer still being valid when the player answers.
    const int32_t islandId = options.tile->islandId;
    const int32_t tileId = options.tile->tileId;
    modal->Show(Format("really_demolish", {T(key.c_str())}), T("yes_demolish"), T("cancel"),
                [this, islandId, tileId] {
                    GameSession* session = ActiveSession::Get();
                    GameMap* map = ActiveSession::Map();
                    IslandMapStruct* island = map ? map->GetIslandWithId(islandId) : nullptr;
                    // A refusal leaves options.tile untouched, so the player gets a toast and the
                    // panel closes normally.
                    if (!session || !island || !QuestBuildingReferences::DemolishRecord(*session, *island, tileId)) {
                        if (ToastPanel* toast = ToastPanel::activeToastPanel())
                            toast->Show(T("demolish_quest_target"), false, false);
                        CloseMenuNoCallback();
                        return;
                    }
                    // The record is gone; nothing here may read it any more.
                    options.tile = nullptr;
                    // Captures nothing, so it can still run at the end of the fade without
                    // depending on this panel.
                    auto reload = [] {
                        auto* profile = dynamic_cast<Profile*>(ISaveService::Active());
                        if (profile && profile->CanSave()) LoadingIndicator::Show(T("saving"), -1.f);
                        engine::SceneManager::LoadScene("MapScene");
                    };
                    Fader* fader = Fader::Get();
                    // Without a fader or a parent for it the scene is loaded immediately, so a
                    // successful demolition leads to a reload either way.
                    if (fader && fadeParent)
                        fader->FadeNormalCallback(fadeParent.Get(), 0.f, 1.f, 0.33f, true, reload);
                    else
                        reload();
                },
                nullptr, true);
}

// ---- quests ----

void BuildingInteractionMenu::ShowQuestInfo(QuestGenerator::Quest* activeQuest) {
    GameSession* session = ActiveSession::Get();
    if (!Held(session, activeQuest)) return;
    std::string character = activeQuest->GetCharName();
    std::string line;
    if (session->tutorialStep == GameSession::COMPLETE_QUEST_WAITING && !session->questList.empty() &&
        session->questList.front().get() == activeQuest) {
        character = "ash";
        line = T("ash_take_letter");
    } else {
        line = T(activeQuest->GetCharLine().c_str());
    }
    if (character.empty()) return;
    ShowCharacter(character, line);
}

// Completes one step of a quest, but only after the panel has slid away. The conditions are tested
// inside the callback, because the answer at the time of the click may no longer hold by then.
void BuildingInteractionMenu::CompleteQuestPart(QuestGenerator::Quest* activeQuest) {
    CloseMenu([activeQuest] {
        GameSession* session = ActiveSession::Get();
        if (!session) return;
        // The quest may have been handed in or dropped while the panel slid away.
        if (!Held(session, activeQuest) || activeQuest->CanComplete(*session) != Status::COMPLETE_CURRENT_STEP) return;
        auto* steps = dynamic_cast<QuestGenerator::MultiLayerQuest*>(activeQuest);
        if (!steps) return;
        IslandSceneActions* scene = IslandSceneActions::Active();
        // The target tile and the step number are read before CompleteStep, so the effect and the
        // scene both get the values of the step being completed.
        if (scene) FlyQuestToJournal(*scene, steps->GetTargetTileId());
        if (scene) scene->OnQuestStepProcessor(steps->GetSpecialIndex(), steps->currentStep);
        steps->CompleteStep(*session);
    });
}

// Sends a scroll flying from the target building to the journal button. It is decoration only:
// without effects, button or building position it returns quietly and the step is completed all
// the same.
void BuildingInteractionMenu::FlyQuestToJournal(const IslandSceneActions& scene, int32_t targetTileId) {
    EffectDirector* effects = EffectDirector::activeDirector;
    BottomActionMenu* bar = BottomActionMenu::activeBar.Get();
    if (!effects || !bar || !bar->questButton) return;
    const std::optional<engine::Vector3> from = scene.BuildingPosition(targetTileId);
    if (!from) return;
    // The scroll lands a little left of and above the journal button's centre, on its picture.
    const engine::Vector3 to = bar->questButton->GetGameObject()->GetTransform()->Position() + QUEST_SCROLL_LANDING;
    effects->TakeQuestEffect(*from, to);
}

// Lets coins and tickets fly from the building to their counters. The payment itself happens in
// HandIn; the number of flying coins is fixed, and the number of tickets is capped, so neither has
// to match the amount paid.
void BuildingInteractionMenu::FlyRewards(int32_t tileId, int32_t ticketReward) {
    EffectDirector* effects = EffectDirector::activeDirector;
    const IslandSceneActions* scene = IslandSceneActions::Active();
    if (!effects || !scene) return;
    const std::optional<engine::Vector3> from = scene->BuildingPosition(tileId);
    if (!from) return;
    if (effects->uiGoldPanel) effects->FlyUpCoins(*from, effects->uiGoldPanel->GetGameObject(), REWARD_COINS, 1.f);
    const int tickets = std::min(ticketReward, MAX_REWARD_TICKETS);
    if (effects->uiTicketPanel)
        effects->FlyUpObject(effects->flyingTicket, "", TICKET_FLY_INTERVAL, *from,
                             effects->uiTicketPanel->GetGameObject(), tickets, 2.f);
}

// Hands in a finished quest and closes the panel. Unlike CompleteQuestPart it pays at once, and
// only the scene's reaction waits for the slide. If the quest is gone or no longer complete, the
// panel just closes.
void BuildingInteractionMenu::CompleteQuest(QuestGenerator::Quest* activeQuest) {
    GameSession* session = ActiveSession::Get();
    std::string specialIndex;
    bool multilayer = false;
    if (Held(session, activeQuest) && activeQuest->CanComplete(*session) == Status::COMPLETE_FULLY) {
        multilayer = IsMultilayer(*activeQuest);
        // The index, faction name and ticket count are copied out now, because HandIn removes the
        // quest and they are needed afterwards.
        specialIndex = activeQuest->GetSpecialIndex();
        std::string factionName;
        if (GameMap* map = ActiveSession::Map()) {
            // The faction is that of the building which gave the quest, not of the one where it is
            // handed in. If the island, tile or faction is not found, the name stays empty.
            IslandMapStruct* origin = map->GetIslandWithId(activeQuest->originIslandId);
            IslandTileStruct* building = origin ? origin->GetTile(activeQuest->originIslandTile) : nullptr;
            const std::string key = building ? building->getFactionKey() : "";
            engine::Log::Info("Faction Key?" + key);
            if (auto* faction = key.empty() ? nullptr : map->factions.GetFaction(key)) factionName = faction->factionName;
        }
        const int32_t ticketReward = activeQuest->ticketReward;
        // Pays the rewards and removes the quest; it must not be read after this.
        const auto rep = QuestGenerator::HandIn(*session, *activeQuest);
        activeQuest = nullptr;
        AchievementWrapper::Complete(AchievementWrapper::AType::COMPLETED_A_QUEST);
        EffectSounds::Play("questDone", 1.f, 1.f, 1.f);
        if (options.tile) FlyRewards(options.tile->tileId, ticketReward);
        // The reputation panel appears only when at least one point was gained.
        if (rep.amount >= 1)
            if (FactionPanel* panel = FactionPanel::activeFactionPanel())
                panel->Show(Format("reputation_rank", {factionName, T(rep.repLevel.relationshipLevelNameKey.c_str())}),
                            3.f, rep, true);
    }
    // Captures copies and no quest pointer, since the quest no longer exists when the slide ends.
    // For a plain quest the callback does nothing.
    CloseMenu([multilayer, specialIndex] {
        if (!multilayer) return;
        if (IslandSceneActions* scene = IslandSceneActions::Active()) scene->OnQuestOverProcessor(specialIndex);
    });
}

}  // namespace velmora
