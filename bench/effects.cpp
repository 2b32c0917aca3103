// Pooled effects and vertex lighting: a warm five-child effect's play-to-finish beside the clone it
// saves (allocations counted, the ratio printed last), and 200 still lit objects beside 200 that must
// repaint.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "core/loop/GameLoopManager.h"
#include "core/loop/TaskUtil.h"
#include "core/loop/WaitForSecondsManager.h"
#include "core/pools/CVPool.h"
#include "core/pools/scene/ScenePool.h"
#include "game/CompositionRoot.h"
#include "level/presentation/PoolKinds.h"
#include "level/presentation/GfxUtil.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/effects/CvEffectObject.h"
#include "level/presentation/lighting/VertexLightingUtil.h"
#include "level/presentation/lighting/VertexLitObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/MeshFilter.h"

#include "CountingAllocator.h"

namespace {

using namespace Corvane::Gameplay;
using Gfx::PoolableGFXHandler;
using GameLoop::GameLoopManager;
using EffectPool = Pool::CVPool<PoolableGFXHandler>;

// Results the benchmarks leave behind for the ratios in main. The library may call a benchmark
// several times with growing iteration counts; each call overwrites its value, so the last and
// longest run is the one that stays. Zero means the benchmark did not run.
double cloneNs = 0.0;
double playNs = 0.0;
double framesPerPlay = 0.0;
double frameNs = 0.0;
double stillPaints = 0.0;
double movingPaints = 0.0;

// One whole frame in fixed order: the engine step, then the frame pass, then the late pass. Every
// benchmark that steps time goes through here, so their frames cost the same kind of work.
void Frame(float dt) {
    Platform::Engine::Step(dt);
    GameLoopManager::RunFramePass();
    GameLoopManager::RunLateFramePass();
}

// Starts from an empty engine, so nothing left by an earlier benchmark is in the scene. Call it
// before creating any object, as the reset comes first.
void SetUpScene() {
    Platform::Engine::Reset();
    GameLoopManager::Setup();
    GameLoopManager::ShouldUpdate = true;
    GameLoopManager::ShouldLateUpdate = true;
    Tasks::WaitForSecondsManager::Setup();
    Tasks::TaskUtil::Setup();
}

// Resets the engine while the managers are still set up, then releases them in the reverse order
// of their setup.
void TearDownScene() {
    Platform::Engine::Reset();
    Tasks::TaskUtil::Release();
    Tasks::WaitForSecondsManager::Release();
    GameLoopManager::Release();
}

Platform::GameObject* FiveChildTemplate() {
    Platform::GameObject* root = Platform::GameObject::Create("fx");
    // The template is kept inactive, and so are its children: it is there to be cloned or pooled,
    // not to play itself.
    root->SetActive(false);
    auto* handler = root->AddComponent<PoolableGFXHandler>();
    // The same 1 is used to fetch the pool in SetUpEffectScene and to play the effect in the
    // benchmarks, so these must change together.
    handler->SetUniqueId(1);
    for (int i = 0; i < 5; ++i) {
        Platform::GameObject* child = Platform::GameObject::Create("c" + std::to_string(i));
        child->GetTransform().SetParent(&root->GetTransform(), false);
        child->SetActive(false);
        child->AddComponent<Gfx::CvEffectObject>();
    }
    // Comes last, once all five children and their effect objects are attached.
    handler->Bake();
    return root;
}

// The effect's scene: the frame loop, the game installed, a scene pool holding one warm instance.
EffectPool* SetUpEffectScene() {
    // Has to come before the template is built, because it resets the engine.
    SetUpScene();
    Platform::GameObject* templ = FiveChildTemplate();
    Corvane::Game::CompositionRoot::Install();
    Platform::GameObject::Create("ScenePool")->AddComponent<Pool::Scene::ScenePool>();
    Pool::Scene::ScenePool::Setup();
    // The pool must hold exactly one instance: the benchmarks take a free count of zero to mean
    // that the effect is still playing. The pool returned below is used only until
    // TearDownEffectScene.
    Pool::Scene::ScenePool::AddToPool<PoolableGFXHandler>(templ, 1, 1);
    return Pool::Scene::ScenePool::Pools<PoolableGFXHandler>()->Item(1);
}

void TearDownEffectScene() {
    // The pool goes first, while the engine objects and managers it was set up on still exist.
    Pool::Scene::ScenePool::Release();
    TearDownScene();
}

// Take, play, stop gracefully, and step until the instance is back in its warm pool.
void BM_WarmFiveChildEffectPlayToFinish(benchmark::State& state) {
    EffectPool* pool = SetUpEffectScene();
    std::uint64_t frames = 0;
    auto cycle = [pool, &frames] {
        PoolableGFXHandler* fx = Gfx::GfxUtil::PlayPooledGfxAtPosition(1, Platform::Vector3(), Platform::Vector3(1, 1, 1), 1.0f);
        fx->Stop(false);
        // The one instance is out while the free count is 0, so the loop ends on the frame that
        // brings it back. With a second instance in the pool the loop would end at once and no
        // finishing would be measured; an effect that never returned would keep it running
        // forever.
        while (pool->FreeCount() == 0) {
            Frame(0.02f);
            ++frames;
        }
    };
    for (int i = 0; i < 20; ++i) cycle();  // warm: every list has grown to its size
    // The warm-up plays went through the same lambda and raised the count as well; without the
    // reset, frames_per_play would include those 20 plays.
    frames = 0;
    const std::uint64_t before = Bench::HeapAllocations();
    // Timed by hand because main needs the time per play as a plain number to combine with the
    // other benchmarks.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) cycle();
    // Taken before the teardown, so only the plays are in it.
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const auto n = static_cast<double>(state.iterations());
    state.counters["allocs_per_play"] = static_cast<double>(Bench::HeapAllocations() - before) / n;
    playNs = static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) / n;
    state.counters["ns_per_play"] = playNs;
    // Average number of frames a play spans. Main multiplies it by the cost of an idle frame to
    // take the frames themselves out of playNs.
    framesPerPlay = static_cast<double>(frames) / n;
    state.counters["frames_per_play"] = framesPerPlay;
    TearDownEffectScene();
}
BENCHMARK(BM_WarmFiveChildEffectPlayToFinish);

// The frames a play spans cost the same with no effect in them (the engine, the frame loop and the
// scene pool run anyway): the same scene, its instance resting in the pool after a few plays.
void BM_IdleFrameOfTheEffectScene(benchmark::State& state) {
    EffectPool* pool = SetUpEffectScene();
    // The same 20 plays as the other benchmark's warm-up, so both measure a scene in the same
    // state, with the instance back in the pool before the clock starts.
    for (int i = 0; i < 20; ++i) {
        Gfx::GfxUtil::PlayPooledGfxAtPosition(1, Platform::Vector3(), Platform::Vector3(1, 1, 1), 1.0f)->Stop(false);
        while (pool->FreeCount() == 0) Frame(0.02f);
    }
    const auto start = std::chrono::steady_clock::now();
    // The step has to equal the one used while an effect plays, since this cost is subtracted from
    // those frames.
    for (auto _ : state) Frame(0.02f);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    frameNs = static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) /
              static_cast<double>(state.iterations());
    state.counters["ns_per_frame"] = frameNs;
    TearDownEffectScene();
}
BENCHMARK(BM_IdleFrameOfTheEffectScene);

// What a pool saves: a fresh clone of the template, prepared, and destroyed again.
void BM_CloneFiveChildEffect(benchmark::State& state) {
    SetUpScene();
    // Built before the clock starts; only cloning, preparing and destroying are timed. No pool is
    // needed here.
    Platform::GameObject* templ = FiveChildTemplate();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        Platform::GameObject* clone = Platform::Object::Instantiate(templ);
        clone->GetComponent<PoolableGFXHandler>()->Init();
        // No frame is stepped in this loop, so the clone is destroyed on the spot. Its destruction
        // is thus part of the measured cost, and clones don't pile up from one iteration to the
        // next.
        Platform::Object::DestroyImmediate(clone);
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    cloneNs = static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) /
              static_cast<double>(state.iterations());
    state.counters["ns_per_clone"] = cloneNs;
    TearDownScene();
}
BENCHMARK(BM_CloneFiveChildEffect);

// Shared body of the two lighting benchmarks. Both build the same 200 objects; moving decides
// whether they change position each frame and skip the colour proximity checks. The result goes
// out through paintsPerFrame, which is one of the globals main compares.
void LitObjects(benchmark::State& state, bool moving, double& paintsPerFrame) {
    SetUpScene();
    Lighting::VertexLightingSceneConfig config;
    config.MapPresets = {{Lighting::VertexLightingTimeIndex::Day, Platform::Color32(200, 200, 200, 255), {}}};
    Lighting::VertexLightingUtil::Setup(config);
    Platform::Task variant = Lighting::VertexLightingUtil::SetVertexLightVariant(Lighting::VertexLightingTimeIndex::Day, false);
    // Drives the change of variant to its end here, before any object exists, so none of its steps
    // fall into the measured frames.
    while (variant.MoveNext()) {
    }
    // One mesh of 300 vertices is shared by all 200 objects.
    auto mesh = std::make_shared<Platform::Mesh>();
    mesh->vertices.assign(300, Platform::Vector3());
    std::vector<Lighting::VertexLitObject*> objects;
    for (int i = 0; i < 200; ++i) {
        Platform::GameObject* go = Platform::GameObject::Create("unit");
        // Inactive until the mesh and the flags are set, so the object first becomes active fully
        // configured.
        go->SetActive(false);
        go->AddComponent<Platform::MeshFilter>()->sharedMesh = mesh;
        auto* lit = go->AddComponent<Lighting::VertexLitObject>();
        lit->CheckForDynamicMeshes = true;
        if (moving) lit->IgnoreColorProximityChecks = true;
        go->SetActive(true);
        objects.push_back(lit);
    }
    // These frames run before the baseline is read, so paints made while the new objects settle
    // are not counted.
    for (int i = 0; i < 20; ++i) Frame(0.016f);
    // Paints() is a running total, so only its growth from here on belongs to the loop.
    const int before = Lighting::VertexLightingUtil::Paints();
    float x = 0.0f;
    for (auto _ : state) {
        if (moving) {
            // Every frame puts all the objects at a new x (2, 4, 6 and so on), so none of them is
            // ever where it was a frame before.
            x += 2.0f;
            for (auto* o : objects) o->GetTransform()->SetPosition(Platform::Vector3(x, 0, 0));
        }
        Frame(0.016f);
    }
    paintsPerFrame = static_cast<double>(Lighting::VertexLightingUtil::Paints() - before) /
                     static_cast<double>(state.iterations());
    state.counters["paints_per_frame"] = paintsPerFrame;
    // Lighting was set up after the scene, so it is released before it.
    Lighting::VertexLightingUtil::Release();
    TearDownScene();
}

void BM_TwoHundredStillLitObjects(benchmark::State& state) { LitObjects(state, false, stillPaints); }
BENCHMARK(BM_TwoHundredStillLitObjects);

void BM_TwoHundredRepaintingLitObjects(benchmark::State& state) { LitObjects(state, true, movingPaints); }
BENCHMARK(BM_TwoHundredRepaintingLitObjects);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Stays zero when a filter leaves the clone benchmark out, and the ratio would then divide by
    // zero.
    if (cloneNs > 0.0) {
        // Takes the idle cost of the spanned frames out of a play. With 50000 ns per play, 10
        // frames and 4000 ns per frame, 10000 ns of effect work remain; against a clone of 200000
        // ns that prints 0.050.
        const double effectWork = playNs - framesPerPlay * frameNs;
        std::printf("warm play-to-finish, frames it spans excluded / clone: %.3f (goal at most 0.1)\n",
                    effectWork / cloneNs);
    }
    // If each of the 200 moving objects paints once a frame, movingPaints is 200 and the goal
    // leaves the still ones at most 40 paints a frame.
    if (movingPaints > 0.0) {
        std::printf("still / repainting lit objects, paints per frame: %.3f (goal at most 0.2)\n",
                    stillPaints / movingPaints);
    }
    return 0;
}
