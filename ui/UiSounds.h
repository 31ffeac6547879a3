#pragma once
// The few sounds and music moves the menu framework asks for. The audio player of the game wires
// these when it starts; until then (and in tests without audio) they stay empty and menus are
// silent. Keeping them behind plain hooks lets the menus stand without the audio code.
#include <functional>

namespace velmora {

class UiSounds {
public:
    // One of the menu-slide clips, pitch 0.95 to 1.05, volume 0.5.
    static inline std::function<void()> playMenuSlide;
    // The confirm click (volume 0.5) and the cancel click (volume 1).
    static inline std::function<void()> playButtonConfirm;
    static inline std::function<void()> playButtonCancel;
    // The success sound: pitch 1, volume 1, restarted.
    static inline std::function<void()> playSuccess;
    // Fades the music out over the seconds given; the source keeps playing silently.
    static inline std::function<void(float seconds)> fadeOutMusic;

    static void MenuSlide() { Call(playMenuSlide); }
    static void ButtonConfirm() { Call(playButtonConfirm); }
    static void ButtonCancel() { Call(playButtonCancel); }
    static void Success() { Call(playSuccess); }
    static void FadeOutMusic(float seconds) {
        if (fadeOutMusic) fadeOutMusic(seconds);
    }
    // All hooks back to silence (tests).
    static void Clear() {
        playMenuSlide = nullptr;
        playButtonConfirm = nullptr;
        playButtonCancel = nullptr;
        playSuccess = nullptr;
        fadeOutMusic = nullptr;
    }

private:
    static void Call(const std::function<void()>& hook) {
        if (hook) hook();
    }
};

}  // namespace velmora
