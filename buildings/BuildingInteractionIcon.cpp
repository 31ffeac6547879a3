/*
 * Drives the icon over a building on an island: its fade-in, its pulsing glow, and the way from a
 * tap to the building's panel. Init binds the icon to a tile, and a docking message or a direct
 * call then fades it in. Each frame Update looks for a tap, counts down the pressed look and
 * decides from quests, tutorial step and story flags whether the glow shows. A tap passes through
 * the tutorial's gate, then a possible first-visit dialogue, then a camera move if the icon is far
 * off, before the panel opens. Dialogue and camera finish later, so their callbacks find the icon,
 * scene and session again instead of trusting old pointers.
 */
#include "buildings/BuildingInteractionIcon.h"

#include <cmath>
#include <vector>

#include "buildings/BuildingInteractionMenu.h"
#include "buildings/BuildingProcessorFactory.h"
#include "buildings/IslandSceneActions.h"
#include "buildings/layout/BuildingIconLayout.h"
#include "buildings/processors/CarrotProcessor.h"
#include "buildings/processors/HouseProcessor.h"
#include "buildings/processors/PostOfficeProcessor.h"
#include "buildings/processors/ShipWorkshopProcessor.h"
#include "buildings/processors/ShipWreckProcessor.h"
#include "buildings/processors/TradeGuildProcessor.h"
#include "core/GameSession.h"
#include "core/TranslationHandler.h"
#include "core/VelmoraPoolManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "ui/MenuManager.h"
#include "ui/ToastPanel.h"
#include "ui/UiSounds.h"
#include "ui/hud/UILookup.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandTileStruct.h"
#include "world/goals/Wincondition.h"
#include "world/quests/Quest.h"
#include "world/records/ShipWreckChickenTileStruct.h"
#include "world/records/TradeGuildTileStruct.h"

namespace velmora {

namespace {

using Step = GameSession::TUTORIAL_STEP;

std::string T(const char* key) { return TranslationHandler::Translate(key); }

// One box of a first-visit dialogue, its texts already translated.
struct DialogueBox {
    // A key such as "wiseman" or "sam", handed to the scene as it is.
    std::string portrait;
    std::string header;
    std::string body;
    std::string button;
};

// Shows the boxes one after another in the scene's dialogue box; afterLast runs when the last
// one is closed.
void ShowChain(IslandSceneActions& scene, std::shared_ptr<const std::vector<DialogueBox>> boxes, size_t index,
               std::function<void()> afterLast) {
    // The index must be in range, so a chain needs at least one box.
    const DialogueBox& box = (*boxes)[index];
    // Each closing callback holds the shared list and passes it on, so the boxes live until the
    // chain ends. With two boxes, closing the first shows index 1, and closing that finds 2 >= 2
    // and runs afterLast. If the scene has gone in between, the chain stops and afterLast does not
    // run.
    scene.ShowTutorialDialog(box.portrait, box.header, box.body, box.button,
                             [boxes, index, afterLast = std::move(afterLast)]() mutable {
                                 if (index + 1 >= boxes->size()) {
                                     if (afterLast) afterLast();
                                     return;
                                 }
                                 // The scene may have gone while the box was up.
                                 if (IslandSceneActions* next = IslandSceneActions::Active())
                                     ShowChain(*next, boxes, index + 1, std::move(afterLast));
                             });
}

bool Is(const IslandTileStruct& tile, const char* key) { return tile.buildingType == key; }

// Says which building the tutorial points at. Steps without a case light nothing.
bool TutorialGlow(Step step, const IslandTileStruct& tile) {
    switch (step) {
        case GameSession::FUEL_THE_SHIP_WAIT: return Is(tile, IslandTileStruct::FUEL_DEPOT_IDENTIFICATOR);
        case GameSession::GET_GUILD_TASK_WAIT: return Is(tile, IslandTileStruct::POSTOFFICE_IDENTIFICATOR);
        case GameSession::VISIT_MARKET:
        case GameSession::TASK_SELL_WAITING: return Is(tile, IslandTileStruct::TRADEPOST_IDENTIFICATOR);
        default: return false;
    }
}

// The story flag each statue sets once it is restored.
const char* StatueFlag(const std::string& key) {
    if (key == IslandTileStruct::GRIETTE_STATUE_EXPLORER_IDENTIFICATOR) return "G1";
    if (key == IslandTileStruct::GRIETTE_STATUE_MERCHANT_IDENTIFICATOR) return "G2";
    if (key == IslandTileStruct::GRIETTE_STATUE_BUILDER_IDENTIFICATOR) return "G3";
    if (key == IslandTileStruct::GRIETTE_STATUE_MUSICIAN_IDENTIFICATOR) return "G4";
    return nullptr;
}

// Where the pointer is in the world, seen through the main camera.
bool PointerWorldPosition(engine::Vector2& world) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    const engine::Input::Vec2 mouse = engine::Input::MousePosition();
    const engine::Vector2 ui = engine::EventSystem::WindowToUi({mouse.x, mouse.y});
    // Interface space has y up from the bottom; the camera counts pixels down from the top.
    const engine::Vector3 p = camera->ScreenToWorldPoint({ui.x, engine::Canvas::ScreenSize().y - ui.y});
    world = {p.x, p.y};
    return true;
}

}  // namespace

// May be called again with another tile: the listener is registered and the glow created only
// once, while the tile, the colour and the remembered sprite are set each time.
void BuildingInteractionIcon::Init(IslandTileStruct* tile) {
    sr = GetGameObject()->GetComponent<engine::SpriteRenderer>();
    if (sr) {
        // White with no alpha: the icon starts invisible, and FadeIn brings it up.
        sr->SetColor(engine::Color{1.f, 1.f, 1.f, 0.f});
        unpressedSprite = sr->GetSprite();
    }
    islandTile_ = tile;
    if (!listening_) {
        if (ObserverEngine* bus = ObserverEngine::instance()) {
            bus->AddListener(SHIP_INFO_CHANNEL, this);
            listening_ = true;
        }
    }
    if (!glow) {
        engine::Prefab glowTemplate = UILookup::instance ? UILookup::instance->glowTemplate : engine::Prefab{};
        // The lookup's template comes first; the layout's own one stands in when there is no
        // lookup or its template is not valid.
        if (!glowTemplate.IsValid()) glowTemplate = BuildingIconLayout::GlowTemplate();
        engine::GameObject* copy = VelmoraPoolManager::Create(glowTemplate, GetTransform()->Position(), 0.f);
        if (copy) {
            copy->GetTransform()->SetParent(GetTransform(), true);
            glow = copy->GetComponent<engine::SpriteRenderer>();
            if (glow && sr) {
                glow->SetSprite(sr->GetSprite());
                // Behind the icon, whatever order the island gave it.
                glow->SetSortingLayerName(sr->SortingLayerName());
                // One step below the icon: an icon at order 5 gets its glow at 4.
                glow->SetSortingOrder(sr->SortingOrder() - 1);
            }
        }
    }
    // Hidden until the ship docks or the building is drawn in.
    ShowGlow(false, 0.f);
}

void BuildingInteractionIcon::Receive(const ObserverEngine::ObserverMessage& message) {
    // Other messages on the ship channel are ignored.
    if (message.key == SHIP_DOCKED_KEY) FadeIn();
}

void BuildingInteractionIcon::FadeIn() {
    if (!sr) return;
    // A fade still running is stopped first, or two tweens would write the same colour.
    fade_.Kill();
    // The tween works on the renderer alone and is bound to its lifetime, so it does not reach
    // through this component.
    engine::SpriteRenderer* renderer = sr;
    fade_ = engine::TweenManager::To<engine::Color>([renderer] { return renderer->GetColor(); },
                                                    [renderer](const engine::Color& c) { renderer->SetColor(c); },
                                                    engine::Color::White(), FADE_IN_TIME)
                .SetTarget(renderer)
                .SetLifetime(renderer->Lifetime());
}

void BuildingInteractionIcon::OnDestroy() { fade_.Kill(); }

// True only in the frame the left button goes down, over this icon's enabled collider and not over
// the interface.
bool BuildingInteractionIcon::TappedThisFrame() const {
    if (!engine::Input::GetMouseButtonDown(engine::MouseButton::Left)) return false;
    // A press on the interface (a HUD button) is not a tap on the building behind it.
    if (engine::EventSystem::Current().IsPointerOverUi()) return false;
    const auto* collider = GetGameObject()->GetComponent<engine::Collider2D>();
    engine::Vector2 world;
    // The order matters: the world point is filled in by PointerWorldPosition and means nothing
    // until that has returned true.
    return collider && collider->IsEnabled() && PointerWorldPosition(world) && collider->OverlapsPoint(world);
}

// The tap comes first, so a new press already loses this frame's time from its pressed look.
void BuildingInteractionIcon::Update() {
    if (TappedThisFrame()) OnTap();
    if (pressedTime > 0.f) {
        pressedTime -= engine::Time::DeltaTime();
        // The plain sprite returns in the frame the time runs out. With 0.02 s left and frames of
        // 0.016 s, the first leaves 0.004 s and the second restores it.
        if (pressedTime <= 0.f && sr) sr->SetSprite(unpressedSprite);
    }
    UpdateGlow();
}

// Quests tied to this tile take precedence. If there are some, the glow depends only on whether
// one can be completed; glowNeeded is asked only when there are none.
void BuildingInteractionIcon::UpdateGlow() {
    if (!islandTile_) return;
    GameSession* session = ActiveSession::Get();
    if (!session) return;
    bool show = false;
    const std::vector<SessionQuest*> quests = session->GetQuest(islandTile_->islandId, islandTile_->tileId);
    if (!quests.empty()) {
        for (SessionQuest* entry : quests) {
            const auto* quest = dynamic_cast<const QuestGenerator::Quest*>(entry);
            if (quest && quest->CanComplete(*session) != QuestGenerator::Quest::COMPLETION_STATUS::NONE) {
                show = true;
                break;
            }
        }
    } else {
        show = glowNeeded(*session);
    }
    // The glow takes the icon's alpha, so it stays invisible with an icon that has not faded in.
    ShowGlow(show, sr ? sr->GetColor().a : 1.f);
}

void BuildingInteractionIcon::ShowGlow(bool show, float iconAlpha) {
    if (!glow) return;
    engine::GameObject* object = glow->GetGameObject();
    if (!show) {
        // Activation is changed only when it differs, since this runs every frame.
        if (object->IsActiveSelf()) object->SetActive(false);
        return;
    }
    if (!object->IsActiveSelf()) object->SetActive(true);
    // Real time, so the pulse goes on while the game is paused.
    const float t = static_cast<float>(engine::Time::RealtimeSinceStartup());
    // Swings between 0.25 and 1, so the glow dims but does not vanish. The absolute value halves
    // the sine's period, giving a pulse about every 0.79 seconds. A half-faded icon at the lowest
    // point gets 0.5 * 0.25 = 0.125.
    const float pulse = std::fabs(std::sin(4.f * t)) * 0.75f + 0.25f;
    glow->SetColor(engine::Color{1.f, 1.f, 1.f, iconAlpha * pulse});
}

// Decides whether a building without quests of its own has something to offer. Until the tutorial
// is completely over, only the tutorial's target may glow; after that each kind of building has
// its own conditions, and kinds not listed stay dark.
bool BuildingInteractionIcon::glowNeeded(GameSession& session) const {
    if (!islandTile_) return false;
    const IslandTileStruct& tile = *islandTile_;
    if (session.tutorialStep < GameSession::TUTORIAL_OVER_COMPLETELY) return TutorialGlow(session.tutorialStep, tile);

    const std::string& key = tile.buildingType;
    if (key == IslandTileStruct::GUILD_IDENTIFICATOR) {
        // A new quest counts only if the session can take one more. Otherwise the guild can still
        // glow for new mail, provided it has a mailbox.
        if (session.CanAddQuest() && (TradeGuildProcessor::MedicineQuestAvailable(tile, session) ||
                                      TradeGuildProcessor::SupplyChainQuestAvailable(tile, session)))
            return true;
        const auto* guild = dynamic_cast<const TradeGuildTileStruct*>(&tile);
        return guild && guild->hasMailbox && session.getNewMail() != nullptr;
    }
    if (key == IslandTileStruct::POSTOFFICE_IDENTIFICATOR)
        return PostOfficeProcessor::MailQuestAvailable(session) ||
               PostOfficeProcessor::GrietteVisitQuestAvailable(session) ||
               PostOfficeProcessor::NewspaperArticleQuestAvailable(session) || PostOfficeProcessor::SeedAvailable(session) ||
               session.getNewMail() != nullptr;
    if (key == IslandTileStruct::SHIP_WORKSHOP_IDENTIFICATOR) return ShipWorkshopProcessor::YvaOraQuestAvailable(session);
    if (key == IslandTileStruct::HOUSE_IDENTIFICATOR) return HouseProcessor::IanQuestAvailable(tile);
    if (key == IslandTileStruct::CARROT_IDENTIFICATOR)
        return !session.hasFlag("S4") && CarrotProcessor::FriendshipComplete();
    // Glows between two story flags: once "AD" is set and until "HR" is.
    if (key == IslandTileStruct::GIANT_HAND_IDENTIFICATOR) return !session.hasFlag("HR") && session.hasFlag("AD");
    if (key == IslandTileStruct::GIANT_IDENTIFICATOR) {
        // Spare captain points light the giant in every mode; the limb quests below need the
        // campaign and flag "10".
        if (session.captain.HasSparePoints()) return true;
        if (!session.isCampaign() || !session.hasFlag("10")) return false;
        // A giant's limb found ("SA", "SB", "SC") and not yet brought back ("AD", "BD", "CD").
        return (session.hasFlag("SA") && !session.hasFlag("AD")) || (session.hasFlag("SB") && !session.hasFlag("BD")) ||
               (session.hasFlag("SC") && !session.hasFlag("CD"));
    }
    // A statue glows in the campaign once "BD" is set, until its own flag shows it restored.
    if (const char* statueFlag = StatueFlag(key))
        return session.isCampaign() && session.hasFlag("BD") && !session.hasFlag(statueFlag);
    if (key == IslandTileStruct::SHIPWRECK_IDENTIFICATOR) {
        const auto* wreck = dynamic_cast<const ShipWreckChickenTileStruct*>(&tile);
        return wreck && ShipWreckProcessor::isShipwreckQuestAvailable(session, *wreck);
    }
    return false;
}

// Taps are ignored while a menu is open. Otherwise the icon sounds and looks pressed even if the
// tutorial then turns the tap away.
void BuildingInteractionIcon::OnTap() {
    MenuManager* menus = MenuManager::currentManager();
    if (menus && menus->hasMenuOpen()) return;
    UiSounds::ButtonConfirm();
    if (sr && pressedSprite) sr->SetSprite(pressedSprite);
    pressedTime = PRESSED_LOOK_TIME;
    ShowMenu();
}

// The last gate before the panel. In the early tutorial steps only the building of the current
// step may open, and the others answer with a toast naming what to do first.
void BuildingInteractionIcon::ShowMenu() {
    if (!islandTile_) return;
    GameSession* session = ActiveSession::Get();
    if (!session) return;
    const IslandTileStruct& tile = *islandTile_;
    const char* notice = nullptr;
    switch (session->tutorialStep) {
        case GameSession::START_SHOW_INTRO:
        case GameSession::FUEL_THE_SHIP:
        case GameSession::FUEL_THE_SHIP_WAIT:
            if (!Is(tile, IslandTileStruct::FUEL_DEPOT_IDENTIFICATOR)) notice = "fuel_the_ship_first";
            break;
        case GameSession::GET_GUILD_TASK:
        case GameSession::GET_GUILD_TASK_WAIT:
            if (!Is(tile, IslandTileStruct::POSTOFFICE_IDENTIFICATOR)) notice = "get_the_postoffice_task_first_new";
            break;
        case GameSession::VISIT_MARKET:
            if (!Is(tile, IslandTileStruct::TRADEPOST_IDENTIFICATOR)) notice = "purchase_wood_at_the_trade_post";
            break;
        // Steps not listed restrict nothing.
        default: break;
    }
    if (notice) {
        if (ToastPanel* toast = ToastPanel::activeToastPanel()) toast->Show(T(notice), false, false);
        return;
    }
    // A dialogue that starts takes over from here, and its last callback decides whether the panel
    // opens.
    if (!PlayFirstVisit(*session)) ConfirmMenuShow();
}

// Starts the dialogue due at this building and returns true, or returns false so the caller opens
// the panel at once. The story flag is set only after the last box closes, so a chain cut short
// plays again on the next tap.
bool BuildingInteractionIcon::PlayFirstVisit(GameSession& session) {
    IslandSceneActions* scene = IslandSceneActions::Active();
    if (!scene || !islandTile_) return false;
    const IslandTileStruct& tile = *islandTile_;
    // The icon may be gone by the time the last box closes; the handle then yields null and no
    // panel opens.
    engine::Handle<BuildingInteractionIcon> self(this);
    auto openPanel = [self] {
        if (BuildingInteractionIcon* icon = self.Get()) icon->ConfirmMenuShow();
    };
    using Boxes = std::vector<DialogueBox>;

    if (Is(tile, IslandTileStruct::WISEMEN_IDENTIFICATOR) && session.isCampaign() && !session.hasFlag("1")) {
        auto boxes = std::make_shared<const Boxes>(Boxes{
            {"wiseman", T("wiseman_name"), T("wiseman_intro_1"), T("button_wiseman_thanks")},
            {"wiseman", T("wiseman_name"), T("wiseman_intro_2"), T("button_wiseman_i_will")},
        });
        ShowChain(*scene, boxes, 0, [openPanel] {
            // The flag is set before the panel opens, so the panel is built from a session that
            // already has it.
            if (GameSession* s = ActiveSession::Get()) s->AddFlag("1");
            openPanel();
        });
        return true;
    }
    if (Is(tile, IslandTileStruct::HUGE_FISH_IDENTIFICATOR) && !session.hasFlag("15")) {
        const std::string fish = T(IslandTileStruct::HUGE_FISH_IDENTIFICATOR);
        auto boxes = std::make_shared<const Boxes>(Boxes{
            {"sam", fish, T("fish_intro_1"), T("button_what")},
            {"sam", fish, T("fish_intro_2"), T("button_help_how")},
            {"sam", fish, T("fish_intro_3"), T("button_will_do")},
        });
        ShowChain(*scene, boxes, 0, [openPanel] {
            // The goal is revealed before the fish's panel opens. A map without this goal just
            // skips the step, and the flag is set all the same.
            if (GameMap* map = ActiveSession::Map())
                if (Wincondition* goal = map->gamemodeSettings.GetCondition(Wincondition::FEED_THE_MONSTER))
                    goal->revealed = true;
            if (GameSession* s = ActiveSession::Get()) s->AddFlag("15");
            openPanel();
        });
        return true;
    }
    // Reached only once "15" is set, because the branch above returns. One tap therefore never
    // plays both fish dialogues.
    if (Is(tile, IslandTileStruct::HUGE_FISH_IDENTIFICATOR) && !session.hasFlag("16")) {
        const Wincondition* goal = session.GetMajorGoal(Wincondition::FEED_THE_MONSTER);
        // More than a quarter of the target is needed: for a target of 100, a progress of 25 is
        // not enough and 26 is.
        if (goal && goal->progress > goal->targetProgress / 4) {
            auto boxes = std::make_shared<const Boxes>(Boxes{
                {"sam", T(IslandTileStruct::HUGE_FISH_IDENTIFICATOR), T("fish_clarification_1"), T("button_why")},
                {"sam", T("sam_name"), T("fish_clarification_2"), T("button_understood")},
            });
            ShowChain(*scene, boxes, 0, [openPanel] {
                if (GameSession* s = ActiveSession::Get()) s->AddFlag("16");
                openPanel();
            });
            return true;
        }
    }
    if (Is(tile, IslandTileStruct::CARROT_IDENTIFICATOR) && session.isCampaign() && !session.hasFlag("12")) {
        const std::string carrot = T(IslandTileStruct::CARROT_IDENTIFICATOR);
        auto boxes = std::make_shared<const Boxes>(Boxes{
            {"sad_carrot", carrot, T("carrot_intro_1"), T("button_whats_wrong")},
            {"sad_carrot", carrot, T("carrot_intro_2"), T("button_i_can_play")},
        });
        // The id is copied because the tile itself may no longer exist when the dialogue ends.
        const int32_t tileId = tile.tileId;
        // The carrot wakes up instead of the panel opening: the next tap opens it.
        ShowChain(*scene, boxes, 0, [tileId] {
            if (GameSession* s = ActiveSession::Get()) s->AddFlag("12");
            if (IslandSceneActions* now = IslandSceneActions::Active()) now->WakeUpCarrot(tileId);
        });
        return true;
    }
    return false;
}

// Makes the processor for the tile, then opens the panel at once or after the camera has moved.
// The processor waits in pending_ meanwhile.
void BuildingInteractionIcon::ConfirmMenuShow() {
    pending_ = BuildingProcessorFactory::GetTileProcessor(islandTile_);
    // A tile for which the factory makes no processor has no panel to open.
    if (!pending_) return;
    engine::Camera* camera = engine::Camera::Main();
    const float iconX = GetTransform()->Position().x;
    // Only the horizontal distance counts, so an icon close enough to the camera opens without a
    // move.
    if (camera && std::fabs(camera->GetTransform()->Position().x - iconX) > CAMERA_MOVE_DISTANCE) {
        engine::Transform* cameraTransform = camera->GetTransform();
        engine::Handle<BuildingInteractionIcon> self(this);
        engine::TweenManager::To<float>([cameraTransform] { return cameraTransform->Position().x; },
                                        [cameraTransform](const float& x) {
                                            // The position is read anew at each step and only x
                                            // replaced, so y and z keep whatever else sets them.
                                            engine::Vector3 p = cameraTransform->Position();
                                            p.x = x;
                                            cameraTransform->SetPosition(p);
                                        },
                                        iconX, CAMERA_MOVE_TIME)
            .SetTarget(cameraTransform)
            .SetLifetime(camera->Lifetime())
            .OnComplete([self] {
                // The move is bound to the camera's lifetime, not the icon's, so the icon is
                // looked up again here.
                if (BuildingInteractionIcon* icon = self.Get()) icon->OpenPanel();
            });
        return;
    }
    OpenPanel();
}

void BuildingInteractionIcon::OpenPanel() {
    // Moving it out empties pending_. If a second tap during the camera move started another one,
    // the later completion finds nothing and returns.
    std::unique_ptr<BuildingProcessor::BuildingInteractor> made = std::move(pending_);
    BuildingInteractionMenu* panel = BuildingInteractionMenu::activeMenu.Get();
    // A panel still up (or sliding) keeps its rows, and with them the processor behind them.
    if (!made || !panel || panel->IsShowing()) return;
    // The icon keeps the processor because the panel's rows depend on it. It is replaced only
    // here, after the check that the panel is not showing, so no visible row loses its processor.
    processor_ = std::move(made);
    panel->Init(processor_->getBuildingOptions());
}

}  // namespace velmora
