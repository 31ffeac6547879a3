#pragma once
// Runs the layout of a UI tree: size fitters and layout groups, horizontally first (so wrapped
// text knows its width), then vertically. Canvases rebuild every frame before drawing; screens
// that measure a list right after filling it call Rebuild themselves.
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

private:
    static void FitPass(RectTransform& node, int axis);
    static void GroupPass(RectTransform& node, int axis);
};

}  // namespace engine
