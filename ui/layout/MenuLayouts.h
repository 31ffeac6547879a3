#pragma once
// The objects, sizes, pictures and wiring of the menu framework's panels, kept apart from their
// behaviour. Each builder makes its panel under a canvas (in a build, so the panels' creation
// hooks see their finished wiring) and returns the panel's component. Paths below the canvas:
//   ModalMenu/Dialog/{Text,Yes,No}       Toast/Text            FactionPanel/{Text,Bar/Fill,Privilege}
//   LoadingIndicator/Plate/Text          IntroDialog/Panel/{Header,Message,Portrait,Close}
//   GameTip/Panel/{Header,Text,Close}    PauseMenu/Panel/{Continue,Settings,Quit}
//   NewWeekDisplay/Panel/{Crew,Ships,Bases,Caravans,Total,Balance}/Value, NewWeekDisplay/Panel/Pay
//   CharacterInfoMenu/Panel/{Level,Experience,Skills,Close}
#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/Color.h"
#include "engine/ui/UiAlignment.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Label;
class RectTransform;
}

namespace velmora {

class CharacterInfoMenu;
class FactionPanel;
class GamepadMultiRowMenu;
class GameTip;
class IntroDialogMenu;
class LoadingIndicator;
class MenuManager;
class ModalMenu;
class NewWeekDisplay;
class PauseMenu;
class ToastPanel;

class MenuLayouts {
public:
    static MenuManager* BuildMenuManager(bool keepAcrossScenes = false);
    // A root canvas at the 1920 x 1080 reference size.
    static engine::Canvas* BuildCanvas(const std::string& name = "Canvas", int sortingOrder = 10);

    static ModalMenu* BuildModalMenu(engine::Canvas* canvas);
    static ToastPanel* BuildToastPanel(engine::Canvas* canvas);
    static FactionPanel* BuildFactionPanel(engine::Canvas* canvas);
    static LoadingIndicator* BuildLoadingIndicator(engine::Canvas* canvas);
    static IntroDialogMenu* BuildIntroDialog(engine::Canvas* canvas);
    static GameTip* BuildGameTip(engine::Canvas* canvas);
    static PauseMenu* BuildPauseMenu(engine::Canvas* canvas);
    static NewWeekDisplay* BuildNewWeekDisplay(engine::Canvas* canvas);
    static CharacterInfoMenu* BuildCharacterInfoMenu(engine::Canvas* canvas);

    // The menu stack and every panel above, as each game scene carries them.
    static engine::Canvas* BuildSceneInterface();

    // The pieces the panels above are made of, for windows of other areas that share their look.
    static engine::Color InkColor();
    static engine::Color LightColor();
    static engine::Color AccentColor();
    // A full-screen dimming overlay (ink at the alpha given) that carries a window's component.
    static engine::GameObject* MakeOverlay(const std::string& name, engine::Canvas* canvas, float alpha = 0.0f);
    // The sliding parchment panel of an overlay window, centred, with its grid menu.
    static GamepadMultiRowMenu* MakeSlidingPanel(engine::GameObject* overlay, engine::Vector2 size);
    // A rectangle placed by its centre relative to the parent's centre.
    static engine::RectTransform* MakeCentered(const std::string& name, engine::GameObject* parent,
                                               engine::Vector2 position, engine::Vector2 size);
    static engine::Label* MakeText(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                                   engine::Vector2 size, const std::string& text, int fontSize,
                                   const engine::Color& color, engine::UiAlignment alignment);
    // A wood button with its caption in a child "Text", ready for a grid menu.
    static engine::Button* MakeButton(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                                      engine::Vector2 size, const std::string& caption);
};

}  // namespace velmora
