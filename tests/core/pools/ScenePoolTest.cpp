#include "core/pools/scene/ScenePool.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/Global.h"
#include "core/loop/GameLoopManager.h"
#include "level/flow/ForcefullyBaked.h"
#include "core/pools/scene/IBakeable.h"
#include "level/flow/LevelConfig.h"
#include "level/flow/LineProjectile.h"
#include "level/flow/SeekerProjectile.h"
#include "level/presentation/EntityHealthBar.h"
#include "platform/log/LogSink.h"
#include "units/core/placeables/Bomb.h"
#include "level/flow/SpawnPoint.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/SoundGroupCreator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneManager.h"
#include "support/GameFixture.h"
#include "support/NpcFakes.h"
#include "units/core/Entity.h"
#include "units/core/SoundGroup.h"
#include "units/core/placeables/BaitTotem.h"
#include "pvp/match/MultiplayerModelInfo.h"
#include "support/AllocationCounter.h"

using namespace Corvane::Gameplay;
using Corvane::Global;
using Corvane::Gameplay::GameLoop::GameLoopManager;
using Corvane::Gameplay::Pool::Scene::IBakeable;
using Corvane::Gameplay::Pool::Scene::ScenePool;
using Corvane::Gameplay::Pool::Scene::ScenePooledObject;
using Gfx::GraphicsQuality;
using Platform::GameObject;

namespace {

// A unit template that bakes itself, its death effect and one bait totem.
struct BakeableUnit : Unit::Entity, IBakeable {
    Gfx::PoolableGFXHandler* DeathGfx = nullptr;
    Placeables::BaitTotem* Totem = nullptr;
    void Bake() override {
        ScenePool::Add<Unit::Entity>(this, 1);
        ScenePool::Add<Gfx::PoolableGFXHandler>(DeathGfx, 1);
        ScenePool::Add<Placeables::BaitTotem>(Totem, 1);
    }
};

class ScenePoolTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        GameLoopManager::Setup();
        Global::GraphicsQuality = GraphicsQuality::High;
        spawner = GameObject::Create("Spawner");
        scenePool = spawner->AddComponent<ScenePool>();
    }
    void TearDown() override {
        ScenePool::Release();
        ScenePool::CanRemoveObjectFromPool = false;
        GameLoopManager::Release();
        Global::GraphicsQuality = GraphicsQuality::Low;
        GameFixture::TearDown();
    }

    template <class T>
    static T* Template(const char* name, int32_t uniqueId) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        T* component = object->AddComponent<T>();
        component->SetUniqueId(uniqueId);
        return component;
    }
    Level::SpawnPoint* AddSpawnPoint(Unit::Entity* toSpawn, Platform::Transform* parent = nullptr) {
        GameObject* point = GameObject::Create("SpawnPoint");
        point->GetTransform().SetParent(parent != nullptr ? parent : &spawner->GetTransform());
        auto* spawnPoint = point->AddComponent<Level::SpawnPoint>();
        spawnPoint->BaseConfig.ToSpawn = toSpawn;
        return spawnPoint;
    }
    static int32_t Capacity(const std::vector<ScenePooledObject>& list, int32_t uniqueId) {
        for (const auto& entry : list) {
            if (entry.Template->GetComponent<Utils::ITypeIdentifier>()->UniqueId() == uniqueId) return entry.PoolCapacity;
        }
        return -1;
    }
    template <class T>
    static Pool::CVPool<T>* PoolOf(int32_t uniqueId) {
        auto* table = ScenePool::Pools<T>();
        return table ? table->Item(uniqueId) : nullptr;
    }

    GameObject* spawner = nullptr;
    ScenePool* scenePool = nullptr;
};


TEST_F(ScenePoolTest, BakeSumsWhatTheSpawnPointsAskForAndSkipsMinionPoints) {
    auto* death = Template<Gfx::PoolableGFXHandler>("Death", 500);
    auto* totem = Template<Placeables::BaitTotem>("Totem", 600);
    auto* orc = Template<BakeableUnit>("Orc", 100);
    orc->DeathGfx = death;
    orc->Totem = totem;
    auto* minion = Template<BakeableUnit>("Minion", 200);
    AddSpawnPoint(orc);
    GameObject* group = GameObject::Create("Group");
    group->GetTransform().SetParent(&spawner->GetTransform());
    group->SetActive(false);  // inactive points bake too
    AddSpawnPoint(orc, &group->GetTransform());
    Level::SpawnPoint* onDemand = AddSpawnPoint(minion);
    onDemand->MinionSpawnPointOption = onDemand->GetGameObject()->AddComponent<Level::MinionSpawnPointOption>();
    AddSpawnPoint(nullptr);

    for (int pass = 0; pass < 2; ++pass) {  // baking again gives the same lists
        scenePool->BakeObjectPools();
        ASSERT_EQ(scenePool->Baked<Unit::Entity>().size(), 1u);
        EXPECT_EQ(Capacity(scenePool->Baked<Unit::Entity>(), 100), 2);
        EXPECT_EQ(Capacity(scenePool->Baked<Gfx::PoolableGFXHandler>(), 500), 2);
        EXPECT_EQ(Capacity(scenePool->Baked<Placeables::BaitTotem>(), 600), 2);
    }
    EXPECT_EQ(Capacity(scenePool->Baked<Unit::Entity>(), 200), -1);

    ScenePool::Setup();
    EXPECT_EQ(scenePool->MaxEntities, 20);  // no level configuration
    auto* totems = PoolOf<Placeables::BaitTotem>(600);
    ASSERT_NE(totems, nullptr);
    Placeables::BaitTotem* instance = totems->UseInstance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->UniqueId(), 600);
    EXPECT_NE(instance, totem);
    EXPECT_EQ(PoolOf<Unit::Entity>(100)->Capacity, 2);
}

// Each hand-baked unit brings its presentation (its bar) into the bake, as a spawn point's units do:
// a copy that first takes the field mid-level makes nothing then.
TEST_F(ScenePoolTest, ForcefullyBakedTemplatesJoinTheBakeWithTheirBars) {
    TestSupport::NpcPresentationRecorder presentation;
    auto* forced = spawner->AddComponent<Corvane::Pool::Scene::ForcefullyBaked>();
    forced->Gfxs.push_back(Template<Gfx::PoolableGFXHandler>("Flash", 7));
    auto* boss = Template<Unit::Entity>("Boss", 8);
    forced->Entities = {boss, boss};
    forced->Bake();
    EXPECT_EQ(Capacity(scenePool->Baked<Gfx::PoolableGFXHandler>(), 7), 1);
    EXPECT_EQ(Capacity(scenePool->Baked<Unit::Entity>(), 8), 2);
    EXPECT_EQ(presentation.BakedUnits, (std::vector<int>{boss->Id(), boss->Id()}));
}

struct SizeCase {
    GraphicsQuality quality;
    int32_t baked;
    int32_t initial;
};

class ScenePoolSizeTest : public ScenePoolTest, public ::testing::WithParamInterface<SizeCase> {};

// With no level configuration the enemy cap is 20: at low quality a pool starts with a part of its
// baked copies, the larger its share of the cap the smaller the part, and a pool started short grows
// on demand to hand out every copy the level baked.
TEST_P(ScenePoolSizeTest, LowQualityStartsPoolsSmallerByHowMuchOfTheEnemyCapTheyTake) {
    const SizeCase& c = GetParam();
    Global::GraphicsQuality = c.quality;
    scenePool->Baked<Unit::Entity>().push_back({Template<Unit::Entity>("Unit", 1)->GetGameObject(), c.baked});
    ScenePool::Setup();
    ASSERT_EQ(scenePool->MaxEntities, 20);
    EXPECT_EQ(scenePool->InitialPoolSize(c.baked), c.initial);
    auto* pool = PoolOf<Unit::Entity>(1);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Capacity, c.initial);
    for (int32_t i = 0; i < c.baked; ++i) ASSERT_NE(pool->UseInstance(), nullptr) << "copy " << i;
    EXPECT_GE(pool->InstantiatedCount(), c.baked) << "the pool grows to hand out every baked copy";
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ScenePoolSizeTest,
    ::testing::Values(SizeCase{GraphicsQuality::Low, 1, 1}, SizeCase{GraphicsQuality::Low, 4, 4},
                      SizeCase{GraphicsQuality::Low, 8, 6}, SizeCase{GraphicsQuality::Low, 10, 7},
                      SizeCase{GraphicsQuality::Low, 12, 7}, SizeCase{GraphicsQuality::Low, 20, 5},
                      SizeCase{GraphicsQuality::Low, 30, 8}, SizeCase{GraphicsQuality::Low, 40, 10},
                      SizeCase{GraphicsQuality::Low, 100, 25}, SizeCase{GraphicsQuality::Medium, 12, 12},
                      SizeCase{GraphicsQuality::High, 12, 12}));

// A pool started short at low quality (20 baked, 5 made: the enemy cap's share) is filled to its
// baked copies over the level's first frames, so the fight takes them without making any; a pool
// started whole has nothing left to fill.
TEST_P(ScenePoolSizeTest, APoolStartedShortHoldsItsBakedCopiesAfterTheFirstFramesAndTakesThemWithoutAllocating) {
    const SizeCase& c = GetParam();
    Global::GraphicsQuality = c.quality;
    scenePool->Baked<Unit::Entity>().push_back({Template<Unit::Entity>("Unit", 1)->GetGameObject(), c.baked});
    ScenePool::Setup();
    auto* pool = PoolOf<Unit::Entity>(1);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->InstantiatedCount(), c.initial) << "the set-up makes what the quality rule gives";
    // The first frame asks for the rest; the pool makes them 50 a frame from then on.
    for (int32_t frame = 0; frame < 1 + c.baked / Pool::CVPool<Unit::Entity>::InstantiateBatch; ++frame) {
        GameLoopManager::RunFramePass();
    }
    EXPECT_EQ(pool->Capacity, c.baked);
    EXPECT_EQ(pool->InstantiatedCount(), c.baked);
    EXPECT_EQ(pool->FreeCount(), c.baked);
    if (!TestSupport::AllocationCounter::Available()) return;
    TestSupport::AllocationCounter counter;
    for (int32_t i = 0; i < c.baked; ++i) ASSERT_NE(pool->UseInstance(), nullptr) << "copy " << i;
    EXPECT_EQ(counter.Count(), 0u);
}

// The first frame's fill finds the pools as they are then: a scene pool released, or a pool dropped
// by its removal, before that frame is not reached (the sanitizer build reads no freed pool), and a
// pool grown past its baked count by the level's adds keeps what it has.
TEST_F(ScenePoolTest, TheFirstFramesFillReachesNoPoolGoneOrGrownSinceTheSetUp) {
    enum class Before { Released, Dropped, Grown };
    for (Before before : {Before::Released, Before::Dropped, Before::Grown}) {
        SCOPED_TRACE(static_cast<int>(before));
        Global::GraphicsQuality = GraphicsQuality::Low;
        auto* orc = Template<Unit::Entity>("Orc", 100);
        scenePool->Baked<Unit::Entity>().clear();
        scenePool->Baked<Unit::Entity>().push_back({orc->GetGameObject(), 20});
        ScenePool::Setup();
        ASSERT_EQ(PoolOf<Unit::Entity>(100)->Capacity, 5);
        switch (before) {
            case Before::Released:
                ScenePool::Release();
                break;
            case Before::Dropped:
                ScenePool::CanRemoveObjectFromPool = true;
                ScenePool::Remove<Unit::Entity>(orc, 5);
                ScenePool::CanRemoveObjectFromPool = false;
                ASSERT_EQ(PoolOf<Unit::Entity>(100), nullptr);
                break;
            case Before::Grown:
                ScenePool::Add<Unit::Entity>(orc, 30);
                break;
        }
        GameLoopManager::RunFramePass();
        GameLoopManager::RunFramePass();
        Pool::CVPool<Unit::Entity>* pool = PoolOf<Unit::Entity>(100);
        if (before == Before::Grown) {
            ASSERT_NE(pool, nullptr);
            EXPECT_EQ(pool->Capacity, 35);
        } else {
            EXPECT_EQ(pool, nullptr);
        }
        ScenePool::Release();
    }
}

TEST_F(ScenePoolTest, LevelConfigurationSetsTheEnemyCap) {
    spawner->AddComponent<Level::LevelConfig>()->MaxEnemiesAlive = 8;
    ScenePool::Setup();
    EXPECT_EQ(scenePool->MaxEntities, 8);
}

TEST_F(ScenePoolTest, EffectsAbsentAtTheCurrentQualityGetNoPool) {
    Global::GraphicsQuality = GraphicsQuality::Low;
    auto* fancy = Template<Gfx::PoolableGFXHandler>("Fancy", 30);
    fancy->PossibleQualities = GraphicsQuality::Medium | GraphicsQuality::High;
    auto* plain = Template<Gfx::PoolableGFXHandler>("Plain", 31);
    scenePool->Baked<Gfx::PoolableGFXHandler>().push_back({fancy->GetGameObject(), 4});
    ScenePool::Setup();
    EXPECT_EQ(PoolOf<Gfx::PoolableGFXHandler>(30), nullptr);
    ScenePool::Add<Gfx::PoolableGFXHandler>(fancy, 2);  // at run time neither
    ScenePool::Add<Gfx::PoolableGFXHandler>(plain, 2);
    EXPECT_EQ(PoolOf<Gfx::PoolableGFXHandler>(30), nullptr);
    ASSERT_NE(PoolOf<Gfx::PoolableGFXHandler>(31), nullptr);
    Gfx::PoolableGFXHandler* effect = PoolOf<Gfx::PoolableGFXHandler>(31)->UseInstance();
    EXPECT_TRUE(effect->Initialized());
    EXPECT_TRUE(effect->Active());
}

TEST_F(ScenePoolTest, AddingWhilePlayingGrowsAnExistingPoolAtOnce) {
    auto* orc = Template<Unit::Entity>("Orc", 100);
    scenePool->Baked<Unit::Entity>().push_back({orc->GetGameObject(), 5});
    ScenePool::Setup();
    ScenePool::Add<Unit::Entity>(orc, 3);
    auto* pool = PoolOf<Unit::Entity>(100);
    EXPECT_EQ(pool->Capacity, 8);
    EXPECT_EQ(pool->InstantiatedCount(), 8);
    EXPECT_EQ(ScenePool::_amountObjectsInstantiated->Item(100), 8);
    ScenePool::Add<Corvane::Multiplayer::MultiplayerModelInfo>(nullptr, 1);
}

TEST_F(ScenePoolTest, RemovalDestroysFreeInstancesAndDropsPoolsNobodyNeeds) {
    auto* orc = Template<Unit::Entity>("Orc", 100);
    auto* blast = Template<Gfx::PoolableGFXHandler>("Blast", 40);
    auto* line = Template<Level::LineProjectile>("Line", 41);
    line->ExplosionGfx = blast;
    ScenePool::Setup();
    ScenePool::Add<Unit::Entity>(orc, 2);
    ScenePool::Add<Level::LineProjectile>(line, 3);
    EXPECT_EQ(PoolOf<Gfx::PoolableGFXHandler>(40)->Capacity, 3);
    const std::size_t objects = Platform::Engine::GameObjectCount();

    ScenePool::Remove<Unit::Entity>(orc, 2);  // removal switched off
    EXPECT_NE(PoolOf<Unit::Entity>(100), nullptr);

    ScenePool::CanRemoveObjectFromPool = true;
    ScenePool::Remove<Unit::Entity>(orc, 2);
    EXPECT_EQ(PoolOf<Unit::Entity>(100), nullptr);
    EXPECT_FALSE(ScenePool::_amountObjectsInstantiated->Contains(100));
    ScenePool::Remove<Level::LineProjectile>(line, 1);  // its explosion effect goes first, by the same quantity
    EXPECT_EQ(ScenePool::_amountObjectsInstantiated->Item(41), 2);
    EXPECT_EQ(ScenePool::_amountObjectsInstantiated->Item(40), 2);
    EXPECT_EQ(PoolOf<Gfx::PoolableGFXHandler>(40)->FreeCount(), 2);
    Step();
    EXPECT_EQ(Platform::Engine::GameObjectCount(), objects - 4);
}

// What a unit's release takes out of the pools (its skills' effects), asked for as it is destroyed.
struct ScenePoolTestEffectRemover : Platform::Component {
    int32_t EffectId = 0;
    void OnDestroy() override { ScenePool::RemoveById<Gfx::PoolableGFXHandler>(EffectId, 2); }
};

// A scene torn down with removal allowed: its free pooled effects die with it before the unit made
// after them lets go of theirs, and that late removal reaches none of them (none is freed twice or
// read once freed); the scene's own release drops the tables.
TEST_F(ScenePoolTest, ASceneTornDownRemovesNothingFromItsPoolsWhateverOrderItsObjectsGoIn) {
    auto* blast = Template<Gfx::PoolableGFXHandler>("Blast", 40);
    ScenePool::Setup();
    ScenePool::Add<Gfx::PoolableGFXHandler>(blast, 2);
    ASSERT_EQ(PoolOf<Gfx::PoolableGFXHandler>(40)->FreeCount(), 2);
    GameObject::Create("Unit")->AddComponent<ScenePoolTestEffectRemover>()->EffectId = 40;
    ScenePool::CanRemoveObjectFromPool = true;
    Platform::SceneManager::RegisterSceneBuilder("Next", [](Platform::Scene&) {});
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Next"));
    EXPECT_EQ(ScenePool::_amountObjectsInstantiated->Item(40), 2) << "nothing was taken out";
    ScenePool::Release();
    EXPECT_EQ(ScenePool::Pools<Gfx::PoolableGFXHandler>(), nullptr);
}

// Pooled effects go outside the pool: a free one with the object it was parented under, one in use
// with its user's scene object. The pool reads neither again (under AddressSanitizer a read fails): a
// take skips the gone free one and makes its replacement, and returning the gone one in use and
// releasing the pool forget it.
TEST_F(ScenePoolTest, APooledObjectDestroyedOutsideThePoolIsSkippedByTakesReturnsAndTheRelease) {
    auto* blast = Template<Gfx::PoolableGFXHandler>("Blast", 40);
    ScenePool::Setup();
    ScenePool::Add<Gfx::PoolableGFXHandler>(blast, 3);
    auto* pool = PoolOf<Gfx::PoolableGFXHandler>(40);
    ASSERT_NE(pool, nullptr);
    Gfx::PoolableGFXHandler* live = pool->UseInstance();
    Gfx::PoolableGFXHandler* freeGone = pool->UseInstance();
    Gfx::PoolableGFXHandler* usedGone = pool->UseInstance();
    ASSERT_TRUE(live != nullptr && freeGone != nullptr && usedGone != nullptr);
    pool->FreeInstance(live);
    pool->FreeInstance(freeGone);  // the next to be handed out
    GameObject* holder = GameObject::Create("Holder");
    freeGone->GetGameObject()->GetTransform().SetParent(&holder->GetTransform());
    GameObject* user = GameObject::Create("User");
    usedGone->GetGameObject()->GetTransform().SetParent(&user->GetTransform());
    Platform::Object::Destroy(holder);
    Platform::Object::Destroy(user);
    Step();

    EXPECT_EQ(pool->UseInstance(), live);
    Gfx::PoolableGFXHandler* made = pool->UseInstance();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, freeGone);
    EXPECT_NE(made, usedGone);
    EXPECT_TRUE(Platform::ObjectRef<Gfx::PoolableGFXHandler>(made)) << "a live replacement";
    EXPECT_EQ(pool->Capacity, 3) << "a replacement, not growth";
    EXPECT_EQ(pool->InstantiatedCount(), 3);

    pool->FreeInstance(usedGone);
    EXPECT_EQ(pool->FreeCount(), 0) << "the gone one is not taken back";
    EXPECT_EQ(pool->InstantiatedCount(), 2) << "and the pool makes up for it";
    pool->FreeInstance(live);
    pool->FreeInstance(made);
    EXPECT_EQ(pool->FreeCount(), 2);
    const std::size_t objects = Platform::Engine::GameObjectCount();
    ScenePool::Release();
    EXPECT_EQ(ScenePool::Pools<Gfx::PoolableGFXHandler>(), nullptr);
    EXPECT_EQ(Platform::Engine::GameObjectCount(), objects) << "the live ones stay their scene's";
}

// A pool kept across a scene change (the new scene's pool set up later) holds only clones of the old
// scene: every take then reads none of them and hands out a new one, at the capacity it had.
TEST_F(ScenePoolTest, APoolOutlivingItsSceneHandsOutNewObjectsAndReleasesWithoutReadingTheOldOnes) {
    auto* blast = Template<Gfx::PoolableGFXHandler>("Blast", 40);
    Platform::Object::DontDestroyOnLoad(blast->GetGameObject());
    ScenePool::Setup();
    ScenePool::Add<Gfx::PoolableGFXHandler>(blast, 2);
    auto* pool = PoolOf<Gfx::PoolableGFXHandler>(40);
    ASSERT_NE(pool, nullptr);
    Gfx::PoolableGFXHandler* inUse = pool->UseInstance();
    ASSERT_NE(inUse, nullptr);
    const Platform::ObjectRef<Gfx::PoolableGFXHandler> inUseRef(inUse);
    const Platform::ObjectRef<Gfx::PoolableGFXHandler> freeRef(pool->UseInstance());
    pool->FreeInstance(freeRef.Get());
    Platform::SceneManager::RegisterSceneBuilder("Next", [](Platform::Scene&) {});
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Next"));
    Step();
    ASSERT_FALSE(inUseRef);
    ASSERT_FALSE(freeRef);

    pool->FreeInstance(inUse);
    EXPECT_EQ(pool->FreeCount(), 1) << "only the free one, gone too, is still counted";
    Gfx::PoolableGFXHandler* first = pool->UseInstance();
    Gfx::PoolableGFXHandler* second = pool->UseInstance();
    ASSERT_TRUE(first != nullptr && second != nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(Platform::ObjectRef<Gfx::PoolableGFXHandler>(first));
    EXPECT_TRUE(Platform::ObjectRef<Gfx::PoolableGFXHandler>(second));
    EXPECT_EQ(pool->Capacity, 2);
    EXPECT_EQ(pool->InstantiatedCount(), 2);
    pool->FreeInstance(first);
    ScenePool::Release();
    EXPECT_EQ(ScenePool::Pools<Gfx::PoolableGFXHandler>(), nullptr);
}

// Telling a gone object from a live one reads the instance table only: a steady take and return of
// scene objects allocates nothing.
TEST_F(ScenePoolTest, TakingAndReturningPooledSceneObjectsAllocateNothingOnceWarm) {
    if (!TestSupport::AllocationCounter::Available()) GTEST_SKIP() << "needs the sanitizer build";
    auto* blast = Template<Gfx::PoolableGFXHandler>("Blast", 40);
    ScenePool::Setup();
    ScenePool::Add<Gfx::PoolableGFXHandler>(blast, 8);
    auto* pool = PoolOf<Gfx::PoolableGFXHandler>(40);
    ASSERT_NE(pool, nullptr);
    std::vector<Gfx::PoolableGFXHandler*> out;
    out.reserve(8);
    for (int i = 0; i < 8; ++i) out.push_back(pool->UseInstance());
    for (auto* effect : out) pool->FreeInstance(effect);  // each has had its first reset
    out.clear();
    TestSupport::AllocationCounter counter;
    for (int frame = 0; frame < 100; ++frame) {
        for (int i = 0; i < 8; ++i) out.push_back(pool->UseInstance());
        for (auto* effect : out) pool->FreeInstance(effect);
        out.clear();
    }
    EXPECT_EQ(counter.Count(), 0u);
}

TEST_F(ScenePoolTest, SoundGroupCloneLivesAsLongAsTheSceneUsesIt) {
    auto* sound = Template<Unit::SoundGroup>("Roar", 900);
    scenePool->_sounds.emplace_back(sound);
    ScenePool::Setup();
    ScenePool::AddSoundGroupToBeBaked(sound);
    const std::size_t objects = Platform::Engine::GameObjectCount();
    ScenePool::RemoveSoundGroup(sound);
    Step();
    EXPECT_EQ(Platform::Engine::GameObjectCount(), objects);
    EXPECT_TRUE(ScenePool::SoundGroups->Contains(900));
    ScenePool::RemoveSoundGroup(sound);
    Step();
    EXPECT_EQ(Platform::Engine::GameObjectCount(), objects - 1);
    EXPECT_FALSE(ScenePool::SoundGroups->Contains(900));
    ScenePool::AddSoundGroupToBeBaked(sound);  // cloned afresh
    EXPECT_EQ(Platform::Engine::GameObjectCount(), objects);
}

TEST_F(ScenePoolTest, ASoundGroupFromAnInactiveTemplateIsKnownToTheAudioManagerWhileItsCloneLives) {
    auto* sound = Template<Unit::SoundGroup>("Growl", 901);
    auto* creator = sound->GetGameObject()->AddComponent<Platform::Audio::SoundGroupCreator>();
    creator->Groups.push_back(Platform::Audio::SoundGroupDefinition{"Growl-Sounds", {}, false, ""});
    ScenePool::Setup();
    ASSERT_FALSE(Platform::Audio::AudioManager::HasSoundGroup("Growl-Sounds")) << "the inactive template makes none";
    ScenePool::AddSoundGroupToBeBaked(sound);
    EXPECT_TRUE(Platform::Audio::AudioManager::HasSoundGroup("Growl-Sounds")) << "the live clone makes it";
    ScenePool::RemoveSoundGroup(sound);
    Step();
    EXPECT_FALSE(Platform::Audio::AudioManager::HasSoundGroup("Growl-Sounds")) << "gone with the clone";
}

TEST_F(ScenePoolTest, ReleaseDropsEveryTableAndLaterAddsDoNothing) {
    auto* orc = Template<Unit::Entity>("Orc", 100);
    scenePool->Baked<Unit::Entity>().push_back({orc->GetGameObject(), 120});
    ScenePool::Setup();
    ScenePool::Release();
    EXPECT_EQ(ScenePool::Pools<Unit::Entity>(), nullptr);
    EXPECT_EQ(ScenePool::Pools<Gfx::PoolableGFXHandler>(), nullptr);
    EXPECT_EQ(ScenePool::_instance, nullptr);
    for (auto* updatable : GameLoopManager::Updatables()) EXPECT_FALSE(updatable->RegisteredOnUpdate());
    ScenePool::Add<Unit::Entity>(orc, 1);
    ScenePool::Remove<Unit::Entity>(orc, 1);
    EXPECT_EQ(scenePool->Baked<Unit::Entity>().size(), 1u);
}

// Each named operation fills the table of its own kind: at bake time the baked list, keyed by the
// template's unique id with the counts of one id added up, together with the effects the kind takes
// along; while the scene plays the live pool, at once.
TEST_F(ScenePoolTest, NamedBakeOperationsFillTheirOwnKindsTableAndTakeTheirEffectsAlong) {
    struct Case {
        const char* operation;
        std::function<void(int32_t quantity)> call;  // on the row's template
        std::function<int32_t()> baked;               // the template's baked count
        std::function<int32_t()> live;                // its live pool's capacity
        int32_t effectId;                             // an effect baked with it (0: none)
    };
    auto* explosion = Template<Gfx::PoolableGFXHandler>("Explosion", 901);
    auto* destroy = Template<Gfx::PoolableGFXHandler>("Destroy", 902);
    auto* trigger = Template<Gfx::PoolableGFXHandler>("Trigger", 903);
    auto* flash = Template<Gfx::PoolableGFXHandler>("Flash", 11);
    auto* orc = Template<Unit::Entity>("Orc", 12);
    auto* seeker = Template<Level::SeekerProjectile>("Seeker", 13);
    seeker->DestroyGfx = destroy;
    auto* line = Template<Level::LineProjectile>("Line", 14);
    line->ExplosionGfx = explosion;
    auto* bomb = Template<Placeables::Bomb>("Bomb", 15);
    bomb->TriggerGFX = trigger;
    auto* totem = Template<Placeables::BaitTotem>("Totem", 16);
    auto* bar = Template<Corvane::Gameplay::UI::InGame::HealthBar::EntityHealthBar>("Bar", 17);
    auto pooled = [](auto* object) {
        using T = std::remove_pointer_t<decltype(object)>;
        return std::pair<std::function<int32_t()>, std::function<int32_t()>>{
            [object] {
                auto* pool = ScenePool::_instance;
                for (const auto& entry : pool->Baked<T>()) {
                    if (entry.Template.Get() == object->GetGameObject()) return entry.PoolCapacity;
                }
                return 0;
            },
            [object] {
                auto* table = ScenePool::Pools<T>();
                auto* pool = table != nullptr ? table->Item(object->UniqueId()) : nullptr;
                return pool != nullptr ? pool->Capacity : 0;
            }};
    };
    auto row = [&](const char* operation, auto* object, std::function<void(int32_t)> call, int32_t effectId) {
        auto [baked, live] = pooled(object);
        return Case{operation, std::move(call), baked, live, effectId};
    };
    const std::vector<Case> cases = {
        row("AddGFXToBeBaked", flash, [flash](int32_t q) { ScenePool::AddGFXToBeBaked(flash, q); }, 0),
        row("AddGFXToBeBaked on the template object", flash,
            [flash](int32_t q) { ScenePool::AddGFXToBeBaked(flash->GetGameObject(), q); }, 0),
        row("AddEntityToBeBaked", orc, [orc](int32_t q) { ScenePool::AddEntityToBeBaked(orc, q); }, 0),
        row("AddSeekerProjectileToBeBaked", seeker, [seeker](int32_t q) { ScenePool::AddSeekerProjectileToBeBaked(seeker, q); }, 902),
        row("AddLineProjectileToBeBaked", line, [line](int32_t q) { ScenePool::AddLineProjectileToBeBaked(line, q); }, 901),
        row("AddBombToBeBaked", bomb, [bomb](int32_t q) { ScenePool::AddBombToBeBaked(bomb, q); }, 903),
        row("AddBaitTotemToBeBaked", totem, [totem](int32_t q) { ScenePool::AddBaitTotemToBeBaked(totem, q); }, 0),
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        scenePool->BakeObjectPools();  // empties the baked lists: no spawn point here
        c.call(2);
        c.call(3);
        EXPECT_EQ(c.baked(), 5) << "the counts of one id add up";
        if (c.effectId != 0) {
            EXPECT_EQ(Capacity(scenePool->Baked<Gfx::PoolableGFXHandler>(), c.effectId), 5) << "its effect comes along";
        }
        EXPECT_EQ(c.live(), 0) << "nothing is made while baking";
    }
    // A health bar is baked one at a time.
    scenePool->BakeObjectPools();
    ScenePool::AddHealthBarToBeBaked(bar);
    ScenePool::AddHealthBarToBeBaked(bar);
    EXPECT_EQ(Capacity(scenePool->Baked<Corvane::Gameplay::UI::InGame::HealthBar::EntityHealthBar>(), 17), 2);

    scenePool->BakeObjectPools();
    ScenePool::Setup();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        const int32_t before = c.live();
        c.call(2);
        EXPECT_EQ(c.live(), before + 2) << "added to the live pool at once";
    }
}

TEST_F(ScenePoolTest, NamedOperationsRefuseWhatTheirTableCannotHoldWithAnErrorNamingThem) {
    Platform::LogSink::Clear();
    GameObject* plain = GameObject::Create("NoEffect");
    ScenePool::AddGFXToBeBaked(plain, 1);
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "ScenePool.AddGFXToBeBaked: NoEffect has no"));
    EXPECT_TRUE(scenePool->Baked<Gfx::PoolableGFXHandler>().empty());

    // Without a kind for its table an operation pools nothing and says so.
    ScenePool::ForgetKinds();
    auto* orc = Template<Unit::Entity>("Orc", 12);
    ScenePool::AddEntityToBeBaked(orc, 1);
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "ScenePool.AddEntityToBeBaked: no kind is registered"));
    // A null object is no error: an unset reference is skipped.
    Platform::LogSink::Clear();
    ScenePool::AddEntityToBeBaked(static_cast<Unit::Entity*>(nullptr), 1);
    EXPECT_EQ(Platform::LogSink::Count(Platform::LogLevel::Error), 0u);
}

TEST_F(ScenePoolTest, NamedRemoveOperationsGiveBackWhatTheirAddsMadeWhileRemovingIsAllowed) {
    auto* flash = Template<Gfx::PoolableGFXHandler>("Flash", 11);
    auto* orc = Template<Unit::Entity>("Orc", 12);
    auto* model = Template<Corvane::Multiplayer::MultiplayerModelInfo>("Model", 13);
    ScenePool::Setup();
    ScenePool::AddGFXToBeBaked(flash, 2);
    ScenePool::AddEntityToBeBaked(orc, 2);
    ScenePool::AddModelToBeBaked(model, 1);
    ScenePool::RemoveEntity(orc, 2);
    EXPECT_NE(PoolOf<Unit::Entity>(12), nullptr) << "removing is not allowed yet";
    ScenePool::CanRemoveObjectFromPool = true;
    ScenePool::RemoveGfxToPool(flash->GetGameObject(), 2);
    ScenePool::RemoveEntity(orc, 2);
    ScenePool::RemoveModel(13, 1);
    EXPECT_EQ(PoolOf<Gfx::PoolableGFXHandler>(11), nullptr);
    EXPECT_EQ(PoolOf<Unit::Entity>(12), nullptr);
    EXPECT_EQ(PoolOf<Corvane::Multiplayer::MultiplayerModelInfo>(13), nullptr);
}

}  // namespace
