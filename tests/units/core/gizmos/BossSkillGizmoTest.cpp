/*
 * Drives the aiming markers of a boss skill through a host that records each marker instead of
 * drawing it. Creating a skill marker makes a range circle, if asked for, and a damage circle or a
 * direction line; a touch then shows the marker and moves the aimed point, held by a placeholder
 * object that the damage circle follows. Cancelling closes markers, while releasing the utility
 * removes them at once. The utility keeps its state statically, so the fixture sets it up and
 * releases it for each test.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"
#include "support/RecordingGizmoHost.h"
#include "units/core/gizmos/BossSkillGizmoUtil.h"

namespace {

using namespace Corvane::Gameplay::Unit;

class BossSkillGizmoTest : public TestSupport::EngineFixture {
protected:
    // The host needs its boss because a touch is ignored without one. Standing at (2, 0, 3) rather
    // than the origin, the boss shows up mistakes between offsets and world positions.
    void SetUp() override {
        EngineFixture::SetUp();
        boss = &Platform::GameObject::Create("Boss")->GetTransform();
        boss->SetPosition({2, 0, 3});
        host.Boss = boss;
        BossSkillGizmoUtil::Setup();
    }
    void TearDown() override {
        BossSkillGizmoUtil::Release();
        Platform::Engine::Reset();
        EngineFixture::TearDown();
    }
    // Reads the placeholder, which is null after Release, so it may be called just while a level
    // is set up.
    Platform::Vector3 Aimed() const { return BossSkillGizmoUtil::AreaGizmoPlaceholder()->GetTransform().Position(); }

    TestSupport::RecordingGizmoHost host;
    Platform::Transform* boss = nullptr;
};

TEST_F(BossSkillGizmoTest, TheAimedPointStaysWithinRangeMinusTheDamageRadius) {
    struct Row {
        const char* name;
        float range, damage;
        Platform::Vector3 tap, aimed;
    };
    // The limit is range minus damage radius, not below zero. The first tap is 20 away along z and
    // is cut to 10 - 4 = 6, giving z = 3 + 6 = 9. For range 3 and damage 5 the difference is -2,
    // and the point stays on the boss instead of flipping to its far side.
    const Row rows[] = {
        // Boss at (2, 0, 3); range 10, damage 4: the point may be at most 6 away.
        {"a far tap is pulled back towards it", 10, 4, {2, 0, 23}, {2, 0, 9}},
        {"a near tap is used unchanged", 10, 4, {5, 0, 3}, {5, 0, 3}},
        {"on the circle", 10, 4, {8, 0, 3}, {8, 0, 3}},
        {"range equal to the damage radius keeps it on the boss", 5, 5, {9, 0, 3}, {2, 0, 3}},
        {"a damage radius wider than the range keeps it on the boss", 3, 5, {5, 0, 3}, {2, 0, 3}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        BossSkillGizmoUtil::CreateBossAreaSkillGizmo(*boss, r.range, r.damage, true);
        BossSkillGizmoUtil::OnInputChange(r.tap);
        EXPECT_NEAR(Aimed().x, r.aimed.x, 1e-4f);
        EXPECT_NEAR(Aimed().z, r.aimed.z, 1e-4f);
        // Each row starts without markers left by the one before.
        BossSkillGizmoUtil::CancelBossSkillGizmo();
    }
}

TEST_F(BossSkillGizmoTest, NewMarkersStayHiddenUntilTheNextTouchAndTouchesWithoutABossChangeNothing) {
    BossSkillGizmoUtil::CreateBossAreaSkillGizmo(*boss, 10, 3, true);
    // The ids are kept in locals because later calls replace the current markers, and the old ones
    // are still checked through the host's records.
    const int range = BossSkillGizmoUtil::RangeGizmo();
    const int damage = BossSkillGizmoUtil::DamageRangeGizmo();
    ASSERT_NE(range, 0);
    ASSERT_NE(damage, 0);
    EXPECT_FLOAT_EQ(host.Gizmos[range].Radius, 10.0f);
    EXPECT_EQ(host.Gizmos[range].Follows, boss);
    EXPECT_EQ(host.Gizmos[range].Team, Teams::PlayerTeam);
    EXPECT_FLOAT_EQ(host.Gizmos[range].Duration, 3.4028235e38f) << "until cancelled";
    EXPECT_FLOAT_EQ(host.Gizmos[damage].Radius, 3.0f);
    EXPECT_EQ(host.Gizmos[damage].Follows, &BossSkillGizmoUtil::AreaGizmoPlaceholder()->GetTransform());
    EXPECT_FALSE(host.Gizmos[damage].Visible);
    EXPECT_EQ(BossSkillGizmoUtil::AreaGizmoPlaceholder()->Name(), "BOSS-SKILL-AREA-PLACEHOLD");

    // The marker was created for a boss, but the touch asks the host for one again, so taking it
    // away there is enough to stop the aiming.
    host.Boss = nullptr;
    BossSkillGizmoUtil::OnInputChange({4, 0, 4});
    EXPECT_FALSE(host.Gizmos[damage].Visible) << "no player boss: nothing";
    host.Boss = boss;
    BossSkillGizmoUtil::OnInputChange({4, 0, 4});
    EXPECT_TRUE(host.Gizmos[damage].Visible);
    EXPECT_FLOAT_EQ(Aimed().x, 4.0f);
    BossSkillGizmoUtil::OnInputChange({5, 0, 4});
    EXPECT_FLOAT_EQ(Aimed().x, 5.0f) << "it follows every touch";

    BossSkillGizmoUtil::CancelDamageRangeGizmo();
    EXPECT_TRUE(host.Gizmos[damage].Closing);
    EXPECT_FALSE(host.Gizmos[range].Closing) << "the range circle stays for the next start";

    // A direction line: its range circle 1.1 times its length, drawn only when asked.
    BossSkillGizmoUtil::CreateBossDirectionSkillGizmo(*boss, 8, 2, false);
    const int line = BossSkillGizmoUtil::DirectionGizmo();
    EXPECT_TRUE(host.Gizmos[line].Line);
    EXPECT_FLOAT_EQ(host.Gizmos[line].Radius, 8.0f);
    EXPECT_FLOAT_EQ(host.Gizmos[line].Width, 2.0f);
    EXPECT_FALSE(host.Gizmos[line].Visible);
    BossSkillGizmoUtil::OnInputChange({4, 0, 4});
    EXPECT_TRUE(host.Gizmos[line].Visible);
    BossSkillGizmoUtil::CreateBossDirectionSkillGizmo(*boss, 8, 2, true);
    // 8 times 1.1 gives 8.8; the new circle is read through the utility, while the local id still
    // names the area skill's circle, which must be closing.
    EXPECT_FLOAT_EQ(host.Gizmos[BossSkillGizmoUtil::RangeGizmo()].Radius, 8.8f);
    EXPECT_TRUE(host.Gizmos[line].Closing);
    EXPECT_TRUE(host.Gizmos[range].Closing);

    // A second line and range circle while the first are shown: the first are closed, not left behind.
    BossSkillGizmoUtil::CancelBossSkillGizmo();
    for (const auto& [id, gizmo] : host.Gizmos) EXPECT_TRUE(gizmo.Closing) << id;
    BossSkillGizmoUtil::CreateBossAreaSkillGizmo(*boss, 10, 3, true);
    const int left = BossSkillGizmoUtil::DamageRangeGizmo();
    BossSkillGizmoUtil::Release();
    // Closing would leave the marker to end by itself, so the test looks for Removed, which a
    // cancel is not enough to set.
    EXPECT_TRUE(host.Gizmos[left].Removed) << "removed at once when the level ends";
    EXPECT_EQ(BossSkillGizmoUtil::AreaGizmoPlaceholder(), nullptr);
    BossSkillGizmoUtil::OnInputChange({1, 0, 1});  // after the level: nothing to move
}

}  // namespace
