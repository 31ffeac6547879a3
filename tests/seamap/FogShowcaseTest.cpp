// The fog screenshot scene builds a fog over its small map, uncovered along the ship's route.
#include <gtest/gtest.h>

#include "engine/platform/LogCapture.h"
#include "engine/testing/HeadlessHost.h"
#include "seamap/FogOfWar.h"
#include "seamap/FogShowcase.h"

namespace velmora::testing {
namespace {

TEST(FogShowcaseTest, ShowsTheSailedRouteClearAndTheRestUnderFog) {
    engine::HeadlessHost host;
    engine::LogCapture log;
    FogShowcase::Register();
    ASSERT_TRUE(host.LoadScene(FogShowcase::kSceneName));
    host.Step(30);
    FogOfWar* fog = host.FindObject<FogOfWar>();
    ASSERT_NE(fog, nullptr);
    ASSERT_NE(fog->GetRevealMap(), nullptr);
    EXPECT_EQ(fog->FogWidth(), 5 * 198);
    // The home island on the route is seen; the far corner is not.
    EXPECT_TRUE(fog->IsRevealed(120, 140));
    EXPECT_EQ(fog->FogAlpha(120, 140), 0);
    EXPECT_FALSE(fog->IsRevealed(950, 560));
    EXPECT_EQ(fog->FogAlpha(950, 560), 255);
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
}  // namespace velmora::testing
