// The in-level display: a level frame of 60 fighting units with the display (timer and counter panels
// and the objective list of four rows, one of them a countdown that ticks every second) against the
// same frame without it. The goal: no allocation per frame, and at most 5% more time per frame; the
// ratios are printed last.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CountingAllocator.h"
#include "RunTimesReporter.h"
#include "app/localization/LabelGroup.h"
#include "core/util/CVRandom.h"
#include "core/util/LocalizedText.h"
#include "level/flow/conditions/LevelCondition.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/conditions/TimeCondition.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "screens/map/ingame/InGameCounterPanel.h"
#include "screens/map/ingame/InGameTimerPanel.h"
#include "screens/map/ingame/LevelConditionGui.h"
#include "screens/map/ingame/LevelConditionProgressPanel.h"
#include "screens/map/ingame/LevelConditionTimeGui.h"
#include "support/FightController.h"
#include "support/MeleeUnitSettings.h"
#include "support/TestMeleeUnit.h"
#include "support/UnitLevel.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using Corvane::Gameplay::Level::LevelConditionManager;
using Corvane::Gameplay::Level::LevelConditionResult;
using Platform::GameObject;

// Runs the same fight with and without the in-level panels and compares the CPU time of a frame.
// Each run starts from a reset engine and a fixed random seed, builds its units, adds the panels
// and objectives if asked, and advances everything through one step function that serves both
// warm-up and timing. The panels are touched only on every sixtieth step, so most frames carry
// just their idle cost. Main registers the two variants in turn for each round, then gathers the
// rounds by name and prints the ratios. This function is the text lookup installed for the run,
// and returns the key itself.
std::string Text(std::string_view key) { return std::string(key); }

template <class P>
P* Panel(const char* name) {
    GameObject* object = GameObject::Create(name);
    auto* panel = object->AddComponent<P>();
    auto* group = object->AddComponent<Corvane::Localization::LabelGroup>();
    // The label group gets a single label on the same object, which is enough for a panel that
    // writes its text through the group.
    group->Labels = {Platform::ObjectRef<Platform::UI::Label>(object->AddComponent<Platform::UI::Label>())};
    panel->LabelGroup = Platform::ObjectRef<Corvane::Localization::LabelGroup>(group);
    return panel;
}

// Row names the component that drives the row, and the function relies on it having a Label field.
// The returned object is inactive, as it is meant to be copied by the list and not shown itself.
template <class Row>
GameObject* RowTemplate(const char* name) {
    GameObject* row = GameObject::Create(name);
    row->SetActive(false);
    auto* label = row->AddComponent<Platform::UI::Label>();
    label->SetHeight(30);
    row->AddComponent<Row>()->Label = Platform::ObjectRef<Platform::UI::Label>(label);
    return row;
}

// The objective list of the level: three plain rows and a countdown row.
std::shared_ptr<Corvane::Gameplay::Level::TimeCondition> Objectives() {
    auto* frameObject = GameObject::Create("Frame");
    auto* frame = frameObject->AddComponent<Platform::UI::Widget>();
    frame->SetWidth(300);
    frameObject->AddComponent<Platform::BoxCollider>();
    GameObject* table = GameObject::Create("Table");
    table->AddComponent<Platform::UI::Table>();
    GameObject* object = GameObject::Create("Objectives");
    // Kept inactive while the panel's references are filled in, then activated below, so that the
    // panel does not wake with an empty frame, table or row prefab.
    object->SetActive(false);
    auto* panel = object->AddComponent<Corvane::GUI::LevelConditionProgressPanel>();
    panel->ObjectivesFrame = Platform::ObjectRef<Platform::UI::Widget>(frame);
    panel->ObjectivesTableContainer = Platform::ObjectRef<GameObject>(table);
    panel->LevelConditionGuiPrefab = Platform::ObjectRef<GameObject>(RowTemplate<Corvane::GUI::Objective::LevelConditionTimeGui>("Row"));
    object->SetActive(true);
    // One step lets the newly activated objects run before the conditions are announced to them.
    Platform::Engine::Step(1.0f / 60.0f);

    std::vector<Corvane::Gameplay::Level::LevelConditionPtr> conditions;
    for (int id = 1; id <= 3; ++id) {
        auto condition = std::make_shared<Corvane::Gameplay::Level::LevelCondition>();
        condition->Id = id;
        condition->IsRootObjective = true;
        condition->ShortText = "Goal";
        condition->Result = LevelConditionResult::OnGoing;
        // The silent setter is used because the conditions are not yet in the manager; the single
        // OnLevelConditionSetup call below announces the whole list at once.
        condition->SetShowInObjectivesSilently(true);
        conditions.push_back(condition);
    }
    auto time = std::make_shared<Corvane::Gameplay::Level::TimeCondition>();
    time->Id = 4;
    time->IsRootObjective = true;
    time->ShortText = "{0}";
    time->Result = LevelConditionResult::OnGoing;
    // Large enough not to run out: warm-up and one round make 20600 steps, or 343 whole seconds,
    // which leaves 99657.
    time->TimeRemaining = 100000;
    time->SetShowInObjectivesSilently(true);
    conditions.push_back(time);
    // The list must be in place before the call on the next line, whose listeners are told of the
    // set-up without being passed the conditions.
    LevelConditionManager::Instance()->AllLevelConditions = conditions;
    LevelConditionManager::Instance()->OnLevelConditionSetup.Call();
    // The caller keeps this pointer so that it can move the countdown on; the manager's list
    // shares ownership of the same object.
    return time;
}

void Level(benchmark::State& state, bool withDisplay) {
    Platform::Engine::Reset();
    Corvane::Util::LocalizedText::Install(&Text);
    // The same seed in each run gives both variants the same sequence from the global generator,
    // so that chance does not make one fight dearer than the other.
    Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(42);
    {
        TestSupport::UnitLevel level(200, 2);
        TestSupport::FightController controller;
        const std::uint32_t immortal = EntityContraint::CanTakeDamage | EntityContraint::CanTakeBasicDamage | EntityContraint::CanTakeSkillDamage;
        for (int i = 0; i < 30; ++i) {
            // Pairs stand in rows of 20, 8 apart in x and 3 apart in z: i = 25 gives x = 5 * 8 -
            // 80 = -40 and z = 3 - 80 = -77. The opponent is placed 2 further along x.
            const float x = static_cast<float>((i % 20) * 8 - 80);
            const float z = static_cast<float>((i / 20) * 3 - 80);
            auto* hero = TestSupport::MakeMeleeUnit(
                {.Name = "Hero", .Team = Teams::HeroesTeam, .Position = {x, 0, z}, .Health = 500, .Damage = 5, .Flags = immortal});
            auto* minion = TestSupport::MakeMeleeUnit(
                {.Name = "Minion", .Team = Teams::PlayerTeam, .Position = {x + 2, 0, z}, .Health = 500, .Damage = 5, .Flags = immortal});
            hero->Components.Alive.LifeRegen = {20, 20};
            minion->Components.Alive.LifeRegen = {20, 20};
            controller.AddEntity(*hero);
            controller.AddEntity(*minion);
        }
        // These three stay null without the display; the step function returns before it reaches
        // them.
        Corvane::GUI::Panels::InGameTimerPanel* timer = nullptr;
        Corvane::GUI::Panels::InGameCounterPanel* counter = nullptr;
        std::shared_ptr<Corvane::Gameplay::Level::TimeCondition> countdown;
        if (withDisplay) {
            timer = Panel<Corvane::GUI::Panels::InGameTimerPanel>("Timer");
            counter = Panel<Corvane::GUI::Panels::InGameCounterPanel>("Counter");
            countdown = Objectives();
        }
        int frame = 0;
        // Starts at the same value as the condition's TimeRemaining, so that the timer panel and
        // the countdown row show the same second.
        int seconds = 100000;
        // Each second the level's countdown and kill count move on and the display shows them.
        auto step = [&] {
            Platform::Engine::Step(1.0f / 60.0f);
            // Sixty steps of 1/60 s make one second. At frame 120 the second tick sets seconds to
            // 99998 and passes 2 to the counter panel.
            if (++frame % 60 != 0) return;
            --seconds;
            if (!withDisplay) return;
            timer->OnUpdate(seconds, Corvane::GUI::Panels::TweenType::NONE);
            counter->OnUpdate(frame / 60, Corvane::GUI::Panels::TweenType::NONE);
            countdown->TimeRemaining = seconds;
            countdown->CallOnStateChange(false);
        };
        // Ten simulated seconds of warm-up take the panels through ten ticks, so first-time
        // allocations for text and lists fall before the count is read.
        for (int i = 0; i < 600; ++i) step();
        const auto before = Bench::HeapAllocations();
        long long frames = 0;
        for (auto _ : state) {
            step();
            ++frames;
        }
        state.counters["allocs/frame"] = static_cast<double>(Bench::HeapAllocations() - before) / static_cast<double>(frames);
        // With kIsRate the library divides the frame total by the run's time, giving frames per
        // second.
        state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
        // Empties the manager's list so that its shared pointers do not carry this run's
        // conditions into the next; the check avoids asking for an instance when there is none.
        if (LevelConditionManager::HasInstance()) LevelConditionManager::Instance()->AllLevelConditions.clear();
        // The reset comes while the level and the controller are still in scope; they are
        // destroyed at the closing brace, after the engine's objects and the tweens are gone.
        Platform::Engine::Reset();
        Platform::Tweening::Tweens::Release();
    }
    Corvane::Util::LocalizedText::Install(nullptr);
}

// The two frames are measured in alternating rounds of a fixed number of frames, so that a load
// that comes and goes on a shared machine falls on both alike; each round's CPU time per frame is
// kept, and the ratio is taken between the quickest rounds (the least disturbed) and, as a check,
// between the medians.
constexpr int Rounds = 15;
// At 60 frames to the second this is about 333 simulated seconds, so every round includes 333 or
// so display ticks. The fixed count keeps the work equal between the variants.
constexpr int FramesPerRound = 20000;


// Picks runs by a piece of their name. Neither "WithDisplay" nor "WithoutDisplay" occurs in the
// other variant's names, so the two sets do not mix.
std::vector<double> CpuTimes(const RunTimesReporter& reporter, const char* part) {
    std::vector<double> times;
    for (const auto* run : reporter.Matching(part)) times.push_back(run->Cpu);
    return times;
}

// Needs at least one value, as does the median below; main checks both lists before calling
// either.
double Quickest(std::vector<double> values) { return *std::min_element(values.begin(), values.end()); }
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // With 15 rounds this is index 7, the middle value; for an even number of values it is the
    // upper of the two middle ones. The sort works on a copy, so the caller's order is kept.
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (int round = 0; round < Rounds; ++round) {
        const std::string suffix = "/round:" + std::to_string(round);
        // Registering both variants inside the round loop is what interleaves them, since the
        // library runs benchmarks in registration order by default. Two separate loops would
        // measure all of one variant before the other.
        benchmark::RegisterBenchmark(("BM_LevelFrameWithoutDisplay" + suffix).c_str(), [](benchmark::State& state) { Level(state, false); })
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(FramesPerRound);
        benchmark::RegisterBenchmark(("BM_LevelFrameWithDisplay" + suffix).c_str(), [](benchmark::State& state) { Level(state, true); })
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(FramesPerRound);
    }
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const std::vector<double> cpuPerFrame[2] = {CpuTimes(reporter, "WithoutDisplay"), CpuTimes(reporter, "WithDisplay")};
    // A command-line filter can leave either list empty, and then there is no ratio to print.
    if (!cpuPerFrame[0].empty() && !cpuPerFrame[1].empty()) {
        std::printf("with display / without, CPU time per frame over %zu interleaved rounds: quickest %.3f, median %.3f "
                    "(goal at most 1.05)\n",
                    std::min(cpuPerFrame[0].size(), cpuPerFrame[1].size()), Quickest(cpuPerFrame[1]) / Quickest(cpuPerFrame[0]),
                    Median(cpuPerFrame[1]) / Median(cpuPerFrame[0]));
    }
    return 0;
}
