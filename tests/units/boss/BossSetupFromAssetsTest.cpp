/*
 * Runs the real boss set-up on bosses that hold only components and skill links, and checks what
 * it makes of them. The links are resolved through the installed asset source, each boss gets its
 * own skills, and passive skills become objects that listen to its hits. The set-up is a
 * coroutine, so a separate host object runs it while the test steps the engine. A flag on the boss
 * records that it finished, and destroying the boss releases it only in that case.
 */
#include <gtest/gtest.h>

#include "BossSkillTestFixture.h"
#include "platform/animation/Animator.h"
#include "platform/log/LogSink.h"
#include "platform/storage/PlayerPrefs.h"
#include "units/boss/controllers/BossSetup.h"
#include "units/boss/skills/BossSkillAssetSource.h"
#include "units/boss/skills/melee/BossMeleeBasicAttackComponent.h"
#include "units/boss/skills/melee/BossMeleeLineRangeComponent.h"
#include "units/core/rules/BossControllerUtil.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using Bosses::BossSetup;
using BossSkills::BossSkillAssetSource;

// A boss as its template makes it: components and skill links only; the set-up does the rest.
class LinkedBoss final : public Bosses::Boss {
public:
    // Releases only what a finished set-up made. The flag is cleared afterwards, so the release
    // can't run twice; a test that calls ReleaseBoss itself has to clear it too.
    void OnDestroy() override {
        Boss::OnDestroy();
        if (setUp) BossSetup::ReleaseBoss(*this);
        setUp = false;
    }
    bool setUp = false;
};

// Carries the coroutine on an object of its own, so that the set-up task outlives a boss destroyed
// before it runs.
struct TaskHost : Platform::Component {};

class BossSetupFromAssetsTest : public BossSkillTestFixture {
protected:
    // The asset source is installed before a boss is made, because the set-up loads every linked
    // skill through it.
    void SetUp() override {
        BossSkillTestFixture::SetUp();
        BossControllerUtil::Setup();
        BossSkillAssetSource::Install();
        host = Platform::GameObject::Create("Host")->AddComponent<TaskHost>();
    }
    void TearDown() override {
        // The reset comes first: it destroys the bosses, whose OnDestroy calls ReleaseBoss and may
        // still need the controller data. Releasing the preferences keeps an autoFight set by one
        // test from reaching the next.
        Platform::Engine::Reset();
        BossSkillAssetSource::Uninstall();
        BossControllerUtil::Release();
        Platform::PlayerPrefs::Release();
        BossSkillTestFixture::TearDown();
    }
    // The object stays inactive until scale, clips, health and links are in place, so nothing
    // wakes up on a half-built boss. The scale has to be there before the set-up, which multiplies
    // the skills' ranges by it.
    LinkedBoss* Make(float scale, std::vector<Bosses::BossSkillLink> active, std::vector<Bosses::BossSkillLink> trinkets = {}) {
        auto* go = Platform::GameObject::Create("Boss");
        go->SetActive(false);
        go->GetTransform().SetLocalScale({scale, scale, scale});
        auto* animator = go->AddComponent<Platform::Animator>();
        animator->RecordJournal = false;
        // The clips carry the event that makes a skill take effect, at 0.4 s and 0.5 s of a 1 s
        // clip.
        animator->AddClip(Platform::AnimationClip{"Attack", 1.0f, false, {{"OnSkillApply", 0.4f}}});
        animator->AddClip(Platform::AnimationClip{"Skill", 1.0f, false, {{"OnSkillApply", 0.5f}}});
        auto* boss = go->AddComponent<LinkedBoss>();
        boss->UnitComponent.BossType.Controller = Bosses::BossController::AI;
        boss->UnitComponent.Team = Teams::PlayerTeam;
        boss->AliveComponent.Health = {1000.0f, 1000.0f};
        boss->ActiveSkills = std::move(active);
        boss->TrinketActiveSkill = std::move(trinkets);
        go->SetActive(true);
        return boss;
    }
    // Returns false if the set-up hasn't finished after 20 steps, so a set-up that hangs fails the
    // test instead of blocking it. Only a finished one marks the boss for release.
    bool RunSetup(LinkedBoss* boss) {
        bool done = false;
        // Takes its inputs as parameters, not captures: a coroutine copies parameters into its
        // frame, while captures stay in the lambda object and are lost with it.
        auto task = [](LinkedBoss* b, bool& finished) -> Platform::Task {
            co_yield BossSetup::SetupBoss(*b);
            finished = true;
        };
        host->StartCoroutine(task(boss, done));
        for (int i = 0; i < 20 && !done; ++i) Step();
        boss->setUp = done;
        return done;
    }
    TaskHost* host = nullptr;
};

TEST_F(BossSetupFromAssetsTest, TheBossesSkillLinksBecomeItsOwnSkillsFromTheContentAssets) {
    Platform::PlayerPrefs::SetInt("autoFight", 1);
    const std::vector<Bosses::BossSkillLink> active = {{"BossMeleeBasicAttack", "boss/warrior", 101}, {"BossMeleeLineRange", "boss/warrior", 102}};
    const std::vector<Bosses::BossSkillLink> trinkets = {{"BossSummonAttack", "boss/any", 900}};
    auto* small = Make(1.0f, active, trinkets);
    auto* large = Make(2.0f, active, trinkets);
    ASSERT_TRUE(RunSetup(small));
    ASSERT_TRUE(RunSetup(large));
    // Two bosses with three links each make six skills but only three loads. The copies are
    // therefore made from what is kept after the first reading.
    EXPECT_EQ(BossControllerUtil::LoadedSkillCount(), 3) << "each asset is read once per level";
    for (LinkedBoss* boss : {small, large}) {
        auto& caster = boss->SkillCasterComponent;
        // The basic attack counts among the two active skills and is listed under BasicAttacks as
        // well, while the trinket skill has a list of its own.
        ASSERT_EQ(caster.Skills.size(), 2u);
        ASSERT_EQ(caster.BasicAttacks.size(), 1u);
        ASSERT_EQ(caster.TrinketSkills.size(), 1u);
        EXPECT_EQ(caster.TrinketSkills[0]->GetDefinition()->ActiveSkillId, 900);
        EXPECT_NE(boss->FindEntityComponent(130), nullptr);
        EXPECT_NE(boss->FindEntityComponent(600), nullptr);
        EXPECT_TRUE(boss->AutoAttack) << "the autoFight setting is on";
        EXPECT_FLOAT_EQ(boss->CombatantComponent.Range.CurrentValue, 200.0f);
    }
    auto* smallWave = dynamic_cast<BossSkills::BossMeleeLineRangeComponent*>(small->FindEntityComponent(600));
    auto* largeWave = dynamic_cast<BossSkills::BossMeleeLineRangeComponent*>(large->FindEntityComponent(600));
    ASSERT_NE(smallWave, nullptr);
    ASSERT_NE(largeWave, nullptr);
    EXPECT_NE(smallWave, largeWave);
    // The asset's range of 12 stays 12 at scale 1 and becomes 24 at scale 2. With a shared
    // definition both bosses would read the same number.
    EXPECT_FLOAT_EQ(smallWave->Definition.DamageSettings.AttackRange, 12.0f);
    EXPECT_FLOAT_EQ(largeWave->Definition.DamageSettings.AttackRange, 24.0f) << "each boss scales its own copy";
}

TEST_F(BossSetupFromAssetsTest, ARefusedOrBrokenAssetFailsThatSkillOnly) {
    // One good link is followed by three that fail in different ways: a path that climbs out, an
    // asset that doesn't exist, and a document that loads but has no Kind. The good one must still
    // arrive with its id.
    const std::vector<Bosses::BossSkillLink> active = {{"BossMeleeBasicAttack", "boss/warrior", 101},
                                                       {"../../etc/passwd", "boss/warrior", 102},
                                                       {"NoSuchSkill", "boss/warrior", 103},
                                                       {"BossMiscIndex", "bundles/boss/misc", 104}};
    auto* boss = Make(1.0f, active);
    ASSERT_TRUE(RunSetup(boss));
    ASSERT_EQ(boss->SkillCasterComponent.Skills.size(), 1u);
    EXPECT_EQ(boss->SkillCasterComponent.Skills[0]->GetDefinition()->ActiveSkillId, 101);
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "not a plain relative path"));
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "names no Kind"));
    EXPECT_FALSE(boss->AutoAttack) << "autoFight is off unless set";
}

TEST_F(BossSetupFromAssetsTest, TwoSkillsOnOneBaseShareASlotAndTheOneAddedLastIsKept) {
    auto* boss = Make(1.0f, {{"BossMeleeSummonMultiple", "boss/warrior", 301}, {"BossSummonAttack", "boss/any", 302}});
    ASSERT_TRUE(RunSetup(boss));
    // Both skills answer to component id 410. The second takes the slot, and the list of skills
    // has to follow: keeping 301 there would leave a skill that FindEntityComponent no longer
    // finds.
    auto* kept = dynamic_cast<Skills::IBossSkillComponent*>(boss->FindEntityComponent(410));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetDefinition()->ActiveSkillId, 302);
    ASSERT_EQ(boss->SkillCasterComponent.Skills.size(), 1u);
    EXPECT_TRUE(Platform::LogSink::Contains("HAS TWO COMPONENTS WITH ID 410"));
}

TEST_F(BossSetupFromAssetsTest, ABossDestroyedBeforeItsSetUpRunsIsNeverTouched) {
    auto* boss = Make(1.0f, {{"BossMeleeBasicAttack", "boss/warrior", 101}});
    bool done = false;
    auto task = [](Platform::ObjectRef<LinkedBoss> ref, bool& finished) -> Platform::Task {
        // Yields once before touching the boss, which leaves room for the destruction below. The
        // reference then gives null and the set-up is skipped, yet the task still runs to its end.
        co_yield Platform::Task();
        if (LinkedBoss* b = ref.Get()) co_yield BossSetup::SetupBoss(*b);
        finished = true;
    };
    host->StartCoroutine(task(Platform::ObjectRef<LinkedBoss>(boss), done));
    // The set-up never ran, so the setUp flag is still false and OnDestroy releases nothing.
    Platform::Object::Destroy(boss->GetGameObject());
    Step(5);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace BossTests

namespace BossTests {
namespace {

TEST_F(BossSetupFromAssetsTest, LearnedPassiveSkillsBecomeRegisteredObjectsThatTheReleaseTakesAway) {
    // Both skills share the same three parameters and differ in trigger and action. The id is
    // built from the action, so the two don't collide.
    auto skill = [](Corvane::Units::PassiveSkillTrigger trigger, Corvane::Units::PassiveSkillAction action) {
        Corvane::Units::PassiveSkillInfo info;
        info.Id = 400 + static_cast<int>(action);
        info.Trigger = trigger;
        info.Action = action;
        info.Params = {{100.0f, AttributeType::None, 0.0f, {1.0f}, AttributeType::None, {}},
                       {12.0f, AttributeType::None, 0.0f, {1.0f}, AttributeType::None, {}},
                       {3.0f, AttributeType::None, 0.0f, {1.0f}, AttributeType::None, {}}};
        return info;
    };
    // The boss's instances point at these local objects, so they have to stay alive until the
    // skills are released further down.
    const auto dot = skill(Corvane::Units::PassiveSkillTrigger::OnHit, Corvane::Units::PassiveSkillAction::ApplyDot);
    const auto constant = skill(Corvane::Units::PassiveSkillTrigger::Constant, Corvane::Units::PassiveSkillAction::IncreaseAttribute);
    auto* boss = Make(1.0f, {{"BossMeleeBasicAttack", "boss/warrior", 101}});
    boss->PassiveSkillInstances = {{&dot, 1, 0}, {&constant, 1, 0}};
    ASSERT_TRUE(RunSetup(boss));
    ASSERT_EQ(boss->SkillCasterComponent.PassiveSkills.size(), 1u) << "a constant skill makes no object";
    ASSERT_EQ(boss->OwnedPassiveSkills.size(), 1u);

    // Registered: the boss's hit puts the damage over time on the unit hit.
    auto* hero = Hero("Hero", {2, 0, 0});
    DamageResult hit;
    hit.DamageDealt = 10.0f;
    // Raises the damage event by hand, with no attack behind it. The new entry on the hero can
    // then come only from the passive skill's handler.
    boss->CombatantComponent.OnDoDamage.Call(&boss->CombatantComponent, &hero->Components.Alive, hit);
    EXPECT_EQ(hero->Components.Effects.Dots.size(), 1u);

    BossSetup::ReleaseBoss(*boss);
    // Tells OnDestroy that the release has already happened. Otherwise the teardown would release
    // the boss again, after the passive skill data above has gone out of scope.
    boss->setUp = false;
    EXPECT_TRUE(boss->SkillCasterComponent.PassiveSkills.empty());
    EXPECT_TRUE(boss->OwnedPassiveSkills.empty());
    // The same hit as before: a handler that survived the release would add a second entry or run
    // on a freed object, so the count has to stay at 1.
    boss->CombatantComponent.OnDoDamage.Call(&boss->CombatantComponent, &hero->Components.Alive, hit);
    EXPECT_EQ(hero->Components.Effects.Dots.size(), 1u) << "no handler left after the release";
}

}  // namespace
}  // namespace BossTests
