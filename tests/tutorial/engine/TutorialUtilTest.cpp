// The tutorials' pointer arrow beside its target.

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/math/Quaternion.h"
#include "support/EngineFixture.h"
#include "tutorial/engine/TutorialUtil.h"
#include "ui/widgets/UISimplePosAnimator.h"

namespace {

using Corvane::Tutorials::TutorialUtil;
using Platform::GameObject;
using Platform::Vector3;

class TutorialUtilTest : public TestSupport::EngineFixture {};

// Each row sets up one arrow beside the same target. The checks follow what a call must do in
// full: turn the arrow on, hang it under the target, place it, turn it and give the animator its
// two ends.
TEST_F(TutorialUtilTest, AnArrowSetToATargetBobsBesideItTurnedAsAsked) {
    struct Row {
        const char* name;
        float rotation;
        Vector3 from;
        Vector3 to;
        float angle;
    };
    // The lair tutorials point below a button at 180 and above one at 0.
    const Row rows[] = {
        {"above, unturned", 0.0f, {0, 200, 0}, {0, 225, 0}, 0.0f},
        {"below, pointing up", 180.0f, {0, -200, 0}, {0, -225, 0}, 180.0f},
    };
    GameObject* target = GameObject::Create("Button");
    // Off the origin on purpose: the offsets are local to the target, so a position set in world
    // space would fail the LocalPosition check.
    target->GetTransform().SetPosition({50, 60, 0});
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        GameObject* arrow = GameObject::Create("Arrow");
        auto* animator = arrow->AddComponent<Corvane::UI::UISimplePosAnimator>();
        // Turned off first, so the ActiveSelf check can pass only if the call itself turns the
        // arrow on.
        arrow->SetActive(false);
        TutorialUtil::SetGenericArrowToTarget(arrow, target, r.from, r.to, r.rotation);
        EXPECT_TRUE(arrow->ActiveSelf());
        EXPECT_EQ(arrow->GetTransform().Parent(), &target->GetTransform());
        EXPECT_EQ(arrow->GetTransform().LocalPosition(), r.from);
        // The bob starts where the arrow is placed and moves away from the target: 200 to 225
        // above, -200 to -225 below.
        EXPECT_EQ(animator->iniPos, r.from);
        EXPECT_EQ(animator->endPos, r.to);
        // The angle to identity has no sign, so a half turn reads 180 whichever way it was made.
        EXPECT_NEAR(Platform::Quaternion::Angle(arrow->GetTransform().Rotation(), Platform::Quaternion::identity), r.angle, 1e-3f);
    }
}

TEST_F(TutorialUtilTest, AnObjectTakenAwayGoesInactiveUnderItsNewParentAtThePlaceGiven) {
    GameObject* home = GameObject::Create("Home");
    GameObject* arrow = GameObject::Create("Arrow");
    TutorialUtil::SetDisableGenericObjectAndReparent(arrow, home, Vector3::zero);
    EXPECT_FALSE(arrow->ActiveSelf());
    EXPECT_EQ(arrow->GetTransform().Parent(), &home->GetTransform());
    EXPECT_EQ(arrow->GetTransform().LocalPosition(), Vector3::zero);
    // Nothing to move: no crash, nothing changed.
    TutorialUtil::SetDisableGenericObjectAndReparent(nullptr, home, Vector3::zero);
    TutorialUtil::SetGenericArrowToTarget(nullptr, home, Vector3::zero, Vector3::zero, 0.0f);
    EXPECT_FALSE(arrow->ActiveSelf());
}

}  // namespace
