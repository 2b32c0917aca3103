/*
 * Checks how PoolHandler maps unit types to spawn pools. Initialize takes a unit type and a pool
 * template and either clones the template or reuses the pool already known by its name; GetPool
 * then finds it by type or name. PoolManager lists the same pools by name, so the tests compare
 * both views. The state machine's OnSceneUnload event makes the handler destroy the pools that are
 * not kept across scenes.
 */
#include "core/pools/PoolHandler.h"

#include <gtest/gtest.h>

#include "items/UnitType.h"

#include "platform/engine/Engine.h"
#include "platform/log/LogSink.h"
#include "platform/pool/PoolManager.h"
#include "platform/pool/SpawnPool.h"
#include "support/GameFixture.h"
#include "ui/CVUIStateMachine.h"

using Corvane::Gameplay::Pool::PoolHandler;
using Corvane::UI::CVUIStateMachine;
using namespace Corvane::Units;
using namespace Platform;

namespace {

// Controller and spec are the same for every test type, so two types differ in race or class
// alone.
UnitType Type(UnitRace race, UnitClassNew unitClass) {
    UnitType type;
    type.Controller = UnitController::AI;
    type.Race = race;
    type.Class = unitClass;
    type.Spec = UnitSpec::Spec1;
    return type;
}

class PoolHandlerTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Installed before the handler is first asked for, because the handler listens to this
        // machine's unload event.
        CVUIStateMachine::SetInstance(&stateMachine);
        handler = PoolHandler::Instance();
    }
    // The static instance pointer refers to a member of this fixture, so it is cleared before the
    // fixture dies, and only after the handler that listens to it has gone.
    void TearDown() override {
        GameFixture::TearDown();
        PoolHandler::ResetInstance();
        CVUIStateMachine::SetInstance(nullptr);
    }

    // An inactive pool template, as a prefab would be.
    static GameObject* PoolTemplate(const char* poolName, bool keep) {
        GameObject* object = GameObject::Create(std::string(poolName) + "Template");
        object->SetActive(false);
        auto* pool = object->AddComponent<SpawnPool>();
        pool->PoolName = poolName;
        // Also decides the clone's parent: a scene-bound pool hangs under "PoolHolder", a kept one
        // directly under the handler.
        pool->DontDestroyOnLoad = keep;
        return object;
    }

    CVUIStateMachine stateMachine;
    PoolHandler* handler = nullptr;
    const UnitType dragonMage = Type(UnitRace::Dragon, UnitClassNew::Mage);
    const UnitType squidMage = Type(UnitRace::Squid, UnitClassNew::Mage);
    const UnitType dragonArcher = Type(UnitRace::Dragon, UnitClassNew::Archer);
    const UnitType dragonWarrior = Type(UnitRace::Dragon, UnitClassNew::Warrior);
};

TEST_F(PoolHandlerTest, ClonesThePoolTemplateOnceAndIgnoresRace) {
    GameObject* mages = PoolTemplate("Mages", false);
    handler->Initialize(dragonMage, mages);
    SpawnPool* pool = handler->GetPool(dragonMage);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(PoolManager::Get("Mages"), pool);
    EXPECT_EQ(pool->GetTransform()->Parent()->GetGameObject()->Name(), "PoolHolder");
    // Counted after the first Initialize, so that a second clone would show up as a higher number.
    const std::size_t objects = Engine::GameObjectCount();
    handler->Initialize(squidMage, mages);  // differs only in race: nothing changes
    EXPECT_EQ(Engine::GameObjectCount(), objects);
    EXPECT_EQ(handler->GetPool(squidMage), pool);
    EXPECT_EQ(handler->GetPool("Mages"), pool);
}

TEST_F(PoolHandlerTest, MissingPoolIsAnErrorThatNamesTheUnitType) {
    EXPECT_EQ(handler->GetPool(dragonMage), nullptr);
    EXPECT_TRUE(LogSink::Contains("AI-Dragon-Mage-Spec1-None"));
    EXPECT_TRUE(LogSink::Contains("Initialize"));
    EXPECT_EQ(handler->GetUnitsPool(), nullptr);
}

TEST_F(PoolHandlerTest, SceneUnloadDestroysOnlyTheSceneBoundPools) {
    handler->Initialize(dragonMage, PoolTemplate("Mages", false));
    handler->Initialize(dragonArcher, PoolTemplate("Archers", true));
    SpawnPool* kept = handler->GetPool(dragonArcher);
    EXPECT_EQ(kept->GetTransform()->Parent(), handler->GetTransform());

    stateMachine.OnSceneUnload.Call("Level-1");
    // The pools are looked up again only after a frame, when their destruction is complete.
    Step();
    EXPECT_FALSE(PoolManager::ContainsKey("Mages"));
    EXPECT_EQ(PoolManager::Get("Archers"), kept);
    EXPECT_EQ(handler->GetPool(dragonArcher), kept);
    EXPECT_EQ(handler->GetPool(dragonMage), nullptr);
    // The list has to be emptied as well, or the next unload would go over pools that are already
    // destroyed.
    EXPECT_TRUE(handler->PoolsToClearUp().empty());

    handler->GetGameObject()->SetActive(false);  // disabled: no longer listening
    // "Mages" was destroyed above, so this maps the type again, which works with the handler
    // disabled too.
    handler->Initialize(dragonMage, PoolTemplate("Mages", false));
    stateMachine.OnSceneUnload.Call("Level-2");
    EXPECT_NE(handler->GetPool(dragonMage), nullptr);
}

// Three types reach one pool by three different routes, and all three mappings go stale together
// when it is destroyed.
TEST_F(PoolHandlerTest, UnitTypeLeftOnADestroyedPoolIsMappedAfreshByInitialize) {
    GameObject* shared = PoolTemplate("Units", false);
    handler->Initialize(dragonMage, shared);     // clones the pool
    handler->Initialize(dragonArcher, shared);   // finds it in the manager
    handler->Initialize(dragonWarrior, shared);  // its name is known by now
    stateMachine.OnSceneUnload.Call("Level-1");
    Step();
    // The mapping still exists but its pool is gone: the lookup gives null and logs that instead
    // of handing out the dead pool.
    EXPECT_EQ(handler->GetPool(dragonWarrior), nullptr);
    EXPECT_TRUE(LogSink::Contains("missing"));
    // A stale entry must not count as already initialized, or this type would stay without a pool
    // for good.
    handler->Initialize(dragonWarrior, shared);
    SpawnPool* fresh = handler->GetPool(dragonWarrior);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(PoolManager::Get("Units"), fresh);
    EXPECT_EQ(handler->GetUnitsPool(), fresh);
}

}  // namespace
