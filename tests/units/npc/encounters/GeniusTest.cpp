/*
 * Plays the Genius ring game frame by frame against recorded HUD services and played effects. The
 * fixture sets up the ring controller, then the four rings that register with it, then the boss.
 * Most tests start the game with Setup, step time until the sequence has been shown, and feed ring
 * hits straight into the controller. Results are read back from the static controller calls, the
 * boss's health, the effect list and the recorded service calls. Because the controllers are
 * static, they outlive a test object and have to be released after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MinigameFixture.h"
#include "platform/engine/Object.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"
#include "units/boss/skills/minigame/IGeniusMinigame.h"
#include "units/npc/encounters/genius/GeniusController.h"
#include "units/npc/encounters/genius/GeniusRingController.h"
#include "units/npc/encounters/genius/GeniusRingUnit.h"

namespace EncounterTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Encounters;
using TestSupport::RecordingMinigameServices;

class GeniusTest : public MinigameFixture {
protected:
    void SetUp() override {
        MinigameFixture::SetUp();
        config->GeniusData.InitialDelay = 1.0f;
        config->GeniusData.VoucherCap = 5;
        // A constant curve keeps the pace the same however long the sequence grows, so the times
        // expected below depend only on the number of rings.
        config->GeniusData.DifficultyCurve = Platform::AnimationCurve::Constant(0.0f, 100.0f, 0.5f);
        config->GeniusData.BossDeathGfx = Platform::ObjectRef<Platform::GameObject>(Template("BossDeath"));
        // Comes before the rings, since MakeRing adds each one through the controller's
        // Instance().
        GeniusRingController::Setup();
        // The index in rings equals the ring's type value, and the tests rely on that: rings[1] is
        // the red ring and rings[2] the green one.
        for (int type = 0; type < 4; ++type) rings.push_back(MakeRing(static_cast<GeniusRingType>(type)));
        // With 300 health a miss costs a round 100, which gives the 200 and 100 expected later.
        boss = MakeBoss(300.0f);
    }
    // Runs after each test, including those that never start the game or have already released it,
    // so both releases must cope with having nothing to release.
    void ReleaseGames() override {
        GeniusController::Release();
        GeniusRingController::Release();
    }

    // The object stays inactive until its type and effect templates are set, so the ring is
    // complete when it is activated. The type number ends up in the effect names, which lets a
    // test read the colour of a lit or hit ring from the effect list, as in "Fire1" for red.
    GeniusRingUnit* MakeRing(GeniusRingType type) {
        auto* go = Platform::GameObject::Create("Ring" + std::to_string(static_cast<int>(type)));
        go->SetActive(false);
        auto* ring = go->AddComponent<GeniusRingUnit>();
        ring->Type = type;
        ring->FireGfx = Platform::ObjectRef<Platform::GameObject>(Template("Fire" + std::to_string(static_cast<int>(type))));
        ring->HitGfx = Platform::ObjectRef<Platform::GameObject>(Template("Hit" + std::to_string(static_cast<int>(type))));
        go->SetActive(true);
        GeniusRingController::Instance()->AddEntity(*ring);
        return ring;
    }
    float Health() const { return AttributeUtil::GetAttributeCurrentValue(boss->Components.Attributes, AttributeType::Health); }
    std::vector<std::string> GfxNames() const {
        std::vector<std::string> names;
        for (const auto& gfx : level->Presentation.Gfx) names.push_back(gfx.Name);
        return names;
    }
    // Runs until the player may hit the rings (bounded).
    void WaitForTurn() {
        // The bound is 2000 frames of 0.05 s, or 100 s of game time. If the turn never comes, the
        // assertions below fail instead of the test hanging. They only return from this helper, so
        // the calling test still runs on.
        for (int i = 0; i < 2000 && (GeniusController::RunningSequence() || !GeniusController::PlayerTurn()); ++i) Step(1, 0.05f);
        ASSERT_TRUE(GeniusController::PlayerTurn());
        ASSERT_FALSE(GeniusController::RunningSequence());
    }
    void RepeatSequence() {
        // Takes a copy because the last right hit completes the round and can make the game add a
        // ring, which would change the sequence during the loop.
        const std::vector<GeniusRingType> sequence = GeniusController::Sequence();
        for (GeniusRingType type : sequence) GeniusController::Instance()->OnHitRing(type);
    }
    // Gives a ring that is certain to be wrong: the next type, wrapping from 3 back to 0, so it
    // never equals the one passed in.
    static GeniusRingType Other(GeniusRingType type) { return static_cast<GeniusRingType>((static_cast<int>(type) + 1) % 4); }

    std::vector<GeniusRingUnit*> rings;
    TestSupport::TestMeleeUnit* boss = nullptr;
};

TEST_F(GeniusTest, SetUpFreezesTheBossAndShowsTheCounterAndVisualPanels) {
    GeniusController::Setup();
    EXPECT_EQ(AttributeUtil::GetAttributeCurrentValue(boss->Components.Attributes, AttributeType::Speed), 0.0f);
    // The default value is zero as well, so setting the attribute back to its default would not
    // make the boss move.
    EXPECT_EQ(AttributeUtil::GetAttributeDefaultValue(boss->Components.Attributes, AttributeType::Speed), 0.0f);
    EXPECT_TRUE(StatusUtil::HasStatus(boss->Components.Status, EntityStatus::Paused)) << "paused while the sequence shows";
    // The first ring is already drawn by Setup itself, before any frame has run.
    ASSERT_EQ(GeniusController::Sequence().size(), 1u);
    // The whole list is compared, so an added, dropped or reordered HUD call during Setup fails
    // here.
    const std::vector<std::string> expected = {"skillbar off",        "alpha Consumable 0", "alpha LevelCondition 0", "alpha AutoFight 0",
                                               "panel counter",       "panel visual",       "counter 0 NONE",         "gizmos 4 4"};
    EXPECT_EQ(services->Calls, expected);
    EXPECT_EQ(GeniusController::ChancesQuantity(), 3);
}

TEST_F(GeniusTest, RingsLightTwiceTheCurveApartAndTheTurnBeginsOneStepAfterTheLast) {
    // Curve 0.5 s, initial delay 1 s: with a sequence of n rings, ring k lights at 1 + 0.5 + k * 1.0
    // and the turn begins at 1 + n * 1.0.
    GeniusController::Setup();
    const double start = Platform::Time::TimeAsDouble();
    std::vector<double> lit;
    double turn = -1.0;
    // Counts the effects already looked at and is not reset for the second half. The effect list
    // keeps growing, so resetting it would count the first round's ring again.
    std::size_t seen = 0;
    for (int i = 0; i < 100 && turn < 0.0; ++i) {
        Step(1, 0.05f);
        const auto& gfx = level->Presentation.Gfx;
        for (; seen < gfx.size(); ++seen) {
            // True only when the name begins with "Fire", which leaves out other effects.
            if (gfx[seen].Name.rfind("Fire", 0) == 0) lit.push_back(Platform::Time::TimeAsDouble() - start);
        }
        if (GeniusController::PlayerTurn()) turn = Platform::Time::TimeAsDouble() - start;
    }
    ASSERT_EQ(lit.size(), 1u);
    // The tolerance is just over one frame of 0.05 s, because an event is only noticed at the end
    // of the frame in which it happens.
    EXPECT_NEAR(lit[0], 1.5, 0.051);
    EXPECT_NEAR(turn, 2.0, 0.051);
    EXPECT_FALSE(StatusUtil::HasStatus(boss->Components.Status, EntityStatus::Paused));
    EXPECT_EQ(services->Calls.back(), "skillbar on");

    // A repeated sequence: one ring longer, shown again after 1 s, rings 1 s apart.
    RepeatSequence();
    ASSERT_EQ(GeniusController::Sequence().size(), 2u);
    const double second = Platform::Time::TimeAsDouble();
    lit.clear();
    turn = -1.0;
    for (int i = 0; i < 200 && turn < 0.0; ++i) {
        Step(1, 0.05f);
        const auto& gfx = level->Presentation.Gfx;
        for (; seen < gfx.size(); ++seen) {
            if (gfx[seen].Name.rfind("Fire", 0) == 0) lit.push_back(Platform::Time::TimeAsDouble() - second);
        }
        if (GeniusController::PlayerTurn()) turn = Platform::Time::TimeAsDouble() - second;
    }
    // Two rings now: they light at 1 + 0.5 = 1.5 and 1.5 + 1.0 = 2.5, and the turn begins at 1 + 2
    // * 1.0 = 3.0, all counted from the hit that completed the first round.
    ASSERT_EQ(lit.size(), 2u);
    EXPECT_NEAR(lit[0], 1.5, 0.051);
    EXPECT_NEAR(lit[1], 2.5, 0.051);
    EXPECT_NEAR(turn, 3.0, 0.051);
}

TEST_F(GeniusTest, HitsAdvanceInOrderAndAWrongRingIsAMissThatReplaysFromTheStart) {
    GeniusController::Setup();
    WaitForTurn();
    // One full round is played first, so that the sequence has two rings and a miss can happen
    // after a right hit. It also earns the single voucher expected further down.
    RepeatSequence();
    WaitForTurn();
    ASSERT_EQ(GeniusController::Sequence().size(), 2u);
    const std::vector<GeniusRingType> sequence = GeniusController::Sequence();
    level->Presentation.Gfx.clear();
    GeniusController::Instance()->OnHitRing(sequence[0]);
    EXPECT_EQ(GeniusController::SequencePosition(), 1);
    EXPECT_EQ(GfxNames(), std::vector<std::string>{"Hit" + std::to_string(static_cast<int>(sequence[0]))});

    GeniusController::Instance()->OnHitRing(Other(sequence[1]));
    EXPECT_EQ(GeniusController::ChancesQuantity(), 2);
    EXPECT_FLOAT_EQ(Health(), 200.0f) << "a miss costs a third of the maximum health";
    EXPECT_TRUE(GeniusController::RunningSequence());
    EXPECT_EQ(GeniusController::Sequence(), sequence) << "the same sequence is shown again";

    // Hits while it is shown are ignored.
    GeniusController::Instance()->OnHitRing(sequence[0]);
    EXPECT_EQ(GeniusController::ChancesQuantity(), 2);
    EXPECT_EQ(GeniusController::Vouchers(), 1);
    WaitForTurn();
    // The right hit made before the miss no longer counts: the player begins again at the first
    // ring.
    EXPECT_EQ(GeniusController::SequencePosition(), 0);
    RepeatSequence();
    EXPECT_EQ(GeniusController::Vouchers(), 2);
    EXPECT_EQ(services->Counter.back(), (std::pair<int, RecordingMinigameServices::Tween>{2, RecordingMinigameServices::Tween::POP}));
}

// The boss's Genius shot sees the game only through its interface: the running game answers there,
// reads a ring's colour, takes a hit like a direct one, and is gone from it once released.
TEST_F(GeniusTest, TheBossShotReachesTheRunningGameThroughItsInterfaceUntilTheRelease) {
    using Corvane::Gameplay::Unit::BossSkills::IGeniusMinigame;
    EXPECT_EQ(IGeniusMinigame::Instance, nullptr);
    GeniusController::Setup();
    ASSERT_EQ(IGeniusMinigame::Instance, GeniusController::Instance());
    // Starts at a value that is no ring type, so the check below proves that the call wrote the
    // colour.
    int colour = -1;
    EXPECT_TRUE(IGeniusMinigame::Instance->RingTypeOf(*rings[2], colour));
    EXPECT_EQ(colour, static_cast<int>(GeniusRingType::GREEN));
    EXPECT_FALSE(IGeniusMinigame::Instance->RingTypeOf(*boss, colour)) << "the boss is no ring";

    WaitForTurn();
    const GeniusRingType first = GeniusController::Sequence()[0];
    IGeniusMinigame::Instance->OnHitRing(7);  // no such colour: not this game's ring
    // An unknown colour is not treated as a wrong ring, so no chance is lost.
    EXPECT_EQ(GeniusController::ChancesQuantity(), 3);
    IGeniusMinigame::Instance->OnHitRing(static_cast<int>(first));
    EXPECT_EQ(GeniusController::Vouchers(), 1);

    GeniusController::Release();
    EXPECT_EQ(IGeniusMinigame::Instance, nullptr);
}

TEST_F(GeniusTest, ThreeMissesEndTheGameWonWithTheVouchersGathered) {
    GeniusController::Setup();
    WaitForTurn();
    // Earns one voucher before the misses, so the level's result can be told apart from an empty
    // one.
    RepeatSequence();
    // Each miss takes 100 from the 300, except that the last one leaves -1 and not 0.
    const std::vector<float> healthAfterMiss = {200.0f, 100.0f, -1.0f};
    for (float expected : healthAfterMiss) {
        // Needed before each miss, because the miss before it replays the sequence and hits are
        // ignored meanwhile.
        WaitForTurn();
        GeniusController::Instance()->OnHitRing(Other(GeniusController::Sequence()[0]));
        EXPECT_FLOAT_EQ(Health(), expected);
    }
    EXPECT_EQ(GeniusController::ChancesQuantity(), 0);
    EXPECT_EQ(services->Finished, std::vector<bool>{true});
    EXPECT_EQ(services->LevelVouchers, 1);
    const auto deaths = GfxNames();
    // One death effect for each of the three misses, not just for the last.
    EXPECT_EQ(std::count(deaths.begin(), deaths.end(), "BossDeath"), 3);
    // The game is over: nothing more counts.
    GeniusController::Instance()->OnHitRing(GeniusController::Sequence()[0]);
    EXPECT_EQ(services->Finished.size(), 1u);
}

TEST_F(GeniusTest, TheVoucherCapEndsTheGameAfterASequenceOfThatLength) {
    GeniusController::Setup();
    // Each completed round gives one voucher and, below the cap, one more ring, so round 3 is
    // played with three rings and two vouchers already held.
    for (int round = 1; round <= 5; ++round) {
        WaitForTurn();
        ASSERT_EQ(GeniusController::Sequence().size(), static_cast<std::size_t>(round));
        RepeatSequence();
    }
    EXPECT_EQ(GeniusController::Vouchers(), 5);
    EXPECT_EQ(services->Finished, std::vector<bool>{true});
    EXPECT_EQ(services->LevelVouchers, 5);
    EXPECT_EQ(GeniusController::Sequence().size(), 5u) << "no ring is added once the cap is reached";
}

TEST_F(GeniusTest, ReleaseStopsTheSequenceAndABossGoneMidSequenceIsLeftAlone) {
    GeniusController::Setup();
    // 30 frames are 1.5 s, while the turn would begin at 2.0 s, so the boss is destroyed while the
    // sequence still runs and still has it paused.
    Step(30, 0.05f);
    ASSERT_TRUE(GeniusController::RunningSequence());
    Platform::Object::Destroy(boss->GetGameObject());
    Step(80, 0.05f);
    EXPECT_TRUE(GeniusController::PlayerTurn()) << "the sequence ends without its boss";

    // A miss without a boss has no health to take, yet it must still start the replay that the
    // release then interrupts.
    GeniusController::Instance()->OnHitRing(Other(GeniusController::Sequence()[0]));
    ASSERT_TRUE(GeniusController::RunningSequence());
    GeniusController::Release();
    level->Presentation.Gfx.clear();
    // 5 s is longer than the whole replay would take, so a sequence that survived the release
    // would show up in the cleared list.
    Step(100, 0.05f);
    EXPECT_TRUE(level->Presentation.Gfx.empty()) << "no ring lights after the release";
    EXPECT_TRUE(services->Finished.empty());
}

TEST_F(GeniusTest, RingsOfOneColourLeaveTheControllerEachByItself) {
    // Shares its type with rings[1], so a release that searched by colour could remove the wrong
    // one.
    GeniusRingUnit* twin = MakeRing(GeniusRingType::RED);
    ASSERT_EQ(GeniusRingController::Count(), 5);
    GeniusRingController::Instance()->ReleaseEntity(*twin);
    EXPECT_EQ(GeniusRingController::Count(), 4);
    EXPECT_EQ(twin->EntityController(), nullptr);
    EXPECT_EQ(rings[1]->EntityController(), GeniusRingController::Instance()) << "the other red ring stays held";

    // A ring destroyed while held leaves the controller through its own release.
    Platform::Object::Destroy(rings[2]->GetGameObject());
    Step();
    EXPECT_EQ(GeniusRingController::Count(), 3);
    level->Presentation.Gfx.clear();
    GeniusRingController::TurnOn(GeniusRingType::GREEN);
    EXPECT_TRUE(level->Presentation.Gfx.empty()) << "a colour no held ring has lights nothing";
    // The twin still exists but is no longer held, so only rings[1] lights and "Fire1" appears
    // once.
    GeniusRingController::TurnOn(GeniusRingType::RED);
    EXPECT_EQ(GfxNames(), std::vector<std::string>{"Fire1"});
}

}  // namespace
}  // namespace EncounterTests
