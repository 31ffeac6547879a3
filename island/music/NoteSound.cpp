/*
 * Gives the music games their handling of a single note: choosing its clip, sounding it for a
 * limited time, and sending a tinted note up from the pool. The functions keep no state of their
 * own; the audio channels belong to the current MusicHandler, and the rise point comes from the
 * current note panel and main camera.
 */
#include "island/music/NoteSound.h"

#include "core/VelmoraPoolManager.h"
#include "island/music/CarrotMinigameMenu.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/tween/TweenManager.h"
#include "ui/MusicHandler.h"
#include "ui/animation/FlyingNote.h"

namespace velmora {

int32_t NoteSound::PlayFor(const engine::AudioClipPtr& clip, float heldSeconds, float fadeIn,
                           const std::weak_ptr<const void>& owner) {
    MusicHandler* handler = MusicHandler::currentHandler();
    if (!handler || !clip) return -1;
    const int32_t channel = handler->PlayAudio(clip, 1.0f, 1.0f, 1.0f, false, false, true, fadeIn > 0.0f, fadeIn);
    if (channel < 0) return channel;
    engine::TweenManager::NewSequence()
        .AppendInterval(heldSeconds)
        .AppendCallback([channel, clip] {
            // The handler is looked up again because it may have changed while the note was held.
            // Channels are reused, so the captured clip tells whether this one still plays the
            // note.
            MusicHandler* current = MusicHandler::currentHandler();
            if (!current || static_cast<size_t>(channel) >= current->sfxSource.size()) return;
            const engine::AudioSource* source = current->sfxSource[static_cast<size_t>(channel)];
            if (source && source->GetClip() == clip) current->StopChannel(channel, STOP_FADE);
        })
        .SetLifetime(owner);
    return channel;
}

engine::AudioClipPtr NoteSound::Of(const std::vector<engine::AudioClipPtr>& voice, int32_t note) {
    // In a voice of four clips, notes 0 to 3 are found; -1 or 4 gives nullptr, for which PlayFor
    // plays nothing and returns -1.
    return note >= 0 && static_cast<size_t>(note) < voice.size() ? voice[static_cast<size_t>(note)] : nullptr;
}

std::optional<engine::Vector3> NoteSound::PanelRisePoint() {
    CarrotMinigameMenu* panel = CarrotMinigameMenu::carrotMenu();
    engine::RectTransform* rect = panel ? panel->ChoiceRect() : nullptr;
    engine::Camera* camera = engine::Camera::Main();
    if (!rect || !camera) return std::nullopt;
    // Interface space grows up from the bottom of the screen, the camera's screen down from the top.
    const engine::Vector3 ui = rect->Position();
    // The height is flipped: on a screen 1080 high, an interface y of 200 becomes 880. The pixel
    // shift goes in before the conversion and the world offset after it, so only the former varies
    // with the camera's zoom.
    engine::Vector3 world =
        camera->ScreenToWorldPoint({ui.x + PANEL_RISE_SHIFT, engine::Canvas::ScreenSize().y - ui.y});
    world.x += PANEL_RISE_OFFSET_X;
    world.z = 0.0f;
    return world;
}

void NoteSound::Rise(const engine::Prefab& flyingNote, engine::Vector3 position,
                     const std::vector<engine::Color>& colors, int32_t note) {
    if (!flyingNote.IsValid()) return;
    auto* rising = VelmoraPoolManager::Create<FlyingNote>(flyingNote, position, 0.0f);
    if (!rising) return;
    // A note without a colour rises in white, but its number still goes to Init unchanged.
    const engine::Color color = note >= 0 && static_cast<size_t>(note) < colors.size()
                                    ? colors[static_cast<size_t>(note)]
                                    : engine::Color::White();
    rising->Init(color, note);
}

}  // namespace velmora
