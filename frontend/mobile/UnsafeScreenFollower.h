#pragma once
// The shared part of the components that move or size an interface element by the unsafe bands
// of the screen: once the scene object starts they wait, frame by frame, for the resolution
// manager, then follow every application of the safe area until they are destroyed.
//
// A band of exactly 0 (no notch on that side) reads as SizeIfUnsafeIsZero when
// UseSizeIfUnsafeZero is set, and so does a sum of two bands that is 0, so an element can keep
// a margin on screens without cut-outs.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"

namespace engine {
class RectTransform;
}

namespace velmora {

class ResolutionManager;

class UnsafeScreenFollower : public engine::Component {
public:
    enum class SafeScreenSide : int { Top = 0, Left = 1, Right = 2, Bottom = 3 };

    // Moves or sizes the element by the current bands; nothing without the element's own
    // rectangle or the manager.
    void SetSize();

    SafeScreenSide Side = SafeScreenSide::Left;
    bool UseSizeIfUnsafeZero = false;
    float SizeIfUnsafeIsZero = 0.f;

protected:
    void Start() override;
    void OnDestroy() override;

    // Before waiting for the manager (finding a layout element on the same object).
    virtual void Prepare() {}
    // Once the manager exists, before the first SetSize.
    virtual void StartStep() {}
    virtual void Apply(engine::RectTransform& rect, const ResolutionManager& manager) = 0;

    // The band of one side, and the sum of top and bottom or of left and right.
    float Band(const ResolutionManager& manager, SafeScreenSide side) const;
    float VerticalBands(const ResolutionManager& manager) const;
    float HorizontalBands(const ResolutionManager& manager) const;
    static bool IsVertical(SafeScreenSide side) { return side == SafeScreenSide::Top || side == SafeScreenSide::Bottom; }

private:
    static engine::Routine WaitForManager(UnsafeScreenFollower* self);
    float OrSizeIfZero(float band) const { return band == 0.f && UseSizeIfUnsafeZero ? SizeIfUnsafeIsZero : band; }

    engine::Handle<ResolutionManager> listenedTo_;
    int listener_ = 0;
};

}  // namespace velmora
