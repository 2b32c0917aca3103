// A seeded four-against-four battle in the game's arena (its content's units, models, skills and
// dome), headless on one core: frames per second and times real time at 60 frames a second (goal:
// 1,000x or better), the slowest of 300 frames against their mean (goal: within 3x), and the heap
// allocations of a frame after the warm-up (goal: 0). Fought with the skills the minions ship (the
// healers' aura and area shots, the mages' fireball and turret, the archers' volley and the passives)
// and on their basic attacks alone; the first's frame should stay within 1.5x the second's.
// Each kind is fought twice in the process, as a game that plays match after match: first a whole
// battle of the same seeded teams to its end, whose 300 frames are timed and reported apart ("first
// slowest/mean"; it pays the process's first-run costs: code that has never run, the libraries' first
// calls), then the same battle again, whose 300 frames are the measured ones (every other counter).
// A game process fights many battles, so the second is the game's frame; the first is printed so that
// what the process's first battle costs stays in view.
// TF_BENCH_FRAME_TIMES=1 in the environment prints each timed frame's time ("skills first frame 5:",
// "skills frame 5:"); bench/pvp_battle_frames.py takes each frame's fastest time over fresh processes
// from those lines.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "CountingAllocator.h"
#include "app/assets/CVAssetManager.h"
#include "core/util/CVRandom.h"
#include "game/ArenaScene.h"
#include "game/BattleOutcome.h"
#include "game/CompositionRoot.h"
#include "platform/animation/AnimatorJournals.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetLoader.h"
#include "platform/audio/AudioManager.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/LogSink.h"
#include "pvp/config/ArchetypeInfo.h"
#include "pvp/match/MinionUtils.h"
#include "support/ArenaTeams.h"

namespace {

using namespace Corvane;
constexpr float Dt = 1.0f / 60.0f;
constexpr const char* LeaveScene = "Empty";

// The skills and passives the content's archetype collection gives a minion of that archetype.
void GiveShippedSkills(POCO::Multiplayer::Minion& minion) {
    if (const auto* info = Multiplayer::MinionUtils::GetArchetypeInfoByArchetypeId(minion.ArchetypeId)) {
        minion.ActiveSkillAssets = info->ActiveSkillAssets;
        minion.PassiveSkillIds = info->PassiveSkillIds;
    }
}

// The arena with both teams set up and fighting.
// The game once per process, as a run has it: the second battle follows the first in the same game.
bool StartTheGame() {
    static const bool started = [] {
        Game::CompositionRoot::Install();
        // As the game's runner: nobody reads the animation and audio stand-ins' journals in a run.
        Platform::Audio::AudioManager::RecordJournal = false;
        Platform::AnimatorJournals::SetKept(false);
        Platform::Engine::Reset();
        // As the game's boot, which reads the device's screen long before any battle.
        (void)Platform::DeviceInfo::screenHeight();
        Game::ArenaScene::Register();
        // The scene each battle leaves for, which releases it as the game's next scene does.
        Platform::SceneManager::RegisterSceneBuilder(std::string(LeaveScene), [](Platform::Scene&) {});
        Platform::AssetLoader::ResetContentRoot();
        // As the start-up: the configuration bundles (the units' configuration among them) and the
        // health bars' bundle of the main ones, from which the summons' bars are made.
        if (!Assets::CVAssetManager::OpenConfigurationBundles()) return false;
        Assets::CVAssetManager::HealthBarsBundle = Platform::AssetBundle::Open(Assets::CVAssetManager::HealthBarsBundleName);
        return Assets::CVAssetManager::HealthBarsBundle != nullptr && TestSupport::CacheArenaConfiguration();
    }();
    return started;
}

// One measured frame, kept out of line so an instruction profile can be taken of the measured frames
// alone: valgrind --tool=callgrind --toggle-collect='(anonymous namespace)::MeasuredFrame()'.
// Page faults the process has taken: read before and after the measured frames only, since a system
// call between two frames would cost the next one its warm caches.
long PageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// Not folded with FirstBattleFrame(), whose body is the same: a profile would take both battles' frames.
[[gnu::noinline, gnu::no_icf]] void MeasuredFrame() { Platform::Engine::Step(Dt); }
// The first battle's frames, apart so that a profile of MeasuredFrame() leaves them out.
[[gnu::noinline, gnu::no_icf]] void FirstBattleFrame() { Platform::Engine::Step(Dt); }

double Micros(std::chrono::steady_clock::duration elapsed) { return std::chrono::duration<double, std::micro>(elapsed).count(); }

// The slowest of a battle's timed frames against their mean, and which frame it was (from 1): one that
// repeats from run to run is the battle's own, one that moves is the shared machine's.
void ReportSlowest(benchmark::State& state, const std::vector<double>& times, const char* prefix) {
    if (times.empty()) return;
    double sum = 0.0;
    for (double t : times) sum += t;
    const double mean = sum / static_cast<double>(times.size());
    const auto slowest = std::max_element(times.begin(), times.end());
    state.counters[std::string(prefix) + "slowest/mean"] = *slowest / mean;
    state.counters[std::string(prefix) + "slowest at"] = static_cast<double>(slowest - times.begin() + 1);
}

void PrintFrameTimes(const std::vector<double>& times, bool withSkills, const char* battle) {
    if (std::getenv("TF_BENCH_FRAME_TIMES") == nullptr) return;
    for (std::size_t i = 0; i < times.size(); ++i) {
        std::fprintf(stderr, "%s %sframe %zu: %.2f us\n", withSkills ? "skills" : "plain", battle, i + 1, times[i]);
    }
}

// The next scene releases the battle, as in the game, so the next battle starts anew.
void LeaveTheBattle() {
    Platform::SceneManager::LoadScene(LeaveScene);
    for (int i = 0; i < 2; ++i) Platform::Engine::Step(Dt);
    Game::ArenaScene::Match.reset();
}

bool EnterTheBattle(bool withSkills) {
    if (!StartTheGame()) return false;
    Game::ArenaScene::Match = Game::ArenaScene::Teams{TestSupport::ArenaTeam({{1, 101}, {2, 201}, {3, 301}, {4, 401}}, {0, 1, 3, 4}, 1),
                                                      TestSupport::ArenaTeam({{2, 201}, {1, 101}, {4, 401}, {3, 301}}, {6, 7, 8, 5}, 11)};
    if (withSkills) {
        for (const auto& team : {Game::ArenaScene::Match->Player, Game::ArenaScene::Match->Opponent}) {
            for (const auto& minion : *team->Minions) GiveShippedSkills(*minion);
        }
    }
    Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(7);
    if (!Platform::SceneManager::LoadScene(Game::ArenaScene::SceneName)) return false;
    // The set-up, both teams' five frames each, the first decisions and casts.
    for (int i = 0; i < 120; ++i) Platform::Engine::Step(Dt);
    return true;
}

constexpr int TimedFrames = 300;
// Far past any battle's end (the dome has closed on everyone by then), so a battle that never ends
// stops the bench rather than hanging it; "first ended" then reads 0.
constexpr int BattleFrameCap = 60 * 60 * 10;

// The first battle of its kind in the process, timed over the same frames as the measured one, then
// fought to its end and left. Gives back whether it ended.
bool FightTheFirstBattle(bool withSkills, std::vector<double>& times) {
    if (!EnterTheBattle(withSkills)) return false;
    const int endedBefore = Game::BattleOutcome::Ended();
    for (int i = 0; i < TimedFrames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        FirstBattleFrame();
        times.push_back(Micros(std::chrono::steady_clock::now() - start));
    }
    for (int i = 0; i < BattleFrameCap && Game::BattleOutcome::Ended() == endedBefore; ++i) Platform::Engine::Step(Dt);
    const bool ended = Game::BattleOutcome::Ended() != endedBefore;
    LeaveTheBattle();
    return ended;
}

void Fight(benchmark::State& state, bool withSkills) {
    // A battle that logs errors is not the game's battle: its figures would mislead. Both battles count.
    const std::size_t errorsBefore = Platform::LogSink::Count(Platform::LogLevel::Error);
    std::vector<double> firstTimes;
    firstTimes.reserve(TimedFrames);
    std::vector<double> times;
    times.reserve(TimedFrames);
    const bool firstEnded = FightTheFirstBattle(withSkills, firstTimes);
    if (!EnterTheBattle(withSkills)) {
        state.SkipWithError("the arena could not be entered");
        return;
    }
    const auto before = Bench::HeapAllocations();
    long long frames = 0;
    const long faultsBefore = PageFaults();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        MeasuredFrame();
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if (times.size() < times.capacity()) times.push_back(Micros(elapsed));
        ++frames;
    }
    const long faults = PageFaults() - faultsBefore;
    const double measured = static_cast<double>(std::max<long long>(frames, 1));
    state.counters["allocs/frame"] = static_cast<double>(Bench::HeapAllocations() - before) / measured;
    // A first touch of a page in the measured frames (a pool growing, code run the first time)
    // shows here: its frame would be slow in every run. Set after the allocations are read, as a new
    // counter's name allocates.
    state.counters["page faults"] = static_cast<double>(faults);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["x realtime"] = benchmark::Counter(static_cast<double>(frames) / 60.0, benchmark::Counter::kIsRate);
    ReportSlowest(state, times, "");
    ReportSlowest(state, firstTimes, "first ");
    PrintFrameTimes(firstTimes, withSkills, "first ");
    PrintFrameTimes(times, withSkills, "");
    state.counters["errors"] = static_cast<double>(Platform::LogSink::Count(Platform::LogLevel::Error) - errorsBefore);
    state.counters["ended"] = static_cast<double>(Game::BattleOutcome::Ended());
    state.counters["first ended"] = firstEnded ? 1.0 : 0.0;
    LeaveTheBattle();
}
void BM_PvpBattleAurasAndProjectiles(benchmark::State& state) { Fight(state, true); }
void BM_PvpBattlePlainAttacks(benchmark::State& state) { Fight(state, false); }

// The first 300 frames of the second battle after its set-up, before the dome closes in.
BENCHMARK(BM_PvpBattleAurasAndProjectiles)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PvpBattlePlainAttacks)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
