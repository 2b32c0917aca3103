/*
 * Checks two blink skills, one that leaps to an aimed point and one that chains from enemy to
 * enemy, both hiding the boss's meshes until their strike. The strikes wait on
 * WaitForSecondsManager instead of animation events, so the fixture sets that manager up for each
 * test and some tests take it away or count its timers. A typical test loads a shipped asset,
 * builds a boss around it, casts, completes the fake pre-caster and steps past the warm-up. It
 * then reads health, mesh visibility and what the fake services recorded.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BossSkillTestFixture.h"
#include "core/loop/WaitForSecondsManager.h"
#include "core/registry/ScopedSlot.h"
#include "support/HeldSkillClips.h"
#include "units/core/skills/ISkillClipSource.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/MeshRenderer.h"
#include "units/boss/skills/melee/BossMeleeBlinkAttackComponent.h"
#include "units/boss/skills/melee/BossMeleeBlinkMultipleAttackComponent.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using BossSkills::BossMeleeBlinkAttackComponent;
using BossSkills::BossMeleeBlinkMultipleAttackComponent;
using Corvane::Gameplay::Tasks::WaitForSecondsManager;

class MeleeBlinkTest : public BossSkillTestFixture {
protected:
    void SetUp() override {
        BossSkillTestFixture::SetUp();
        WaitForSecondsManager::Setup();
    }
    void TearDown() override {
        // This undoes SetUp in reverse. The engine is reset while the timer manager still stands,
        // because a boss that goes away with a strike pending cancels its timer there; the base
        // fixture goes last.
        Platform::Engine::Reset();
        WaitForSecondsManager::Release();
        BossSkillTestFixture::TearDown();
    }
    // A boss whose model has a shown and a hidden mesh.
    template <class T>
    T* Make(std::unique_ptr<T> skill, Bosses::BossController controller, float attackSpeed = 0.0f) {
        auto* s = skill.get();
        // Set-up waits until both meshes hang under the boss and one of them is disabled, because
        // which meshes the skill may show again depends on their state at set-up. A mesh hidden
        // later would not count as hidden from the start.
        boss = TestSupport::MakeTestBoss({.Controller = controller, .AttackSpeed = attackSpeed, .SetUp = false}, List(std::move(skill)));
        auto* model = Platform::GameObject::Create("Model");
        model->GetTransform().SetParent(boss->GetTransform());
        // shown and hidden are replaced by each call, so after a second Make they refer to the
        // latest boss.
        shown = model->AddComponent<Platform::MeshRenderer>();
        auto* hiddenObject = Platform::GameObject::Create("Cape");
        hiddenObject->GetTransform().SetParent(&model->GetTransform());
        hidden = hiddenObject->AddComponent<Platform::MeshRenderer>();
        hidden->SetEnabled(false);
        boss->SetUpNow();
        return s;
    }
    BossMeleeBlinkAttackComponent* Single(Bosses::BossController controller, float attackSpeed = 0.0f) {
        return Make(LoadSkill<BossMeleeBlinkAttackComponent>("BossMeleeBlinkAttack", "boss/warrior", 630), controller, attackSpeed);
    }
    BossMeleeBlinkMultipleAttackComponent* Chain(Bosses::BossController controller, nlohmann::json gfx = nlohmann::json()) {
        auto loaded = BossSkills::BossSkillAssetLoader::Load({"BossMeleeBlinkMultipleAttack", "boss/warrior", 620});
        EXPECT_TRUE(loaded.Skill) << loaded.Error;
        auto skill = std::unique_ptr<BossMeleeBlinkMultipleAttackComponent>(dynamic_cast<BossMeleeBlinkMultipleAttackComponent*>(loaded.Skill.release()));
        // A null value keeps the authored effects. An empty array is not null and would clear the
        // list, so the two are not interchangeable.
        if (!gfx.is_null()) skill->Definition.AttacksGfx = gfx.get<std::vector<int>>();
        return Make(std::move(skill), controller);
    }
    // The cast is unchecked and relies on the fixture supplying the fake. A skill without a
    // pre-caster gives null here, so tests that expect one assert it or use it straight away.
    TestSupport::FakePreCaster* Pre(BossSkills::BossSkillComponent* s) { return static_cast<TestSupport::FakePreCaster*>(s->PreCaster()); }
    static float Health(TestSupport::TestMeleeUnit* u) { return u->Components.Alive.Health.CurrentValue; }

    TestSupport::TestBoss* boss = nullptr;
    Platform::MeshRenderer* shown = nullptr;
    Platform::MeshRenderer* hidden = nullptr;
};

// Both blinks bake their cast effect alone, from the boss class's own effects, and ask for no clip: their
// strikes are timed, not read from events. The single blink also queues its sound group; the chain none.
// A change kept for a fault: docs/status.md "Changed behaviours", the row "the cast effect's bake of a boss skill".
TEST_F(MeleeBlinkTest, TheBlinksBakeOnlyTheirCastEffectAndTheSingleItsSoundGroup) {
    TestSupport::HeldSkillClips clips;
    // The clip source is put in the slot for this test, so what the skills ask for lands in clips,
    // where it can be counted.
    Corvane::Util::ScopedSlot<Skills::ISkillClipSource*> source(Skills::ISkillClipSource::Current, &clips);
    struct Case {
        const char* kind;
        int id;
        bool sound;
    } cases[] = {{"BossMeleeBlinkAttack", 630, true}, {"BossMeleeBlinkMultipleAttack", 620, false}};
    for (const Case& c : cases) {
        // Both records gather across cases, so they are emptied before each; the counts below are
        // per skill.
        clips.GfxAsks.clear();
        services->Calls.clear();
        auto loaded = BossSkills::BossSkillAssetLoader::Load({c.kind, "boss/warrior", c.id});
        ASSERT_TRUE(loaded.Skill) << loaded.Error;
        BossSkills::BossSkillComponent* skill = loaded.Skill.get();
        auto& settings = skill->Settings();
        // An animation name and a sound group are given to both skills on purpose. Only then does
        // the lack of a clip request, or of the chain's sound, say something about the skill and
        // not about empty settings.
        settings.HasAnimation = true;
        settings.AnimationName = "Attack";
        settings.HasGfx = true;
        settings.GfxName = "Leap";
        settings.GfxCast.Gfx = 6301;
        settings.GfxCastPoolCapacity = 2;
        settings.SpecIndependentGfx = true;
        settings.SoundGroup = "SG-Leap";
        auto* b = TestSupport::MakeTestBoss({.Controller = Bosses::BossController::Player, .SetUp = false}, List(std::move(loaded.Skill)));
        // The class goes in before SetUpNow because the effect's asset name is built from it:
        // Warrior, then Any for an effect that does not depend on the spec, then the name Leap,
        // giving GFX-Warrior-Any-Leap.
        b->UnitComponent.BossType.Class = Bosses::BossClass::Warrior;
        b->SetUpNow();
        Step(2);
        EXPECT_TRUE(clips.Asks.empty()) << c.kind << ": no clip is baked";
        ASSERT_EQ(clips.GfxAsks.size(), 1u) << c.kind;
        EXPECT_EQ(clips.GfxAsks[0].Folder, "boss/warrior") << c.kind;
        EXPECT_EQ(clips.GfxAsks[0].Asset, "GFX-Warrior-Any-Leap") << c.kind;
        EXPECT_EQ(clips.GfxAsks[0].GfxId, 6301) << c.kind;
        EXPECT_EQ(clips.GfxAsks[0].Capacity, 2) << c.kind;
        const auto& calls = services->Calls;
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "Bake Attack"), 0) << c.kind << ": no settings bake";
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "BakeSound SG-Leap"), c.sound ? 1 : 0) << c.kind;
        EXPECT_TRUE(skill->IsAvailable()) << c.kind << ": nothing holds the skill back while its effect loads";
        // The boss is removed at once and not at a later frame, so the next case starts without
        // it. Neither skill nor b may be used after this.
        Platform::Object::DestroyImmediate(b->GetGameObject());
    }
}

// Outside ranked, an aim at x 30 is pulled to the edge of the walkable ground at 15 and keeps its
// z of 4. In ranked, the same x ends at 8, where the straight line stops. An aim onto the boss
// gives no direction to follow, so the landing stays at the origin.
TEST_F(MeleeBlinkTest, TheBlinkLandsByTheLevelsRule) {
    struct Case {
        const char* name;
        bool ranked;
        Platform::Vector3 aimed;
        Platform::Vector3 landing;
    } cases[] = {
        {"elsewhere: the walkable point nearest the aim", false, {30, 0, 4}, {15, 0, 4}},
        {"elsewhere: a walkable aim is kept", false, {5, 0, 3}, {5, 0, 3}},
        {"ranked: the last walkable point of the straight line", true, {30, 0, 0}, {8, 0, 0}},
        {"ranked: an aim onto the boss stays where it stands", true, {0, 0, 0}, {0, 0, 0}},
    };
    services->WalkableHalfSize = 15.0f;
    services->StraightLineReach = 8.0f;
    for (const auto& c : cases) {
        services->Ranked = c.ranked;
        auto* s = Single(Bosses::BossController::Player);
        s->Cast();
        Pre(s)->Target = c.aimed;
        Pre(s)->Complete();
        // The landing is settled as soon as the aim completes, well before the boss moves, and the
        // gizmo is drawn at that point and not at the raw aim.
        EXPECT_LT((s->TargetPosition() - c.landing).magnitude(), 1e-4f) << c.name;
        ASSERT_FALSE(services->Gizmos.empty()) << c.name;
        // Gizmos from earlier cases are still in the list, so only the newest one belongs to this
        // cast.
        EXPECT_LT((services->Gizmos.back().Position - c.landing).magnitude(), 1e-4f) << c.name;
        Step(100, 0.01f);
        EXPECT_LT((boss->GetTransform()->Position() - c.landing).magnitude(), 1e-4f) << c.name;
    }
}

TEST_F(MeleeBlinkTest, TheBossVanishesForTheScaledWarmUpThenStrikesAndAHiddenMeshStaysHidden) {
    auto* s = Single(Bosses::BossController::Player, 5000.0f);
    auto* near = Hero("Near", {6, 0, 0});
    auto* far = Hero("Far", {10, 0, 0});
    // This guards the checks that follow: with a speed near 1 the warm-up would be close to 0.8 s
    // whether or not it was scaled.
    ASSERT_GT(s->AttackSpeed(), 1.5f);
    EXPECT_EQ(Pre(s)->Gizmo, BossSkills::GizmoType::Gauge);
    s->Cast();
    Pre(s)->Target = {6, 0, 0};
    Pre(s)->Complete();
    // At an attack speed of 2, for example, the warm-up would be 0.4 s. The test then steps 38
    // frames, finds the hero unhurt, and steps 4 more to 0.42 s, by when the strike has to have
    // landed.
    const float warmup = 0.8f / s->AttackSpeed();
    ASSERT_EQ(services->Gizmos.size(), 1u);
    EXPECT_NEAR(services->Gizmos[0].Duration, warmup, 1e-5f);
    EXPECT_FLOAT_EQ(services->Gizmos[0].Radius, 3.0f);
    EXPECT_FALSE(shown->Enabled());
    EXPECT_FLOAT_EQ(s->CurrentCooldown(), 10.0f) << "the cooldown runs through the warm-up";
    EXPECT_EQ(s->GetCurrentCancelationType(), Skills::BossSkillCancelationType::ManualCancel);
    Step(Platform::Mathf::FloatToInt(warmup * 100.0f) - 2, 0.01f);
    EXPECT_FLOAT_EQ(Health(near), 100.0f) << "not before the warm-up is over";
    Step(4, 0.01f);
    // The strike takes 70. The far hero at x 10 is 4 from the landing at 6, outside the radius of
    // 3.
    EXPECT_FLOAT_EQ(Health(near), 30.0f);
    EXPECT_FLOAT_EQ(Health(far), 100.0f);
    EXPECT_TRUE(shown->Enabled());
    EXPECT_FALSE(hidden->Enabled()) << "a mesh hidden at set-up stays hidden";
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);
}

TEST_F(MeleeBlinkTest, ABlinkAuthoredWithoutEffectsStrikesAndAsksForNone) {
    auto skill = LoadSkill<BossMeleeBlinkAttackComponent>("BossMeleeBlinkAttack", "boss/warrior", 630);
    // Both ids are cleared before the boss is built, so set-up sees a blink with neither a cast
    // effect nor a strike effect.
    skill->Definition.BasicBossSkillSettings.GfxCast.Gfx = 0;
    skill->Definition.AttackGfxId = 0;
    auto* s = Make(std::move(skill), Bosses::BossController::Player);
    auto* near = Hero("Near", {6, 0, 0});
    s->Cast();
    Pre(s)->Target = {6, 0, 0};
    Pre(s)->Complete();
    Step(100, 0.01f);
    EXPECT_FLOAT_EQ(Health(near), 30.0f) << "the strike lands all the same";
    for (const auto& p : services->Played) EXPECT_NE(p.GfxId, 0) << "no effect of id 0 is asked for";
}

TEST_F(MeleeBlinkTest, ACancelledWarmUpShowsTheBossWhereItVanishedAndNoStrikeFollows) {
    auto* s = Single(Bosses::BossController::AI);
    auto* target = Hero("Target", {6, 0, 0});
    EXPECT_FALSE(Pre(s)->IsGizmo);
    EXPECT_FLOAT_EQ(Pre(s)->Range, 12.0f);
    s->Cast();
    Pre(s)->Target = {6, 0, 0};
    Pre(s)->Complete();
    // 0.2 s falls inside the warm-up, so the boss is hidden and the strike still pending when the
    // cancel comes. The cancel has to bring the mesh back, drop the gizmo and leave the boss where
    // it was.
    Step(20, 0.01f);
    s->CancelCast();
    EXPECT_TRUE(shown->Enabled());
    ASSERT_EQ(services->CancelledGizmos.size(), 1u);
    EXPECT_EQ(services->CancelledGizmos[0], services->Gizmos[0].Id);
    // 2 s is far longer than the warm-up, so a strike that survived the cancel would have landed
    // by now.
    Step(200, 0.01f);
    EXPECT_FLOAT_EQ(Health(target), 100.0f);
    EXPECT_LT(boss->GetTransform()->Position().magnitude(), 1e-4f);
    EXPECT_GT(s->CurrentCooldown(), 0.0f) << "a cancel in the warm-up keeps the cooldown";
}

TEST_F(MeleeBlinkTest, WithoutATimerTheBlinkStrikesAtOnceRatherThanLeaveTheBossHidden) {
    auto* s = Single(Bosses::BossController::Player);
    auto* near = Hero("Near", {6, 0, 0});
    // The manager goes after set-up but before the cast, so the skill finds no timer just when it
    // needs one. TearDown releases it again, so Release has to bear a second call.
    WaitForSecondsManager::Release();
    s->Cast();
    Pre(s)->Target = {6, 0, 0};
    Pre(s)->Complete();
    // No frame is stepped before these checks: the strike and the return of the mesh happen inside
    // Complete.
    EXPECT_TRUE(shown->Enabled());
    EXPECT_FLOAT_EQ(Health(near), 30.0f);
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);
}

TEST_F(MeleeBlinkTest, ABossDestroyedDuringTheWarmUpIsNeverReachedByItsStrike) {
    auto* s = Single(Bosses::BossController::Player);
    auto* near = Hero("Near", {6, 0, 0});
    s->Cast();
    Pre(s)->Target = {6, 0, 0};
    Pre(s)->Complete();
    // The count is compared with its earlier value and not with 0, because timers other than the
    // strike's may be waiting too.
    const int pending = WaitForSecondsManager::PendingCount();
    ASSERT_GT(pending, 0) << "the strike waits for its warm-up";
    Platform::Object::Destroy(boss->GetGameObject());
    Step(200, 0.01f);
    EXPECT_LT(WaitForSecondsManager::PendingCount(), pending) << "the timer was cancelled with the skill";
    EXPECT_FLOAT_EQ(Health(near), 100.0f) << "no strike from a boss that is gone";
}

// A chain may not hit the same enemy twice in a row, so with one enemy it ends after one strike of
// 45, from 100 to 55. Cast hides the boss straight away, as there is no aim to wait for.
TEST_F(MeleeBlinkTest, AChainWithOneEnemyInReachStrikesOnceAndEnds) {
    auto* s = Chain(Bosses::BossController::Player);
    EXPECT_EQ(s->UniqueComponentTypeId(), 620);
    EXPECT_EQ(s->PreCaster(), nullptr) << "the player's boss starts at once";
    auto* only = Hero("Only", {5, 0, 0});
    s->Cast();
    EXPECT_FALSE(shown->Enabled());
    EXPECT_FLOAT_EQ(s->CurrentCooldown(), 16.0f);
    Step(100, 0.01f);
    EXPECT_EQ(s->StruckIds(), std::vector<int>{only->Id()});
    EXPECT_FLOAT_EQ(Health(only), 55.0f);
    EXPECT_TRUE(shown->Enabled());
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);
}

TEST_F(MeleeBlinkTest, AChainBetweenTwoEnemiesNeverStrikesOneTwiceInARowAndSkipsMissingEffects) {
    // The list holds one effect for three strikes, so the later two have no entry and must play
    // nothing without ending the chain.
    auto* s = Chain(Bosses::BossController::Player, nlohmann::json::array({6202}));
    // With 1000 health neither enemy can die of strikes of 45, so the alternation is not cut short
    // by a death.
    auto* a = Hero("A", {5, 0, 0}, 1000.0f);
    auto* b = Hero("B", {0, 0, 5}, 1000.0f);
    s->Cast();
    Step(300, 0.01f);
    const auto& struck = s->StruckIds();
    ASSERT_EQ(struck.size(), 3u);
    for (std::size_t i = 1; i < struck.size(); ++i) EXPECT_NE(struck[i], struck[i - 1]) << "strike " << i;
    EXPECT_EQ(struck[0], struck[2]) << "A, B, A";
    // Either enemy may come first; only the alternation is fixed.
    EXPECT_TRUE(struck[0] == a->Id() || struck[0] == b->Id());
    int strikeEffects = 0;
    for (const auto& p : services->Played) strikeEffects += p.GfxId == 6202 ? 1 : 0;
    EXPECT_EQ(strikeEffects, 1) << "one effect for three strikes";
    EXPECT_FALSE(hidden->Enabled()) << "the chain never touches a mesh hidden at set-up";
}

TEST_F(MeleeBlinkTest, TheAIChainWalksIntoReachFirst) {
    auto* s = Chain(Bosses::BossController::AI);
    ASSERT_NE(Pre(s), nullptr);
    EXPECT_FLOAT_EQ(Pre(s)->Range, 10.0f);
    Hero("Only", {5, 0, 0});
    s->Cast();
    // The boss is still visible after Cast, because the chain begins only when the walk completes.
    EXPECT_TRUE(shown->Enabled());
    Pre(s)->Complete();
    EXPECT_FALSE(shown->Enabled());
    // The release comes between the vanishing and the first strike, so an empty list of struck ids
    // shows that the pending strike was dropped.
    boss->ReleaseSkills();
    Step(100, 0.01f);
    EXPECT_TRUE(s->StruckIds().empty()) << "a released chain strikes nothing";
}

}  // namespace
}  // namespace BossTests
