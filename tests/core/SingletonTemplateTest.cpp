/*
 * Checks the life of a SingletonTemplate component through a small test subclass: made on first
 * use, adopted when already in the scene, a second copy removed, a new one made after destruction,
 * and none while quitting. Each test goes through instance() and steps a frame where a destruction
 * has to take effect first.
 */
#include <gtest/gtest.h>

#include "core/ObserverEngine.h"
#include "core/SingletonTemplate.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneTestSupport.h"

using engine::GameObject;
using velmora::SingletonTemplate;

namespace {

class Director : public SingletonTemplate<Director> {
public:
    int awakes = 0;

protected:
    void Awake() override {
        // The base runs first because the duplicate check reads its outcome; a copy judged a
        // duplicate leaves its counter at zero.
        SingletonTemplate::Awake();
        if (!IsDuplicate()) ++awakes;
    }
};

class SingletonTemplateTest : public scenetest::SceneTest {
protected:
    void TearDown() override {
        // Both quit marks are static, so left set they would make instance() return null in the
        // next test.
        Director::ResetQuitting();
        engine::Platform::ClearQuitRequest();
        SceneTest::TearDown();
    }
};

}  // namespace

TEST_F(SingletonTemplateTest, MakesAnObjectNamedAfterTheClassOnFirstUse) {
    EXPECT_EQ(Director::ClassName(), "Director");
    EXPECT_EQ(velmora::ObserverEngine::ClassName(), "ObserverEngine");
    Director* director = Director::instance();
    ASSERT_NE(director, nullptr);
    EXPECT_EQ(director->GetGameObject()->Name(), "Director");
    EXPECT_EQ(Director::instance(), director);
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<Director>().size(), 1u);
}

TEST_F(SingletonTemplateTest, FindsOneAlreadyInTheScene) {
    Director* placed = GameObject::Create("Stage")->AddComponent<Director>();
    EXPECT_EQ(Director::instance(), placed);
    // An object named after the class would mean instance() had made its own instead of adopting
    // the placed one.
    EXPECT_EQ(GameObject::Find("Director"), nullptr);
}

TEST_F(SingletonTemplateTest, ASecondCopyRemovesItselfAndItsObject) {
    Director* first = Director::instance();
    GameObject* extra = GameObject::Create("Extra");
    extra->AddComponent<Director>();
    Frame();
    EXPECT_EQ(GameObject::Find("Extra"), nullptr);
    EXPECT_EQ(Director::instance(), first);
    EXPECT_EQ(first->awakes, 1);
}

TEST_F(SingletonTemplateTest, AfterTheInstanceIsDestroyedTheNextUseMakesANewOne) {
    Director* first = Director::instance();
    // Saved now because the first instance must not be read once destroyed, and its address could
    // be reused by the second.
    const int32_t firstId = first->GetInstanceId();
    engine::Object::Destroy(first->GetGameObject());
    Frame();
    // existingInstance() only looks; instance() here would make a new one and hide the result.
    EXPECT_EQ(Director::existingInstance(), nullptr);
    Director* second = Director::instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetInstanceId(), firstId);
}

TEST_F(SingletonTemplateTest, NoneOnceTheApplicationQuits) {
    Director::instance();
    // Quit hooks first, then the teardown, which must not bring one back.
    host->Quit();
    EXPECT_EQ(Director::instance(), nullptr);
    EXPECT_TRUE(engine::SceneManager::FindObjectsOfType<Director>(true).empty());
}

TEST_F(SingletonTemplateTest, NoneWhileAQuitIsRequested) {
    engine::Platform::RequestQuit();
    EXPECT_EQ(Director::instance(), nullptr);
    EXPECT_EQ(GameObject::Find("Director"), nullptr);
}
