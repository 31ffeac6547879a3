#pragma once
// The few sounds and music moves the menu framework asks for. They go to the scene's clip
// library and the run's audio player; a hook that is set takes their place (tests count sounds
// through them). Without a library or player the menus stay silent.
#include <functional>

namespace velmora {

class UiSounds {
public:
    static inline std::function<void()> playMenuSlide;
    static inline std::function<void()> playButtonConfirm;
    static inline std::function<void()> playButtonCancel;
    static inline std::function<void()> playSuccess;
    static inline std::function<void(float seconds)> fadeOutMusic;

    // One of the menu-slide clips, pitch 0.95 to 1.05, volume 0.5.
    static void MenuSlide();
    // The confirm click (volume 0.5) and the cancel click (volume 1).
    static void ButtonConfirm();
    static void ButtonCancel();
    // The success sound: pitch 1, volume 1, restarted.
    static void Success();
    // Fades the music out over the seconds given; the source keeps playing silently.
    static void FadeOutMusic(float seconds);

    // All hooks unset again (tests).
    static void Clear() {
        playMenuSlide = nullptr;
        playButtonConfirm = nullptr;
        playButtonCancel = nullptr;
        playSuccess = nullptr;
        fadeOutMusic = nullptr;
    }
};

}  // namespace velmora
