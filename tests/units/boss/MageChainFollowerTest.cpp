/*
 * Drives a boss's chain lightning and its line-drawing follower frame by frame, and checks which
 * units lose health, when they lose it and what the recorded services saw. A test builds a boss
 * around one skill, casts, steps until the first effect shows and measures times from that moment.
 * The boss pointer and the recorded lists of lines, moved, stopped and baked effects are shared
 * state, so a loop over cases clears the list it relies on before the next boss is made. Whether a
 * skill is still running is read from its own counters and from the frame loop's list of
 * updatables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "BossSkillTestFixture.h"
#include "core/loop/GameLoopManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "units/boss/skills/mage/BossMageChainLightningComponent.h"
#include "units/boss/skills/mage/BossMageFollowerAttackerLineRenderComponent.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using BossSkills::BossMageChainLightningComponent;
using BossSkills::BossMageFollowerAttackerLineRenderComponent;
using Corvane::Gameplay::GameLoop::GameLoopManager;

// An attribute value, not a factor: with 80 the test below expects a 0.4 s jump interval to pass
// in 0.2 s and the lines to play at speed 2.
constexpr float ChainFollowerTwiceTheSpeed = 80.0f;

// Built in memory so that a test can choose the number of first strikes and the total. The fixed
// values carry the expectations below: reach 7, leap 4, 0.4 s between passes, and 30 damage, which
// takes a unit from 1000 to 970.
nlohmann::json ChainAsset(int initial, int total) {
    return {{"Kind", "BossMageChainLightning"},
            {"Definition",
             {{"BasicBossSkillSettings", {{"Cooldown", 11.0}, {"HasAnimation", true}, {"AnimationName", "Skill"}, {"GfxCast", {{"Gfx", 7011}}}}},
              {"DamageSettings", {{"AttackRange", 7.0}, {"Damage", 30.0}, {"DamageOptions", {{"CanKill", true}}}}},
              {"LightningId", 7605},
              {"StartWidth", 0.5},
              {"EndWidth", 0.25},
              {"JumpInterval", 0.4},
              {"MaxInitialLightningCount", initial},
              {"JumpRange", 4.0},
              {"AlltimeMaxJumps", total}}}};
}

class MageChainFollowerTest : public BossSkillTestFixture {
protected:
    // Puts the skill into a new boss and returns a plain pointer to it; ownership goes with the
    // move. The boss member then points to the newest boss, so a test that needs the earlier one
    // gone has to destroy it first.
    template <class T>
    T* Make(std::unique_ptr<BossSkills::BossSkillComponent> skill, float attackSpeed = 0.0f,
            Bosses::BossController controller = Bosses::BossController::Player) {
        // Taken before the move below, which leaves the parameter empty.
        T* s = dynamic_cast<T*>(skill.get());
        boss = TestSupport::MakeTestBoss({.Controller = controller, .AttackSpeed = attackSpeed}, List(std::move(skill)));
        return s;
    }
    // Searches by pointer, so it tells whether the frame loop still holds this very skill, not
    // whether a chain or effect is running.
    bool Registered(Corvane::Gameplay::GameLoop::IUpdatable* s) const {
        const auto& list = GameLoopManager::Updatables();
        return std::find(list.begin(), list.end(), s) != list.end();
    }
    static float Health(TestSupport::TestMeleeUnit* u) { return u->Components.Alive.Health.CurrentValue; }
    // Steps until the skill's apply event has started something (a line drawn or an effect running).
    float StepToApply(const std::function<bool()>& started) {
        // Waits at most 200 frames of 0.01 s, that is 2 s. The condition is tested after a step,
        // so the returned time is that of the frame in which the effect first showed, and at least
        // one frame passes even if the condition held before.
        for (int frame = 0; frame < 200; ++frame) {
            Step(1, 0.01f);
            if (started()) return Platform::Time::time();
        }
        // This failure does not stop the test: the caller goes on with 0 as its start time, so
        // later timing checks may fail as well.
        ADD_FAILURE() << "nothing started";
        return 0.0f;
    }
    // Counts units below the given health, not hits: a unit struck twice still counts once.
    int Hurt(const std::vector<TestSupport::TestMeleeUnit*>& units, float full) const {
        return static_cast<int>(std::count_if(units.begin(), units.end(), [full](auto* u) { return Health(u) < full; }));
    }

    TestSupport::TestBoss* boss = nullptr;
};

// A change kept for a fault: docs/status.md "Changed behaviours", the row "a boss chain lightning and the chain trinket
// with no unit left to leap from".
TEST_F(MageChainFollowerTest, TheChainStrikesItsFirstUnitsAtTheApplyAndEndsAtItsTotal) {
    // Three enemies within reach of the boss, four more only within leaping range of them.
    struct Case {
        const char* name;
        int initial;
        int total;
        // Both counts are units hurt so far, so the second includes the first: 3 at the apply and
        // 2 more make 5.
        int atApply;
        int afterPass;
        // False where the first strikes already use up the total; with no pass left to wait for,
        // no chain runs.
        bool entersFrameLoop;
    } cases[] = {
        {"3 first, 5 in all: 3 at the apply, 2 one pass later", 3, 5, 3, 5, true},
        {"first strikes reach the total: complete at the apply", 3, 3, 3, 3, false},
        {"more first strikes than the total allows", 5, 3, 3, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The wait below ends as soon as a line exists, so lines left from the previous case would
        // end it before this cast has struck.
        services->Lines.clear();
        auto* s = Make<BossMageChainLightningComponent>(FromJson(ChainAsset(c.initial, c.total), 710));
        EXPECT_EQ(s->UniqueComponentTypeId(), 710);
        EXPECT_EQ(s->PreCaster(), nullptr) << "the player's boss casts where it stands";
        std::vector<TestSupport::TestMeleeUnit*> units;
        // The first three stand 6 from the boss, inside the reach of 7. The others are 9 or a
        // little more away, but about 3 from one of the first: from (6, 0, 0) to (9, 0, 1.5) it is
        // roughly 3.35, under the leap of 4. Seven units are on offer, so a count of 5 comes from
        // the total and not from a lack of targets.
        for (Platform::Vector3 at : {Platform::Vector3(6, 0, 0), Platform::Vector3(0, 0, 6), Platform::Vector3(-6, 0, 0), Platform::Vector3(9, 0, 0),
                                     Platform::Vector3(9, 0, 1.5f), Platform::Vector3(-9, 0, 0), Platform::Vector3(0, 0, 9)}) {
            units.push_back(Hero("Enemy", at, 1000.0f));
        }
        s->Cast();
        EXPECT_TRUE(boss->SkillCasterComponent.Casting);
        EXPECT_FLOAT_EQ(s->CurrentCooldown(), 11.0f);
        StepToApply([&] { return !services->Lines.empty(); });
        EXPECT_EQ(Hurt(units, 1000.0f), c.atApply);
        EXPECT_EQ(s->RunningChains() > 0, c.entersFrameLoop);
        // 0.45 s lies just past one jump interval of 0.4 s and well before a second at 0.8 s, so
        // exactly one pass is covered.
        Step(45, 0.01f);
        EXPECT_EQ(Hurt(units, 1000.0f), c.afterPass);
        EXPECT_EQ(static_cast<int>(services->Lines.size()), c.afterPass) << "one line a strike";
        // Another second spans two more intervals, in which a chain that had not ended would
        // strike the units still unhurt.
        Step(100, 0.01f);
        EXPECT_EQ(Hurt(units, 1000.0f), c.afterPass) << "the chain has ended";
        EXPECT_EQ(s->RunningChains(), 0);
        EXPECT_FALSE(Registered(s));
        for (auto* u : units) {
            if (Health(u) < 1000.0f) {
                EXPECT_FLOAT_EQ(Health(u), 970.0f) << "never struck twice by one chain";
            }
        }
        // Units left standing at these points could use up strikes of the next case's total, and
        // its counts would come out too low.
        for (auto* u : units) Platform::Object::Destroy(u->GetGameObject());
        Platform::Object::Destroy(boss->GetGameObject());
        Step(1, 0.01f);
    }
}

// Checks that attack speed shortens the wait between passes and is handed on to the drawn lines.
TEST_F(MageChainFollowerTest, AtTwiceTheSpeedThePassComesInHalfTheTimeAndTheLinesPlayFaster) {
    // One first strike within reach 7; each further unit only within leaping range 4 of the one before.
    auto* s = Make<BossMageChainLightningComponent>(FromJson(ChainAsset(1, 3), 710), ChainFollowerTwiceTheSpeed);
    // First is 4 from the boss. Second is 7.5 away, out of reach, but 3.5 from First; Third is 3.5
    // from Second and 7 from First. The chain can therefore gain just one unit a pass.
    std::vector<TestSupport::TestMeleeUnit*> row = {Hero("First", {4, 0, 0}, 1000.0f), Hero("Second", {7.5f, 0, 0}, 1000.0f),
                                                    Hero("Third", {11, 0, 0}, 1000.0f)};
    s->Cast();
    const float applied = StepToApply([&] { return !services->Lines.empty(); });
    float passed = -1.0f;
    // Stops at the first frame with a second line. If none comes within 0.6 s the value stays at
    // -1 and the check below fails.
    for (int frame = 0; frame < 60 && passed < 0.0f; ++frame) {
        Step(1, 0.01f);
        if (services->Lines.size() > 1) passed = Platform::Time::time() - applied;
    }
    EXPECT_NEAR(passed, 0.2f, 0.015f) << "0.4 s at attack speed 2";
    // Third is due one more interval of 0.2 s after Second, so 0.3 s is enough to see all three
    // hurt.
    Step(30, 0.01f);
    EXPECT_EQ(Hurt(row, 1000.0f), 3);
    for (const auto& line : services->Lines) {
        EXPECT_FLOAT_EQ(line.Speed, 2.0f);
        EXPECT_FLOAT_EQ(line.StartWidth, 0.5f);
        EXPECT_FLOAT_EQ(line.EndWidth, 0.25f);
    }

    // Two chains of two casts may strike the same enemy; a release with a chain running leaves the frame loop.
    for (auto* u : row) Platform::Object::Destroy(u->GetGameObject());
    // The asset's cooldown is 11 s; clearing it by hand spares the test from stepping through it.
    s->SetCurrentCooldown(0.0f);
    Step(100, 0.01f);
    auto* again = Hero("Again", {0, 0, 3}, 1000.0f);
    s->Cast();
    StepToApply([&] { return Health(again) < 1000.0f; });
    s->SetCurrentCooldown(0.0f);
    Step(100, 0.01f);
    s->Cast();
    // The first chain left the unit at 970, so only a drop below that shows the second one. Two
    // strikes of 30 give 940: the rule of one strike a unit holds within a chain, not across
    // casts.
    StepToApply([&] { return Health(again) < 970.0f; });
    EXPECT_FLOAT_EQ(Health(again), 940.0f);
    boss->ReleaseSkills();
    EXPECT_FALSE(Registered(s));
}

TEST_F(MageChainFollowerTest, TheFollowerStrikesItsListInOrderThenWaitsForTheNextListing) {
    // Three listed enemies, strikes 0.2 s (0.16 to 0.24 s) apart, a new listing 1 s after the last.
    auto* s = Make<BossMageFollowerAttackerLineRenderComponent>(
        LoadSkill<BossMageFollowerAttackerLineRenderComponent>("BossMageFollowerAttackerLineRender", "boss/mage", 540));
    EXPECT_EQ(s->UniqueComponentTypeId(), 540);
    EXPECT_EQ(s->PreCaster(), nullptr);
    std::vector<TestSupport::TestMeleeUnit*> listed = {Hero("A", {2, 0, 0}, 1000.0f), Hero("B", {0, 0, 3}, 1000.0f), Hero("C", {-4, 0, 0}, 1000.0f)};
    std::map<TestSupport::TestMeleeUnit*, float> last;
    // Health is noted before the cast, so the strike that falls inside the wait for the apply is
    // still seen as a drop in the first pass of the loop below.
    for (auto* u : listed) last[u] = Health(u);
    s->Cast();
    const float applied = StepToApply([&] { return s->Running() > 0; });
    std::vector<float> strikes;
    std::map<TestSupport::TestMeleeUnit*, int> struck;
    std::vector<TestSupport::TestMeleeUnit*> order;
    // Looks at health before stepping, which gives the strike of the apply frame a time of 0. The
    // 1.3 s reach past the new listing expected at 1 s.
    for (int frame = 0; frame < 130; ++frame) {
        for (auto* u : listed) {
            if (Health(u) < last[u]) {
                strikes.push_back(Platform::Time::time() - applied);
                order.push_back(u);
                ++struck[u];
            }
            last[u] = Health(u);
        }
        Step(1, 0.01f);
    }
    // The apply frame listed and struck the first at once; then two more, then the refresh at 1 s.
    ASSERT_GE(strikes.size(), 4u);
    EXPECT_NEAR(strikes[0], 0.0f, 0.011f);
    // Covers just the two gaps inside one listing. The third strike falls between 0.32 and 0.48 s,
    // and the gap after it is the wait for the next listing. The extra 0.011 allows for one frame
    // of rounding.
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_GE(strikes[i] - strikes[i - 1], 0.16f - 0.011f) << i;
        EXPECT_LE(strikes[i] - strikes[i - 1], 0.24f + 0.011f) << i;
    }
    EXPECT_NEAR(strikes[3], 1.0f, 0.011f) << "nobody until the list is refreshed";
    EXPECT_EQ(order[0], order[3]) << "the new listing starts again from its first";
    EXPECT_NE(order[0], order[1]);
    EXPECT_NE(order[1], order[2]);
    EXPECT_NE(order[0], order[2]);
    for (const auto& line : services->Lines) {
        EXPECT_FLOAT_EQ(line.From.y, 10.0f) << "the line comes down from 10 units up";
        // Height is set to zero so that the distance is measured on the ground, from the origin.
        EXPECT_LE(Platform::Vector3(line.From.x, 0, line.From.z).magnitude(), 2.0f) << "within the damage radius of the boss";
        EXPECT_FLOAT_EQ(line.StartWidth, 0.3f);
    }
}

// Follows the effect that belongs to the follower: it has to move with the boss, outlast a lost
// target and stop on release.
TEST_F(MageChainFollowerTest, TheFollowerTravelsWithTheBossAndAReleaseStopsIt) {
    auto* s = Make<BossMageFollowerAttackerLineRenderComponent>(
        LoadSkill<BossMageFollowerAttackerLineRenderComponent>("BossMageFollowerAttackerLineRender", "boss/mage", 540));
    auto* doomed = Hero("Doomed", {0, 0, 2}, 1000.0f);
    auto* other = Hero("Other", {0, 0, -2}, 1000.0f);
    s->Cast();
    StepToApply([&] { return s->Running() > 0; });
    // The boss is moved directly, so the position recorded in the next frame can come only from
    // the skill following it.
    boss->GetTransform()->SetPosition({1, 0, 1});
    Step(1, 0.01f);
    ASSERT_FALSE(services->Moved.empty());
    EXPECT_EQ(services->Moved.back().second, Platform::Vector3(1, 0, 1));
    EXPECT_EQ(services->Moved.back().first.GfxId, 7606);

    // A listed unit that goes away before its strike spends that strike; nothing reaches it.
    Platform::Object::Destroy(doomed->GetGameObject());
    // 0.6 s is more than two of the longest strike gaps of 0.24 s, so Other is reached whichever
    // of the two was listed first.
    Step(60, 0.01f);
    EXPECT_LT(Health(other), 1000.0f);

    // Asserted first, so that the absence after the release is known to come from the release.
    ASSERT_TRUE(Registered(s));
    boss->ReleaseSkills();
    EXPECT_FALSE(Registered(s));
    ASSERT_FALSE(services->Stopped.empty());
    EXPECT_EQ(services->Stopped.back().GfxId, 7606);
    const float after = Health(other);
    // Three seconds would hold several new listings, so unchanged health shows that striking has
    // really stopped.
    Step(300, 0.01f);
    EXPECT_FLOAT_EQ(Health(other), after);
}

TEST_F(MageChainFollowerTest, TheAIWalksIntoReachFirstAndEachSkillBakesItsEffects) {
    struct Case {
        const char* asset;
        int id;
        // Pairs of an effect id and the number of copies expected in the pool.
        std::vector<std::pair<int, int>> baked;
    } cases[] = {{"BossMageChainLightning", 710, {{7605, 3}}}, {"BossMageFollowerAttackerLineRender", 540, {{7606, 5}, {7607, 5}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asset);
        services->Baked.clear();
        auto* s = Make<BossSkills::BossSkillComponent>(LoadSkill<BossSkills::BossSkillComponent>(c.asset, "boss/mage", c.id), 0.0f,
                                                       Bosses::BossController::AI);
        // The cast from a null pointer stays null, so the assertion below still catches a missing
        // pre-caster.
        auto* pre = static_cast<TestSupport::FakePreCaster*>(s->PreCaster());
        ASSERT_NE(pre, nullptr);
        s->Cast();
        EXPECT_LE(s->CurrentCooldown(), 0.0f);
        // Stands in for the boss arriving: the test ends the walk by hand, and only then are the
        // casting state and the cooldown expected to start.
        pre->Complete();
        EXPECT_TRUE(boss->SkillCasterComponent.Casting);
        EXPECT_GT(s->CurrentCooldown(), 0.0f);
        for (const auto& b : c.baked) EXPECT_NE(std::find(services->Baked.begin(), services->Baked.end(), b), services->Baked.end()) << b.first;
        Platform::Object::Destroy(boss->GetGameObject());
        Step(1, 0.01f);
    }
}

}  // namespace
}  // namespace BossTests
