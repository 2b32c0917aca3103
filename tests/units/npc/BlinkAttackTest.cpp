/*
 * Drives a unit that blinks onto its target's spot and strikes there, and checks the full attack,
 * a cancel, a clip without its apply event and a destruction on the way. A test places its dummies
 * first, then the blinker, and steps the engine frame by frame until the skill reports IsBlinking
 * or IsCasting. From there it reads position, renderer, enemy search, gauges and health. A blink
 * runs in this order: cast, apply event, warm-up, then landing and strike together.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/loop/WaitForSecondsManager.h"
#include "core/util/CVRandom.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"
#include "support/NpcLevel.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/queries/QueryResult.h"
#include "units/npc/archetypes/MeleeBasicBlinkExplodeUnit.h"
#include "units/npc/controllers/BasicUnitController.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Npc;
using Platform::Vector3;
using TestSupport::MakeNpcMeleeUnit;
using TestSupport::MakeNpcUnit;
using TestSupport::Timeline;

using TestSupport::AttackSpeedAttributeFor;

class BlinkAttackTest : public TestSupport::EngineFixture {
protected:
    static constexpr float Dt = 0.01f;

    void SetUp() override {
        EngineFixture::SetUp();
        // A fixed seed makes the random draws, and so the frame counts, repeat from run to run.
        Wrappers::CVRandom::GlobalRandom().SetSeed(4);
        level = std::make_unique<TestSupport::NpcLevel>();
        flash = Platform::GameObject::Create("Flash");
        flash->SetActive(false);
    }
    void TearDown() override {
        // The engine is reset while the level still exists, and the base fixture goes last, the
        // reverse of SetUp.
        Platform::Engine::Reset();
        level.reset();
        EngineFixture::TearDown();
    }

    MeleeBasicUnit* Dummy(Vector3 at) {
        MeleeBasicUnit* dummy = MakeNpcMeleeUnit({.Name = "Dummy", .Team = Teams::PlayerTeam, .Position = at, .Health = 1000});
        // A cooldown of 1e6 s keeps the dummy's own attack out of the test, so the blinker is
        // neither hurt nor killed while it is watched.
        dummy->Attacks.front().SetCurrentCooldown(1e6f);
        BasicUnitController::Instance()->AddEntity(*dummy);
        return dummy;
    }

    // A blinker with a model (one mesh renderer) whose cast clip of 1 s applies at 0.3 s.
    MeleeBasicBlinkExplodeUnit* Blinker(bool stealth, float attackSpeed = 1.0f, bool withApply = true) {
        auto* unit = MakeNpcUnit<MeleeBasicBlinkExplodeUnit>({.Name = "Blinker", .Range = 8}, [&](MeleeBasicBlinkExplodeUnit& u) {
            auto* model = Platform::GameObject::Create("Model");
            model->GetTransform().SetParent(&u.GetGameObject()->GetTransform());
            model->AddComponent<Platform::MeshRenderer>();
            auto& d = u.BlinkExplode.Definition;
            d.Basic = {Skills::SkillCastPositionChooserType::AnyPosition, 30.0f, 5, false};
            // The 40 is the damage and the 1.5 the strike's radius: a dummy at (4, 0, 1) is about
            // 1.12 from a strike at (4, 0.5, 0) and is hit.
            d.Attack = {8.0f, 0.0f, 40.0f, 1.5f, {}};
            d.WarmUpTime = 0.8f;
            d.WarmUpStealth = stealth;
            d.Cast.Animation.AnimationName = "Attack";
            d.Cast.Animation.ClipDuration = 1.0f;
            // With withApply false the timeline is empty, so the clip plays but nothing in it
            // starts the blink.
            d.Cast.Animation.Events = withApply ? Timeline({{"OnSkillApply", 0.3f}}) : Timeline({});
            d.Strike.Animation.AnimationName = "Strike";
            d.Strike.Gfx = Platform::ObjectRef<Platform::GameObject>(flash);
            const float v = AttackSpeedAttributeFor(attackSpeed);
            u.BasicComponents.Combatant.AttackSpeed = {v, v};
        });
        BasicUnitController::Instance()->AddEntity(*unit);
        return unit;
    }

    // Call this only on a unit with a MeshRenderer below it, such as Blinker builds, because the
    // lookup's result is used directly.
    static bool Visible(NpcUnit& unit) { return unit.GetGameObject()->GetComponentInChildren<Platform::MeshRenderer>(true)->Enabled(); }
    // The first argument is the unit that searches, not the one searched for. A hit does not say
    // who was found, so the point must have no other enemy of the searcher within 2 units.
    static bool FoundByEnemies(NpcUnit& enemy, Vector3 around) {
        Queries::QueryResult<IEntity*> result(8);
        CombatUtil::GetEnemiesInArea(enemy, around, 2.0f, result);
        return result.Data.Count > 0;
    }
    static float Health(NpcUnit& unit) { return unit.BasicComponents.Alive.Health.CurrentValue; }

    std::unique_ptr<TestSupport::NpcLevel> level;
    Platform::GameObject* flash = nullptr;
};

TEST_F(BlinkAttackTest, TheBlinkerVanishesIfHiddenCannotMoveAndStrikesWhereItsTargetStoodAfterTheWarmUp) {
    struct Case {
        bool Stealth;
        float Speed;
    };
    for (const Case c : {Case{true, 1.0f}, Case{false, 1.0f}, Case{true, 2.0f}}) {
        SCOPED_TRACE(testing::Message() << "stealth " << c.Stealth << ", attack speed " << c.Speed);
        // The height of 0.5 differs from the blinker's ground level, so the landing check can tell
        // whether height is taken over too.
        MeleeBasicUnit* target = Dummy({4, 0.5f, 0});
        // This dummy stays beside the spot the target leaves, so it shows that the strike hits the
        // place and not the target.
        MeleeBasicUnit* near = Dummy({4, 0, 1});
        // The recorded gauges pile up over the cases; clearing them lets the count of one below
        // hold in every pass.
        level->Presentation.Gauges.clear();
        auto* unit = Blinker(c.Stealth, c.Speed);
        auto& blink = unit->BlinkExplode;
        EXPECT_EQ(blink.UniqueComponentTypeId(), 360);
        // Waits at most 300 frames, 3 s, and stops on the first frame of the warm-up, so the start
        // time read next is exact to a frame.
        for (int f = 0; f < 300 && !blink.IsBlinking(); ++f) Step(1, Dt);
        ASSERT_TRUE(blink.IsBlinking());
        const float started = Platform::Time::time();
        const Vector3 stood = unit->GetTransform()->Position();
        target->GetTransform()->SetPosition({6, 0, 6});  // walks off: the strike still lands where it stood
        Step(1, Dt);
        EXPECT_EQ(Visible(*unit), !c.Stealth);
        EXPECT_EQ(FoundByEnemies(*near, stood), !c.Stealth) << "hidden units are off the world grid";
        EXPECT_FALSE(unit->BasicComponents.Movement.ShouldMove);
        ASSERT_EQ(level->Presentation.Gauges.size(), 1u);
        EXPECT_FLOAT_EQ(level->Presentation.Gauges[0].Duration, 0.8f) << "not scaled by attack speed";
        EXPECT_EQ(level->Presentation.Gauges[0].Position, Vector3(4, 0.5f, 0));
        while (blink.IsBlinking() && Platform::Time::time() - started < 3.0f) Step(1, Dt);
        // The tolerance is three frames. A warm-up scaled by attack speed 2 would take 0.4 s and
        // fall well outside it.
        EXPECT_NEAR(Platform::Time::time() - started, 0.8f, 0.03f);
        EXPECT_FALSE(blink.IsCasting());
        EXPECT_EQ(unit->GetTransform()->Position(), Vector3(4, 0.5f, 0)) << "exactly on the spot, with the target's height";
        EXPECT_TRUE(Visible(*unit));
        EXPECT_TRUE(unit->BasicComponents.Movement.ShouldMove);
        EXPECT_FLOAT_EQ(Health(*near), 960.0f);
        EXPECT_FLOAT_EQ(Health(*target), 1000.0f) << "it walked away";
        // The units of this case must be gone before the next one builds its own at the same
        // spots, or the searches and the strike would meet both sets.
        Platform::Object::Destroy(unit->GetGameObject());
        Platform::Object::Destroy(target->GetGameObject());
        Platform::Object::Destroy(near->GetGameObject());
        Step(1, Dt);
    }
}

TEST_F(BlinkAttackTest, ACancelDuringTheWarmUpBringsTheUnitBackWhereItStoodWithoutAStrike) {
    MeleeBasicUnit* target = Dummy({4, 0, 0});
    auto* unit = Blinker(true);
    auto& blink = unit->BlinkExplode;
    for (int f = 0; f < 300 && !blink.IsBlinking(); ++f) Step(1, Dt);
    ASSERT_TRUE(blink.IsBlinking());
    const Vector3 stood = unit->GetTransform()->Position();
    // No frame runs between this reading and the one after the cancel, so the two are equal only
    // if the cancel itself leaves the cooldown alone.
    const float cooldown = blink.CurrentCooldown();
    blink.CancelCast();
    EXPECT_FALSE(blink.IsBlinking());
    EXPECT_TRUE(Visible(*unit));
    EXPECT_TRUE(FoundByEnemies(*target, stood));
    EXPECT_TRUE(unit->BasicComponents.Movement.ShouldMove);
    EXPECT_FLOAT_EQ(blink.CurrentCooldown(), cooldown);
    // Keeps the unit from blinking again in the 2 s that follow. A changed position or health
    // could then only come from the cancelled warm-up of 0.8 s running on.
    blink.SetCurrentCooldown(1e6f);
    Step(200, Dt);
    EXPECT_EQ(unit->GetTransform()->Position(), stood);
    EXPECT_FLOAT_EQ(Health(*target), 1000.0f);
}

TEST_F(BlinkAttackTest, ACastAnimationWithoutItsApplyEventEndsWithTheAnimation) {
    Dummy({4, 0, 0});
    auto* unit = Blinker(true, 1.0f, false);
    auto& blink = unit->BlinkExplode;
    // Waits for the cast and not for the blink, since without the apply event the blink does not
    // begin.
    for (int f = 0; f < 300 && !blink.IsCasting(); ++f) Step(1, Dt);
    ASSERT_TRUE(blink.IsCasting());
    // 150 frames are 1.5 s, longer than the clip of 1 s, so the cast has to end by the clip alone.
    Step(150, Dt);
    EXPECT_FALSE(blink.IsCasting()) << "the cast does not hang";
    EXPECT_FALSE(blink.IsBlinking());
    EXPECT_TRUE(unit->BasicComponents.Movement.ShouldMove);
}

TEST_F(BlinkAttackTest, ABlinkerDestroyedInItsWarmUpIsNeverReachedByItsStrike) {
    MeleeBasicUnit* target = Dummy({4, 0, 0});
    auto* unit = Blinker(true);
    for (int f = 0; f < 300 && !unit->BlinkExplode.IsBlinking(); ++f) Step(1, Dt);
    ASSERT_TRUE(unit->BlinkExplode.IsBlinking());
    Platform::Object::Destroy(unit->GetGameObject());
    // 2 s pass, well beyond the 0.8 s warm-up. The unit pointer must not be used from the Destroy
    // on.
    Step(200, Dt);
    EXPECT_FLOAT_EQ(Health(*target), 1000.0f);
    // The count covers the whole manager, so zero means that the destroyed unit's warm-up left no
    // timer waiting.
    EXPECT_EQ(Tasks::WaitForSecondsManager::PendingCount(), 0);
}

}  // namespace
