#pragma once
// Base of everything drawn in the world (sprites, particles, lines): a sorting layer and an
// order inside it. The render stage draws every enabled renderer on an active object sorted by
// layer, then order, then depth (larger z is farther and drawn first), then creation.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Camera;
class RenderDevice;

class Renderer2D : public Component {
public:
    ~Renderer2D() override;

    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Position of the sorting layer, back to front.
    int SortingLayerIndex() const;
    uint64_t CreationIndex() const { return creationIndex_; }

    virtual void Draw(RenderDevice& device, const Camera& camera) = 0;

    // Every renderer that draws this frame, unsorted.
    static const std::vector<Renderer2D*>& Enabled();

protected:
    Renderer2D();
    // Subclasses hear about enabling here; the base keeps the drawing list.
    virtual void OnRendererEnable() {}
    virtual void OnRendererDisable() {}

private:
    void OnEnable() final;
    void OnDisable() final;

    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    uint64_t creationIndex_ = 0;
    mutable int layerIndex_ = 0;
    mutable int layerRevision_ = 0;
    bool listed_ = false;
};

}  // namespace engine
