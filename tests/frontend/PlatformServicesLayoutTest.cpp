// The persistent platform objects: the first set survives scene loads and keeps its state; a
// set built again by a later scene removes itself.
#include "frontend/platform/PlatformServicesLayout.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/GameServiceWrapper.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "frontend/platform/AndroidBackButton.h"
#include "frontend/platform/AndroidBackButtonManager.h"
#include "frontend/platform/GooglePlayServices_Util.h"
#include "frontend/platform/RateMeManager.h"
#include "tests/frontend/FakeCloudGameClient.h"

namespace velmora {
namespace {

TEST(PlatformServicesLayoutTest, TheFirstSetSurvivesSceneLoadsAndLaterCopiesRemoveThemselves) {
    engine::HeadlessHost host;
    auto client = std::make_shared<testing::FakeCloudGameClient>();
    client->signInStatus = CloudGameClient::Status::NotAuthenticated;
    PlatformServicesLayout::Parts first;
    // Watched from the moment they are made: they are meant to be gone by the end.
    engine::Handle<GooglePlayServices_Util> laterServices;
    engine::Handle<RateMeManager> laterRateMe;
    engine::Handle<AndroidBackButtonManager> laterBackKeys;
    bool built = false;
    engine::SceneManager::RegisterScene("platform-first", [&] {
        first = PlatformServicesLayout::Build(client);
        built = true;
    });
    engine::SceneManager::RegisterScene("platform-later", [&] {
        const PlatformServicesLayout::Parts later = PlatformServicesLayout::Build(client);
        laterServices = later.services;
        laterRateMe = later.rateMe;
        laterBackKeys = later.backKeys;
    });
    engine::SceneManager::RegisterScene("platform-empty", [] {});

    ASSERT_TRUE(host.LoadScene("platform-first"));
    ASSERT_TRUE(built);
    host.Step();
    first.services->isSignedIn = true;  // state the first set must keep
    first.rateMe->shouldShowRateMe = false;

    ASSERT_TRUE(host.LoadScene("platform-later"));
    host.Step();
    ASSERT_TRUE(host.LoadScene("platform-empty"));
    host.Step();

    const engine::Handle<GooglePlayServices_Util> services(first.services);
    const engine::Handle<RateMeManager> rateMe(first.rateMe);
    const engine::Handle<AndroidBackButtonManager> backKeys(first.backKeys);
    ASSERT_TRUE(services.Get() && rateMe.Get() && backKeys.Get()) << "the first set outlives its scene";
    EXPECT_EQ(GooglePlayServices_Util::Instance(), first.services);
    EXPECT_EQ(GameServiceWrapper::Instance(), first.services);
    EXPECT_EQ(RateMeManager::Instance(), first.rateMe);
    EXPECT_EQ(AndroidBackButtonManager::Instance(), first.backKeys);
    EXPECT_TRUE(first.services->isSignedIn);
    EXPECT_FALSE(first.rateMe->shouldShowRateMe);
    EXPECT_EQ(client->signIns, 1) << "a removed copy never signs in";

    EXPECT_FALSE(laterServices.Get());
    EXPECT_FALSE(laterRateMe.Get());
    EXPECT_FALSE(laterBackKeys.Get());

    // The surviving manager still takes the back buttons of new scenes.
    int pressed = 0;
    AndroidBackButton::AddTo(engine::GameObject::Create("Menu"), [&pressed] { ++pressed; }, true);
    first.backKeys->PopAndroidBackButton();
    EXPECT_EQ(pressed, 1);
}

}  // namespace
}  // namespace velmora
