#pragma once
// Fits the interface to the screen's safe area (the part no notch, rounded corner or system bar
// covers): the safe-area rectangle's anchors are set to it, and the unsafe band on each side is
// reported in the canvas's units for the components that move or size elements by them.
//
// One persistent manager: the first copy to wake becomes the instance and survives scene loads,
// and a later copy removes its whole object. The safe area is applied one frame after the
// manager starts, and again whenever the screen watcher reports a turn or a new size.
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAction.h"
#include "ui/SafeAreaInsets.h"

namespace velmora {

class ResolutionManager : public engine::Component, public SafeAreaInsets {
public:
    using OnSafeAreaChanged = engine::UiAction<>;
    static constexpr const char* APPLY_LOG = "ResolutionManager.ApplySafeArea";

    static ResolutionManager* Instance() { return instance; }

    // In canvas units, never negative, 0 without a safe-area rectangle or canvas.
    float UnsafeTopHeight() const override;
    float UnsafeBotHeight() const override;
    float UnsafeLeftWidth() const override;
    float UnsafeRightWidth() const override;
    bool HasSafeArea() const override { return IsSetup && Canvas && SafeAreaRT; }

    void ApplySafeArea();
    void OrientationChanged();
    void ResolutionHasChanged();

    ~ResolutionManager() override;

    // The interface canvas whose pixel size the safe area is measured against and whose size in
    // its own units the bands are given in.
    engine::Handle<engine::Canvas> Canvas;
    // A full-screen rectangle for screens that want the whole screen beside the safe part.
    engine::Handle<engine::RectTransform> GlobalRT;
    engine::Handle<engine::RectTransform> SafeAreaRT;
    bool IsSetup = false;
    OnSafeAreaChanged SafeAreaChanged;
    engine::ScreenOrientation CurrentOrientation = engine::ScreenOrientation::Portrait;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Routine StartUp(ResolutionManager* self);
    // The canvas's size in its own units; zero without a canvas.
    engine::Vector2 CanvasSize() const;
    void StopListening();

    static inline ResolutionManager* instance = nullptr;
    int orientationListener_ = 0;
    int resolutionListener_ = 0;
};

}  // namespace velmora
