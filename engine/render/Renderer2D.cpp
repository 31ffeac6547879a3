/*
 * Keeps the unsorted list of enabled renderers that the render stage reads, and hands out the
 * creation indexes that break sorting ties. listed_ mirrors membership, so repeated enabling
 * cannot add a renderer twice.
 */
#include "engine/render/Renderer2D.h"

#include <algorithm>

#include "engine/render/SortingLayers.h"

namespace engine {

namespace {

std::vector<Renderer2D*>& List() {
    static std::vector<Renderer2D*> list;
    return list;
}

uint64_t NextCreationIndex() {
    static uint64_t next = 0;
    return ++next;
}

}  // namespace

Renderer2D::Renderer2D() : creationIndex_(NextCreationIndex()) {}

Renderer2D::~Renderer2D() {
    // A renderer destroyed while still enabled would otherwise leave a dangling pointer in the
    // list.
    if (listed_) std::erase(List(), this);
}

void Renderer2D::SetSortingLayerName(std::string name) {
    sortingLayerName_ = std::move(name);
    // Drops the cached index; this relies on SortingLayers::Revision() not being 0.
    layerRevision_ = 0;
}

int Renderer2D::SortingLayerIndex() const {
    if (layerRevision_ != SortingLayers::Revision()) {
        layerIndex_ = SortingLayers::IndexOf(sortingLayerName_);
        layerRevision_ = SortingLayers::Revision();
    }
    return layerIndex_;
}

const std::vector<Renderer2D*>& Renderer2D::Enabled() { return List(); }

void Renderer2D::OnEnable() {
    if (!listed_) {
        List().push_back(this);
        listed_ = true;
    }
    OnRendererEnable();
}

void Renderer2D::OnDisable() {
    if (listed_) {
        std::erase(List(), this);
        listed_ = false;
    }
    OnRendererDisable();
}

}  // namespace engine
