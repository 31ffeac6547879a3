/*
 * Checks that a sprite with a SpriteOrderAdjuster stays one sorting step above its parent sprite
 * and shares its material. The fixture builds a flag under a building, tests change the parent's
 * renderer, and the following frames carry the change over.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/SpriteOrderAdjuster.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneTestSupport.h"

using engine::GameObject;
using engine::SpriteRenderer;
using velmora::SpriteOrderAdjuster;

namespace {

class SpriteOrderAdjusterTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        GameObject* building = GameObject::Create("Building");
        parent = building->AddComponent<SpriteRenderer>();
        GameObject* flag = GameObject::Create("Flag", building);
        main = flag->AddComponent<SpriteRenderer>();
        adjuster = flag->AddComponent<SpriteOrderAdjuster>(main, parent);
    }
    SpriteRenderer* parent = nullptr;
    SpriteRenderer* main = nullptr;
    SpriteOrderAdjuster* adjuster = nullptr;
};

}  // namespace

TEST_F(SpriteOrderAdjusterTest, FollowsTheParentsOrderAndMaterial) {
    const auto flash = std::make_shared<engine::Material>("Flash");
    parent->SetSortingOrder(5);
    parent->SetSharedMaterial(flash);
    engine::LogCapture log;
    Frame();
    EXPECT_EQ(main->SortingOrder(), 6);
    EXPECT_EQ(main->SharedMaterial(), flash);
    // The log line counts real material changes, so it must stay at one while only the order
    // changes.
    EXPECT_EQ(log.Count("Adjusted material"), 1);

    parent->SetSortingOrder(9);
    Frames(2);
    EXPECT_EQ(main->SortingOrder(), 10);
    // Same material already: nothing more to adjust.
    EXPECT_EQ(log.Count("Adjusted material"), 1);
}

TEST_F(SpriteOrderAdjusterTest, DoesNothingWithoutItsRenderers) {
    // Only the parent's renderer goes, not its object, so the flag and its adjuster live on. An
    // order of 3 that survives two frames shows nothing overwrites it.
    engine::Object::Destroy(parent);
    Frame();
    main->SetSortingOrder(3);
    Frames(2);
    EXPECT_EQ(main->SortingOrder(), 3);
}
