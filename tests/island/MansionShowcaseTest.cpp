#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Util.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "island/MansionCostsWindow.h"
#include "island/MansionDisplay.h"
#include "island/MansionShowcase.h"
#include "island/MansionTileSelector.h"
#include "world/ActiveSession.h"

namespace {

// The screenshot scene's design names its pieces by hand: a misspelt name would silently drop
// a piece from the picture, so every placed piece must be drawn (none of them overlap).
TEST(MansionShowcaseTest, EveryDesignedPieceOfTheSceneIsDrawn) {
    const float units = engine::SpriteRegistry::PixelsPerUnit();
    {
        engine::HeadlessHost host;
        velmora::MansionShowcase::Register();
        ASSERT_TRUE(host.LoadScene("island_mansion"));
        host.Step(2);
        auto* display = host.FindObject<velmora::MansionDisplay>();
        ASSERT_NE(display, nullptr);
        ASSERT_NE(display->mansion, nullptr);
        EXPECT_EQ(display->GetWidthInTiles(), 64);
        engine::GameObject* containers[] = {display->structureContainer, display->structureDecorContainer,
                                            display->facadeContainer, display->columnContainter,
                                            display->groundDecorContainer};
        for (int32_t layer = 0; layer < velmora::MansionTileStruct::LAYER_AMOUNT; ++layer) {
            SCOPED_TRACE(layer);
            const auto& placed = display->mansion->layerTiles[static_cast<size_t>(layer)];
            EXPECT_FALSE(placed.empty());
            EXPECT_EQ(static_cast<size_t>(containers[layer]->GetTransform()->ChildCount()), placed.size());
            for (engine::Transform* piece : containers[layer]->GetTransform()->Children()) {
                auto* picture = piece->GetGameObject()->GetComponent<engine::SpriteRenderer>();
                ASSERT_TRUE(picture && picture->GetSprite());
                EXPECT_FALSE(picture->GetSprite()->IsPlaceholder()) << picture->GetSprite()->Name();
            }
        }
        for (engine::Transform* part : display->partContainer->GetTransform()->Children()) {
            EXPECT_FALSE(part->GetGameObject()->GetComponent<engine::SpriteRenderer>()->GetSprite()->IsPlaceholder());
        }
    }
    velmora::ActiveSession::Set(nullptr);
    // The scene gives the drawing scale back when it ends.
    EXPECT_EQ(engine::SpriteRegistry::PixelsPerUnit(), units);
}

// The scene as a screenshot run draws it, once and again in the same process: a second load
// must draw the same picture as the first.
TEST(MansionShowcaseTest, ASecondLoadDrawsWhatTheFirstDid) {
    auto drawn = [](bool quit) {
        engine::NullRenderDevice device({1280, 720});
        engine::Graphics::SetDevice(&device);
        int quads = 0;
        {
            engine::HeadlessHost host;
            host.App().AddStageCallback(engine::FrameStage::Render, [&] { engine::RenderSystem::Draw(device); });
            host.App().AddStageCallback(engine::FrameStage::Present, [&] { device.EndFrame(); });
            velmora::MansionShowcase::Register();
            EXPECT_TRUE(host.LoadScene("island_mansion"));
            host.Step(2);
            quads = device.Stats().quads;
            if (quit) host.Quit();
        }
        engine::Graphics::SetDevice(nullptr);
        velmora::ActiveSession::Set(nullptr);
        return quads;
    };
    const int first = drawn(true);
    EXPECT_GT(first, 40);  // every piece of the design, the body and the ground
    EXPECT_EQ(drawn(true), first);
    // A run that ends without quitting (the host just goes) leaves nothing behind either.
    EXPECT_EQ(drawn(false), first);
    EXPECT_EQ(drawn(false), first);
}

// The planner's screenshot scenes set their moment by hand too: the window open on the windows
// with two more placed and priced, and a drag of walls under way over the ground floor.
TEST(MansionShowcaseTest, ThePlannerScenesShowTheWindowAndADragUnderWay) {
    using M = velmora::MansionTileStruct;
    const float units = engine::SpriteRegistry::PixelsPerUnit();
    {
        engine::HeadlessHost host;
        velmora::MansionShowcase::Register();
        ASSERT_TRUE(host.LoadScene("island_mansion_planner"));
        host.Step(30);
        auto* planner = host.FindObject<velmora::MansionTileSelector>();
        auto* display = host.FindObject<velmora::MansionDisplay>();
        ASSERT_TRUE(planner && display);
        EXPECT_TRUE(planner->IsOpen());
        EXPECT_EQ(planner->currentStage, M::STRUCTURE_DECORATIONS);
        const auto& windows = display->editingLayers[M::STRUCTURE_DECORATIONS].currentTiles;
        EXPECT_EQ(windows.size(), display->mansion->layerTiles[M::STRUCTURE_DECORATIONS].size() + 2);
        EXPECT_EQ(static_cast<size_t>(display->structureDecorContainer->GetTransform()->ChildCount()), windows.size());
        const auto* glass = display->mansionCosts.Find("res_glass");
        ASSERT_NE(glass, nullptr);
        EXPECT_EQ(glass->amount, 2);
        // The cost window lists that price against the three panes in the hold.
        velmora::MansionCostsWindow* costs = planner->mansionCostWindow;
        std::vector<std::string> rows;
        for (engine::Transform* row : costs->container->Children()) {
            if (!row->GetGameObject()->IsActiveSelf()) continue;
            if (auto* text = row->GetGameObject()->GetComponentInChildren<engine::Label>(true)) rows.push_back(text->Text());
        }
        EXPECT_EQ(rows, (std::vector<std::string>{"2/3"}));

        ASSERT_TRUE(host.LoadScene("island_mansion_editing"));
        host.Step(30);
        display = host.FindObject<velmora::MansionDisplay>();
        ASSERT_NE(display, nullptr);
        EXPECT_TRUE(display->designEnabled);
        EXPECT_TRUE(display->btnDown);
        EXPECT_EQ(display->tileIndex, velmora::Util::GetStableHashCode("s_wall_brick"));
        const auto& walls = display->editingLayers[M::STRUCTURE_BASICS].currentTiles;
        EXPECT_TRUE(walls.contains(velmora::MansionDisplay::getArrayIdx(0, 8)));
        EXPECT_TRUE(walls.contains(velmora::MansionDisplay::getArrayIdx(8, 8)));
        // Five walls previewed from column 16 to 48, all of them on the ground floor's walls.
        ASSERT_EQ(display->potentialSprites.size(), 5u);
        for (engine::GameObject* preview : display->potentialSprites) {
            EXPECT_EQ(preview->GetComponent<engine::SpriteRenderer>()->GetColor(), display->placementApprovedColor);
        }
    }
    velmora::ActiveSession::Set(nullptr);
    EXPECT_EQ(engine::SpriteRegistry::PixelsPerUnit(), units);
}

}  // namespace
