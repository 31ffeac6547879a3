/*
 * Builds the objects of the music games: the panel of note buttons, the tune game, the singing
 * carrot and the templates they spawn. Build makes the sound sheet, the panel and the tune game
 * together and returns them, with the sheet first because the tune game keeps a pointer to it. The
 * carrot is built by a separate call under a given display. Note pictures and colours come from
 * SoundSheetLayout and voices from AudioLayout, so the games and the sheet show the same notes.
 * Each builder holds a BuildScope while it wires its component.
 */
#include "island/layout/MusicGamesLayout.h"

#include <string>
#include <vector>

#include "engine/assets/SpriteRegistry.h"
#include "engine/audio/SfxLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "island/music/CarrotMinigameMenu.h"
#include "island/music/SingingCarrot.h"
#include "island/music/SpellPlaying.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MultirowMenuButton.h"
#include "ui/animation/BasicAnimation.h"
#include "ui/animation/FlyingNote.h"
#include "ui/effects/FeedingApple.h"
#include "ui/journal/SoundSheet.h"
#include "ui/layout/AudioLayout.h"
#include "ui/layout/HudStyle.h"
#include "ui/layout/SoundSheetLayout.h"

namespace velmora {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr Vector2 kChoiceSize{1120.0f, 190.0f};
constexpr float kButtonSize = 130.0f;
// Button n stands at -190 + 150n from the panel's middle, so note 1 is at -40. Buttons 130 wide at
// a step of 150 leave gaps of 20.
constexpr float kFirstButtonX = -190.0f;
constexpr float kButtonStep = 150.0f;

// Both anchors sit in the parent's middle, so the position is an offset from there and the size
// does not depend on the parent.
RectTransform* Centered(const std::string& name, GameObject::ParentRef parent, Vector2 at, Vector2 size) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    return rect;
}

engine::Image* Picture(const std::string& name, GameObject::ParentRef parent, Vector2 at, Vector2 size,
                       const char* sprite) {
    auto* image = Centered(name, parent, at, size)->GetGameObject()->AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteRegistry::Find(sprite));
    // These pictures lie on buttons or serve as decoration, so they leave the pointer to what is
    // beneath them.
    image->SetRaycastTarget(false);
    return image;
}

engine::Button* RoundButton(const std::string& name, GameObject* parent, Vector2 at, float size, const char* sprite) {
    RectTransform* rect = Centered(name, parent, at, {size, size});
    rect->GetGameObject()->AddComponent<engine::Image>()->SetSprite(engine::SpriteRegistry::Find(sprite));
    auto* button = rect->GetGameObject()->AddComponent<engine::Button>();
    // Highlighted and selected use plain white, which leaves the picture untinted; on the note
    // panel the indicator frame marks the choice instead. Pressing darkens the picture to 0.8.
    engine::Selectable::ColorBlock colors;
    colors.highlighted = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    colors.selected = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    colors.pressed = engine::Color{0.8f, 0.8f, 0.8f, 1.0f};
    button->SetColors(colors);
    rect->GetGameObject()->AddComponent<MultirowMenuButton>();
    return button;
}

// Takes short names and adds the prefix, so "bow_0" becomes "island/carrot_bow_0". A name may be
// repeated to hold its picture for several frames.
std::vector<engine::SpritePtr> Frames(std::initializer_list<const char*> names) {
    std::vector<engine::SpritePtr> frames;
    for (const char* name : names) frames.push_back(engine::SpriteRegistry::Get(std::string("island/carrot_") + name));
    return frames;
}

// A frame animation of the carrot, switched off until the carrot switches it on.
BasicAnimation* Animation(GameObject* picture, std::initializer_list<const char*> frames, float frameTime, bool loop) {
    auto* animation = picture->AddComponent<BasicAnimation>();
    animation->animationParts = Frames(frames);
    animation->animTime = frameTime;
    animation->loop = loop;
    animation->returnOnFinish = false;
    // A one-shot switches its own component off when it ends, while a loop runs until someone
    // disables it.
    animation->disableComponentOnFinish = !loop;
    // The renderer must already be on the object, which is why CarrotPicture is called before
    // this. Animations on one picture share that renderer.
    animation->spriteRenderer = picture->GetComponent<engine::SpriteRenderer>();
    // Several animations sit on one object; if they all started enabled, they would write
    // different frames to the same renderer.
    animation->SetEnabled(false);
    return animation;
}

// Creates one layer of the carrot with its first frame already showing, so it has a picture before
// an animation runs.
GameObject* CarrotPicture(const std::string& name, GameObject* parent, engine::Vector3 at, const char* first, int order) {
    GameObject* picture = GameObject::Create(name, parent);
    picture->GetTransform()->SetLocalPosition(at);
    auto* renderer = picture->AddComponent<engine::SpriteRenderer>(engine::SpriteRegistry::Get(std::string("island/carrot_") + first));
    renderer->SetSortingOrder(order);
    return picture;
}

}  // namespace

// Registered on the first call and kept in a static, so the tune game and the carrot spawn from
// the same template.
engine::Prefab MusicGamesLayout::FlyingNote() {
    static const engine::Prefab prefab = engine::Prefab::Register("music/FlyingNote", [](engine::Transform* parent) {
        GameObject* note = GameObject::Create("FlyingNote", parent);
        auto* body = note->AddComponent<engine::SpriteRenderer>();
        body->SetSortingOrder(FLYING_ORDER);
        GameObject* outline = GameObject::Create("Outline", note);
        auto* outlineRenderer = outline->AddComponent<engine::SpriteRenderer>();
        // One order above the body, so the outline is not covered by it.
        outlineRenderer->SetSortingOrder(FLYING_ORDER + 1);
        // The namespace is needed: inside this class the bare name means the static method, not
        // the component.
        auto* flying = note->AddComponent<velmora::FlyingNote>();
        flying->sr = body;
        flying->outlineSr = outlineRenderer;
        flying->variations = SoundSheetLayout::NoteBodies();
        flying->outlineVariations = SoundSheetLayout::NoteOutlines();
        return note;
    });
    return prefab;
}

engine::Prefab MusicGamesLayout::RewardGood() {
    static const engine::Prefab prefab = engine::Prefab::Register("music/RewardGood", [](engine::Transform* parent) {
        GameObject* good = GameObject::Create("RewardGood", parent);
        good->GetTransform()->SetLocalScale({REWARD_SCALE, REWARD_SCALE, 1.0f});
        // Drawn above a flying note and its outline. The template has no sprite of its own, so the
        // spawner has to set the good's picture.
        good->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(FLYING_ORDER + 2);
        good->AddComponent<FeedingApple>();
        return good;
    });
    return prefab;
}

CarrotMinigameMenu* MusicGamesLayout::BuildNotePanel(engine::Canvas* canvas) {
    engine::BuildScope build;
    RectTransform* overlay = RectTransform::Create(PANEL_NAME, canvas->GetGameObject());
    overlay->StretchToParent();
    // Added before the choice strip is built, because the strip's starting height is read from the
    // panel.
    auto* panel = overlay->GetGameObject()->AddComponent<CarrotMinigameMenu>();

    RectTransform* choice = RectTransform::Create("Choice", overlay->GetGameObject());
    choice->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    // Its heights are those of its top edge above the bottom of the screen.
    choice->SetPivot({0.5f, 1.0f});
    // Starts at the panel's hidden height. With the pivot on the top edge and a height of 190, y =
    // 190 shows the whole strip and y = 0 puts it just below the screen.
    choice->SetAnchoredPosition({0.0f, panel->hiddenYPos});
    choice->SetSizeDelta(kChoiceSize);
    HudStyle::Panel(choice->GetGameObject());
    auto* grid = choice->GetGameObject()->AddComponent<GamepadMultiRowMenu>();
    grid->hideOnMinimize = false;
    // The cursor stays on the last note played, song after song.
    grid->resetChoiceOnEnable = false;
    panel->choiceMenu = grid;

    // The frame is 16 units larger than a note button, so it shows 8 units on each side.
    RectTransform* indicator = Centered("Indicator", choice->GetGameObject(), {}, {kButtonSize + 16.0f, kButtonSize + 16.0f});
    HudStyle::Sliced(indicator->GetGameObject(), "buildings/select_frame_b10")->SetRaycastTarget(false);
    grid->selectionIndicator = indicator;

    Picture("Duduk", choice->GetGameObject(), {-400.0f, 0.0f}, {220.0f, 60.0f}, "music/duduk");

    // The click callbacks hold this handle, so a press after the panel is destroyed does nothing.
    engine::Handle<CarrotMinigameMenu> handle(panel);
    // Both lists are read by note number without a check, so each needs at least NOTE_COUNT
    // entries.
    const std::vector<engine::SpritePtr> bodies = SoundSheetLayout::NoteBodies();
    const std::vector<engine::SpritePtr> outlines = SoundSheetLayout::NoteOutlines();
    for (int n = 0; n < SoundSheetLayout::NOTE_COUNT; ++n) {
        const Vector2 at{kFirstButtonX + kButtonStep * static_cast<float>(n), 0.0f};
        engine::Button* button = RoundButton("Note" + std::to_string(n), choice->GetGameObject(), at, kButtonSize,
                                             "music/note_button");
        Picture("Face", button->GetGameObject(), {}, {96.0f, 96.0f}, "music/note_face");
        // Created without a usable picture of its own; the sheet's body n is set right after, so
        // the button looks like the note it plays.
        engine::Image* note = Picture("Note", button->GetGameObject(), {}, {64.0f, 64.0f}, "");
        note->SetSprite(bodies[static_cast<size_t>(n)]);
        engine::Image* outline = Picture("Outline", button->GetGameObject(), {}, {64.0f, 64.0f}, "");
        outline->SetSprite(outlines[static_cast<size_t>(n)]);
        // The note number is copied into the callback; a reference to the loop variable would be
        // dangling by the time of a click.
        button->OnClick().AddListener([handle, n] {
            if (CarrotMinigameMenu* p = handle.Get()) p->ButtonPress(n);
        });
        grid->Add(button, 0);
        // Filled in step with noteSprites, so index n in both lists belongs to the button that
        // calls ButtonPress(n).
        panel->buttons.emplace_back(button);
        panel->noteSprites.emplace_back(note);
    }
    engine::Button* cancel = RoundButton("Cancel", choice->GetGameObject(), {460.0f, 0.0f}, 96.0f, "music/button_cancel");
    cancel->OnClick().AddListener([handle] {
        if (CarrotMinigameMenu* p = handle.Get()) p->CancelInput();
    });
    // Added to row 0 after the notes, so the cursor reaches it by moving along the same row.
    grid->Add(cancel, 0);
    // The pad's cancel action does the same as the cancel button.
    grid->onCancelButton = [handle] {
        if (CarrotMinigameMenu* p = handle.Get()) p->CancelInput();
    };
    return panel;
}

// The sheet is stored as given, so it must be built before the game and outlive its use there.
SpellPlaying* MusicGamesLayout::BuildTuneGame(engine::GameObject::ParentRef parent, SoundSheet* sheet) {
    engine::BuildScope build;
    auto* game = GameObject::Create("SpellPlaying", parent)->AddComponent<SpellPlaying>();
    game->notes = AudioLayout::NoteVoice(AudioLayout::VOICE_TUNE);
    game->colorCodes = SoundSheetLayout::NoteColors();
    game->flyingNote = FlyingNote();
    game->sheet = sheet;
    game->wrongNote = engine::SfxLibrary::Shared().Get("wrong_note");
    return game;
}

// The position is relative to the display, so the carrot moves along with it.
SingingCarrot* MusicGamesLayout::BuildSingingCarrot(engine::GameObject* display, engine::Vector3 localPosition) {
    engine::BuildScope build;
    GameObject* root = GameObject::Create("SingingCarrot", display);
    root->GetTransform()->SetLocalPosition(localPosition);
    auto* carrot = root->AddComponent<SingingCarrot>();

    // The sorting orders stack the layers: small carrots at 40, the body at 41 and the eyes at 42
    // on top.
    GameObject* body = CarrotPicture("Body", root, {}, "buried", 41);
    // Repeats set the rhythm: of 14 entries at 0.1 each, 1.4 in all, five in a row hold the
    // standing pose for 0.5 before the hat pops. The last entry is idle_0, the frame the idle loop
    // begins with.
    carrot->appearAnimation = Animation(body, {"buried", "buried", "rise_1", "rise_1", "rise_2", "rise_2", "stand",
                                               "stand", "stand", "stand", "stand", "hat_pop", "hat_pop", "idle_0"},
                                        0.1f, false);
    // A shorter rise that stops at rise_2, before the carrot stands or its hat pops.
    carrot->firstApperAnimation = Animation(body, {"buried", "buried", "rise_1", "rise_2"}, 0.15f, false);
    carrot->singingAnim = Animation(body, {"sing_0", "sing_1"}, 0.4f, true);
    // Goes down and back up through the same frames, with bow_1 held for three entries, and both
    // starts and ends on idle_0.
    carrot->bowAnim = Animation(body, {"idle_0", "bow_0", "bow_1", "bow_1", "bow_1", "bow_0", "idle_0"}, 0.2f, false);
    carrot->idleAnim = Animation(body, {"idle_0", "idle_0", "idle_1", "idle_1"}, 0.6f, true);
    carrot->afterBowIdleAnim = Animation(body, {"idle_0", "idle_1"}, 0.45f, true);

    // The eyes are a separate layer, so they can blink or react to a mistake while the body plays
    // its own animation.
    GameObject* eyes = CarrotPicture("Eyes", root, {}, "eyes_open", 42);
    carrot->eyeAnim = Animation(eyes, {"eyes_sing", "eyes_sing", "eyes_open"}, 0.4f, true);
    carrot->mistakeEyeAnim = Animation(eyes, {"eyes_mistake"}, 0.3f, true);
    // Nine open frames and one blink at 0.2 each give one blink in every 2.0 of the loop.
    carrot->idleEyeAnim = Animation(eyes, {"eyes_open", "eyes_open", "eyes_open", "eyes_open", "eyes_open",
                                           "eyes_open", "eyes_open", "eyes_open", "eyes_open", "eyes_blink"},
                                    0.2f, true);
    // The body starts buried, so open eyes must not show yet; they have to be switched on once the
    // face is visible.
    eyes->SetActive(false);

    GameObject* minis = CarrotPicture("MiniCarrots", root, {-54.0f, -26.0f, 0.0f}, "minis_0", 40);
    // Ends on minis_2, the frame the loop below starts with, so the change from one to the other
    // does not jump.
    carrot->miniCarrotsAppear = Animation(minis, {"minis_0", "minis_1", "minis_2"}, 0.15f, false);
    carrot->miniCarrotsLoop = Animation(minis, {"minis_2", "minis_3"}, 0.4f, true);
    carrot->miniCarrotsClap = Animation(minis, {"minis_clap_0", "minis_clap_1"}, 0.2f, true);

    carrot->flyingNote = FlyingNote();
    carrot->rewardTemplate = RewardGood();
    carrot->colorCodes = SoundSheetLayout::NoteColors();
    carrot->carrotVoice = AudioLayout::NoteVoice(AudioLayout::VOICE_CARROT_LA);
    carrot->carrotVoiceAh = AudioLayout::NoteVoice(AudioLayout::VOICE_CARROT_AH);
    // The player's answers use the duduk voice, which keeps them apart from the carrot's own two
    // voices.
    carrot->playerResponses = AudioLayout::NoteVoice(AudioLayout::VOICE_DUDUK);
    carrot->appearSound = engine::SfxLibrary::Shared().Get("carrot_appear");
    carrot->hatSound = engine::SfxLibrary::Shared().Get("carrot_hat");
    return carrot;
}

MusicGamesLayout::MusicGames MusicGamesLayout::Build(engine::Canvas* canvas, engine::GameObject::ParentRef tuneGameParent) {
    MusicGames games;
    games.sheet = SoundSheetLayout::BuildSoundSheet(canvas);
    games.panel = BuildNotePanel(canvas);
    // Needs games.sheet, so this line must stay below the one that builds it; the panel does not
    // depend on either.
    games.tuneGame = BuildTuneGame(tuneGameParent, games.sheet);
    return games;
}

}  // namespace velmora
