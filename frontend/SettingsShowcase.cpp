/*
 * Registers three scenes that show the settings screen alone, with the game options open, or with
 * the graphics options open. They share one builder, which swaps in a profile and a screen of the
 * showcase's own before it creates the menu. The opening action is handed to a small component and
 * runs from its Start, after the builder has finished.
 */
#include "frontend/SettingsShowcase.h"

#include <functional>
#include <memory>
#include <string>

#include "core/Profile.h"
#include "core/ResourceLoader.h"
#include "engine/render/Color.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "frontend/GameSettingsMenu.h"
#include "frontend/GraphicSettingsMenu.h"
#include "frontend/SettingsMenu.h"
#include "frontend/layout/SettingsLayout.h"
#include "ui/SlidePanel.h"
#include "ui/layout/MenuLayouts.h"

namespace velmora {

namespace {

// A desktop screen of a few sizes, each listed twice as a screen with two refresh rates does.
class ShowcaseScreen : public GraphicSettingsMenu::ScreenControl {
public:
    // Five entries but only three different sizes, so a list that fails to merge duplicates is
    // easy to spot.
    std::vector<engine::SizeI> Resolutions() override {
        return {{1280, 720}, {1280, 720}, {1600, 900}, {1920, 1080}, {1920, 1080}};
    }
    int DisplayCount() override { return 2; }
    // The setters do nothing, so choices made through this control leave the real window and
    // cursor alone.
    void SetResolution(int, int, bool) override {}
    void SetFullScreen(bool) override {}
    void ConfineCursor(bool) override {}
    void SetTargetFrameRate(int) override {}
    void ActivateDisplay(int) override {}
};

// A profile of the showcase's own, with a few settings changed from the defaults; it never saves
// over the player's file because the showcase never closes the menu.
Profile* ShowcaseProfile() {
    // Both live until the program ends, so every showcase scene gets the same profile. Statics are
    // destroyed in reverse order, so the goods, declared first, outlive the profile.
    static std::unique_ptr<ResourceLoader> goods;
    static std::unique_ptr<Profile> profile;
    if (!profile) {
        // A catalogue is loaded only if none is active, and before the profile is created, so that
        // a loader is there when it is needed.
        if (!ResourceLoader::activeLoader)
            goods = std::make_unique<ResourceLoader>(
                ResourceLoader::ReadCatalogueFile(ResourceLoader::DefaultCataloguePath()));
        profile = std::make_unique<Profile>();
        profile->settings = Settings();
        profile->settings.soundVolume = 0.8f;
        // A value on the half: 37.5 rounds to the even neighbour, so the label reads 38.
        profile->settings.musicVolume = 0.375f;
        profile->settings.screenW = 1920;
        profile->settings.screenH = 1080;
        profile->settings.frameLimitIndex = 5;
    }
    return profile.get();
}

// Both fields are filled in after the component is added and must be set before Start. An empty
// settings handle skips the action, but calling an empty action would throw.
class ShowcaseStarter : public engine::Component {
public:
    std::function<void(SettingsMenu*)> action;
    engine::Handle<SettingsMenu> settings;

protected:
    void Start() override {
        if (SettingsMenu* s = settings.Get()) action(s);
    }
};

void Register(const char* name, std::function<void(SettingsMenu*)> show) {
    // The action is captured by value, since the scene is built long after Register has returned.
    engine::SceneManager::RegisterScene(name, [show] {
        // Both replacements must be in place before the menu is built, as it fetches its profile
        // when enabled. They are static and aren't put back, so menus created later in the same
        // run use them too.
        SettingsMenu::profileSource = ShowcaseProfile;
        GraphicSettingsMenu::screenControl = std::make_shared<ShowcaseScreen>();
        engine::Canvas* backdrop = MenuLayouts::BuildCanvas("Backdrop", 0);
        engine::RectTransform* sea = engine::RectTransform::Create("Sea", backdrop->GetGameObject());
        sea->StretchToParent();
        sea->GetGameObject()->AddComponent<engine::RawImage>()->SetColor(engine::Color::FromBytes(0x2f, 0x86, 0xb5));
        engine::Canvas* canvas = MenuLayouts::BuildSceneInterface();
        SettingsMenu* settings = SettingsLayout::BuildSettingsMenu(canvas);
        auto* starter = engine::GameObject::Create("Showcase")->AddComponent<ShowcaseStarter>();
        starter->settings = settings;
        starter->action = show;
    });
}

void OpenSettings(SettingsMenu* settings) {
    SlidePanel::Open(settings->GetGameObject(), settings->menu.Get(), SlidePanel::BELOW_SCREEN, nullptr);
}

}  // namespace

void SettingsShowcase::Register() {
    // The namespace is spelled out because a bare Register would find this class's own method,
    // which takes no arguments.
    velmora::Register(SCENE_NAME, OpenSettings);
    velmora::Register(GAME_SCENE_NAME, [](SettingsMenu* s) {
        // The settings open first and the options panel second, the same order as when a player
        // goes through the menu.
        OpenSettings(s);
        s->OpenGameSettings();
    });
    velmora::Register(GRAPHICS_SCENE_NAME, [](SettingsMenu* s) {
        OpenSettings(s);
        s->OpenGraphicSettings();
    });
}

}  // namespace velmora
