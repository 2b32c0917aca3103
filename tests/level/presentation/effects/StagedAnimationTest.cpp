/*
 * Drives staged effect animations through simulated time and checks which stage plays, where the
 * object ends up and what a stop does. The fixture builds an inactive object with a timeline
 * component and one animation component, fills both stage lists and bakes them. A test then
 * activates the object, advances time with Run and reads the stage or the transform. With
 * one-second stages and half-second intervals, stage n starts at 1.5 times n seconds, and the stop
 * times below lean on that.
 */
#include <gtest/gtest.h>

#include "level/presentation/effects/CvEffectInfo.h"
#include "level/presentation/effects/CvPositionAnimation.h"
#include "level/presentation/effects/CvScaleAnimation.h"
#include "platform/math/AnimationCurve.h"
#include "support/PresentationFixture.h"

using namespace Corvane::Gameplay::Gfx;
using Platform::AnimationCurve;
using Platform::GameObject;
using Platform::Vector3;

namespace {

class StagedAnimationTest : public TestSupport::PresentationFixture {
protected:
    // An inactive object with a timeline of `stages` one-second stages (interval 0.5) and a kind.
    template <class Kind>
    Kind* Make(int stages, int kindStages) {
        // The object stays inactive until a test activates it, so the stage lists can be filled
        // and baked before the animation starts.
        GameObject* go = GameObject::Create("staged");
        go->SetActive(false);
        info = go->AddComponent<CvEffectInfo>();
        for (int i = 0; i < stages; ++i) info->Stages.push_back({1.0f, 0.5f, false, 0.0f});
        Kind* kind = go->AddComponent<Kind>();
        for (int i = 0; i < kindStages; ++i) {
            CvPositionStage s;
            CvPositionCurve c;
            c.AnimationCurve = AnimationCurve::Linear(0, 0, 1, 1);
            c.Y = true;
            c.ValueScale = 2.0f;
            s.CurveList.push_back(c);
            kind->Stages.push_back(s);
        }
        info->BakeEffects();
        return kind;
    }
    // Points at the timeline of the latest Make, so a test that edits the stages must bake again
    // before it makes another object.
    CvEffectInfo* info = nullptr;
};

TEST_F(StagedAnimationTest, GracefulStopFollowsTheIndexRule) {
    struct Case {
        float stopAt;      // seconds after enabling
        int stageAtStop;   // the stage playing then
        int stageAfter;    // the stage playing once the stop's change has happened
    } cases[] = {{0.5f, 0, 1}, {2.0f, 1, 2}, {3.5f, 2, 2}};
    for (const Case& c : cases) {
        auto* kind = Make<CvPositionAnimation>(3, 3);
        kind->GetGameObject()->SetActive(true);
        Run(c.stopAt, 0.05f);
        ASSERT_EQ(kind->CurrentStage(), c.stageAtStop) << "stop at " << c.stopAt;
        // Worked for the second case: stage 1 plays from 1.5 to 2.5 s, the stop comes at 2.0 s and
        // stage 2 is reached by 2.6 s, ahead of its normal start at 3.0 s.
        kind->Stop(false);
        // The change waits the interval of the stage the index names (stage 1 for the last stage).
        Run(0.6f, 0.05f);
        EXPECT_EQ(kind->CurrentStage(), c.stageAfter) << "stop at " << c.stopAt;
        EXPECT_FALSE(kind->ChangingStage());
        kind->GetGameObject()->SetActive(false);
    }
}

TEST_F(StagedAnimationTest, StopPastTheLastStageFreezesAndImmediateStopBlocks) {
    auto* kind = Make<CvPositionAnimation>(2, 2);
    kind->GetGameObject()->SetActive(true);
    Run(2.0f, 0.05f);
    ASSERT_EQ(kind->CurrentStage(), 1);
    kind->Stop(false);
    Run(1.0f, 0.05f);
    EXPECT_EQ(kind->CurrentStage(), 2);
    EXPECT_TRUE(kind->ChangingStage());  // frozen for good

    auto* blocked = Make<CvPositionAnimation>(2, 2);
    blocked->GetGameObject()->SetActive(true);
    Run(0.3f, 0.05f);
    blocked->Stop(true);
    // The blocked object still plays stage 0 to its end, which leaves y near 1.9, and then stays
    // there instead of going on to stage 1 at 1.5 s.
    Run(3.0f, 0.05f);
    EXPECT_EQ(blocked->CurrentStage(), 0);
    EXPECT_NEAR(blocked->GetTransform()->Position().y, 2.0f * 0.95f, 0.06f);  // its last frame below rate 1
}

TEST_F(StagedAnimationTest, NamedAxesMoveTowardTheSummedTargetAndOthersHold) {
    auto* kind = Make<CvPositionAnimation>(1, 0);
    CvPositionStage s;
    CvPositionCurve a, b, off;
    a.AnimationCurve = b.AnimationCurve = off.AnimationCurve = AnimationCurve::Linear(0, 0, 1, 1);
    a.Y = b.Y = true;
    a.ValueScale = 1.0f;
    b.ValueScale = 2.0f;
    off.Enabled = false;
    off.Y = true;
    off.ValueScale = 4.0f;  // not evaluated, yet part of the target
    s.CurveList = {a, b, off};
    kind->Stages = {s};
    kind->GetTransform()->SetPosition(Vector3(5, 0, 7));
    // Make baked an empty list, so the replaced stages have to be baked before activation.
    info->BakeEffects();
    kind->GetGameObject()->SetActive(true);
    Run(0.5f, 0.05f);
    EXPECT_NEAR(kind->GetTransform()->Position().y, 3.5f, 0.2f);  // half-way to 1 + 2 + 4
    EXPECT_EQ(kind->GetTransform()->Position().x, 5.0f);
    EXPECT_EQ(kind->GetTransform()->Position().z, 7.0f);
}

TEST_F(StagedAnimationTest, MultiplierScalesFromTheStageStartAndShortStageListsHoldStill) {
    auto* scale = Make<CvScaleAnimation>(1, 0);
    CvPositionStage s;
    CvPositionCurve c;
    c.AnimationCurve = AnimationCurve::Linear(0, 0, 1, 1);
    c.X = c.Y = c.Z = true;
    c.ValueScale = 2.0f;
    s.CurveList = {c};
    scale->Stages = {s};
    scale->IsMultiplier = true;
    scale->GetTransform()->SetLocalScale(Vector3(1.5f, 1.5f, 1.5f));
    info->BakeEffects();
    scale->GetGameObject()->SetActive(true);
    // Ends just inside the one-second stage, where the scale has nearly reached 1.5 times 2.
    Run(0.99f, 0.01f);
    EXPECT_NEAR(scale->GetTransform()->LocalScale().x, 3.0f, 0.05f);

    auto* shorter = Make<CvPositionAnimation>(3, 1);
    shorter->GetGameObject()->SetActive(true);
    // Three stages of 1.5 s end at 4.5 s, so 5 s carries the index one past the last stage.
    Run(5.0f, 0.05f);  // stages 1 and 2 have no curves of this kind: nothing moves, nothing breaks
    EXPECT_EQ(shorter->CurrentStage(), 3);
}

}  // namespace
