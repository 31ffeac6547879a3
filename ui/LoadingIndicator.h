#pragma once
// The loading and saving indicator, shown and hidden from anywhere in the scene: an icon that
// bobs on real time and a text. A timed show always lasts its full time, even when Hide comes
// earlier. The layout makes the icon the indicator's own object.
#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Canvas;
class GameObject;
class Label;
}

namespace velmora {

class LoadingIndicator : public engine::Component {
public:
    static LoadingIndicator* instance();

    // limitedShowTime < 0 shows until Hide; otherwise it hides itself that many seconds later.
    static void Show(const std::string& text, float limitedShowTime);
    static void Hide();

    bool IsShowing() const;
    float ShowTimeLeft() const { return showTime; }

    engine::Handle<engine::GameObject> loadingIcon;
    engine::Handle<engine::Label> loadingText;
    engine::Handle<engine::Canvas> parentCanvas;
    bool unscaledTime = true;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowNow(const std::string& text, float limitedShowTime);
    void HideNow();
    void SetVisible(bool visible);

    static inline engine::Handle<LoadingIndicator> instance_;
    bool shouldHide = false;
    float showTime = 0.0f;
    bool posSet = false;
    engine::Vector2 basePos;
};

}  // namespace velmora
