/*
 * Checks the services that the game rules call to show things: effects, copies of worn visuals,
 * quality limits, model flashes, camera shakes and health bars. Calls go in through the
 * presentation classes, and results are read from what lies behind them, such as pool counts,
 * engine object counts, model colours, recorded camera calls and the health bar registry. Effect
 * runs are addressed by integer handles, with zero for a run that did not start. The pool tests
 * share one baked visual kept by the fixture, which has to be baked before its spare copies can be
 * counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "core/pools/scene/ScenePool.h"
#include "game/CompositionRoot.h"
#include "level/presentation/GfxUtil.h"
#include "level/presentation/GraphicsQualitySetting.h"
#include "level/presentation/PoolableGFXHandlerInstantiator.h"
#include "level/presentation/effects/CvEffectObject.h"
#include "level/presentation/lighting/VertexLitObject.h"
#include "level/presentation/services/BossControllerPresentation.h"
#include "level/presentation/services/EffectVisuals.h"
#include "level/presentation/services/NpcPresentation.h"
#include "level/presentation/services/UnitPresentation.h"
#include "platform/camera/CameraEffects.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "support/HudFixture.h"
#include "units/boss/controllers/IBossControllerServices.h"
#include "units/core/effects/IEffectVisuals.h"
#include "units/core/rules/IUnitPresentation.h"
#include "units/npc/INpcPresentation.h"

using namespace Corvane::Gameplay;
using Gfx::GraphicsQuality;
using Platform::GameObject;
using Platform::Vector3;

namespace {

class PresentationServicesTest : public TestSupport::HudFixture {
protected:
    // A pooled effect that plays for a second: its one child starts after that.
    GameObject* Effect(int32_t id, int capacity = 2) {
        Handler* h = EffectTemplate("fx" + std::to_string(id), id);
        Child<Gfx::CvEffectObject>(h->GetGameObject(), "part")->StartDelay = 1.0f;
        RegisterScenePool(h, capacity);
        return h->GetGameObject();
    }
    static EffectPool* PoolOf(int32_t id) { return SceneEffectPools()->Item(id, nullptr); }
    // A passive's visual as the passives bake it, one copy, with the copies kept ahead; and its scene pool.
    void BakeAsAPassive(Handler& effect) {
        // The bake gives the pool its one copy, and the call after it makes the spares that the
        // pool later grows into. A second round for the same effect adds one more to the pool.
        Pool::Scene::ScenePool::AddGFXToBeBaked(effect.GetGameObject(), 1);
        unitPresentation.KeepWornCopies(*effect.GetGameObject());
    }
    // Remembers the template in visual, which SparesOfVisual and further bakes rely on.
    EffectPool* BakeVisual(int32_t id) {
        visual = EffectTemplate("mark" + std::to_string(id), id);
        BakeAsAPassive(*visual);
        return PoolOf(id);
    }
    // Needs BakeVisual to have run, since visual is null until then.
    int SparesOfVisual() const { return Pool::Specifics::PoolableGFXHandlerInstantiator::SpareCount(*visual->GetGameObject()); }

    Gfx::UnitPresentation unitPresentation;
    Handler* visual = nullptr;
    static Lighting::VertexLitObject* LitModel(GameObject* unit) {
        GameObject* model = GameObject::Create("model");
        // Kept inactive while its flags are set, so that switching the model on at the end finds
        // them in place.
        model->SetActive(false);
        model->GetTransform().SetParent(&unit->GetTransform(), false);
        auto* lit = model->AddComponent<Lighting::VertexLitObject>();
        lit->SetupAndRegisterOnEnable = false;
        lit->HasTakeDamageEffect = true;
        model->SetActive(true);
        return lit;
    }
};

TEST_F(PresentationServicesTest, TheGameInstallsThePresentationBehindTheRules) {
    // Installed once for the run; a recording fake may have replaced one meanwhile, so each is put back.
    Corvane::Game::CompositionRoot::InstallPresentation();
    // The casts look for the concrete class, so an empty slot fails as well as one that holds some
    // other implementation.
    EXPECT_NE(dynamic_cast<Gfx::UnitPresentation*>(Unit::IUnitPresentation::Current.Get()), nullptr);
    EXPECT_NE(dynamic_cast<Gfx::NpcPresentation*>(Unit::Npc::INpcPresentation::Current.Get()), nullptr);
    EXPECT_NE(dynamic_cast<Gfx::EffectVisuals*>(Unit::IEffectVisuals::Current.Get()), nullptr);
    EXPECT_NE(dynamic_cast<Gfx::BossControllerPresentation*>(&Unit::Bosses::IBossControllerServices::Current()), nullptr);
}

TEST_F(PresentationServicesTest, EffectHandlesStopOnlyTheirOwnRun) {
    // A capacity of one forces the second run onto the very instance that the first one used,
    // which is the case where an old number could do damage.
    GameObject* templateObject = Effect(500, 1);
    Gfx::EffectVisuals visuals;
    GameObject* unit = GameObject::Create("unit");

    const int first = visuals.PlayAttached(*templateObject, unit->GetTransform(), 1.0f);
    ASSERT_GT(first, 0);
    EXPECT_EQ(PoolOf(500)->FreeCount(), 0);
    visuals.Stop(first, true);
    Frame();
    EXPECT_EQ(PoolOf(500)->FreeCount(), 1) << "stopped at once and back in its pool";

    // The one instance now serves a second run; the first number must not reach it.
    const int second = visuals.PlayAt(*templateObject, Vector3(1, 0, 0), Vector3(1, 1, 1), 1.0f);
    ASSERT_GT(second, 0);
    EXPECT_NE(second, first);
    visuals.Stop(first, true);
    visuals.Stop(first, true);
    Frame();
    EXPECT_EQ(PoolOf(500)->FreeCount(), 0) << "a stale number leaves the new run playing";
    visuals.Stop(second, false);
    // The second stop is not immediate, so the pool gets 1.5 s, longer than the one second the
    // effect plays, to have its instance back.
    Run(1.5f);
    EXPECT_EQ(PoolOf(500)->FreeCount(), 1);

    // A template that is no pooled effect, and an unknown number, give and do nothing.
    GameObject* plain = GameObject::Create("plain");
    EXPECT_EQ(visuals.PlayAt(*plain, Vector3(), Vector3(1, 1, 1), 1.0f), 0);
    visuals.Stop(12345, true);
}

// After the handles are made nothing more is expected of them: stopping effects whose unit or line
// ends are gone just has to run through.
TEST_F(PresentationServicesTest, AnEffectOnAUnitThatDiesWhileItPlays) {
    GameObject* templateObject = Effect(501, 1);
    GameObject* lineTemplate = Effect(502, 1);
    Gfx::EffectVisuals visuals;
    Gfx::NpcPresentation npc;
    GameObject* unit = GameObject::Create("unit");
    GameObject* other = GameObject::Create("other");
    const int handle = visuals.PlayAttached(*templateObject, unit->GetTransform(), 1.0f);
    ASSERT_GT(handle, 0);
    Frames(3);
    Platform::Object::Destroy(unit);
    Frames(3);
    visuals.Stop(handle, false);
    visuals.Stop(handle, true);
    // The line's two ends go while it plays.
    const int lineHandle = npc.PlayLineGfx(*lineTemplate, other->GetTransform(), other->GetTransform(), 1, 1, Vector3(1, 1, 1));
    Platform::Object::Destroy(other);
    Frames(3);
    npc.StopGfx(lineHandle, false);
    Frames(3);
}

// A passive's visual is baked once, and the heroes it strikes wear one per stack: copies for the stacks
// the level's heroes wear at once are made with the bake, and the pool grows by its own steps into
// them, making no copy in the fight until they are used up. Baked again, the pool's one more copy
// comes from them too.
TEST_F(PresentationServicesTest, APassivesVisualBakedOnceGrowsIntoCopiesMadeWithTheBake) {
    // With S spares after the first bake, the pool has 1 copy. The second bake moves one spare
    // over, leaving 2 in the pool and S - 1 ahead, still 1 + S together. For S = 10 that is 2 and
    // 9, so 11 uses empty both and the twelfth has to make a new object.
    EffectPool* pool = BakeVisual(505);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Capacity, 1) << "the visual is baked once";
    EXPECT_EQ(pool->InstantiatedCount(), 1);
    const int spares = SparesOfVisual();
    ASSERT_NE(Pool::Scene::ScenePool::_instance, nullptr);
    EXPECT_GT(spares, Pool::Scene::ScenePool::_instance->MaxEntities) << "more than a stack for each enemy alive at once";
    // Counted after the first bake, so a copy made later shows up as a higher number while one
    // taken from the spares does not.
    const std::size_t objects = Platform::Engine::GameObjectCount();
    BakeAsAPassive(*visual);
    EXPECT_EQ(pool->Capacity, 2) << "a second bake adds its copy to the pool";
    EXPECT_EQ(pool->InstantiatedCount(), 2);
    EXPECT_EQ(SparesOfVisual(), spares - 1);
    EXPECT_EQ(Platform::Engine::GameObjectCount(), objects) << "the second bake's copy is one made ahead";

    std::vector<Handler*> worn;
    // Takes the pool's copies and the spares together; the second bake changed how they are split,
    // not their sum.
    for (int i = 0; i < 1 + spares; ++i) worn.push_back(pool->UseInstance());
    EXPECT_EQ(std::count(worn.begin(), worn.end(), nullptr), 0);
    EXPECT_EQ(Platform::Engine::GameObjectCount(), objects) << "the growth took the copies made with the bake";
    EXPECT_EQ(pool->InstantiatedCount(), 1 + spares) << "the pool counts what it grew to, as without them";
    EXPECT_EQ(SparesOfVisual(), 0);
    worn.push_back(pool->UseInstance());
    ASSERT_NE(worn.back(), nullptr);
    EXPECT_GT(Platform::Engine::GameObjectCount(), objects) << "past them the pool makes copies as before";
    // Hands the copies back, including the one made last.
    for (Handler* h : worn) pool->FreeInstance(h);
}

// The copies made ahead are scene objects held weakly: gone with their parent or scene before the pool
// grows, they are passed over and the pool makes live copies in their place.
TEST_F(PresentationServicesTest, CopiesMadeAheadThatAreGoneArePassedOverByTheGrowth) {
    EffectPool* pool = BakeVisual(506);
    ASSERT_NE(pool, nullptr);
    // Takes the pool's one copy, so the next use can be met only by growth.
    Handler* first = pool->UseInstance();
    ASSERT_NE(first, nullptr);
    ASSERT_GT(SparesOfVisual(), 0);
    for (GameObject* root : Platform::SceneManager::GetActiveScene().GetRootGameObjects()) {
        auto* handler = root->GetComponent<Handler>();
        // The spares are found as scene roots with the effect's id. The template and the copy in
        // use may carry that id too, so they are told apart by pointer and left alone.
        if (handler != nullptr && handler != visual && handler != first && handler->UniqueId() == 506) Platform::Object::Destroy(root);
    }
    // Lets the destructions take effect before the spares are counted.
    Frame();
    EXPECT_EQ(SparesOfVisual(), 0) << "every copy made ahead is gone";
    Handler* second = pool->UseInstance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // A pointer to a destroyed copy would still not be null; finding its instance id in the engine
    // shows that the object is alive.
    EXPECT_NE(Platform::Object::FindByInstanceID(second->GetInstanceID()), nullptr) << "a live copy made in place of the gone ones";
    pool->FreeInstance(second);
    pool->FreeInstance(first);
}

TEST_F(PresentationServicesTest, OutsideALevelTheRulesPlayNothingAndLogNothing) {
    // Both sources of pooled effects are taken away: the scene pool here and the default pool in
    // the next line.
    Corvane::Gameplay::Pool::Scene::ScenePool::Release();
    Gfx::GfxUtil::UnsetDefaultPool();
    GameObject* templateObject = EffectTemplate("fx", 503)->GetGameObject();
    GameObject* unit = GameObject::Create("unit");
    Gfx::EffectVisuals visuals;
    Gfx::UnitPresentation presentation;
    Gfx::BossControllerPresentation boss;
    EXPECT_EQ(visuals.PlayAt(*templateObject, Vector3(), Vector3(1, 1, 1), 1.0f), 0);
    EXPECT_EQ(visuals.PlayAttached(*templateObject, unit->GetTransform(), 1.0f), 0);
    presentation.PlayHitGfx(Vector3());
    presentation.PlayGfxOnUnit(*templateObject, unit->GetTransform(), 1.0f);
    boss.PlayUnscaledDefaultPooledGfxAtPosition(10009, Vector3(), 1.0f);
    boss.PlayDefaultPooledGfxAndReparent(10009, unit->GetTransform(), 1.0f);
    // Playing outside a level counts as an ordinary case, so it must stay silent in the log as
    // well as return zero.
    EXPECT_TRUE(Platform::LogSink::Entries().empty());
}

TEST_F(PresentationServicesTest, QualityOfEffects) {
    Gfx::NpcPresentation npc;
    Handler* templ = EffectTemplate("fx", 504);
    // PossibleQualities is a set of flags, and an effect plays when the current quality is one of
    // them. Medium | High holds Medium, so it plays at Medium; Low alone does not play at High, so
    // a better setting does not include the lower ones.
    const struct {
        GraphicsQuality possible;
        GraphicsQuality current;
        bool playable;
    } cases[] = {
        {GraphicsQuality::High, GraphicsQuality::Low, false},
        {GraphicsQuality::Medium | GraphicsQuality::High, GraphicsQuality::Medium, true},
        {GraphicsQuality::Low, GraphicsQuality::Low, true},
        {GraphicsQuality::Low, GraphicsQuality::High, false},
    };
    for (const auto& c : cases) {
        templ->PossibleQualities = c.possible;
        // Lasts for one round of the loop, so the quality setting is put back before the next case
        // and after the last.
        Corvane::Util::ScopedSlot quality(Gfx::GraphicsQualitySetting::Current, c.current);
        EXPECT_EQ(npc.CanPlayAtCurrentQuality(*templ->GetGameObject()), c.playable)
            << static_cast<int>(c.possible) << " at " << static_cast<int>(c.current);
    }
    // An object without an effect handler has no quality limit and may play.
    EXPECT_TRUE(npc.CanPlayAtCurrentQuality(*GameObject::Create("plain")));
}

TEST_F(PresentationServicesTest, HitsFlashTheUnitsModelsAndEffectsTintThem) {
    TestUnit& unit = MakeUnit(50, 100);
    Lighting::VertexLitObject* body = LitModel(unit.entity->GetGameObject());
    Lighting::VertexLitObject* weapon = LitModel(unit.entity->GetGameObject());
    // The weapon opts out of the damage flash, so it stays at its resting multiplier while the
    // body goes to 1. The abnormal tint below ignores this flag and reaches both models.
    weapon->HasTakeDamageEffect = false;
    Gfx::UnitPresentation presentation;
    presentation.PlayDamageFlash(*unit.entity);
    EXPECT_FLOAT_EQ(body->ColorMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(weapon->ColorMultiplier, Lighting::VertexLitObject::RestMultiplier);

    Gfx::EffectVisuals visuals;
    visuals.SetAbnormalColor(*unit.entity, Platform::Color32(0, 200, 0, 255));
    EXPECT_TRUE(body->HasAbnormalEffectColor);
    EXPECT_TRUE(weapon->HasAbnormalEffectColor);
    EXPECT_EQ(body->AbnormalEffectColor, Platform::Color32(0, 200, 0, 255));
    visuals.UnsetAbnormalColor(*unit.entity);
    EXPECT_FALSE(body->HasAbnormalEffectColor);

    // Drops camera calls recorded earlier, so the count of one belongs to this shake.
    Platform::CameraEffects::Clear();
    presentation.ShakeCamera(0.5f, 3, 0.1f, 0.0f);
    ASSERT_EQ(Platform::CameraEffects::Calls().size(), 1u);
}

TEST_F(PresentationServicesTest, HealthBarsOverUnitsComeAndGoThroughTheRules) {
    // The bar is made from this template, so it has to exist before a unit is registered.
    BarTemplate(HealthBarType::Small);
    TestUnit& unit = MakeUnit(50, 100);
    Gfx::UnitPresentation presentation;
    Gfx::NpcPresentation npc;
    presentation.RegisterHealthBar(*unit.entity, Unit::Teams::HeroesTeam);
    ASSERT_NE(HealthBarController::EntityBarOf(unit.alive.get()), nullptr);
    // The bar was registered through the unit service and is taken away through the NPC one, so
    // both must work on the same registry. It is gone with no frame in between.
    npc.UnregisterHealthBar(*unit.entity, true);
    EXPECT_EQ(HealthBarController::EntityBarOf(unit.alive.get()), nullptr);
    npc.UnregisterHealthBar(*unit.entity, true);  // a second time: nothing

    Gfx::BossControllerPresentation boss;
    boss.RegisterHealthBar(*unit.alive, Unit::Teams::PlayerTeam);
    ASSERT_NE(HealthBarController::EntityBarOf(unit.alive.get()), nullptr);
    boss.UnregisterHealthBar(*unit.alive);
    // The boss service gives no such promise: its bar is looked for again after a second of real
    // time.
    RunReal(1.0f);
    EXPECT_EQ(HealthBarController::EntityBarOf(unit.alive.get()), nullptr);
}

}  // namespace
