/*
 * Plays one enemy cast through pools, lighting, sound and effects, and follows it until its effect
 * and its gizmo are back in their pools. SetUp fills the global pool before the gizmo manager is
 * set up and finishes the lighting change before the test begins. The test steps time in short
 * runs, reading the audio journal, the effect's activated and deactivated counts and the unit's
 * last colour at moments chosen around the configured delays. The last part uses frames of 1 ms to
 * time the effect's return.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/pools/GlobalPool.h"
#include "level/presentation/PoolKinds.h"
#include "level/presentation/GfxUtil.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/effects/CvCurveAnimation.h"
#include "level/presentation/effects/CvEffectShuriken.h"
#include "level/presentation/effects/CvLineRenderer.h"
#include "level/presentation/effects/GfxRunHandle.h"
#include "level/presentation/effects/GizmoManager.h"
#include "level/presentation/lighting/VertexLightingUtil.h"
#include "level/presentation/lighting/VertexLitObject.h"
#include "platform/audio/AudioManager.h"
#include "platform/math/AnimationCurve.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "support/PresentationFixture.h"

using namespace Corvane::Gameplay;
using Platform::Audio::AudioCall;
using Platform::Audio::AudioManager;
using Platform::Color32;
using Platform::GameObject;
using Platform::Vector3;

namespace {

// A small level: a lit unit, an enemy cast that marks the ground with a filling gizmo while a
// three-child effect (particles, a curve animation, a line) plays on the unit, a hit, and a graceful
// stop of the effect.
class EffectsLevelTest : public TestSupport::PresentationFixture {
protected:
    static constexpr int32_t CastEffect = 42;

    void SetUp() override {
        PresentationFixture::SetUp();
        for (const char* group : {"Cast-Start", "Cast-Whoosh", "Cast-End", "Area-Gizmo-Show"}) {
            AudioManager::CreateSoundGroup({group, {{group, 0.3f, 1.0f}}, false, "SFX"});
        }
        GameObject* gizmo = GameObject::Create("enemyFillingGauge");
        gizmo->SetActive(false);
        auto* filling = gizmo->AddComponent<Gizmos::FillingGaugeGizmo>();
        GameObject* inner = GameObject::Create("inner");
        inner->GetTransform().SetParent(&gizmo->GetTransform(), false);
        filling->InnerGauge = &inner->GetTransform();
        auto* global = GameObject::Create("GlobalPool")->AddComponent<Pool::GlobalPool>();
        // The slot holds a single instance, so a free count of 1 later in the test means the gizmo
        // came back.
        global->Authored<Gizmos::Slots::EnemyFillingGaugeGizmo>() = {gizmo, 1};
        Pool::GlobalPool::Setup();
        Gizmos::GizmoManager::Setup();
        Lighting::VertexLightingSceneConfig lighting;
        lighting.MapPresets = {{Lighting::VertexLightingTimeIndex::Day, Color32(200, 200, 200, 255), {}}};
        Lighting::VertexLightingUtil::Setup(lighting);
        Platform::Task variant = Lighting::VertexLightingUtil::SetVertexLightVariant(Lighting::VertexLightingTimeIndex::Day, true);
        // The change of lighting is a task that advances on MoveNext; running it out here puts the
        // Day colours in place before any unit is lit.
        while (variant.MoveNext()) {
        }
    }
    void TearDown() override {
        // The gizmo manager draws on the global pool, so it is released while the pool still
        // exists.
        Gizmos::GizmoManager::Release();
        Lighting::VertexLightingUtil::Release();
        Pool::GlobalPool::Release();
        PresentationFixture::TearDown();
    }

    EffectPool* CastTemplate() {
        Handler* fx = EffectTemplate("cast", CastEffect);
        fx->StartSound = "Cast-Start";
        fx->EndSound = "Cast-End";
        fx->ScheduledSounds.push_back({"Cast-Whoosh", 0.2f, &fx->GetGameObject()->GetTransform(), true, false, 0, 0});
        auto* ps = Child<Platform::ParticleSystem>(fx->GetGameObject(), "sparks");
        // Looping sparks would not end by themselves; after a stop, those already out live on for
        // up to 0.3 s, which makes this child the last to finish.
        ps->Loop = true;
        ps->StartLifetime = 0.3f;
        ps->GetGameObject()->AddComponent<Gfx::CvEffectShuriken>();
        auto* curve = Child<Gfx::CvCurveAnimation>(fx->GetGameObject(), "glow");
        curve->GetGameObject()->AddComponent<Platform::MeshRenderer>()->SetSharedMaterial(
            std::make_shared<Platform::Material>("glow", std::vector<std::string>{"_TintColor"}, "tex"));
        Gfx::CvCurveInfo color;
        color.AnimationType = Gfx::CvCurveInfo::CurveType::MaterialColor;
        color.AnimationCurve = Platform::AnimationCurve::Linear(0, 0, 1, 1);
        curve->CurveList = {color};
        curve->Repeat = true;
        curve->FadeInOut = true;
        curve->FadeDuration = 0.1f;
        curve->StartDelay = 0.03f;  // one tenth of a second
        auto* line = Child<Gfx::CvLineRenderer>(fx->GetGameObject(), "tether");
        line->GetGameObject()->AddComponent<Platform::LineRenderer>();
        line->TargetPosition = Vector3(0, 0, 5);
        // A pool of one: while the cast plays the free count is 0, and its rise is how the test
        // sees the effect come back.
        return RegisterScenePool(fx, 1);
    }

    Lighting::VertexLitObject* Unit() {
        GameObject* unit = GameObject::Create("orc");
        unit->SetActive(false);
        auto* filter = unit->AddComponent<Platform::MeshFilter>();
        filter->sharedMesh = std::make_shared<Platform::Mesh>();
        filter->sharedMesh->vertices = {Vector3(), Vector3(0, 1, 0), Vector3(1, 0, 0)};
        auto* lit = unit->AddComponent<Lighting::VertexLitObject>();
        lit->CheckForDynamicMeshes = true;
        lit->HasTakeDamageEffect = true;
        unit->SetActive(true);
        return lit;
    }
    static std::vector<std::string> PlayedSounds() {
        std::vector<std::string> names;
        for (const AudioCall& c : AudioManager::Journal()) {
            // Keeps the three calls that start a 3D sound, in the order they were made, and passes
            // over other journal entries.
            if (c.Op == AudioCall::Kind::Play3DAtTransform || c.Op == AudioCall::Kind::Play3DFollowTransform ||
                c.Op == AudioCall::Kind::Play3DAtPosition) {
                names.push_back(c.Name);
            }
        }
        return names;
    }
};

TEST_F(EffectsLevelTest, ACastPlaysWarnsFlashesAndFreesItsEffect) {
    EffectPool* pool = CastTemplate();
    Lighting::VertexLitObject* unit = Unit();
    const Color32 rest = unit->LastColor;
    EXPECT_EQ(rest, Color32(40, 40, 40, 255));

    Handler* cast = Gfx::GfxUtil::PlayPooledGfxAndReparent(CastEffect, unit->GetGameObject(), 1.0f);
    Gfx::GfxRunHandle run(cast);
    ASSERT_NE(cast, nullptr);
    auto warning = Gizmos::GizmoManager::CreateFillingGaugeGizmo(Corvane::Gameplay::Unit::Teams::HeroesTeam,
                                                                  unit->GetTransform()->Position(), 1.0f, 2.0f);
    ASSERT_NE(warning.InstanceId, 0);
    EXPECT_EQ(cast->ActivatedEffects, 2);  // particles and line at once, the curve after its delay
    // 0.3 s lies past the curve's delay and the whoosh scheduled at 0.2 s, so the third child is
    // active and the third sound has played.
    Run(0.3f);
    EXPECT_EQ(cast->ActivatedEffects, 3);
    EXPECT_EQ((std::vector<std::string>{"Cast-Start", "Area-Gizmo-Show", "Cast-Whoosh"}), PlayedSounds());

    // The warning fills for its second, then shrinks away.
    Run(0.75f);
    // At 1.05 s the gauge is full but still shrinking and must be found; at 1.25 s it must be
    // gone.
    EXPECT_NE(Gizmos::GizmoManager::FindFillingGauge(warning.InstanceId), nullptr);
    Run(0.2f);
    EXPECT_EQ(Gizmos::GizmoManager::FindFillingGauge(warning.InstanceId), nullptr);
    EXPECT_EQ(Pool::GlobalPool::Pool<Gizmos::Slots::EnemyFillingGaugeGizmo>()->FreeCount(), 1);

    // The strike lands: the unit flashes, then settles at its resting colour.
    unit->PlayDamageEffect();
    Run(0.2f);
    EXPECT_GT(unit->LastColor.r, rest.r);
    Run(0.5f);
    EXPECT_EQ(unit->LastColor, rest);

    // A graceful stop: the line ends at once, the glow after its fade, the sparks after their
    // particles; the effect is back in its pool 0.01 s after the last of them.
    run.Stop();
    EXPECT_TRUE(cast->Stopped());
    EXPECT_EQ(cast->DeactivatedEffects, 1);
    float lastEnd = -1.0f;
    while (Platform::Time::time() < 10.0f && pool->FreeCount() == 0) {
        // The count is read before the frame so that the step from below 3 to 3 is caught once,
        // and its time becomes lastEnd. Reaching 10 s ends the loop even if the effect does not
        // come back.
        const int before = cast->DeactivatedEffects;
        Frame(0.001f);
        if (cast->DeactivatedEffects == 3 && before < 3) lastEnd = Platform::Time::time();
    }
    // Still -1 if the third end was missed, which would make the timing check below meaningless.
    ASSERT_GT(lastEnd, 0.0f);
    // Frames of 0.001 s leave the measured gap uncertain by about a frame, hence the 0.0015
    // tolerance.
    EXPECT_NEAR(Platform::Time::time() - lastEnd, 0.01f, 0.0015f);
    EXPECT_EQ(PlayedSounds().back(), "Cast-End");
    EXPECT_FALSE(cast->GetGameObject()->ActiveSelf());
    // The effect was parented to the unit for the cast, so its return to the pool has to detach it
    // as well as deactivate it.
    EXPECT_EQ(cast->GetTransform()->Parent(), nullptr);
    EXPECT_FALSE(run.Playing());
}

}  // namespace
