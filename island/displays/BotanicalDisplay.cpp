/*
 * Shows the garden at its restored level and plays the scenes around it. Refresh picks the level
 * animation from the tile record; Bump hides the icon and starts Highlight, which calls Refresh
 * partway through and brings the icon back at the end. GrowTree advances through the trees one
 * call at a time. Appear starts FinalScene, a routine that awaits its steps one after another,
 * passes over parts that are not set, and calls onComplete last.
 */
#include "island/displays/BotanicalDisplay.h"

#include <algorithm>
#include <utility>

#include "buildings/BuildingInteractionIcon.h"
#include "core/TranslationHandler.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/NextFrame.h"
#include "engine/time/Time.h"
#include "engine/time/WaitForSeconds.h"
#include "engine/time/WaitUntil.h"
#include "engine/ui/Label.h"
#include "island/displays/BotanicalTree.h"
#include "island/displays/DisplayAnimation.h"
#include "ui/MusicHandler.h"
#include "ui/animation/GraduallyFillingText.h"
#include "ui/effects/EffectSounds.h"
#include "world/records/BotanicalGardenTileStruct.h"

namespace velmora {

namespace {

void SetAlpha(engine::SpriteRenderer* sprite, float alpha) {
    if (!sprite) return;
    engine::Color c = sprite->GetColor();
    c.a = alpha;
    sprite->SetColor(c);
}

// Fades what `set` colours from one alpha to another over the seconds, a frame at a time.
engine::Routine Fade(std::function<void(float)> set, float from, float to, float seconds) {
    float t = 0.0f;
    set(from);
    // With no time to fill, the loop and its division are skipped and the end value is set at
    // once. Otherwise a fade from 0 to 1 over 1.25 seconds stands at 0.4 after half a second.
    while (t < seconds) {
        co_await engine::NextFrame{};
        t += engine::Time::DeltaTime();
        set(from + (to - from) * std::min(1.0f, t / seconds));
    }
    set(to);
}

}  // namespace

BotanicalGardenTileStruct* BotanicalDisplay::Record() const {
    // Null without an icon, and also when the tile is of another kind than a botanical garden.
    return targetIcon ? dynamic_cast<BotanicalGardenTileStruct*>(targetIcon->islandTile()) : nullptr;
}

void BotanicalDisplay::Start() {
    // A text assigned beforehand is kept; among several captions of that name the last one found
    // wins.
    if (!finalText)
        for (GraduallyFillingText* text : engine::SceneManager::FindObjectsOfType<GraduallyFillingText>(true))
            if (text->GetGameObject()->Name() == CAPTION_NAME) finalText = text;
    Refresh();
}

void BotanicalDisplay::Refresh() {
    display::SwitchOff(currentAnimation);
    const BotanicalGardenTileStruct* garden = Record();
    if (levelAnimations.empty()) return;
    const int32_t last = static_cast<int32_t>(levelAnimations.size()) - 1;
    // Keeps the index inside the list: with three animations a progress of 5 shows number 2, and a
    // missing record shows number 0.
    const int32_t level = std::clamp(garden ? garden->upgradeProgress : 0, 0, last);
    currentAnimation = levelAnimations[static_cast<size_t>(level)];
    display::SwitchOn(currentAnimation);
    shownLevel_ = level;
}

void BotanicalDisplay::HideIcon() {
    if (targetIcon) targetIcon->GetGameObject()->SetActive(false);
}

void BotanicalDisplay::ShowIcon() {
    if (targetIcon) targetIcon->GetGameObject()->SetActive(true);
}

void BotanicalDisplay::Bump(int32_t newLevel) {
    HideIcon();
    // Levels count from 1 and highlights from 0, so reaching level 1 plays highlight 0.
    const int32_t step = newLevel - 1;
    // Past the last highlight there is nothing to play: the icon stays hidden.
    if (step < 0 || step >= static_cast<int32_t>(highlighterAnimations.size())) return;
    BasicAnimation* highlight = highlighterAnimations[static_cast<size_t>(step)];
    if (!highlight) return;
    currentHighligherAnimation = highlight;
    // Switched on before the routine starts, because Highlight takes a disabled animation as a
    // finished one.
    display::SwitchOn(highlight);
    StartRoutine(Highlight(highlight));
}

engine::Routine BotanicalDisplay::Highlight(BasicAnimation* highlight) {
    EffectSounds::Play(restorationSound, 1.0f, 1.0f, 1.0f);
    // The new level is swapped in while the highlight is playing. The second condition lets a
    // highlight that ends before that frame still lead to the refresh.
    co_await engine::WaitUntil{[highlight] { return highlight->GetIndex() >= REFRESH_AT_FRAME || !highlight->IsEnabled(); }};
    Refresh();
    co_await engine::WaitUntil{[highlight] { return !highlight->IsEnabled(); }};
    highlight->GetGameObject()->SetActive(false);
    ShowIcon();
}

bool BotanicalDisplay::GrowTree(int32_t idx, Util::VoidCallback onAppearDone) {
    // Tree n needs a group above n: with treeIdx 2, group 2 grows nothing and group 3 grows tree
    // 2. When nothing grows, the callback is dropped without being called.
    if (treeIdx >= idx || trees.empty()) return false;
    if (BotanicalTree* tree = trees[static_cast<size_t>(treeIdx)]) tree->Appear(std::move(onAppearDone));
    treeIdx = (treeIdx + 1) % static_cast<int32_t>(trees.size());
    return true;
}

void BotanicalDisplay::SetTextAlpha(float alpha) {
    if (!finalText || !finalText->message) return;
    engine::Color c = finalText->message->GetColor();
    c.a = alpha;
    finalText->message->SetColor(c);
}

void BotanicalDisplay::Appear(Util::VoidCallback onComplete) { StartRoutine(FinalScene(std::move(onComplete))); }

engine::Routine BotanicalDisplay::FinalScene(Util::VoidCallback onComplete) {
    engine::SpriteRenderer* griette = grietteSprite;
    engine::SpriteRenderer* cloud = spriteCloud;
    if (cloud) cloud->GetGameObject()->SetActive(false);
    if (griette) {
        griette->GetGameObject()->SetActive(true);
        co_await Fade([griette](float a) { SetAlpha(griette, a); }, 0.0f, 1.0f, GRIETTE_FADE);
    }
    if (engine::Camera* camera = engine::Camera::Main()) {
        engine::Transform* view = camera->GetTransform();
        const engine::Vector3 start = view->Position();
        // Fade serves here as a plain 0 to 1 timer. Each step is measured from the stored start,
        // so the shifts do not add up: halfway the camera is 45 units to the left.
        co_await Fade([view, start](float k) { view->SetPosition({start.x - CAMERA_SHIFT * k, start.y, start.z}); }, 0.0f,
                      1.0f, CAMERA_TIME);
    }
    co_await engine::WaitForSeconds{CLOUD_DELAY};
    if (cloud) {
        cloud->GetGameObject()->SetActive(true);
        co_await Fade([cloud](float a) { SetAlpha(cloud, a); }, 0.0f, 1.0f, CLOUD_FADE);
    }
    GraduallyFillingText* text = finalText;
    if (text) {
        text->GetGameObject()->SetActive(true);
        // The scene ends with the words at alpha 0, so they are made visible again before typing.
        SetTextAlpha(1.0f);
        text->Init(TranslationHandler::Translate("griette_1"), false, nullptr, CHAR_TIME);
        co_await engine::WaitUntil{[text] { return text->IsDone(); }};
        co_await engine::WaitForSeconds{LINE_HOLD};
        co_await Fade([this](float a) { SetTextAlpha(a); }, 1.0f, 0.0f, LINE_FADE);
        text->Init("", false, nullptr, CHAR_TIME);
        // The first line was faded out through the label's own colour, so that has to be restored
        // or the second line would be typed unseen.
        co_await Fade([this](float a) { SetTextAlpha(a); }, 0.0f, 1.0f, SECOND_LINE_FADE_IN);
        text->Init(TranslationHandler::Translate("griette_2"), false, nullptr, CHAR_TIME);
        co_await engine::WaitUntil{[text] { return text->IsDone(); }};
    }
    // Not awaited: the scene goes on to its hold while the music fades.
    if (MusicHandler* music = MusicHandler::currentHandler()) music->FadeOutMusic(MUSIC_FADE);
    co_await engine::WaitForSeconds{LINE_HOLD};
    // The cloud and the words go together, the words first.
    float t = 0.0f;
    while (t < CLOUD_FADE_OUT) {
        co_await engine::NextFrame{};
        t += engine::Time::DeltaTime();
        // Both setters accept missing parts, so the loop runs its full time without them. After
        // 0.25 seconds the cloud is at 0.75 and the words at 0.5; at 0.5 seconds the words are
        // gone.
        SetAlpha(cloud, std::max(0.0f, 1.0f - t / CLOUD_FADE_OUT));
        SetTextAlpha(std::max(0.0f, 1.0f - t / TEXT_FADE_OUT));
    }
    if (cloud) cloud->GetGameObject()->SetActive(false);
    if (onComplete) onComplete();
}

}  // namespace velmora
