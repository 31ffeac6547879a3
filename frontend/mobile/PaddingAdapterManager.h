#pragma once
// Tells phones from tablets by the screen's shape, so screens can pick a layout prepared for
// each: a screen whose height is less than TabletRatio of its width is "Mobile", any squarer
// one "Tablet". The mode is fixed when the manager starts (turning the device keeps it).
// "Desktop" is never chosen here but honoured by the mode components when set.
//
// One persistent manager: the first copy becomes the instance and survives scene loads, and a
// later copy removes its whole object.
#include <string>

#include "engine/scene/Component.h"

namespace velmora {

class PaddingAdapterManager : public engine::Component {
public:
    static constexpr const char* MODE_DESKTOP = "Desktop";
    static constexpr const char* MODE_TABLET = "Tablet";
    static constexpr const char* MODE_MOBILE = "Mobile";

    static PaddingAdapterManager* Instance() { return instance; }

    // The value prepared for the current mode; nullptr without a manager or before it has
    // chosen a mode.
    template <typename T>
    static const T* Pick(const T& mobile, const T& tablet, const T& desktop) {
        if (!instance) return nullptr;
        const std::string& mode = instance->CurrentPaddingMode;
        if (mode == MODE_MOBILE) return &mobile;
        if (mode == MODE_TABLET) return &tablet;
        if (mode == MODE_DESKTOP) return &desktop;
        return nullptr;
    }

    ~PaddingAdapterManager() override;

    float TabletRatio = 0.59f;
    std::string CurrentPaddingMode;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline PaddingAdapterManager* instance = nullptr;
};

}  // namespace velmora
