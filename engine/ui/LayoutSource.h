#pragma once
// Something that has an opinion on the size of its UI object for layout groups and size
// fitters: labels (their text), images (their sprite), layout groups (their children) and
// LayoutElement (explicit values). A negative value means "no opinion" on that size; among
// sources of one object the highest priority with an opinion wins, ties take the largest.
namespace engine {

class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    // axis 0 horizontal, 1 vertical.
    virtual float LayoutMinSize(int axis) { return -1.0f; }
    virtual float LayoutPreferredSize(int axis) { return -1.0f; }
    virtual float LayoutFlexibleSize(int axis) { return -1.0f; }
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace engine
