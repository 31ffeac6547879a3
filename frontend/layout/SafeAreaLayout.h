#pragma once
// The persistent objects that fit the interface to the device: the safe-area manager on a canvas
// of its own (with a full-screen rectangle and the safe-area rectangle that screens needing to
// stay clear of notches go under) and the phone/tablet padding manager. The start-up scene builds
// them once; a copy built by a later scene removes itself.
namespace velmora {

class ResolutionManager;
class PaddingAdapterManager;

class SafeAreaLayout {
public:
    static constexpr const char* CANVAS_NAME = "SafeAreaCanvas";
    static constexpr const char* GLOBAL_NAME = "Global";
    static constexpr const char* SAFE_AREA_NAME = "SafeArea";
    static constexpr const char* PADDING_NAME = "PaddingAdapterManager";
    static constexpr int SORTING_ORDER = 100;

    struct Parts {
        ResolutionManager* resolution = nullptr;
        PaddingAdapterManager* padding = nullptr;
    };

    static Parts Build();
};

}  // namespace velmora
