/*
 * Assembles the encounter scene in code and wires its objects to each other by pointer, handle and
 * listener. Build goes from the world to the interface to the controllers, because the later steps
 * look up or point to what the earlier ones made. Attack animations report their end to the
 * octopus, which passes it on through the callback it was given. The history log's pieces are
 * prefabs, registered on first request and handed to the battle. Sibling order in the canvas
 * decides what covers what, so it is settled once all panels exist.
 */
#include "encounter/layout/EventSceneLayout.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "encounter/EventScene.h"
#include "encounter/EventSceneControls.h"
#include "encounter/OctoBattle.h"
#include "encounter/Octopus.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/audio/SfxLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "island/layout/DockingShipLayout.h"
#include "island/layout/IslandBackdropLayout.h"
#include "island/layout/IslandSceneLayout.h"
#include "island/layout/MusicGamesLayout.h"
#include "island/layout/StoryLayout.h"
#include "ui/IntroDialogMenu.h"
#include "ui/MusicHandler.h"
#include "ui/PauseMenu.h"
#include "ui/animation/BasicAnimation.h"
#include "ui/hud/BottomActionMenu.h"
#include "ui/effects/EffectDirector.h"
#include "ui/hud/InfoPanels.h"
#include "ui/hud/ResourceInfoDisplay.h"
#include "ui/layout/AudioLayout.h"
#include "ui/layout/BottomBarLayout.h"
#include "ui/layout/EffectLayout.h"
#include "ui/layout/HudLayout.h"
#include "ui/layout/HudStyle.h"
#include "ui/layout/MenuLayouts.h"
#include "ui/layout/SoundSheetLayout.h"

namespace velmora {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// The octopus stands just behind the docked ship.
constexpr int kOctopusOrder = -12;
// The history log is laid out in its own small units and shown at twice their size.
constexpr float kLogScale = 2.0f;
// In log units: at scale 2 the board takes up 540 by 400.
constexpr Vector2 kLogSize{270.0f, 200.0f};

// Loads the sprites numbered from 0 to count - 1, so a sprite's place in the list equals the
// number in its name: four log notes are encounter/log_note_0 to encounter/log_note_3.
std::vector<engine::SpritePtr> Sprites(const std::string& prefix, int count) {
    std::vector<engine::SpritePtr> sprites;
    for (int i = 0; i < count; ++i) sprites.push_back(engine::SpriteRegistry::Get(prefix + std::to_string(i)));
    return sprites;
}

// Takes short names and adds the common prefix, so "idle_0" loads encounter/octopus_idle_0. A name
// may be listed twice to hold that picture for longer.
std::vector<engine::SpritePtr> Frames(std::initializer_list<const char*> names) {
    std::vector<engine::SpritePtr> frames;
    for (const char* name : names) frames.push_back(engine::SpriteRegistry::Get(std::string("encounter/octopus_") + name));
    return frames;
}

// A frame animation of the octopus, switched off until the octopus plays it.
BasicAnimation* Animation(GameObject* body, engine::SpriteRenderer* renderer, std::initializer_list<const char*> frames,
                          float frameTime, bool loop) {
    auto* animation = body->AddComponent<BasicAnimation>();
    animation->animationParts = Frames(frames);
    animation->animTime = frameTime;
    animation->loop = loop;
    animation->returnOnFinish = false;
    animation->spriteRenderer = renderer;
    // The octopus's animations sit on one body and share one renderer, so each starts off;
    // otherwise several would write their frames to the same sprite.
    animation->SetEnabled(false);
    return animation;
}

// A rectangle hung from its parent's upper-left corner by its middle, as the log places its rows.
RectTransform* LogPiece(const std::string& name, engine::Transform* parent, Vector2 size) {
    RectTransform* rect = RectTransform::Create(name, parent);
    // Both anchors sit in the upper-left corner, so positions count from there and rows further
    // down have a more negative y.
    rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    return rect;
}

// One count of an attempt's result: its mark and its number.
engine::Label* Count(GameObject* parent, const std::string& name, float x, const char* mark) {
    RectTransform* icon = LogPiece(name + "Mark", parent->GetTransform(), {12.0f, 12.0f});
    // Centred at -8, the 12-unit mark spans -2 to -14 and so sits midway in the 16-unit height of
    // the result.
    icon->SetAnchoredPosition({x, -8.0f});
    auto* picture = icon->GetGameObject()->AddComponent<engine::Image>();
    picture->SetSprite(engine::SpriteRegistry::Get(mark));
    // The mark is only a picture and must not catch clicks meant for something else.
    picture->SetRaycastTarget(false);
    engine::Label* label = HudStyle::Text(parent, name, {x + 7.0f, -1.0f}, {16.0f, 14.0f}, 12, true);
    label->SetAlignment(engine::UiAlignment::MiddleLeft);
    return label;
}

}  // namespace

// The static local registers the prefab once, on the first call; later calls return the same one.
// A note is two stacked images, the root's and its child's, which lets an outline and a body be
// given separate sprites and colours.
engine::Prefab EventSceneLayout::HistoryNote() {
    static const engine::Prefab prefab = engine::Prefab::Register("encounter/HistoryNote", [](engine::Transform* parent) {
        RectTransform* rect = LogPiece("HistoryNote", parent, {24.0f, 24.0f});
        rect->GetGameObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
        RectTransform* body = LogPiece("Note", rect, {24.0f, 24.0f});
        // LogPiece anchors to the corner; the body is moved to the middle anchor so that it lies
        // centred on the root image.
        body->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        body->GetGameObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
        return rect->GetGameObject();
    });
    return prefab;
}

// The three counts stand 32 units apart, at 6, 38 and 70. Each has its own mark and label, and the
// result display keeps the labels so that the numbers can be filled in per attempt.
engine::Prefab EventSceneLayout::AttemptResult() {
    static const engine::Prefab prefab = engine::Prefab::Register("encounter/AttemptResult", [](engine::Transform* parent) {
        RectTransform* rect = LogPiece("AttemptResult", parent, {96.0f, 16.0f});
        // With the pivot on the left edge, the position given to a result is where its first count
        // begins, not its middle.
        rect->SetPivot({0.0f, 0.5f});
        auto* result = rect->GetGameObject()->AddComponent<MusicResultDisplay>();
        result->goodPos = Count(rect->GetGameObject(), "InPlace", 6.0f, "encounter/result_in_place");
        result->wrongPos = Count(rect->GetGameObject(), "Misplaced", 38.0f, "encounter/result_misplaced");
        result->wrongNote = Count(rect->GetGameObject(), "Wrong", 70.0f, "encounter/result_wrong");
        return rect->GetGameObject();
    });
    return prefab;
}

Octopus* EventSceneLayout::BuildOctopus() {
    GameObject* body = GameObject::Create("Octopus");
    body->GetTransform()->SetPosition(OCTOPUS_AT);
    auto* renderer = body->AddComponent<engine::SpriteRenderer>(engine::SpriteRegistry::Get("encounter/octopus_idle_0"));
    renderer->SetSortingOrder(kOctopusOrder);
    auto* octopus = body->AddComponent<Octopus>();
    octopus->defaultAnimation = Animation(body, renderer, {"idle_0", "idle_1"}, IDLE_FRAME_TIME, true);
    // The second picture is listed twice, so the strike is held for two of the four frames before
    // the last one returns to the idle pose.
    octopus->attack1 = Animation(body, renderer, {"attack_1_0", "attack_1_1", "attack_1_1", "idle_0"}, ATTACK_FRAME_TIME, false);
    octopus->attack2 = Animation(body, renderer, {"attack_2_0", "attack_2_1", "attack_2_1", "idle_0"}, ATTACK_FRAME_TIME, false);
    octopus->attack3 = Animation(body, renderer, {"attack_3_0", "attack_3_1", "attack_3_1", "idle_0"}, ATTACK_FRAME_TIME, false);
    octopus->dab = Animation(body, renderer, {"dab_0", "dab_1"}, IDLE_FRAME_TIME, true);
    // The end of every attack hands the battle back.
    engine::Handle<Octopus> handle(octopus);
    // Only the attacks get a listener: idle and dab loop, and nothing waits for their end. The
    // listener holds a handle and checks it, so an animation that ends after the octopus is gone
    // does nothing.
    for (BasicAnimation* attack : {octopus->attack1, octopus->attack2, octopus->attack3}) {
        attack->onAnimationDone.AddListener([handle] {
            if (Octopus* o = handle.Get()) o->OnAttackDone();
        });
    }
    // Every animation was created switched off, so the idle one has to be turned on here for the
    // octopus to move at all.
    octopus->defaultAnimation->SetEnabled(true);

    // As a child of the body, the eyes follow it when it sinks. They draw one order above it, at
    // -11, and stay hidden until DefeatStart.
    GameObject* eyes = GameObject::Create("Eyes", body);
    eyes->AddComponent<engine::SpriteRenderer>(engine::SpriteRegistry::Get("encounter/octopus_eyes_defeated"))
        ->SetSortingOrder(kOctopusOrder + 1);
    eyes->SetActive(false);
    octopus->defeatedEyes = eyes;
    return octopus;
}

EventScene* EventSceneLayout::Build() {
    engine::BuildScope build;
    IslandSceneLayout::SetSortingLayers();
    IslandSceneLayout::EnsureCatalogue();

    GameObject* root = GameObject::Create("Encounter");
    IslandSceneLayout::UsePixelUnits(root);
    MusicHandler::CreatePlayer();
    engine::Camera* camera = IslandSceneLayout::BuildCamera();
    AudioLayout::BuildMusicHolder(root, AudioLayout::MusicScene::Encounter);
    AudioLayout::BuildAmbientPlayer(root);
    Octopus* octopus = BuildOctopus();

    // The interface: the panels every scene carries stay on top of the encounter's own.
    engine::Canvas* canvas = MenuLayouts::BuildSceneInterface();
    GameObject* ui = canvas->GetGameObject();
    // Taken before the HUD, the bar and the battle are added, so the list holds just the shared
    // panels that are raised again further down.
    std::vector<engine::Transform*> sharedPanels = ui->GetTransform()->Children();
    const HudLayout::Parts hud = HudLayout::Build(ui);
    EffectDirector* director = EffectLayout::Build(ui);
    // The cast gives null when the gold display's transform is not a RectTransform.
    if (hud.gold) director->uiGoldPanel = dynamic_cast<RectTransform*>(hud.gold->GetTransform());
    BottomActionMenu* bar = BottomBarLayout::Build(ui);

    // The battle and its history log, at the upper right, shown while the battle runs.
    RectTransform* board = RectTransform::Create("OctoBattle", ui);
    // Anchored and pivoted at the upper-right corner, so the offset below means 24 in from the
    // right and 110 down, whatever the canvas size.
    board->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    board->SetPivot({1.0f, 1.0f});
    board->SetAnchoredPosition({-24.0f, -110.0f});
    board->SetSizeDelta(kLogSize * kLogScale);
    HudStyle::Panel(board->GetGameObject());
    RectTransform* log = RectTransform::Create("Log", board->GetGameObject());
    log->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    // Scaling happens around the pivot. With it in the upper-left corner, the doubled log grows
    // right and down and covers the board exactly.
    log->SetPivot({0.0f, 1.0f});
    log->SetSizeDelta(kLogSize);
    log->SetLocalScale({kLogScale, kLogScale, 1.0f});
    auto* battle = board->GetGameObject()->AddComponent<OctoBattle>();
    battle->historyLog = log;
    battle->noteUIPrefab = HistoryNote();
    battle->resultPrefab = AttemptResult();
    battle->notePrefab = MusicGamesLayout::FlyingNote();
    battle->notes = AudioLayout::NoteVoice(OCTOPUS_VOICE);
    battle->colorCodes = SoundSheetLayout::NoteColors();
    // Both lists are indexed by note number, so their length has to match NOTE_COUNT.
    battle->noteVariations = Sprites("encounter/log_note_", OctoBattle::NOTE_COUNT);
    battle->noteOutlines = Sprites("encounter/log_outline_", OctoBattle::NOTE_COUNT);
    battle->success = engine::SfxLibrary::Shared().Get("success");
    battle->tentacleHit = engine::SfxLibrary::Shared().Get("tentacle_hit");
    battle->wrongBeep = engine::SfxLibrary::Shared().Get("wrong_beep");
    battle->octopus = octopus;
    // Hidden only after the battle is wired, and the battle component lives on this same object.
    board->GetGameObject()->SetActive(false);
    MusicGamesLayout::BuildNotePanel(canvas);

    // Moving each panel to the end in its old order keeps that order among them: A, B, hud, bar
    // becomes hud, bar, A, B. This must come after the note panel is built, or that panel would
    // cover them.
    for (engine::Transform* panel : sharedPanels) panel->SetAsLastSibling();
    // Raised last, so that effects draw over the shared panels too.
    director->GetTransform()->SetAsLastSibling();

    auto* controls = GameObject::Create("Controls")->AddComponent<EventSceneControls>();
    controls->bottomActionMenu = bar;
    // The pause menu comes from the shared interface, so the search has to follow its creation.
    // The result may be null, which the click listener checks at the time of the click.
    controls->pauseMenu = engine::SceneManager::FindObjectOfType<PauseMenu>(true);
    bar->pauseButton->OnClick().AddListener([controls] {
        if (controls->pauseMenu) controls->pauseMenu->Show();
    });

    auto* scene = GameObject::Create("EventScene")->AddComponent<EventScene>();
    scene->possibleDockingShips = DockingShipLayout::Ships();
    scene->tutorialIntroMenu = engine::SceneManager::FindObjectOfType<IntroDialogMenu>(true);
    if (scene->tutorialIntroMenu) StoryLayout::AttachPortrait(*scene->tutorialIntroMenu);
    scene->octoBattle = battle;
    scene->octopus = octopus;
    scene->mainCanvas = canvas;
    IslandBackdropLayout::Backdrop backdrop = IslandBackdropLayout::Build(root, camera);
    scene->staticBackground = backdrop.staticBackground;
    scene->redZoneBackground = backdrop.redZoneBackground;
    scene->yellowZoneBackground = backdrop.yellowZoneBackground;
    scene->lightblueZoneBackground = backdrop.lightblueZoneBackground;
    // The backdrop is a local that ends with this function, so its lists are moved out rather than
    // copied.
    scene->backgrounds = std::move(backdrop.backgrounds);
    scene->cloudLayers = std::move(backdrop.cloudLayers);
    scene->giantCloudLayers = backdrop.giantCloudLayers;
    return scene;
}

void EventSceneLayout::Register() {
    // Registering only stores the builder; the scene is built when the scene manager calls it.
    engine::SceneManager::RegisterScene(SCENE_NAME, [] { Build(); });
}

}  // namespace velmora
