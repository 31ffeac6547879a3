#pragma once
// A screen-space overlay: the root of a UI tree, drawn over the world. The canvas fits its
// rectangle to the screen and scales reference-resolution units to output pixels, so UI space
// below it is output pixels with the origin at the bottom-left of the screen.
//
// Several canvases draw in ascending sorting order (equal orders in the order they were
// enabled); the one drawn last is on top for pointer raycasts too. A canvas under another
// canvas is only a grouping node of its parent's tree. Disabling the component hides the tree.
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

class Canvas : public Component {
public:
    enum class ScaleMode {
        ConstantPixelSize,   // one unit is ScaleFactor() pixels
        ScaleWithScreenSize  // units follow the reference resolution
    };

    // A new root canvas object (with its RectTransform) scaling from 1920 x 1080.
    static Canvas* CreateRoot(std::string name, int sortingOrder = 0);

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    ScaleMode GetScaleMode() const { return scaleMode_; }
    void SetScaleMode(ScaleMode mode);
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution);
    // 0 follows the width, 1 the height, between blends the two (geometrically, so a screen
    // twice as wide and half as high keeps the scale at 0.5).
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    // The constant factor of ConstantPixelSize.
    void SetConstantScaleFactor(float factor);
    // Output pixels per UI unit under the current screen size.
    float ScaleFactor() const;

    RectTransform* GetRectTransform() const;
    bool IsRootCanvas() const;
    // Fits the rectangle to the screen with the current scale.
    void Refresh();

    // The output size in pixels every canvas fits to; the UI system sets it from the render
    // device each frame, tests set it directly.
    static Vector2 ScreenSize();
    static void SetScreenSize(Vector2 size);
    // Enabled root canvases on active objects, back to front.
    static std::vector<Canvas*> Ordered();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{1920.0f, 1080.0f};
    float match_ = 0.5f;
    float constantFactor_ = 1.0f;
    long long enableSequence_ = 0;
};

}  // namespace engine
