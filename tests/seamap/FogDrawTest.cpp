// The fog as the renderers draw it: cleared around the ship, fog elsewhere, and the right way
// up (map y grows upward, textures are stored top row first).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "seamap/FogOfWar.h"
#include "seamap/Revealer.h"
#include "seamap/layout/FogOfWarLayout.h"
#include "world/GameMap.h"

namespace velmora::testing {
namespace {

// One scene is drawn through two render devices, SDL and software, and a few pixels are read back
// to see where the fog has been cleared. Each Device entry pairs a name for the failure trace with
// a factory, so a device exists only while its own pass runs. The device is set before the host
// and scene are built, drawing happens in the host's render stage, and the pixels are copied out
// before the frame is ended.
struct Device {
    const char* name;
    std::function<std::unique_ptr<engine::RenderDevice>()> make;
};

TEST(FogDrawTest, TheClearedDiscShowsTheSeaWhereTheShipIsAndTheFogStaysOverTheMirroredSpot) {
    const std::vector<Device> devices = {
        {"sdl", [] { return std::unique_ptr<engine::RenderDevice>(engine::SdlRenderDevice::Offscreen({960, 540})); }},
        {"software", [] { return std::unique_ptr<engine::RenderDevice>(std::make_unique<engine::SoftwareRenderDevice>(engine::SizeI{960, 540}, 1)); }},
    };
    for (const Device& d : devices) {
        SCOPED_TRACE(d.name);
        std::unique_ptr<engine::RenderDevice> device = d.make();
        ASSERT_TRUE(device);
        engine::Graphics::SetDevice(device.get());
        std::vector<uint8_t> rgba;
        engine::SizeI size;
        {
            engine::HeadlessHost host;
            host.App().AddStageCallback(engine::FrameStage::Render, [&] { engine::RenderSystem::Draw(*device); });
            GameMap map(2, 1, GameMap::MapSettings{});
            engine::Canvas* canvas = engine::Canvas::CreateRoot("Canvas");
            // Half the reference size on screen, scaled back up: one output pixel per map unit.
            engine::RectTransform* content = engine::RectTransform::Create("Map", canvas->GetGameObject());
            content->SetSizeDelta({396.f, 198.f});
            content->SetLocalScale({2.f, 2.f, 1.f});
            engine::RectTransform* sea = engine::RectTransform::Create("Sea", content->GetGameObject());
            sea->StretchToParent();
            sea->GetGameObject()->AddComponent<engine::Image>()->SetColor(engine::Color::FromBytes(230, 20, 20));
            engine::RectTransform* ship = engine::RectTransform::Create("Ship", content->GetGameObject());
            // Anchored to the lower-left corner, so the position below is measured from the map's
            // own origin.
            ship->SetAnchors({0.f, 0.f}, {0.f, 0.f});
            ship->SetAnchoredPosition({100.f, 50.f});
            auto* revealer = ship->GetGameObject()->AddComponent<Revealer>();
            revealer->sight = 30;
            FogOfWar* fog = FogOfWarLayout::Build(content, &map);
            // Without this entry in its list the fog would have no revealer from this test to
            // clear around.
            fog->_revealers.push_back(revealer);
            host.Step(2);
            ASSERT_TRUE(device->ReadPixels(rgba, size));
            device->EndFrame();
        }
        engine::Graphics::SetDevice(nullptr);
        ASSERT_EQ(size, (engine::SizeI{960, 540}));
        // The map's lower-left corner is at output (282, 369); map y runs up the screen.
        const auto at = [&](int mx, int my) {
            const size_t i = (static_cast<size_t>(369 - my) * 960 + static_cast<size_t>(282 + mx)) * 4;
            return std::vector<int>{rgba[i], rgba[i + 1], rgba[i + 2]};
        };
        const std::vector<int> ship = at(100, 50);
        // The sea is drawn with red 230 and green 20, so high red with low green means it shows
        // through.
        EXPECT_GT(ship[0], 200);
        EXPECT_LT(ship[1], 60);
        // 148 is 198 - 50, the ship's height mirrored. A fog texture drawn upside down would be
        // cleared here instead of at the ship.
        const std::vector<int> mirrored = at(100, 148);
        EXPECT_GT(mirrored[1], 100) << "fog is grey-blue, not the red sea";
        // x = 300 lies in the right half of the map, which starts at 198, well away from the
        // cleared disc.
        const std::vector<int> otherTile = at(300, 50);
        EXPECT_GT(otherTile[1], 100);
    }
}

}  // namespace
}  // namespace velmora::testing
