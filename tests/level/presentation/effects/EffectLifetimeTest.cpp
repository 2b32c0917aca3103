/*
 * Destroys effects while timers, fades, delayed activations or a currency flight are still
 * outstanding, then runs time past the point where that work was due. The tests read the pending
 * and running counts, or the flight's static flag, to see that nothing stays behind. Work has to
 * be started before the destruction, and the later run has to be longer than the longest delay, or
 * a test would prove nothing.
 */
#include <gtest/gtest.h>

#include "level/presentation/effects/CurrencyGFXUtil.h"
#include "level/presentation/effects/CvCurveAnimation.h"
#include "level/presentation/effects/CvEffectObject.h"
#include "level/presentation/effects/CvEffectShuriken.h"
#include "level/presentation/effects/SimpleGFXHandler.h"
#include "core/loop/WaitForSecondsManager.h"
#include "platform/particles/ParticleSystem.h"
#include "support/PresentationFixture.h"

using namespace Corvane::Gameplay::Gfx;
using Platform::GameObject;

namespace {

// Every piece of waiting work an effect leaves with the timers or the task scheduler must be dropped,
// not run, when its effect is destroyed first (run under AddressSanitizer).
class EffectLifetimeTest : public TestSupport::PresentationFixture {};

TEST_F(EffectLifetimeTest, ParticleEndCheckOfADestroyedEffect) {
    GameObject* go = GameObject::Create("burst");
    // The object stays inactive while its particle values are set. Activation then schedules the
    // end check at once, which is why the count is already 1 with no frame in between.
    go->SetActive(false);
    auto* ps = go->AddComponent<Platform::ParticleSystem>();
    ps->Loop = false;
    ps->StartLifetime = 0.2f;
    go->AddComponent<CvEffectShuriken>();
    go->SetActive(true);
    ASSERT_EQ(Corvane::Gameplay::Tasks::WaitForSecondsManager::PendingCount(), 1) << "the end check waits for the particles";
    Platform::Object::Destroy(go);
    // One second goes well past the 0.2 s particle lifetime, so a check that was still registered
    // would have come due.
    Run(1.0f);
    EXPECT_EQ(Corvane::Gameplay::Tasks::WaitForSecondsManager::PendingCount(), 0) << "dropped, not run again";
    EXPECT_EQ(GameObject::Find("burst"), nullptr);
}

TEST_F(EffectLifetimeTest, CurveFadeAndDeactivationOfADestroyedEffect) {
    GameObject* parent = GameObject::Create("parent");
    auto* anim = Child<CvCurveAnimation>(parent, "anim");
    anim->Duration = 0.1f;
    anim->FadeDuration = 0.2f;
    anim->Bake();
    anim->GetGameObject()->SetActive(true);
    // The fade is under way for one frame when the parent goes, and the animated child is
    // destroyed along with it.
    anim->FadeOut();
    Frame();
    Platform::Object::Destroy(parent);
    Run(1.0f);
    EXPECT_EQ(Corvane::Gameplay::Tasks::TaskUtil::RunningCount(), 0);
}

TEST_F(EffectLifetimeTest, SimpleEffectResetOfADestroyedEffect) {
    GameObject* go = GameObject::Create("trail");
    go->SetActive(false);
    auto* simple = go->AddComponent<SimpleGFXHandler>();
    // The part is due at 1.0 s and the sound at 0.5 s. The destruction comes before any frame, and
    // the 2 s run covers both times.
    Child<CvEffectObject>(go, "part")->StartDelay = 1.0f;
    simple->ScheduledSounds.push_back({"Missing", 0.5f, &go->GetTransform(), false, false, 0, 0});
    simple->Init();
    simple->Play();  // a pending activation and a scheduled sound
    Platform::Object::Destroy(go);
    Run(2.0f);
    EXPECT_EQ(Corvane::Gameplay::Tasks::TaskUtil::RunningCount(), 0);
}

TEST_F(EffectLifetimeTest, CurrencyFlightWhoseTrailIsDestroyedMidFlight) {
    Handler* trail = EffectTemplate("trail", CurrencyGFXUtil::GoldTrail);
    Child<CvEffectObject>(trail->GetGameObject(), "part");
    RegisterScenePool(trail, 1);
    // Hands the scene's effect table to code that asks for a default pool. The object is local to
    // the test, so it must be unregistered before the function returns, or the default would point
    // to a dead stack object.
    struct MenuPool : IGfxPool {
        Corvane::Gameplay::Pool::Scene::ScenePool::PoolTable<PoolableGFXHandler>* table = nullptr;
        Corvane::Gameplay::Collections::CVCollection<Corvane::Gameplay::Pool::CVPool<PoolableGFXHandler>*>* GfxPool()
            override {
            return table;
        }
    } menu;
    menu.table = SceneEffectPools();
    Corvane::Gameplay::Gfx::GfxUtil::SetDefaultPool(&menu);
    // The trail travels from the origin to x = 3 with a curve that returns its input unchanged.
    CurrencyGFXUtil::PlayGoldGfx(Platform::Vector3(), Platform::Vector3(3, 0, 0), [](float t) { return t; }, 0);
    Run(0.3f);
    // The trails are picked out by their id and destroyed directly, without being handed back to
    // the pool, while the flight is under way.
    for (Handler* h : Platform::Object::FindObjectsOfType<Handler>()) {
        if (h->UniqueId() == CurrencyGFXUtil::GoldTrail) Platform::Object::Destroy(h->GetGameObject());
    }
    Run(2.0f);
    // The flag is static, so it must fall back to false even though the trail it was set for is
    // gone.
    EXPECT_FALSE(CurrencyGFXUtil::isPlaying);
    Corvane::Gameplay::Gfx::GfxUtil::UnsetDefaultPool();
    CurrencyGFXUtil::Release();
}

}  // namespace
