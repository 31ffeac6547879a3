#pragma once
// The scene's registry of single panels, so code far from a panel (the wise men's ship offer)
// can find it by type.
#include <vector>

#include "core/SingletonTemplate.h"
#include "engine/scene/Handle.h"
#include "ui/SingletonPanel.h"

namespace velmora {

class SingletonPanelManager : public SingletonTemplate<SingletonPanelManager> {
public:
    std::vector<engine::Handle<SingletonPanel>> singletonPanelList;

    // The first listed panel that is a T, or nullptr.
    template <class T>
    T* GetPanel() const {
        for (const auto& entry : singletonPanelList) {
            if (auto* panel = dynamic_cast<T*>(entry.Get())) return panel;
        }
        return nullptr;
    }
};

}  // namespace velmora
