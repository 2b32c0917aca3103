/*
 * Drives the level's gizmos frame by frame, from creation through fill, hold and shrink to the
 * hand-back. A create call returns a record with an id and the pool served from, the id finds the
 * live component, and the tests read its scale, state and position after a known number of frames.
 * The pool's free count and the manager's shown count tell whether a gizmo really left. The
 * fixture must author the pool slots before the pool is set up, and set up the manager last. The
 * arrow at the end runs without the manager, on tweens of its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "core/pools/GlobalPool.h"
#include "level/presentation/PoolKinds.h"
#include "level/presentation/effects/ArrowGizmo.h"
#include "level/presentation/effects/GizmoManager.h"
#include "level/presentation/services/BossSkillPresentation.h"
#include "platform/tween/Tweens.h"
#include "platform/audio/AudioManager.h"
#include "support/PresentationFixture.h"

using namespace Corvane::Gameplay::Gizmos;
using Corvane::Gameplay::Pool::GlobalPool;
using Corvane::Gameplay::Unit::Teams;
using Platform::GameObject;
using Platform::Quaternion;
using Platform::Vector3;

namespace {

// Rebuilds the global pool and the manager around each test. A slot stocks two instances, so a
// free count of 2 means nothing is on loan.
class GizmoManagerTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        global = GameObject::Create("GlobalPool")->AddComponent<GlobalPool>();
        Make<Slots::AllyGaugeGizmo>("allyGauge");
        Make<Slots::EnemyGaugeGizmo>("enemyGauge");
        Make<Slots::EnemyFillingGaugeGizmo>("enemyFillingGauge");
        Make<Slots::EnemyLineGizmo>("enemyLine");
        Make<Slots::EnemyFillingLineGizmo>("enemyFillingLine");
        // Comes after the five slots are authored and before the manager starts, because the
        // manager lends gizmos out of these pools.
        GlobalPool::Setup();
        GizmoManager::Setup();
    }
    void TearDown() override {
        // The manager goes first: its release hands shown gizmos back, so the pools must still be
        // there to take them.
        GizmoManager::Release();
        GlobalPool::Release();
        PresentationFixture::TearDown();
    }
    // Authors one slot from an inactive template carrying the slot's kind of gizmo. The kind is
    // known at compile time, so only the fields that kind has are touched.
    template <class Slot>
    void Make(const char* name) {
        using T = typename Slot::Kind;
        GameObject* templ = GameObject::Create(name);
        templ->SetActive(false);
        T* gizmo = templ->AddComponent<T>();
        // At 90 a second a 1/60 s frame turns the gauge by 1.5, enough to pass the spin check's
        // threshold of 1.0.
        if constexpr (std::is_same_v<T, GaugeGizmo>) gizmo->SpinVelocity = 90.0f;
        // The filling kinds scale a second transform inside the outer shape, so their template
        // needs a child for the field to point at.
        if constexpr (std::is_same_v<T, FillingGaugeGizmo> || std::is_same_v<T, FillingLineGizmo>) {
            GameObject* inner = GameObject::Create("inner");
            inner->GetTransform().SetParent(&templ->GetTransform(), false);
            if constexpr (std::is_same_v<T, FillingGaugeGizmo>) gizmo->InnerGauge = &inner->GetTransform();
            else gizmo->InnerLine = &inner->GetTransform();
        }
        // The 2 is the stock of instances, which the tests compare with the free count and which
        // allows two gizmos of one kind at once.
        global->Authored<Slot>() = {templ, 2};
    }
    GlobalPool* global = nullptr;
    static constexpr float Dt = 1.0f / 60.0f;
};

// Walks one gauge through its whole life. The radius 3 gives a diameter of 6, reached in four
// frames of 1.5.
TEST_F(GizmoManagerTest, GaugeGrowsHoldsSpinsShrinksAndGoesBack) {
    GizmoInstance<GaugeGizmo> r = GizmoManager::CreateGaugeGizmo(Teams::HeroesTeam, Vector3(1, 0, 2), 2.0f, 3.0f);
    ASSERT_NE(r.InstanceId, 0);
    GaugeGizmo* g = GizmoManager::FindGauge(r.InstanceId);
    ASSERT_NE(g, nullptr);
    // The team picks the pool: the heroes' team draws from the enemy slot, while the player team
    // in a later test draws from the ally slot.
    EXPECT_EQ(r.Pool, GlobalPool::Pool<Slots::EnemyGaugeGizmo>());
    EXPECT_TRUE(g->GetGameObject()->ActiveSelf());
    EXPECT_EQ(g->GetTransform()->Position(), Vector3(1, 0, 2));
    const auto sounds = Platform::Audio::AudioManager::JournalOf(Platform::Audio::AudioCall::Kind::PlayRefused);
    ASSERT_EQ(sounds.size(), 1u);  // no such group here, but it was asked for
    EXPECT_EQ(sounds[0].Name, "Area-Gizmo-Show");
    // Phases: 1.5 a frame up to the diameter 6 (about 1/15 s), held, shrunk in 1/15 s.
    struct Step {
        // Frames add up from row to row: the checks fall after frames 1, 3 and 4, at 1.5, 4.5 and
        // 6.0, and the state turns idle on the very frame that reaches full size.
        int frames;
        float x;
        GizmoState state;
    } steps[] = {{1, 1.5f, GizmoState::Filling}, {2, 4.5f, GizmoState::Filling}, {1, 6.0f, GizmoState::Idle}};
    for (const Step& s : steps) {
        Frames(s.frames, Dt);
        EXPECT_NEAR(g->GetTransform()->LocalScale().x, s.x, 1e-4f);
        EXPECT_EQ(g->Instance.CurrentState, s.state);
    }
    EXPECT_EQ(g->GetTransform()->LocalScale().y, 0.0f);
    const Quaternion before = g->GetTransform()->LocalRotation();
    Frame(Dt);
    EXPECT_GT(Quaternion::Angle(before, g->GetTransform()->LocalRotation()), 1.0f);  // spinning while held
    while (Platform::Time::time() < 2.0f - 1e-4f) Frame(Dt);
    // The loop above stops at 2 s less a small tolerance for summed float steps, so one more frame
    // puts the clock past the duration.
    Frame(Dt);
    EXPECT_EQ(g->Instance.CurrentState, GizmoState::Shrinking);
    // Shrinking from 6 by 1.5 a frame takes four frames; five leave room for the one that removes
    // the gizmo.
    Frames(5, Dt);
    EXPECT_EQ(GizmoManager::FindGauge(r.InstanceId), nullptr);
    // The pointer may still be read here because the pool keeps the object and just switches it
    // off.
    EXPECT_FALSE(g->GetGameObject()->ActiveSelf());
    EXPECT_EQ(GlobalPool::Pool<Slots::EnemyGaugeGizmo>()->FreeCount(), 2);
    GizmoManager::CancelGizmo(r);  // expired: nothing
    GizmoManager::RemoveGizmo(r);
}

TEST_F(GizmoManagerTest, FillingGaugeFillsOverItsDurationThenShrinks) {
    auto r = GizmoManager::CreateFillingGaugeGizmo(Teams::None, Vector3(), 1.5f, 1.0f);
    FillingGaugeGizmo* g = GizmoManager::FindFillingGauge(r.InstanceId);
    ASSERT_NE(g, nullptr);
    Platform::Transform* inner = g->InnerGauge.Get();
    // Half of the 1.5 s duration, so the inner gauge should stand at half scale. The tolerance of
    // 0.03 is just under one 0.05 s step, which adds about 0.033.
    Run(0.75f, 0.05f);
    EXPECT_NEAR(inner->LocalScale().x, 0.5f, 0.03f);
    Run(0.8f, 0.05f);
    EXPECT_EQ(inner->LocalScale(), Vector3(1, 0, 1));
    // At 1.55 s the fill is over, but with steps this coarse the short shrink may be under way or
    // already done, so both outcomes count.
    EXPECT_EQ(g->Instance.CurrentState == GizmoState::Shrinking || GizmoManager::FindFillingGauge(r.InstanceId) == nullptr,
              true);
    Run(0.2f, 0.05f);
    EXPECT_EQ(GizmoManager::FindFillingGauge(r.InstanceId), nullptr);
}

// A boss skill's warm-up marker is the level's filling gauge, and the skill's early end takes it
// down before its time.
TEST_F(GizmoManagerTest, ABossSkillsWarmUpMarkerIsAFillingGaugeItsSkillCanCancel) {
    Corvane::Gameplay::Gfx::BossSkillPresentation skills;
    const int kept = skills.CreateFillingGaugeGizmo(Teams::None, Vector3(1, 0, 1), 1.5f, 1.0f);
    const int cancelled = skills.CreateFillingGaugeGizmo(Teams::None, Vector3(2, 0, 2), 1.5f, 1.0f);
    ASSERT_NE(kept, 0);
    ASSERT_NE(cancelled, 0);
    ASSERT_NE(GizmoManager::FindFillingGauge(kept), nullptr);
    EXPECT_EQ(GizmoManager::FindFillingGauge(kept)->GetTransform()->Position(), Vector3(1, 0, 1));
    skills.CancelGizmo(cancelled);
    // Id 0 stands for no gizmo, as the checks above show, so cancelling it must leave the kept
    // marker alone.
    skills.CancelGizmo(0);
    // Half a second is far short of the 1.5 s duration, so a marker missing now was cancelled and
    // did not expire.
    Run(0.5f, 0.05f);
    EXPECT_EQ(GizmoManager::FindFillingGauge(cancelled), nullptr);
    EXPECT_NE(GizmoManager::FindFillingGauge(kept), nullptr) << "the other marker fills on";
}

TEST_F(GizmoManagerTest, AFillingGizmoOfNoDurationIsFullAtOnce) {
    auto r = GizmoManager::CreateFillingLineGizmo(Teams::HeroesTeam, Vector3(), Quaternion(), 0.0f, 4.0f, 1.0f);
    FillingLineGizmo* g = GizmoManager::FindFillingLine(r.InstanceId);
    ASSERT_NE(g, nullptr);
    // There is no span to measure progress against, so a single frame has to take the inner line
    // to its full 1.0 and go straight on to shrinking.
    Frame(Dt);
    EXPECT_EQ(g->InnerLine->LocalScale().y, 1.0f);
    EXPECT_EQ(g->Instance.CurrentState, GizmoState::Shrinking);
}

TEST_F(GizmoManagerTest, LineStartsWithItsWidthAndGrowsAlongZ) {
    auto r = GizmoManager::CreateLineGizmo(Teams::HeroesTeam, Vector3(), Quaternion::Euler(0, 90, 0), 1.0f, 8.0f, 2.0f);
    LineGizmo* g = GizmoManager::FindLine(r.InstanceId);
    ASSERT_NE(g, nullptr);
    // Width 2 sits on x from the start and length begins at 0 on z. Five frames later z is exactly
    // 8, so growth is clamped at the length and does not overshoot.
    EXPECT_EQ(g->GetTransform()->LocalScale(), Vector3(2, 1, 0));
    Frames(5, Dt);
    EXPECT_EQ(g->GetTransform()->LocalScale(), Vector3(2, 1, 8));
    EXPECT_EQ(g->Instance.CurrentState, GizmoState::Idle);
}

TEST_F(GizmoManagerTest, CancelShrinksFromTheCurrentSizeAndIdsFollowEachOther) {
    auto a = GizmoManager::CreateGaugeGizmo(Teams::HeroesTeam, Vector3(), 5.0f, 3.0f);
    auto b = GizmoManager::CreateGaugeGizmo(Teams::PlayerTeam, Vector3(), 5.0f, 3.0f);
    EXPECT_EQ(b.InstanceId, a.InstanceId + 1);
    EXPECT_EQ(b.Pool, GlobalPool::Pool<Slots::AllyGaugeGizmo>());
    Frame(Dt);
    GizmoManager::CancelGizmo(a);
    // A cancelled gizmo keeps its id while it shrinks. One frame had grown it to 1.5, so one frame
    // of shrinking brings it to 0 and the next drops it.
    GaugeGizmo* g = GizmoManager::FindGauge(a.InstanceId);
    EXPECT_EQ(g->Instance.CurrentState, GizmoState::Shrinking);
    Frame(Dt);
    EXPECT_NEAR(g->GetTransform()->LocalScale().x, 0.0f, 1e-4f);
    Frame(Dt);
    EXPECT_EQ(GizmoManager::FindGauge(a.InstanceId), nullptr);
    // Removing skips the shrink: the count is 0 with no frame run in between.
    GizmoManager::RemoveGizmo(b);
    EXPECT_EQ(GizmoManager::ShownCount(), 0);
}

TEST_F(GizmoManagerTest, FollowersGlideHalfWayAndStopWhenTheTargetGoes) {
    GameObject* target = GameObject::Create("target");
    target->GetTransform().SetPosition(Vector3(8, 5, 0));
    // The largest float as duration keeps the gauge from expiring while the target is moved and
    // destroyed.
    auto r = GizmoManager::CreateFollowerGaugeGizmo(Teams::HeroesTeam, Vector3(0, 1, 0),
                                                    std::numeric_limits<float>::max(), 1.0f, &target->GetTransform());
    GaugeGizmo* g = GizmoManager::FindGauge(r.InstanceId);
    Frames(5, Dt);  // full, now holding
    const Vector3 before = g->GetTransform()->Position();
    Frame(Dt);
    // A frame covers half of the distance left on x: from 4 towards 8 it would reach 6, then 7.
    // Height stays at the 1 given on creation, although the target is at 5.
    EXPECT_NEAR(g->GetTransform()->Position().x, before.x + (8 - before.x) * 0.5f, 1e-4f);
    EXPECT_EQ(g->GetTransform()->Position().y, 1.0f);
    Platform::Object::Destroy(target);
    Frames(3, Dt);
    const Vector3 still = g->GetTransform()->Position();
    Frame(Dt);
    EXPECT_EQ(g->GetTransform()->Position(), still);

    GameObject* follow = GameObject::Create("follow");
    // One object serves as both the point to follow and the point to look at, which leaves a zero
    // direction that must not spoil the rotation.
    auto line = GizmoManager::CreateFollowerLineGizmo(Teams::HeroesTeam, Vector3(), Quaternion(), 10.0f, 2.0f, 1.0f,
                                                      &follow->GetTransform(), &follow->GetTransform());
    Frames(10, Dt);  // looking at the point it stands on: its rotation stays sound
    EXPECT_EQ(GizmoManager::FindLine(line.InstanceId)->GetTransform()->Rotation(), Quaternion());
}

TEST_F(GizmoManagerTest, ReleaseHandsEveryGizmoBackAndIdsKeepCounting) {
    auto a = GizmoManager::CreateGaugeGizmo(Teams::HeroesTeam, Vector3(), 5.0f, 3.0f);
    GizmoManager::Release();
    EXPECT_EQ(GlobalPool::Pool<Slots::EnemyGaugeGizmo>()->FreeCount(), 2);
    GizmoManager::Setup();
    auto b = GizmoManager::CreateGaugeGizmo(Teams::HeroesTeam, Vector3(), 5.0f, 3.0f);
    // Ids go on across a release and a new setup, so a record kept from before cannot match a
    // later gizmo.
    EXPECT_GT(b.InstanceId, a.InstanceId);
}

TEST_F(GizmoManagerTest, AGizmoDestroyedWithItsSceneIsDroppedWithoutHandBack) {
    auto r = GizmoManager::CreateGaugeGizmo(Teams::HeroesTeam, Vector3(), 0.1f, 1.0f);
    // Destroyed behind the manager's back, as a scene change would do, so the pool must not
    // receive a dead object.
    Platform::Object::Destroy(GizmoManager::FindGauge(r.InstanceId)->GetGameObject());
    Frames(20, Dt);  // it would have shrunk out and gone back by now
    EXPECT_EQ(GizmoManager::FindGauge(r.InstanceId), nullptr);
    GizmoManager::RemoveGizmo(r);
}

TEST_F(GizmoManagerTest, GizmosOfEveryKindDestroyedWithTheirSceneStopCountingAndTheirEntriesGo) {
    using Make = std::function<GameObject*()>;
    const struct {
        const char* kind;
        Make make;
    } cases[] = {
        {"gauge", [] { return GizmoManager::FindGauge(GizmoManager::CreateGaugeGizmo(Teams::HeroesTeam, Vector3(), 5.0f, 1.0f).InstanceId)->GetGameObject(); }},
        {"filling gauge",
         [] {
             return GizmoManager::FindFillingGauge(GizmoManager::CreateFillingGaugeGizmo(Teams::HeroesTeam, Vector3(), 5.0f, 1.0f).InstanceId)
                 ->GetGameObject();
         }},
        {"line",
         [] {
             return GizmoManager::FindLine(GizmoManager::CreateLineGizmo(Teams::HeroesTeam, Vector3(), Quaternion(), 5.0f, 2.0f, 1.0f).InstanceId)
                 ->GetGameObject();
         }},
        {"filling line",
         [] {
             return GizmoManager::FindFillingLine(
                        GizmoManager::CreateFillingLineGizmo(Teams::HeroesTeam, Vector3(), Quaternion(), 5.0f, 2.0f, 1.0f).InstanceId)
                 ->GetGameObject();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        GameObject* kept = c.make();
        // Two per kind is the pool's whole stock. One is destroyed while the other stays, to show
        // that dropping an entry does not disturb its neighbour.
        GameObject* doomed = c.make();
        ASSERT_EQ(GizmoManager::ShownCount(), 2);
        // Immediate destruction lets the count be checked before any frame has run, while the
        // entry is still in the manager's list.
        Platform::Object::DestroyImmediate(doomed);
        EXPECT_EQ(GizmoManager::ShownCount(), 1) << "a gizmo gone with its scene is no longer shown";
        Frames(3, Dt);  // the steps walk past the gone entry and drop it
        EXPECT_EQ(GizmoManager::ShownCount(), 1);
        Platform::Object::DestroyImmediate(kept);
        Frames(1, Dt);
        EXPECT_EQ(GizmoManager::ShownCount(), 0);
    }
    // Releasing after all that reaches none of the gone objects.
    GizmoManager::Release();
    GizmoManager::Setup();
    EXPECT_EQ(GizmoManager::ShownCount(), 0);
}

TEST_F(GizmoManagerTest, ArrowBobsFollowsAndTakesItsTweensWithIt) {
    GameObject* target = GameObject::Create("target");
    target->GetTransform().SetPosition(Vector3(3, 0, 4));
    GameObject* go = GameObject::Create("arrow");
    // Kept inactive while the fields are filled in, so the arrow has its height, rotation flag and
    // target by the time it is first enabled.
    go->SetActive(false);
    auto* arrow = go->AddComponent<ArrowGizmo>();
    arrow->Height = 2.0f;
    arrow->Rotate = true;
    arrow->TransformFollow = &target->GetTransform();
    go->SetActive(true);
    Run(1.0f, 0.05f);
    // One second takes the arrow up to its height of 2 and the next brings it down again, while x
    // and z come from the target.
    EXPECT_NEAR(go->GetTransform().Position().y, 2.0f, 0.05f);
    EXPECT_EQ(go->GetTransform().Position().x, 3.0f);
    EXPECT_EQ(go->GetTransform().Position().z, 4.0f);
    Run(1.0f, 0.05f);
    EXPECT_NEAR(go->GetTransform().Position().y, 0.0f, 0.05f);  // and back down
    EXPECT_EQ(Platform::Tweening::Tweens::ActiveCount(), 2u);
    Platform::Object::Destroy(go);
    // The frames let the destruction take effect. A tween that outlived the arrow would still be
    // counted here.
    Frames(2);
    EXPECT_EQ(Platform::Tweening::Tweens::ActiveCount(), 0u);
}

}  // namespace
