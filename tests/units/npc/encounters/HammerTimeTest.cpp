/*
 * Tests the Hammer Time game through its two static controllers: one keeps the clock, the vouchers
 * and the hits, the other holds the holes and sends moles out of them. The holes controller can
 * run without the game, and several tests set up only that one. It has to be set up before a hole
 * is made, because MakeHole registers the hole with it. Moles come out either by themselves as
 * time is stepped or directly through Appear, which leaves chance out of the test. Results show in
 * the hole's current mole, its animators, the played effects and the recorded HUD calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MinigameFixture.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Object.h"
#include "units/npc/encounters/hammertime/HammerTimeController.h"
#include "units/npc/encounters/hammertime/HammerTimeHoleUnit.h"
#include "units/npc/encounters/hammertime/HammerTimeHolesController.h"

namespace EncounterTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Encounters;
using TestSupport::RecordingMinigameServices;
using Tween = RecordingMinigameServices::Tween;

class HammerTimeTest : public MinigameFixture {
protected:
    void SetUp() override {
        MinigameFixture::SetUp();
        auto& data = config->HammerTimeData;
        data.InitialDelay = 1.0f;
        data.Time = 60;
        data.DifficultyCurve = Platform::AnimationCurve::Constant(0.0f, 1000.0f, 2.0f);
        // Each row gives the kind, its chance, its lifetime in seconds and its value. For the time
        // moles the value is the signed number of seconds added to the clock.
        data.MolesConfig = {{HammerTimeMoleType::VOUCHER, 0.5f, 1.0f, 2},
                            {HammerTimeMoleType::TIME_PLUS, 0.3f, 1.0f, 5},
                            {HammerTimeMoleType::TIME_MINUS, 0.1f, 1.0f, -3}};
        data.AdditionalVisual = {{3, "Hammer"}};
        boss = MakeBoss();
    }
    // Both releases run after each test, even one that set up only one controller, so each must
    // cope with never having been set up.
    void ReleaseGames() override {
        HammerTimeController::Release();
        HammerTimeHolesController::Release();
    }

    // Builds the hole inactive and switches it on once its moles are attached, then registers it.
    // The clips of hole and moles are all 2.5 s long, which the speed checks rely on.
    HammerTimeHoleUnit* MakeHole(const std::string& name) {
        auto* go = Platform::GameObject::Create(name);
        go->SetActive(false);
        auto* animator = go->AddComponent<Platform::Animator>();
        animator->AddClip(Platform::AnimationClip{"UpMole", 2.5f, false, {}});
        auto* hole = go->AddComponent<HammerTimeHoleUnit>();
        for (HammerTimeMoleType type : {HammerTimeMoleType::VOUCHER, HammerTimeMoleType::TIME_PLUS, HammerTimeMoleType::TIME_MINUS}) {
            HammerTimeMoleReferences references;
            references.Type = type;
            auto* mole = Platform::GameObject::Create(name + "Mole" + std::to_string(static_cast<int>(type)));
            mole->GetTransform().SetParent(&go->GetTransform(), false);
            mole->SetActive(false);
            auto* moleAnimator = mole->AddComponent<Platform::Animator>();
            moleAnimator->AddClip(Platform::AnimationClip{"UpMole", 2.5f, false, {}});
            references.Template = Platform::ObjectRef<Platform::GameObject>(mole);
            references.AnimationComponent.Animator = moleAnimator;
            references.HitGfx = Platform::ObjectRef<Platform::GameObject>(Template("Hit" + std::to_string(static_cast<int>(type))));
            // The order of this list matters to the tests: the voucher mole is pushed first, so
            // MoleReferences[0] is taken to be that one.
            hole->MoleReferences.push_back(references);
        }
        go->SetActive(true);
        HammerTimeHolesController::Instance()->AddEntity(*hole);
        return hole;
    }
    // Brings out a chosen mole at the current time, past the random draw and the initial delay;
    // its lifetime counts from this moment.
    static void Appear(HammerTimeHoleUnit& hole, HammerTimeMoleType type) {
        HammerTimeHolesController::OnAppear(hole, type, Platform::Time::time());
    }

    TestSupport::TestMeleeUnit* boss = nullptr;
};

TEST_F(HammerTimeTest, TheWeightsAreTheRunningSumsOfTheChances) {
    HammerTimeHolesController::Setup();
    const auto& weights = HammerTimeHolesController::Weights();
    ASSERT_EQ(weights.size(), 3u);
    const struct {
        HammerTimeMoleType Type;
        float Weight;
    } expected[] = {{HammerTimeMoleType::VOUCHER, 0.5f}, {HammerTimeMoleType::TIME_PLUS, 0.8f}, {HammerTimeMoleType::TIME_MINUS, 0.9f}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(weights[i].Type, expected[i].Type) << "row " << i;
        EXPECT_NEAR(weights[i].Weight, expected[i].Weight, 1e-6f) << "row " << i;
    }
}

TEST_F(HammerTimeTest, TheClockCountsDownInWholeSecondsAndEndsTheGameWon) {
    HammerTimeController::Setup();
    EXPECT_TRUE(services->Has("visual Hammer"));
    EXPECT_TRUE(services->Has("alpha HealthBar 0"));
    EXPECT_TRUE(services->Has("panel counter"));
    EXPECT_TRUE(services->Has("panel timer"));
    EXPECT_EQ(services->Timer.front(), (std::pair<int, Tween>{60, Tween::NONE}));
    // The shown seconds are rounded up: after 0.5 s there are 59.5 left and 60 is shown, and after
    // 59.5 s the last half second still shows 1.
    const struct {
        float At;
        int Shown;
    } rows[] = {{0.5f, 60}, {1.0f, 59}, {30.5f, 30}, {59.5f, 1}};
    float now = 0.0f;
    for (const auto& row : rows) {
        // The rows hold times since the start, so only the difference to the previous row is run.
        RunFor(row.At - now);
        now = row.At;
        EXPECT_EQ(HammerTimeController::CountTimeRemaining(), row.Shown) << "at " << row.At;
        EXPECT_TRUE(services->Finished.empty()) << "at " << row.At;
    }
    RunFor(0.5f);
    EXPECT_EQ(HammerTimeController::CountTimeRemaining(), 0);
    EXPECT_EQ(services->Timer.back(), (std::pair<int, Tween>{0, Tween::NONE}));
    EXPECT_EQ(services->Finished, std::vector<bool>{true});
    // Running out the clock without a single hit still counts as won, with nothing gathered.
    EXPECT_EQ(services->LevelVouchers, 0);
    RunFor(2.0f);
    EXPECT_EQ(services->Finished.size(), 1u) << "the game ends once";
}

TEST_F(HammerTimeTest, AClockThatStartsAtZeroEndsTheGameOnTheFirstFrame) {
    config->HammerTimeData.Time = 0;
    HammerTimeController::Setup();
    Step();
    EXPECT_EQ(services->Finished, std::vector<bool>{true});
    Step(5);
    // The clock stays at zero in the following frames, but the end is reported only once.
    EXPECT_EQ(services->Finished.size(), 1u);
}

TEST_F(HammerTimeTest, HitsAddVouchersOrMoveTheClockByTheirSignedValue) {
    HammerTimeHolesController::Setup();
    HammerTimeHoleUnit* hole = MakeHole("Hole");
    HammerTimeController::Setup();
    RunFor(10.0f);
    ASSERT_EQ(HammerTimeController::CountTimeRemaining(), 50);

    // The rows build on each other, as the clock and vouchers are not reset between them: 50, then
    // 50 + 5 = 55, then 55 - 3 = 52, with the 2 vouchers kept throughout.
    const struct {
        HammerTimeMoleType Type;
        int Vouchers;
        int ClockNextFrame;
        Tween Shown;
        const char* Gfx;
    } rows[] = {{HammerTimeMoleType::VOUCHER, 2, 50, Tween::POP, "Hit1"},
                {HammerTimeMoleType::TIME_PLUS, 2, 55, Tween::POP, "Hit2"},
                {HammerTimeMoleType::TIME_MINUS, 2, 52, Tween::SHAKE, "Hit3"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.Type));
        Appear(*hole, row.Type);
        // Cleared after the mole has come out, so that the single effect expected below is the one
        // of the hit.
        level->Presentation.Gfx.clear();
        // The sizes before the hit show that it updates the matching display exactly once.
        const std::size_t counter = services->Counter.size();
        const std::size_t timer = services->Timer.size();
        HammerTimeController::OnTakeHit(*hole);
        EXPECT_EQ(hole->CurrentMole, HammerTimeMoleType::NONE) << "the mole goes back in";
        ASSERT_EQ(level->Presentation.Gfx.size(), 1u);
        EXPECT_EQ(level->Presentation.Gfx[0].Name, row.Gfx);
        EXPECT_EQ(HammerTimeController::Vouchers(), row.Vouchers);
        if (row.Type == HammerTimeMoleType::VOUCHER) {
            ASSERT_EQ(services->Counter.size(), counter + 1);
            EXPECT_EQ(services->Counter.back(), (std::pair<int, Tween>{2, Tween::POP}));
        } else {
            ASSERT_EQ(services->Timer.size(), timer + 1);
            EXPECT_EQ(services->Timer.back().second, row.Shown);
        }
        // The new time is read after a frame. The frame is kept short so that it does not use up a
        // shown second: 49.99 s left still reads 50.
        Step(1, 0.01f);
        EXPECT_EQ(HammerTimeController::CountTimeRemaining(), row.ClockNextFrame);
    }
}

TEST_F(HammerTimeTest, HitsOnEmptyOrUnknownHolesAndAfterTheClockAreIgnored) {
    HammerTimeHolesController::Setup();
    HammerTimeHoleUnit* hole = MakeHole("Hole");
    HammerTimeController::Setup();
    // No frame has run since Setup, so no mole can have come out of this hole yet.
    HammerTimeController::OnTakeHit(*hole);
    EXPECT_EQ(HammerTimeController::Vouchers(), 0) << "an empty hole";

    // A hole whose current kind it has no references for.
    hole->CurrentMole = HammerTimeMoleType::VOUCHER;
    // Removes the voucher entry, which MakeHole put first, while the hole still claims to show
    // that kind.
    hole->MoleReferences.erase(hole->MoleReferences.begin());
    level->Presentation.Gfx.clear();
    HammerTimeController::OnTakeHit(*hole);
    EXPECT_EQ(HammerTimeController::Vouchers(), 0);
    EXPECT_TRUE(level->Presentation.Gfx.empty());

    // A second, complete hole is needed, since the first has lost its voucher entry and would
    // ignore the hit for that reason alone.
    HammerTimeHoleUnit* other = MakeHole("Other");
    RunFor(60.0f);
    ASSERT_EQ(services->LevelVouchers, 0);
    // Set by hand so that the kind is known whatever came out during the 60 s. With the clock
    // running this hit would give 2 vouchers.
    other->CurrentMole = HammerTimeMoleType::VOUCHER;
    HammerTimeController::OnTakeHit(*other);
    EXPECT_EQ(HammerTimeController::Vouchers(), 0) << "the reported vouchers stay as they were";
}

TEST_F(HammerTimeTest, AMoleStretchesItsClipToItsLifetimeAndLeavesWhenItIsUp) {
    // No mole of the controller's own comes due: with every hole taken it would hold the expiry back.
    config->HammerTimeData.InitialDelay = 100.0f;
    HammerTimeHolesController::Setup();
    HammerTimeHoleUnit* hole = MakeHole("Hole");
    Appear(*hole, HammerTimeMoleType::VOUCHER);
    EXPECT_EQ(hole->CurrentMole, HammerTimeMoleType::VOUCHER);
    // The speed is the clip's length over the mole's lifetime, 2.5 / 1.0 = 2.5, and the hole and
    // its mole must play at the same one.
    EXPECT_FLOAT_EQ(hole->Components.Animation.Animator->Speed(), 2.5f);
    EXPECT_FLOAT_EQ(hole->MoleReferences[0].AnimationComponent.Animator->Speed(), 2.5f);
    EXPECT_TRUE(hole->MoleReferences[0].Template.Get()->ActiveSelf());
    RunFor(0.9f);
    EXPECT_EQ(hole->CurrentMole, HammerTimeMoleType::VOUCHER);
    // Brings the total to 1.1 s, past the lifetime of 1 s that had not yet run out at 0.9 s.
    RunFor(0.2f);
    EXPECT_EQ(hole->CurrentMole, HammerTimeMoleType::NONE);
    EXPECT_FLOAT_EQ(hole->Components.Animation.Animator->Speed(), 1.0f);
    EXPECT_FALSE(hole->MoleReferences[0].Template.Get()->ActiveSelf());

    // A lifetime of 0 leaves at once, without an endless clip speed.
    config->HammerTimeData.MolesConfig[0].LifeTime = 0.0f;
    // Set up again after the change to the configuration, and a new hole is then made for the
    // fresh controller.
    HammerTimeHolesController::Setup();
    hole = MakeHole("Hole2");
    Appear(*hole, HammerTimeMoleType::VOUCHER);
    // Dividing 2.5 by a lifetime of 0 gives no usable speed, so the animator keeps its normal 1.
    EXPECT_FLOAT_EQ(hole->Components.Animation.Animator->Speed(), 1.0f);
    Step(1, 0.01f);
    EXPECT_EQ(hole->CurrentMole, HammerTimeMoleType::NONE);
}

TEST_F(HammerTimeTest, MolesComeOutOnTheCurveAndWaitWhileEveryHoleIsTaken) {
    std::vector<HammerTimeHoleUnit*> holes;
    // Captures the list by reference, so it also sees the holes that are filled in later.
    auto occupied = [&] {
        int n = 0;
        for (auto* hole : holes) n += hole->CurrentMole != HammerTimeMoleType::NONE ? 1 : 0;
        return n;
    };
    // Long lifetimes: nothing expires during the test.
    for (Mole& mole : config->HammerTimeData.MolesConfig) mole.LifeTime = 100.0f;
    // The last running sum rises from 0.9 to 1.3, so no draw can fall beyond it and leave a due
    // mole out.
    config->HammerTimeData.MolesConfig[2].AppearChance = 0.5f;  // every draw gives a mole
    HammerTimeHolesController::Setup();
    holes = {MakeHole("A2"), MakeHole("B2")};
    RunFor(0.9f);
    EXPECT_EQ(occupied(), 0) << "the first mole waits for the initial delay";
    RunFor(0.2f);
    EXPECT_EQ(occupied(), 1);
    const float next = HammerTimeHolesController::NextTimeToSpawn();
    // The first mole came at about 1 s and the curve gives 2 s between moles, so by 3.1 s the
    // second hole is taken too.
    RunFor(2.0f);
    EXPECT_EQ(occupied(), 2);
    EXPECT_GT(HammerTimeHolesController::NextTimeToSpawn(), next);
    const float stalled = HammerTimeHolesController::NextTimeToSpawn();
    // Runs to about 6.1 s, well past the next due time of about 5 s, so a mole is now waiting for
    // a hole.
    RunFor(3.0f);
    EXPECT_EQ(occupied(), 2);
    EXPECT_EQ(HammerTimeHolesController::NextTimeToSpawn(), stalled) << "a full field does not advance the next mole";
    holes[0]->CurrentMole = HammerTimeMoleType::NONE;
    Step(1, 0.05f);
    EXPECT_EQ(occupied(), 2) << "the waiting mole comes out as soon as a hole is free";
}

TEST_F(HammerTimeTest, AHoleDestroyedWhileHeldLeavesTheController) {
    HammerTimeHolesController::Setup();
    HammerTimeHoleUnit* hole = MakeHole("A");
    MakeHole("B");
    Appear(*hole, HammerTimeMoleType::VOUCHER);
    Platform::Object::Destroy(hole->GetGameObject());
    Step();
    EXPECT_EQ(HammerTimeHolesController::Count(), 1);
    // Long enough for the destroyed hole's mole to pass its lifetime and for new moles to come
    // due, so the controller keeps working with only the remaining hole.
    RunFor(3.0f);
    HammerTimeHolesController::Release();
    EXPECT_EQ(HammerTimeHolesController::Count(), 0);
}

}  // namespace
}  // namespace EncounterTests
