#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/ShippedLairFixture.h"

// The shipped lair's camera over the boss's stand stands as far back as the current boss is large:
// between its pose for a boss of scale 1 and its pose for one of scale 2.

namespace {

class LairCameraInTheGameTest : public TestSupport::ShippedLairFixture {};

TEST_F(LairCameraInTheGameTest, TheLairsCameraStandsBetweenItsPosesByTheCurrentBosssScale) {
    // A boss of the 26th level is half way from the smallest to the largest.
    boss->SetExperienceLevel(26);
    ASSERT_FLOAT_EQ(boss->Scale(), 1.5f);
    BuildShippedLair();
    Platform::GameObject* holder = Platform::GameObject::Find("LairCameraHolder");
    ASSERT_NE(holder, nullptr) << "the lair places its camera";
    const Platform::Vector3 at = holder->GetTransform().LocalPosition();
    // Half way between (0, 1.8, -5.5) and (0, 2.6, -8).
    EXPECT_NEAR(at.x, 0.0f, 1e-4f);
    EXPECT_NEAR(at.y, 2.2f, 1e-4f);
    EXPECT_NEAR(at.z, -6.75f, 1e-4f);
    EXPECT_NEAR(holder->GetTransform().LocalEulerAngles().x, 11.0f, 1e-2f);
}

}  // namespace
