// The icon showcase scene builds and shows what it is meant to: two glowing icons and the list.
#include <gtest/gtest.h>

#include "buildings/BuildingInteractionIcon.h"
#include "buildings/IslandIconShowcase.h"
#include "buildings/NavigationMenu.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "ui/GamepadMultiRowMenu.h"
#include "world/ActiveSession.h"

namespace velmora::testing {
namespace {

TEST(IslandIconShowcaseTest, ShowsTheMailAndThePassengerGlowingAndTheListOpen) {
    engine::HeadlessHost host;
    IslandIconShowcase::Register();
    ASSERT_TRUE(host.LoadScene("buildings_icons"));
    host.Step(40);
    int glowing = 0;
    int icons = 0;
    for (BuildingInteractionIcon* icon : engine::SceneManager::FindObjectsOfType<BuildingInteractionIcon>(true)) {
        ++icons;
        // An icon without a glow object counts as not glowing. The pointer is tested first, so
        // IsActiveSelf is only reached through a glow that exists.
        glowing += icon->glow && icon->glow->GetGameObject()->IsActiveSelf();
    }
    EXPECT_EQ(icons, 5);
    EXPECT_EQ(glowing, 2);
    NavigationMenu* list = host.FindObject<NavigationMenu>();
    ASSERT_NE(list, nullptr);
    // Five icons give five building rows, and the row that leaves the list makes six.
    EXPECT_EQ(list->menu->rows.size(), 6u);
    EXPECT_TRUE(list->GetGameObject()->IsActiveInHierarchy());
    // Clears the shared session so that a later test does not find this scene's one; a failed
    // ASSERT above returns before this.
    ActiveSession::Set(nullptr);
}

}  // namespace
}  // namespace velmora::testing
