#include "island/music/NoteSound.h"

#include "core/VelmoraPoolManager.h"
#include "engine/audio/AudioSource.h"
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
            MusicHandler* current = MusicHandler::currentHandler();
            if (!current || static_cast<size_t>(channel) >= current->sfxSource.size()) return;
            const engine::AudioSource* source = current->sfxSource[static_cast<size_t>(channel)];
            if (source && source->GetClip() == clip) current->StopChannel(channel, STOP_FADE);
        })
        .SetLifetime(owner);
    return channel;
}

engine::AudioClipPtr NoteSound::Of(const std::vector<engine::AudioClipPtr>& voice, int32_t note) {
    return note >= 0 && static_cast<size_t>(note) < voice.size() ? voice[static_cast<size_t>(note)] : nullptr;
}

void NoteSound::Rise(const engine::Prefab& flyingNote, engine::Vector3 position,
                     const std::vector<engine::Color>& colors, int32_t note) {
    if (!flyingNote.IsValid()) return;
    auto* rising = VelmoraPoolManager::Create<FlyingNote>(flyingNote, position, 0.0f);
    if (!rising) return;
    const engine::Color color = note >= 0 && static_cast<size_t>(note) < colors.size()
                                    ? colors[static_cast<size_t>(note)]
                                    : engine::Color::White();
    rising->Init(color, note);
}

}  // namespace velmora
