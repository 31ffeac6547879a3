/*
 * Checks which of two pictures a sail confirm button shows, depending on the ship addons in the
 * active session. The fixture builds the button with a plain and a special picture, and Show makes
 * it choose again by switching it off and on. Each case therefore sets its session first and calls
 * Show afterwards. The session is shared through a static pointer, which has to be cleared before
 * the session it points to is gone.
 */
#include "frontend/mobile/ConfirmButtonIfSpecialSail.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/GameSession.h"
#include "core/ShipData.h"
#include "tests/frontend/LayoutFixture.h"
#include "world/ActiveSession.h"

namespace velmora {
namespace {

class ConfirmButtonIfSpecialSailTest : public layouttest::LayoutFixture {
protected:
    void TearDown() override {
        ActiveSession::Set(nullptr);
        LayoutFixture::TearDown();
    }
    // The button with both pictures shown, enabled afresh so it picks one.
    void Show() {
        // Both pictures start visible, so the one found hidden afterwards was hidden by the button
        // and not left over from an earlier case.
        normal->SetActive(true);
        special->SetActive(true);
        button->SetEnabled(false);
        button->SetEnabled(true);
    }
    void SetUp() override {
        LayoutFixture::SetUp();
        engine::GameObject* go = engine::GameObject::Create("SailConfirm");
        normal = engine::GameObject::Create("Normal", go);
        special = engine::GameObject::Create("Special", go);
        button = go->AddComponent<ConfirmButtonIfSpecialSail>();
        button->NormalSail = normal;
        button->SpecialSail = special;
    }

    engine::GameObject* normal = nullptr;
    engine::GameObject* special = nullptr;
    ConfirmButtonIfSpecialSail* button = nullptr;
};

TEST_F(ConfirmButtonIfSpecialSailTest, ShowsTheSpecialPictureOnlyForWorkingSpecialSails) {
    struct Case {
        const char* what;
        ShipData::SHIP_ADDON module;
        float durability;
        bool special;
    };
    // The limit itself still counts as working: a durability of exactly DURABILITY_MINIMUM shows
    // the special picture, while 0.005 is below it and shows the plain one.
    const Case cases[] = {
        {"special sails", ShipData::SHIP_ADDON::SAILS_2, 1.f, true},
        {"nearly worn out", ShipData::SHIP_ADDON::SAILS_2, ShipData::DURABILITY_MINIMUM, true},
        {"worn out", ShipData::SHIP_ADDON::SAILS_2, 0.005f, false},
        {"plain sails", ShipData::SHIP_ADDON::SAILS, 1.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSession session;
        session.ships.push_back(
            std::make_unique<ShipData>(ShipData::SHIP_TYPE::SMOL, 6, 2, 4, 10, 22, 5.f, 10.f, 1.0f, 3, 1200, 30.0f));
        // The first slot is empty and the module sits in the second, so the button has to look
        // beyond the first slot to find it.
        session.ships[0]->addonSlots = {{ShipData::SHIP_ADDON::NONE, 0.f}, {c.module, c.durability}};
        ActiveSession::Set(&session);
        Show();
        EXPECT_EQ(special->IsActiveSelf(), c.special);
        EXPECT_EQ(normal->IsActiveSelf(), !c.special);
        // The session lives only for this pass of the loop, so the pointer is cleared before it is
        // destroyed.
        ActiveSession::Set(nullptr);
    }
}

TEST_F(ConfirmButtonIfSpecialSailTest, WithoutAGameShowsThePlainPicture) {
    Show();
    EXPECT_TRUE(normal->IsActiveSelf());
    EXPECT_FALSE(special->IsActiveSelf());
}

}  // namespace
}  // namespace velmora
