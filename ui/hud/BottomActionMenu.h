#pragma once
// The bottom action bar of the sea map and the island screens: pause, [caravan], skills, price
// table, journal, [island], [travel], left to right, as a one-row grid menu with hover hints.
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace velmora {

class GamepadMultiRowMenu;

class BottomActionMenu : public engine::Component {
public:
    // Island ownership as the island records store it.
    enum Ownership : int { Purchasable = 0, ByPlayer = 1, ByAiNonPurchasable = 2, ByAiPurchasable = 3 };
    static constexpr float BUTTON_WIDTH = 65.f;
    static constexpr float BAR_HEIGHT = 64.f;
    static constexpr float HIDE_TIME = 0.05f;

    // The bar of the loaded scene, for effects that fly to its buttons; empty once it is gone.
    static inline engine::Handle<BottomActionMenu> activeBar;

    void Refresh(bool showMenu, int ownership, bool mapMode, bool hasCaravans, bool canAddBuildings, bool pauseOnly);
    void Show();
    void Hide(bool instant);

    void ShowTravelHint();
    void ShowPurchaseManageHint();
    void ShowPriceTableHint();
    void ShowPerkButtonHint();
    void ShowPauseButtonHint();
    void ShowCaravanButtonHint();
    void ShowQuestHint();
    void HideHint();

    engine::Button* pauseButton = nullptr;
    engine::Button* characterPerkButton = nullptr;
    engine::Button* priceTableButton = nullptr;
    engine::Button* questButton = nullptr;
    engine::Button* addCaravanButton = nullptr;
    engine::Button* manageIslandButton = nullptr;
    engine::Button* travelButton = nullptr;
    GamepadMultiRowMenu* bottomMenu = nullptr;
    engine::SpritePtr manageIslandSprite;
    engine::SpritePtr manageIslandSpritePressed;
    engine::SpritePtr buyIslandSprite;
    int btnCount = 0;
    bool ownsIsland = false;
    bool closing = false;

protected:
    void Awake() override;

private:
    void Hint(engine::Button* button, const std::string& headerKey, const std::string& textKey);
    void Place(engine::Button* button);
    static void SetShown(engine::Button* button, bool shown);
};

}  // namespace velmora
