#pragma once
// The objects, sizes, pictures and wiring of "LoadingScene". Paths:
//   Canvas/LoadingBar/Fill            the progress bar (its parent is hidden when the bar is done)
//   Canvas/AnyButton/Text             the "press any button" plate
//   Canvas/LanguageChoiceMenu/Panel   the language list
//   LoadingScene                      the root component
//   Main Camera, Clouds, Gulls        the sky the clouds and gulls drift across
// It also places, once per run, the persistent safe-area and platform-service objects and the
// audio player.
#include <memory>

namespace velmora {

class CloudGameClient;
class LoadingScene;

class LoadingSceneLayout {
public:
    // The store's client the platform services are built with; empty gives this platform's own
    // (on desktop, one without a store). Tests put in a client they drive.
    static inline std::shared_ptr<CloudGameClient> cloudClient;

    static LoadingScene* Build();
};

}  // namespace velmora
