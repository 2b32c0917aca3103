/*
 * Drives the ground markers of NPC skills through the real gizmo pools, first by direct calls on
 * NpcPresentation and then through units that cast warm-up skills. A marker is known by an integer
 * id: the presentation returns it, GizmoManager finds the live gizmo by it, and CancelGizmo starts
 * its shrinking. The fixture authors four gizmo templates, sets up the pools and then the manager,
 * and puts its own presentation into the INpcPresentation slot that the skills use. Time moves in
 * fixed engine steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <type_traits>

#include "core/pools/GlobalPool.h"
#include "core/registry/ScopedSlot.h"
#include "core/util/CVRandom.h"
#include "game/CompositionRoot.h"
#include "level/presentation/PoolKinds.h"
#include "level/presentation/effects/GizmoManager.h"
#include "level/presentation/services/NpcPresentation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"
#include "support/NpcLevel.h"
#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/controllers/BasicUnitController.h"
#include "units/npc/skills/RangedCastedLineAttackComponent.h"
#include "units/npc/skills/WarmupAoEInstantDamageComponent.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Gizmos;
using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Npc;
using Corvane::Gameplay::Pool::GlobalPool;
using Platform::GameObject;
using Platform::Vector3;

// One engine step in seconds: Steps(0.2f) runs about 20 of them, and a loop of 300 covers 3 s.
constexpr float Dt = 0.01f;

// The warm-up markers of NPC skills as the level shows them: kept ground gauges and lines from the
// gizmo pools, taken away by the handle the skill keeps.
class NpcMarkersTest : public TestSupport::EngineFixture {
protected:
    // The order matters: the templates are authored on the GlobalPool component before
    // GlobalPool::Setup, and the manager is set up after the pools it draws from.
    void SetUp() override {
        EngineFixture::SetUp();
        // The gizmo pools' kinds.
        Corvane::Game::CompositionRoot::Install();
        // A fixed seed makes the random choices of the units repeat from run to run.
        Wrappers::CVRandom::GlobalRandom().SetSeed(4);
        level = std::make_unique<TestSupport::NpcLevel>();
        global = GameObject::Create("GlobalPool")->AddComponent<GlobalPool>();
        Make<Slots::EnemyFillingGaugeGizmo>("enemyFillingGauge");
        Make<Slots::AllyFillingGaugeGizmo>("allyFillingGauge");
        Make<Slots::EnemyFillingLineGizmo>("enemyFillingLine");
        Make<Slots::AllyFillingLineGizmo>("allyFillingLine");
        GlobalPool::Setup();
        GizmoManager::Setup();
        presentationSlot.emplace(INpcPresentation::Current, &presentation);
    }
    // The slot is emptied first, so nothing reaches this fixture's presentation while the rest is
    // taken down. The manager goes before the pools, the reverse of SetUp.
    void TearDown() override {
        presentationSlot.reset();
        GizmoManager::Release();
        GlobalPool::Release();
        Platform::Engine::Reset();
        level.reset();
        EngineFixture::TearDown();
    }
    // Authors the template of one global pool. Slot decides both which pool is filled and, through
    // its Kind, which gizmo component is added.
    template <class Slot>
    void Make(const char* name) {
        using T = typename Slot::Kind;
        GameObject* templ = GameObject::Create(name);
        // Switched off before the component is added, so the gizmo is not active while its inner
        // transform is still unset.
        templ->SetActive(false);
        T* gizmo = templ->AddComponent<T>();
        GameObject* inner = GameObject::Create("inner");
        inner->GetTransform().SetParent(&templ->GetTransform(), false);
        // The two gizmo types call their inner transform by different names, so the branch is
        // chosen at compile time and the other one is not instantiated.
        if constexpr (std::is_same_v<T, FillingGaugeGizmo>) gizmo->InnerGauge = &inner->GetTransform();
        else gizmo->InnerLine = &inner->GetTransform();
        global->Authored<Slot>() = {templ, 2};
    }
    void Steps(float seconds) {
        for (float t = 0.0f; t < seconds; t += Dt) Platform::Engine::Step(Dt);
    }

    // A caster of one warm-up skill in place, against an enemy 3 m away that never strikes back.
    template <class Skill>
    TestSupport::OneSkillUnit<Skill>* Caster(float warmUp) {
        // The dummy stands 3 m away, inside the caster's range of 6, and its 1000 health lets it
        // outlive the strike.
        MeleeBasicUnit* dummy = TestSupport::MakeNpcMeleeUnit({.Name = "Dummy", .Team = Teams::PlayerTeam, .Position = {3, 0, 0}, .Health = 1000});
        // A cooldown of a million seconds is far longer than a test runs.
        dummy->Attacks.front().SetCurrentCooldown(1e6f);
        BasicUnitController::Instance()->AddEntity(*dummy);
        auto* unit = TestSupport::MakeNpcUnit<TestSupport::OneSkillUnit<Skill>>({.Name = "Caster", .Range = 6}, [&](auto& u) {
            auto& d = u.Held.Definition;
            d.Basic = {Skills::SkillCastPositionChooserType::AnyPosition, 30.0f, 5, false};
            d.Attack = {6.0f, 0.0f, 10.0f, 1.5f, {}};
            d.WarmUp.Animation.AnimationName = "WarmUp";
            d.Cast.Animation.AnimationName = "Attack";
            d.Cast.Animation.ClipDuration = 1.0f;
            // In a clip of one second the strike falls at 0.5 s, so after a 1 s warm-up it comes
            // about 1.5 s after the warm-up began.
            d.Cast.Animation.Events = TestSupport::Timeline({{"OnSkillApply", 0.5f}});
            // The skills name their warm-up length differently: a definition with TimeCasting gets
            // it there, another one in WarmupDuration.
            if constexpr (requires { d.TimeCasting; }) d.TimeCasting = warmUp;
            else d.WarmupDuration = warmUp;
        });
        BasicUnitController::Instance()->AddEntity(*unit);
        return unit;
    }

    // Held by pointer so that it is built after the base SetUp and dropped before the base
    // TearDown.
    std::unique_ptr<TestSupport::NpcLevel> level;
    Gfx::NpcPresentation presentation;
    // Holds the address of presentation and is declared after it, so it is also destroyed before
    // it.
    std::optional<Corvane::Util::ScopedSlot<INpcPresentation*>> presentationSlot;
    // The scene object owns this component; the fixture just borrows it.
    GlobalPool* global = nullptr;
};

TEST_F(NpcMarkersTest, AKeptMarkerShowsUntilItsHandleTakesItAwayAndOtherHandlesTakeNothing) {
    const int gauge = presentation.CreateFillingGaugeGizmo(Teams::HeroesTeam, {1, 0, 2}, 2.0f, 3.0f);
    const int line = presentation.CreateFillingLineGizmo(Teams::PlayerTeam, {0, 0, 0}, Platform::Quaternion::Euler(0, 90, 0), 2.0f, 8.0f, 1.5f);
    ASSERT_NE(gauge, 0);
    ASSERT_NE(line, 0);
    FillingGaugeGizmo* shownGauge = GizmoManager::FindFillingGauge(gauge);
    FillingLineGizmo* shownLine = GizmoManager::FindFillingLine(line);
    ASSERT_NE(shownGauge, nullptr);
    ASSERT_NE(shownLine, nullptr);
    EXPECT_EQ(shownGauge->GetTransform()->Position(), Vector3(1, 0, 2));
    EXPECT_EQ(GizmoManager::FindFillingLine(gauge), nullptr) << "a handle names one marker of one kind";
    Steps(0.2f);
    presentation.CancelGizmo(0);
    // An id well past the last one given out, so it names no marker.
    presentation.CancelGizmo(line + 1000);
    EXPECT_EQ(shownGauge->Instance.CurrentState, GizmoState::Filling);
    EXPECT_EQ(shownLine->Instance.CurrentState, GizmoState::Filling);
    // Cancelling does not remove a marker at once. Its state turns to Shrinking in the call
    // itself, and the id finds it until the shrinking is over, here within 0.3 s.
    presentation.CancelGizmo(gauge);
    EXPECT_EQ(shownGauge->Instance.CurrentState, GizmoState::Shrinking);
    EXPECT_EQ(shownLine->Instance.CurrentState, GizmoState::Filling);
    Steps(0.3f);
    EXPECT_EQ(GizmoManager::FindFillingGauge(gauge), nullptr) << "shrunk away";
    presentation.CancelGizmo(gauge);
    EXPECT_EQ(shownLine->Instance.CurrentState, GizmoState::Filling) << "a gone handle takes nothing";
    const int shown = GizmoManager::ShownCount();
    presentation.ShowFillingGauge(Teams::HeroesTeam, {0, 0, 0}, 1.0f, 2.0f);
    EXPECT_EQ(GizmoManager::ShownCount(), shown + 1) << "an unkept gauge shows too";
}

TEST_F(NpcMarkersTest, AWarmUpCasterDestroyedWhileItsMarkerShowsTakesTheMarkerAway) {
    auto* circle = Caster<WarmupAoEInstantDamageComponent>(1.0f);
    // Steps until the caster has picked its skill, for 3 s at most, and leaves the loop as soon as
    // the warm-up begins, while its marker is new.
    for (int f = 0; f < 300 && !circle->Held.IsWarmingUp(); ++f) Platform::Engine::Step(Dt);
    ASSERT_TRUE(circle->Held.IsWarmingUp());
    // Ids are given out in sequence, so the newest marker has the one before NextId. This holds as
    // long as nothing else makes a marker in between.
    const int marker = GizmoManager::NextId() - 1;
    FillingGaugeGizmo* gauge = GizmoManager::FindFillingGauge(marker);
    ASSERT_NE(gauge, nullptr) << "the circle's gauge shows";
    EXPECT_EQ(gauge->Instance.CurrentState, GizmoState::Filling);
    Platform::Object::Destroy(circle->GetGameObject());
    // The destruction is carried out in the step, and by its end the skill must have cancelled its
    // marker.
    Platform::Engine::Step(Dt);
    // Looked up by id again instead of trusting the earlier pointer, since the gizmo could have
    // gone with the caster.
    ASSERT_NE(GizmoManager::FindFillingGauge(marker), nullptr);
    EXPECT_EQ(GizmoManager::FindFillingGauge(marker)->Instance.CurrentState, GizmoState::Shrinking);
    Steps(0.5f);
    EXPECT_EQ(GizmoManager::FindFillingGauge(marker), nullptr);
}

TEST_F(NpcMarkersTest, AMarkerGoneWithItsSceneObjectWhileTheSkillWarmsUpIsNotReachedAgain) {
    auto* caster = Caster<RangedCastedLineAttackComponent>(1.0f);
    for (int f = 0; f < 300 && !caster->Held.IsWarmingUp(); ++f) Platform::Engine::Step(Dt);
    ASSERT_TRUE(caster->Held.IsWarmingUp());
    const int marker = GizmoManager::NextId() - 1;
    FillingLineGizmo* strip = GizmoManager::FindFillingLine(marker);
    ASSERT_NE(strip, nullptr) << "the line's strip shows";
    // Takes the marker away beneath the skill, which still keeps its id. From the next step on
    // strip must not be used; the test goes on with the id alone.
    Platform::Object::Destroy(strip->GetGameObject());
    Platform::Engine::Step(Dt);
    EXPECT_EQ(GizmoManager::FindFillingLine(marker), nullptr);
    // The warm-up ends and the strike follows with the handle of a marker that is gone; then the caster goes.
    Steps(1.5f);
    // The 1.5 s run covers both the 1 s warm-up and the strike half a second into the cast.
    EXPECT_FALSE(caster->Held.IsWarmingUp());
    Platform::Object::Destroy(caster->GetGameObject());
    Steps(0.1f);
    EXPECT_EQ(GizmoManager::FindFillingLine(marker), nullptr);
    // An unchanged NextId proves that no replacement was made, which a failed lookup of the old id
    // could not show.
    EXPECT_EQ(GizmoManager::NextId(), marker + 1) << "no marker came after it";
}

}  // namespace
