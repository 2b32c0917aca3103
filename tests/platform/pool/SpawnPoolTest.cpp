/*
 * Drives object pools through a running engine fixture and checks two bonds: between a pool and
 * the process-wide registry that finds it by name, and between a pool and the copies it makes of a
 * prefab. A pool enters the registry when its object becomes active and leaves it on destruction,
 * so the cases toggle activity and step frames to reach each state. Object counts taken before and
 * after an action tell a reused copy from a new one.
 */
#include "platform/pool/SpawnPool.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "platform/pool/PoolManager.h"
#include "support/EngineFixture.h"

using namespace Platform;

namespace {

class SpawnPoolTest : public TestSupport::EngineFixture {
protected:
    // An inactive object standing for a prefab asset.
    static GameObject* Prefab(const char* name) {
        GameObject* prefab = GameObject::Create(name);
        prefab->SetActive(false);
        return prefab;
    }
};

TEST_F(SpawnPoolTest, RegistersUnderItsNameWhileItLives) {
    GameObject* holder = GameObject::Create("Units");
    auto* pool = holder->AddComponent<SpawnPool>();
    EXPECT_EQ(PoolManager::Get("Units"), pool);  // no pool name: the object's name
    GameObject* named = GameObject::Create("whatever");
    // Deactivated before the component is added, so PoolName can be set before the pool wakes and
    // registers under it.
    named->SetActive(false);
    auto* other = named->AddComponent<SpawnPool>();
    other->PoolName = "Effects";
    EXPECT_FALSE(PoolManager::ContainsKey("Effects"));  // not awake yet
    named->SetActive(true);
    SpawnPool* found = nullptr;
    EXPECT_TRUE(PoolManager::TryGetValue("Effects", found));
    EXPECT_EQ(found, other);
    Object::Destroy(holder);
    // Destroy is carried out by the next step, but a lookup already refuses the dying pool. The
    // key itself is checked only after that step.
    EXPECT_EQ(PoolManager::Get("Units"), nullptr);  // on its way out
    Step();
    EXPECT_FALSE(PoolManager::ContainsKey("Units"));
    EXPECT_EQ(PoolManager::Count(), 1u);
}

TEST_F(SpawnPoolTest, SpawnsPrewarmedCopiesAndTakesThemBack) {
    GameObject* orc = Prefab("Orc");
    GameObject* holder = GameObject::Create("Units");
    auto* pool = holder->AddComponent<SpawnPool>();
    pool->Preload(orc, 2);
    EXPECT_EQ(pool->DespawnedCount(orc), 2u);
    // Taken after the preload, so the two idle copies are already counted and only later clones
    // raise the number.
    const std::size_t objects = Engine::GameObjectCount();

    Transform* a = pool->Spawn(orc, Vector3(1, 2, 3));
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->GetGameObject()->ActiveSelf());
    EXPECT_EQ(a->Position(), Vector3(1, 2, 3));
    EXPECT_TRUE(pool->IsSpawned(a));
    Transform* b = pool->Spawn("Orc");
    Transform* c = pool->Spawn(orc);  // none left: a new copy
    EXPECT_EQ(Engine::GameObjectCount(), objects + 1);
    EXPECT_EQ(pool->SpawnedCount(), 3u);

    EXPECT_TRUE(pool->Despawn(b));
    EXPECT_FALSE(b->GetGameObject()->ActiveSelf());
    EXPECT_EQ(b->Parent(), &holder->GetTransform());
    // With a and c still out, b is the only idle copy, so the pool has to hand back that very
    // object.
    EXPECT_EQ(pool->Spawn(orc), b);  // reused, not cloned
    EXPECT_EQ(Engine::GameObjectCount(), objects + 1);
    (void)c;

    GameObject* stranger = GameObject::Create("stranger");
    EXPECT_FALSE(pool->Despawn(&stranger->GetTransform()));
    EXPECT_TRUE(stranger->ActiveSelf());
    EXPECT_TRUE(LogSink::Contains(LogLevel::Warning, "did not spawn"));
    EXPECT_EQ(pool->Spawn("Goblin"), nullptr);
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "Goblin"));
}

TEST_F(SpawnPoolTest, ClonedPoolTemplatePrewarmsAndRegistersItselfAndTakesItsCopiesAlong) {
    GameObject* orc = Prefab("Orc");
    GameObject* poolTemplate = Prefab("UnitsTemplate");
    auto* templatePool = poolTemplate->AddComponent<SpawnPool>();
    templatePool->PoolName = "Units";
    templatePool->PrefabPools.push_back({ObjectRef<GameObject>(orc), 3});
    const std::size_t before = Engine::GameObjectCount();

    GameObject* clone = Object::Instantiate(poolTemplate);
    EXPECT_FALSE(PoolManager::ContainsKey("Units"));  // the template is inactive, so is its clone
    clone->SetActive(true);
    SpawnPool* live = PoolManager::Get("Units");
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->GetGameObject(), clone);
    EXPECT_EQ(live->DespawnedCount(orc), 3u);
    EXPECT_EQ(templatePool->DespawnedCount(orc), 0u);
    // One clone of the template plus its 3 prewarmed copies makes 4. The inactive template makes
    // none.
    EXPECT_EQ(Engine::GameObjectCount(), before + 4);

    Object::Destroy(clone);
    Step();
    // Destroying the clone alone brings the count back, so the pool's copies went with it.
    EXPECT_EQ(Engine::GameObjectCount(), before);
    EXPECT_FALSE(PoolManager::ContainsKey("Units"));

    // Without a pool name a clone registers under its template's name, not under its own.
    templatePool->PoolName.clear();
    Object::Instantiate(poolTemplate)->SetActive(true);
    EXPECT_TRUE(PoolManager::ContainsKey("UnitsTemplate"));
}

}  // namespace
