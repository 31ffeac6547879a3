/*
 * Waits for the resolution manager, lets the subclass take its starting measurements, then applies
 * the bands once and again on each SafeAreaChanged. Subclasses supply Apply and read the bands
 * through the helpers here, which put in the fallback for a zero band.
 */
#include "frontend/mobile/UnsafeScreenFollower.h"

#include "engine/ui/RectTransform.h"
#include "frontend/LayoutRuns.h"
#include "frontend/mobile/ResolutionManager.h"

namespace velmora {

void UnsafeScreenFollower::Start() {
    Prepare();
    StartRoutine(WaitForManager(this));
}

engine::Routine UnsafeScreenFollower::WaitForManager(UnsafeScreenFollower* self) {
    while (!ResolutionManager::Instance()) co_await engine::NextFrame{};
    // Must come before the listener and the first SetSize, or the subclass would measure an
    // element already changed by Apply.
    self->StartStep();
    ResolutionManager* manager = ResolutionManager::Instance();
    engine::Handle<UnsafeScreenFollower> handle(self);
    self->listenedTo_ = manager;
    self->listener_ = manager->SafeAreaChanged.AddListener([handle] {
        if (UnsafeScreenFollower* follower = handle.Get()) follower->SetSize();
    });
    // The listener hears only later changes, so the bands already in force are applied here.
    self->SetSize();
}

void UnsafeScreenFollower::OnDestroy() {
    // Removed from the manager that issued the id, not from whichever is current; the handle is
    // empty if the wait never ended.
    if (ResolutionManager* manager = listenedTo_.Get()) manager->SafeAreaChanged.RemoveListener(listener_);
    listenedTo_.Reset();
}

void UnsafeScreenFollower::SetSize() {
    engine::RectTransform* rect = OwnRect(*this);
    const ResolutionManager* manager = ResolutionManager::Instance();
    if (!rect || !manager) return;
    Apply(*rect, *manager);
}

float UnsafeScreenFollower::Band(const ResolutionManager& manager, SafeScreenSide side) const {
    switch (side) {
        case SafeScreenSide::Top:
            return OrSizeIfZero(manager.UnsafeTopHeight());
        case SafeScreenSide::Left:
            return OrSizeIfZero(manager.UnsafeLeftWidth());
        case SafeScreenSide::Right:
            return OrSizeIfZero(manager.UnsafeRightWidth());
        case SafeScreenSide::Bottom:
            return OrSizeIfZero(manager.UnsafeBotHeight());
    }
    return 0.f;
}

float UnsafeScreenFollower::VerticalBands(const ResolutionManager& manager) const {
    // The fallback replaces the sum, not each band: with a fallback of 10, bands of 0 and 40 give
    // 40, and two zero bands give 10, not 20.
    return OrSizeIfZero(manager.UnsafeTopHeight() + manager.UnsafeBotHeight());
}

float UnsafeScreenFollower::HorizontalBands(const ResolutionManager& manager) const {
    return OrSizeIfZero(manager.UnsafeLeftWidth() + manager.UnsafeRightWidth());
}

}  // namespace velmora
