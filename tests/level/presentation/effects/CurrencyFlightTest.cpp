/*
 * Sends gold and ruby flights between two points and steps frame time to check the path, the
 * render queue and how long the static isPlaying flag stays up. Effects are drawn from the scene
 * pools, which the fixture also offers as the default pool, so a test registers its effects before
 * starting a flight. The flag and the flight count are shared by both currencies, which is why
 * overlapping flights are tested and why TearDown releases that state between tests.
 */
#include <gtest/gtest.h>

#include "core/collections/CVCollection.h"
#include "level/presentation/GfxUtil.h"
#include "core/pools/IGfxPool.h"
#include "level/presentation/effects/CurrencyGFXUtil.h"
#include "level/presentation/effects/CvEffectObject.h"
#include "ui/widgets/CvRenderQueueAdjuster.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "support/PresentationFixture.h"

using namespace Corvane::Gameplay::Gfx;
using Corvane::UI::CvRenderQueueAdjuster;
using Platform::Vector3;

namespace {

// A menu's default pool made of the scene pool table the fixture fills.
struct MenuPool : IGfxPool {
    // Borrowed from the fixture, not owned, and null until SetUp assigns it.
    Corvane::Gameplay::Collections::CVCollection<Corvane::Gameplay::Pool::CVPool<PoolableGFXHandler>*>* table = nullptr;
    Corvane::Gameplay::Collections::CVCollection<Corvane::Gameplay::Pool::CVPool<PoolableGFXHandler>*>* GfxPool() override {
        return table;
    }
};

class CurrencyFlightTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        menu.table = SceneEffectPools();
        GfxUtil::SetDefaultPool(&menu);
    }
    void TearDown() override {
        // The default pool is a member of this fixture, so it is withdrawn before the fixture goes
        // and leaves a dangling pointer behind.
        GfxUtil::UnsetDefaultPool();
        CurrencyGFXUtil::Release();
        PresentationFixture::TearDown();
    }
    // Registers templates for three consecutive ids: GoldSource, for example, brings GoldSource +
    // 1 and GoldSource + 2 with it. Each has one effect part as a child.
    void Effects(int32_t first) {
        for (int32_t id = first; id < first + 3; ++id) {
            Handler* h = EffectTemplate("fx" + std::to_string(id), id);
            Child<CvEffectObject>(h->GetGameObject(), "part");
            RegisterScenePool(h, 2);
        }
    }
    MenuPool menu;
};

TEST_F(CurrencyFlightTest, FlightsDrawAboveTheCallingPanel) {
    // One material serves both renderers in all three templates. Writing the queue to it directly,
    // instead of to a renderer's own material, would show in the last check.
    auto shared = std::make_shared<Platform::Material>();
    for (int32_t id = CurrencyGFXUtil::RubySource; id < CurrencyGFXUtil::RubySource + 3; ++id) {
        Handler* h = EffectTemplate("fx" + std::to_string(id), id);
        Child<CvEffectObject>(h->GetGameObject(), "part");
        auto* adjuster = h->GetGameObject()->AddComponent<CvRenderQueueAdjuster>();
        auto* mesh = Child<Platform::MeshRenderer>(h->GetGameObject(), "mesh");
        mesh->SetSharedMaterial(shared);
        auto* sparks = Child<Platform::ParticleSystemRenderer>(h->GetGameObject(), "sparks");
        sparks->SetSharedMaterial(shared);
        adjuster->Renderers.push_back(mesh);
        adjuster->ParticleRenderers.push_back(sparks);
        // A listed renderer that is gone is passed over.
        adjuster->Renderers.push_back(Platform::ObjectRef<Platform::Renderer>());
        RegisterScenePool(h, 2);
    }
    auto linear = [](float t) { return t; };
    CurrencyGFXUtil::PlayRubyGfx(Vector3(0, 0, 0), Vector3(4, 0, 0), linear, 3100);
    Run(0.1f, 0.05f);
    int drawn = 0;
    for (Handler* h : Platform::Object::FindObjectsOfType<Handler>()) {
        // Handlers that are not active in the hierarchy are not being drawn, so their queue does
        // not matter here.
        if (!h->GetGameObject()->ActiveInHierarchy()) continue;
        for (Platform::Renderer* r : h->GetGameObject()->GetComponentsInChildren<Platform::Renderer>(true)) {
            EXPECT_EQ(r->GetMaterial()->RenderQueue(), 3100) << h->UniqueId();
            ++drawn;
        }
    }
    // Without this count the loop would pass even if no effect had started.
    EXPECT_GE(drawn, 2) << "the trail in flight, mesh and sparks";
    EXPECT_EQ(shared->RenderQueue(), 2000) << "the shared material of the templates keeps its queue";
}

TEST_F(CurrencyFlightTest, GoldFlightHoldsTheFlagForAboutOnePointSevenSeconds) {
    Effects(CurrencyGFXUtil::GoldSource);
    auto linear = [](float t) { return t; };
    CurrencyGFXUtil::PlayGoldGfx(Vector3(0, 0, 0), Vector3(4, 0, 0), linear, 3000);
    EXPECT_TRUE(CurrencyGFXUtil::isPlaying);
    Run(0.5f, 0.05f);
    // Half-way along an arc that sags by one unit: below the straight line.
    bool sagging = false;
    for (Handler* h : Platform::Object::FindObjectsOfType<Handler>()) {
        // Both ends lie at y 0, so a straight flight would stay at 0. Anything below -0.1 can come
        // only from the sag.
        if (h->UniqueId() == CurrencyGFXUtil::GoldTrail && h->GetTransform()->Position().y < -0.1f) sagging = true;
    }
    EXPECT_TRUE(sagging);
    // The checks close in on the end from both sides: the flag is still up at 0.5 + 1.1 = 1.6 s
    // and down at 1.8 s.
    Run(1.1f, 0.05f);
    EXPECT_TRUE(CurrencyGFXUtil::isPlaying);
    Run(0.2f, 0.05f);
    EXPECT_FALSE(CurrencyGFXUtil::isPlaying);
}

TEST_F(CurrencyFlightTest, TheFirstOfTwoFlightsDoesNotClearTheFlag) {
    Effects(CurrencyGFXUtil::GoldSource);
    Effects(CurrencyGFXUtil::RubySource);
    auto linear = [](float t) { return t; };
    CurrencyGFXUtil::PlayGoldGfx(Vector3(), Vector3(1, 0, 0), linear, 0);
    Run(0.5f, 0.05f);
    CurrencyGFXUtil::PlayRubyGfx(Vector3(), Vector3(1, 0, 0), linear, 0);
    // Gold is now 1.9 s old and past its end, while ruby is 1.4 s old and still under way. One
    // flight therefore remains and keeps the flag up until ruby, too, has ended at 2.0 s.
    Run(1.4f, 0.05f);
    EXPECT_EQ(CurrencyGFXUtil::Flights(), 1);
    EXPECT_TRUE(CurrencyGFXUtil::isPlaying);
    Run(0.6f, 0.05f);
    EXPECT_FALSE(CurrencyGFXUtil::isPlaying);
}

// No effects are registered here. The flight still raises the flag, logs the id it could not find
// and lowers the flag within a second, so code waiting on the flag is not stuck.
TEST_F(CurrencyFlightTest, MissingEffectsStillLetTheFlagGo) {
    auto linear = [](float t) { return t; };
    CurrencyGFXUtil::PlayRubyGfx(Vector3(), Vector3(1, 0, 0), linear, 0);
    EXPECT_TRUE(CurrencyGFXUtil::isPlaying);
    Run(1.0f, 0.05f);
    EXPECT_FALSE(CurrencyGFXUtil::isPlaying);
    EXPECT_TRUE(Platform::LogSink::Contains("no default effect pool for unique id 10003"));
}

}  // namespace
