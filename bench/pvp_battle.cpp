// A seeded four-against-four battle in the game's arena (its content's units, models, skills and
// dome), headless on one core: frames per second and times real time at 60 frames a second (goal:
// 1,000x or better), the slowest of 300 frames against their mean (goal: within 3x), and the heap
// allocations of a frame after the warm-up (goal: 0).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "CountingAllocator.h"
#include "core/util/CVRandom.h"
#include "game/ArenaScene.h"
#include "game/BattleOutcome.h"
#include "game/CompositionRoot.h"
#include "platform/animation/AnimatorJournals.h"
#include "platform/assets/AssetLoader.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "support/ArenaTeams.h"

namespace {

using namespace Corvane;
constexpr float Dt = 1.0f / 60.0f;

// The arena with both teams set up and fighting.
bool EnterTheBattle() {
    Game::CompositionRoot::Install();
    // As the game's runner: nobody reads the animation and audio stand-ins' journals in a run.
    Platform::Audio::AudioManager::RecordJournal = false;
    Platform::AnimatorJournals::SetKept(false);
    Platform::Engine::Reset();
    Game::ArenaScene::Register();
    Platform::AssetLoader::ResetContentRoot();
    if (!TestSupport::CacheArenaConfiguration()) return false;
    Game::ArenaScene::Match = Game::ArenaScene::Teams{TestSupport::ArenaTeam({{1, 101}, {2, 201}, {3, 301}, {4, 401}}, {0, 1, 3, 4}, 1),
                                                      TestSupport::ArenaTeam({{2, 201}, {1, 101}, {4, 401}, {3, 301}}, {6, 7, 8, 5}, 11)};
    Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(7);
    if (!Platform::SceneManager::LoadScene(Game::ArenaScene::SceneName)) return false;
    // The set-up, both teams' five frames each, the first decisions and casts.
    for (int i = 0; i < 120; ++i) Platform::Engine::Step(Dt);
    return true;
}

void BM_PvpBattle(benchmark::State& state) {
    if (!EnterTheBattle()) {
        state.SkipWithError("the arena could not be entered");
        return;
    }
    std::vector<double> times;
    times.reserve(300);
    const auto before = Bench::HeapAllocations();
    long long frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Platform::Engine::Step(Dt);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if (times.size() < times.capacity()) times.push_back(std::chrono::duration<double, std::micro>(elapsed).count());
        ++frames;
    }
    const double measured = static_cast<double>(std::max<long long>(frames, 1));
    state.counters["allocs/frame"] = static_cast<double>(Bench::HeapAllocations() - before) / measured;
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["x realtime"] = benchmark::Counter(static_cast<double>(frames) / 60.0, benchmark::Counter::kIsRate);
    if (!times.empty()) {
        double sum = 0.0;
        for (double t : times) sum += t;
        const double mean = sum / static_cast<double>(times.size());
        state.counters["slowest/mean"] = *std::max_element(times.begin(), times.end()) / mean;
    }
    state.counters["ended"] = static_cast<double>(Game::BattleOutcome::Ended());
    Game::ArenaScene::Match.reset();
    Platform::Engine::Reset();
}
// The first 300 frames of the battle after its set-up, before the dome closes in.
BENCHMARK(BM_PvpBattle)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
