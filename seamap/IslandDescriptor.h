#pragma once
// The sea map's island information panel: the island's name over a scrolled list of entries (a
// card per building, upgrade costs, the quests that lead there, or a note that the island's
// buildings are unknown). Entries come from the pool and go back to it when the panel is
// emptied; they fade in and out with the panel.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace engine {
class GameObject;
class Label;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace velmora {

class IslandDescriptor : public engine::Component {
public:
    static constexpr float FADE_TIME = 0.75f;
    static constexpr float BASE_DISTANCE_FROM_TOP = 25.f;
    static constexpr float SCROLL_SPEED = 0.5f;
    static constexpr float SCROLL_DELAY = 0.2f;

    // Empties the panel and shows a new island's name; notvisited hides the buildings' heading.
    void Reset(bool notvisited, const std::string& name, bool instant);
    // Appends an entry (taken from the pool by the caller).
    void Add(engine::GameObject* entry, bool instant);
    // With instant the entries go back to the pool at once; otherwise they fade out and stay
    // until the next Reset.
    void HideAll(bool instant);
    void ScrollUp(float amount);
    void ScrollDown(float amount);
    // Scrolls down slowly while held; after a short rest at the bottom it jumps to the top.
    void ScrollGamepad();

    int EntryCount() const;

    engine::Label* islandName = nullptr;
    engine::GameObject* buildingHeader = nullptr;
    engine::Prefab resourceCostPrefab;
    engine::Prefab questDisplayPrefab;
    engine::RectTransform* islandDescriptorTransform = nullptr;
    engine::ScrollRect* scrollableRect = nullptr;
    float baseHeight = 0.f;
    float totalHeight = BASE_DISTANCE_FROM_TOP;
    float permY = 0.f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ReturnEntries();
    float ScrollPosition() const;
    void SetScrollPosition(float y);
};

}  // namespace velmora
