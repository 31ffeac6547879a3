#pragma once
// Runs the layout of a UI tree: size fitters and layout groups, horizontally first (so wrapped
// text knows its width), then vertically. Canvases rebuild every frame before drawing; screens
// that measure a list right after filling it call Rebuild themselves.
//
// A rebuild looks at each object's components once and keeps what it found for the rest of the
// rebuild (layout asks the same objects many times); nothing may add, remove or switch layout
// components while it runs, which layout code does not do.
#include <vector>

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void Rebuild(RectTransform& root);

    // What the object's layout sources say (labels, images, groups, LayoutElement): the highest
    // priority with an opinion wins. Min defaults to 0, preferred to at least min, flexible to 0.
    static float MinSize(RectTransform& rect, int axis);
    static float PreferredSize(RectTransform& rect, int axis);
    static float FlexibleSize(RectTransform& rect, int axis);
    // Inactive objects and those with LayoutElement::IgnoreLayout take no part in a group.
    static bool TakesPartInLayout(const RectTransform& rect);
    // The children of `rect` that take part in its layout, in sibling order.
    static std::vector<RectTransform*> LayoutChildren(const RectTransform& rect);

private:
    static void FitPass(RectTransform& node, int axis);
    static void GroupPass(RectTransform& node, int axis);
};

}  // namespace engine
