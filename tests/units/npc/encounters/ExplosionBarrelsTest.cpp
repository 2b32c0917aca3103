/*
 * Runs the explosion-barrels minigame through its static controllers: pick-ups that a boss
 * collects by walking near them, and cannons that take turns firing. The fixture fills the
 * configuration before each test. A test then calls Setup, moves the boss or lets simulated time
 * pass, and reads the controllers' counters and the calls recorded by the services. The pick-up
 * tests and the cannon tests share that configuration but each set up only their own controller,
 * and ReleaseGames releases both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MinigameFixture.h"
#include "core/loop/WaitForSecondsManager.h"
#include "platform/engine/Object.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/npc/encounters/explosionbarrels/Collectable.h"
#include "units/npc/encounters/explosionbarrels/ExplosionBarrelsCannonController.h"
#include "units/npc/encounters/explosionbarrels/ExplosionBarrelsController.h"

namespace EncounterTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Encounters;
using Corvane::Gameplay::Tasks::WaitForSecondsManager;
using TestSupport::RecordingMinigameServices;
using Tween = RecordingMinigameServices::Tween;

class ExplosionBarrelsTest : public MinigameFixture {
protected:
    void SetUp() override {
        MinigameFixture::SetUp();
        auto& data = config->ExplosionBarrelsData;
        data.InitialDelay = 2.0f;
        // A flat curve gives the same value at every moment of a test, so the shot counts the
        // cannon tests expect do not drift with time.
        data.DifficultyCurve = Platform::AnimationCurve::Constant(0.0f, 1000.0f, 1.0f);
        data.VouchersToSpawnPowerUp = 5;
        data.LevelRadius = 10.0f;
        data.CoinTemplate = Platform::ObjectRef<Platform::GameObject>(MakeCollectableTemplate("Coin", CollectableType::VOUCHER));
        data.PowerUpTemplate = Platform::ObjectRef<Platform::GameObject>(MakeCollectableTemplate("PowerUp", CollectableType::POWER_UP_SPEED));
        // The boss waits about 70.7 units from the centre, far outside the radius of 10 where
        // pick-ups are placed, so nothing is collected until a test moves it.
        boss = MakeBoss(300.0f, {50.0f, 0.0f, 50.0f});
    }
    void ReleaseGames() override {
        ExplosionBarrelsController::Release();
        ExplosionBarrelsCannonController::Release();
    }

    static Platform::GameObject* MakeCollectableTemplate(const std::string& name, CollectableType type) {
        Platform::GameObject* go = Template(name);
        auto* collectable = go->AddComponent<Collectable>();
        collectable->Type = type;
        // The respawn tests wait around this delay: 2.8 seconds must be too short and 3.1 long
        // enough.
        collectable->DelayToSpawn = 3.0f;
        collectable->CollectGfx = Platform::ObjectRef<Platform::GameObject>(Template(name + "Gfx"));
        collectable->Effect.Type = AttributeType::Speed;
        collectable->Effect.AdditiveModifier = 2.0f;
        collectable->Effect.Duration = 5.0f;
        // Compared with the squared distance, so the boss has to come within 2 units, not 4.
        collectable->TriggerRadius = 4.0f;
        collectable->TriggerCheckIntervalFrame = 1;
        return go;
    }
    void MoveBossTo(Platform::Vector3 at) { boss->GetTransform()->SetPosition(at); }
    void MoveBossAway() { MoveBossTo({50.0f, 0.0f, 50.0f}); }
    // Walks the boss onto the collectable and lets one pick-up test run.
    void Pick(CollectableType type) {
        // A failed ASSERT here leaves only this helper; the calling test carries on with the boss
        // not moved.
        Collectable* collectable = ExplosionBarrelsController::GetCollectable(type);
        ASSERT_NE(collectable, nullptr);
        ASSERT_FALSE(collectable->Disabled);
        MoveBossTo(collectable->GetTransform()->Position());
        Step(2);
        // Leaving at once keeps the boss from also taking something that appears later near the
        // same spot.
        MoveBossAway();
    }
    // A missing collectable counts as not on the field. The null check has to stay first because
    // the other two conditions dereference the pointer.
    static bool OnField(CollectableType type) {
        Collectable* collectable = ExplosionBarrelsController::GetCollectable(type);
        return collectable != nullptr && !collectable->Disabled && collectable->GetGameObject()->ActiveSelf();
    }

    TestSupport::TestMeleeUnit* boss = nullptr;
};

TEST_F(ExplosionBarrelsTest, SetUpPlacesTheFirstVoucherAndHidesTheFightHud) {
    ExplosionBarrelsController::Setup();
    EXPECT_TRUE(OnField(CollectableType::VOUCHER));
    EXPECT_FALSE(OnField(CollectableType::POWER_UP_SPEED));
    const Platform::Vector3 at = ExplosionBarrelsController::GetCollectable(CollectableType::VOUCHER)->GetTransform()->Position();
    // The small margin absorbs float rounding for a voucher placed right at the rim.
    EXPECT_LE(std::sqrt(at.x * at.x + at.z * at.z), 10.0f + 1e-4f);
    EXPECT_EQ(at.y, 0.0f);
    const std::vector<std::string> expected = {"alpha Consumable 0", "alpha LevelCondition 0", "alpha AutoFight 0", "alpha SkillBar 0",
                                               "panel counter",      "panel visual",           "counter 0 NONE"};
    // The whole list is compared in order, so an extra, missing or reordered service call during
    // Setup fails the test.
    EXPECT_EQ(services->Calls, expected);
}

// The level's own pick-ups take the place of the configuration's; a level without one keeps the
// configuration's.
TEST_F(ExplosionBarrelsTest, TheLevelsPickUpTemplatesTakeThePlaceOfTheConfigurations) {
    Platform::GameObject* levelCoin = MakeCollectableTemplate("LevelCoin", CollectableType::VOUCHER);
    // The delay works as a marker: the configured templates use 3 seconds, so reading back 7 or 3
    // tells which template a pick-up was copied from.
    levelCoin->GetComponent<Collectable>()->DelayToSpawn = 7.0f;
    ExplosionBarrelsController::Setup(Platform::ObjectRef<Platform::GameObject>(levelCoin), {});
    Collectable* voucher = ExplosionBarrelsController::GetCollectable(CollectableType::VOUCHER);
    Collectable* power = ExplosionBarrelsController::GetCollectable(CollectableType::POWER_UP_SPEED);
    ASSERT_NE(voucher, nullptr);
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(voucher->DelayToSpawn, 7.0f) << "a copy of the level's voucher";
    EXPECT_NE(voucher->GetGameObject(), levelCoin);
    EXPECT_EQ(power->DelayToSpawn, 3.0f) << "the configuration's power-up";
    EXPECT_TRUE(OnField(CollectableType::VOUCHER));
}

TEST_F(ExplosionBarrelsTest, TheTriggerRadiusIsComparedWithTheSquaredDistance) {
    ExplosionBarrelsController::Setup();
    const Platform::Vector3 at = ExplosionBarrelsController::GetCollectable(CollectableType::VOUCHER)->GetTransform()->Position();
    const struct {
        float Distance;
        bool Picked;
    } rows[] = {{2.1f, false}, {1.9f, true}};
    for (const auto& row : rows) {
        MoveBossTo(at + Platform::Vector3{row.Distance, 0.0f, 0.0f});
        Step(2);
        EXPECT_EQ(ExplosionBarrelsController::Vouchers() == 1, row.Picked) << "at " << row.Distance;
    }
}

TEST_F(ExplosionBarrelsTest, ThePowerUpComesEveryFiveVouchersCountedWhileNoneLiesOnTheField) {
    ExplosionBarrelsController::Setup();
    const struct {
        CollectableType Picked;
        int NextPowerUp;
        bool PowerUpOnField;
    } rows[] = {{CollectableType::VOUCHER, 1, false},       {CollectableType::VOUCHER, 2, false}, {CollectableType::VOUCHER, 3, false},
                {CollectableType::VOUCHER, 4, false},       {CollectableType::VOUCHER, 0, true},  {CollectableType::VOUCHER, 0, true},
                {CollectableType::VOUCHER, 0, true},        {CollectableType::POWER_UP_SPEED, 0, false},
                {CollectableType::VOUCHER, 1, false}};
    int vouchers = 0;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto& row = rows[i];
        SCOPED_TRACE("row " + std::to_string(i));
        // A collected voucher needs 3 seconds to return, so wait slightly longer before the next
        // voucher row.
        if (row.Picked == CollectableType::VOUCHER && !OnField(CollectableType::VOUCHER)) RunFor(3.1f);
        Pick(row.Picked);
        if (row.Picked == CollectableType::VOUCHER) ++vouchers;
        EXPECT_EQ(ExplosionBarrelsController::Vouchers(), vouchers);
        EXPECT_EQ(ExplosionBarrelsController::NextPowerUp(), row.NextPowerUp);
        EXPECT_EQ(OnField(CollectableType::POWER_UP_SPEED), row.PowerUpOnField);
    }
    // The table holds eight voucher picks, so the last counter update shows 8; the power-up pick
    // does not add to the total.
    EXPECT_EQ(services->Counter.back(), (std::pair<int, Tween>{vouchers, Tween::POP}));
}

TEST_F(ExplosionBarrelsTest, APickedVoucherComesBackAfterItsDelayAtANewPlace) {
    ExplosionBarrelsController::Setup();
    const Platform::Vector3 first = ExplosionBarrelsController::GetCollectable(CollectableType::VOUCHER)->GetTransform()->Position();
    // Drops effects recorded so far, so that the count of one below covers this pick alone.
    level->Presentation.Gfx.clear();
    Pick(CollectableType::VOUCHER);
    ASSERT_EQ(level->Presentation.Gfx.size(), 1u);
    EXPECT_EQ(level->Presentation.Gfx[0].Name, "CoinGfx");
    EXPECT_FALSE(OnField(CollectableType::VOUCHER));
    // Stops just short of the 3-second delay; the further 0.3 seconds below go past it.
    RunFor(2.8f);
    EXPECT_FALSE(OnField(CollectableType::VOUCHER));
    RunFor(0.3f);
    ASSERT_TRUE(OnField(CollectableType::VOUCHER));
    const Platform::Vector3 second = ExplosionBarrelsController::GetCollectable(CollectableType::VOUCHER)->GetTransform()->Position();
    EXPECT_FALSE(second == first);
    EXPECT_LE(std::sqrt(second.x * second.x + second.z * second.z), 10.0f + 1e-4f);
}

TEST_F(ExplosionBarrelsTest, TheBossDeathCancelsTheRespawnHidesEverythingAndWinsTheLevel) {
    ExplosionBarrelsController::Setup();
    Pick(CollectableType::VOUCHER);
    // The single pending wait is the voucher's respawn, which the death has to cancel.
    ASSERT_EQ(WaitForSecondsManager::PendingCount(), 1);
    // The event is raised by hand without hurting the boss, so the health of -1 checked below
    // comes from the reaction to the event.
    Controllers::BossController::OnPlayerControlledDie().Call();
    EXPECT_FALSE(OnField(CollectableType::VOUCHER));
    EXPECT_FALSE(OnField(CollectableType::POWER_UP_SPEED));
    EXPECT_FLOAT_EQ(AttributeUtil::GetAttributeCurrentValue(boss->Components.Attributes, AttributeType::Health), -1.0f);
    EXPECT_EQ(services->LevelVouchers, 1);
    EXPECT_EQ(services->Finished, std::vector<bool>{true});
    // The count is read after a frame, which gives the manager a chance to drop the cancelled
    // wait.
    Step();
    EXPECT_EQ(WaitForSecondsManager::PendingCount(), 0) << "the respawn was cancelled";
    // Longer than the 3-second delay, so a respawn that survived would be visible by now.
    RunFor(4.0f);
    EXPECT_FALSE(OnField(CollectableType::VOUCHER));
}

TEST_F(ExplosionBarrelsTest, ReleaseLeavesTheDeathEventAndCancelsAPendingRespawn) {
    ExplosionBarrelsController::Setup();
    Pick(CollectableType::VOUCHER);
    ExplosionBarrelsController::Release();
    Step();
    EXPECT_EQ(WaitForSecondsManager::PendingCount(), 0);
    RunFor(4.0f);
    // A handler still subscribed would record a finished level here, so an empty list shows that
    // Release unsubscribed it.
    Controllers::BossController::OnPlayerControlledDie().Call();
    EXPECT_TRUE(services->Finished.empty());
}

class ExplosionBarrelsCannonTest : public ExplosionBarrelsTest {
protected:
    // Call the cannon controller's Setup first, because each cannon is added through Instance().
    std::vector<TestSupport::TestMeleeUnit*> MakeCannons(int count) {
        std::vector<TestSupport::TestMeleeUnit*> cannons;
        for (int i = 0; i < count; ++i) {
            auto* cannon = TestSupport::MakeMeleeUnit({.Name = "Cannon" + std::to_string(i), .Position = {static_cast<float>(i) * 3.0f, 0, -20}});
            ExplosionBarrelsCannonController::Instance()->AddEntity(*cannon);
            cannons.push_back(cannon);
        }
        return cannons;
    }
    // The cannon index of each shot over the seconds.
    std::vector<int> Shots(float seconds) {
        std::vector<int> shots;
        // A shot is recognised by a change in the next spawn time, so the current value is taken
        // first and an earlier change is not counted.
        float next = ExplosionBarrelsCannonController::NextTimeToSpawn();
        const double end = Platform::Time::TimeAsDouble() + seconds;
        while (Platform::Time::TimeAsDouble() < end) {
            // Small steps keep shots apart, since two within one step would be recorded as one.
            // They also limit the overshoot: a 1.9-second run ends by about 1.95, still before the
            // initial delay of 2 seconds.
            Step(1, 0.05f);
            if (ExplosionBarrelsCannonController::NextTimeToSpawn() != next) {
                next = ExplosionBarrelsCannonController::NextTimeToSpawn();
                shots.push_back(ExplosionBarrelsCannonController::Instance()->LastWrapperIndex());
            }
        }
        return shots;
    }
};

TEST_F(ExplosionBarrelsCannonTest, ThreeCannonsNeverFireTwiceInARowAndTheFirstNeverOpens) {
    ExplosionBarrelsCannonController::Setup();
    MakeCannons(3);
    EXPECT_TRUE(Shots(1.9f).empty()) << "the first shot waits for the initial delay";
    // Continues on the same clock after the silent 1.9 seconds, so the first entry is the opening
    // shot.
    const std::vector<int> shots = Shots(30.0f);
    ASSERT_GE(shots.size(), 25u);
    EXPECT_NE(shots.front(), 0);
    // Independent random picks among three cannons would repeat about one time in three, so at
    // least 24 pairs without a repeat are very unlikely to be luck.
    for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_NE(shots[i], shots[i - 1]) << "shot " << i;
}

// With a single cannon the rule against firing twice in a row has to give way, or nothing would be
// left to fire after the first shot.
TEST_F(ExplosionBarrelsCannonTest, OneCannonFiresEveryTime) {
    ExplosionBarrelsCannonController::Setup();
    MakeCannons(1);
    const std::vector<int> shots = Shots(6.0f);
    EXPECT_GE(shots.size(), 4u);
    for (int shot : shots) EXPECT_EQ(shot, 0);
}

TEST_F(ExplosionBarrelsCannonTest, AReleasedCannonForgetsItsController) {
    ExplosionBarrelsCannonController::Setup();
    auto cannons = MakeCannons(2);
    EXPECT_EQ(cannons[0]->EntityController(), ExplosionBarrelsCannonController::Instance());
    ExplosionBarrelsCannonController::Instance()->ReleaseEntity(*cannons[0]);
    EXPECT_EQ(cannons[0]->EntityController(), nullptr);
    EXPECT_EQ(ExplosionBarrelsCannonController::Count(), 1);
    ExplosionBarrelsCannonController::Release();
    // The cannons outlive the controller, so releasing it must clear the pointer each remaining
    // cannon holds.
    EXPECT_EQ(cannons[1]->EntityController(), nullptr);
    // Destroyed after the release: its own release must not reach the freed controller.
    Platform::Object::Destroy(cannons[1]->GetGameObject());
    // No expectation follows: getting through this frame with the cannon destroyed is the check.
    Step();
}

}  // namespace
}  // namespace EncounterTests
