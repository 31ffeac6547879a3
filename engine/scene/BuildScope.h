#pragma once
// Holds back the creation hooks (Awake, OnEnable) of everything made while it is alive and runs
// them, in creation order, when the outermost scope closes. Scene loads and prefab instances
// build inside one, so a component's Awake can rely on components added after it.
#include "engine/scene/World.h"

namespace engine {

class BuildScope {
public:
    BuildScope() { World::Get().BeginBuild(); }
    ~BuildScope() { World::Get().EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine
