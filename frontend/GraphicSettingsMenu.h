#pragma once
// The graphics options of the settings screen: frame-rate cap, display, window resolution (chosen
// on a slider, applied with a button), full screen and the hardware cursor.
#include <array>
#include <memory>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class Label;
class Slider;
}

namespace velmora {

class GamepadMultiRowMenu;
class Profile;
class Settings;

class GraphicSettingsMenu : public engine::Component {
public:
    // What the menu asks of the screen and the frame loop; the window's by default, a stand-in in
    // tests and showcases.
    class ScreenControl {
    public:
        virtual ~ScreenControl() = default;
        // The supported sizes; a size may come several times in a row (once per refresh rate).
        virtual std::vector<engine::SizeI> Resolutions() = 0;
        virtual int DisplayCount() = 0;
        virtual void SetResolution(int width, int height, bool fullScreen) = 0;
        virtual void SetFullScreen(bool fullScreen) = 0;
        // Keeps the pointer inside the window (full screen) or lets it go.
        virtual void ConfineCursor(bool confined) = 0;
        // Frames per second; -1 for no cap.
        virtual void SetTargetFrameRate(int framesPerSecond) = 0;
        virtual void ActivateDisplay(int index) = 0;
    };
    static inline std::shared_ptr<ScreenControl> screenControl;
    static ScreenControl& Screen();

    // Text keys of the frame caps, parallel to Settings::FRAMERATE_CAPS.
    static constexpr std::array<const char*, 6> FRAMERATE_CAP_NAMES{"30", "60", "90", "120", "144", "cap_none"};

    void Open();
    void Close();

    void RecalcResolutions();
    void RefreshGraphicSettings();
    void RefreshResolutionOptions();
    void RefreshDisplayList();
    void RefreshFramecap();

    void ChangeFramerateCap();
    void ChangeDisplay();
    void ChangeResolution();
    void ChangeCustomCursor();
    void ApplyResolution();
    void ToggleFullscreen();
    // Moves to the display the settings name, when there is one.
    void ApplyMonitor();

    engine::Handle<engine::Slider> resolutionSlider;
    engine::Handle<engine::Button> resolutionButton;
    std::vector<engine::SizeI> resolutions;
    std::vector<engine::SizeI> availableResolutions;
    engine::Handle<engine::Label> selectedResolutionText;
    int selectedResolutionIndex = 0;
    engine::Handle<engine::Slider> displaySlider;
    engine::Handle<engine::Label> selectedDisplayText;
    int selectedDisplayIndex = 0;
    engine::Handle<engine::Slider> framerateCapSlider;
    engine::Handle<engine::Label> selectedFramerateCapText;
    engine::Handle<engine::Label> customCursorText;
    engine::Handle<engine::Slider> disableCustomCursorSlider;
    Profile* profile = nullptr;
    engine::Handle<GamepadMultiRowMenu> menu;
    // Shows whether full screen is on (the button's caption).
    engine::Handle<engine::Label> fullScreenText;

protected:
    void Awake() override;

private:
    Settings* CurrentSettings();
    void SetResolutionLabel(const Settings& settings);
    void SetButtonInteractable(bool interactable);
};

}  // namespace velmora
