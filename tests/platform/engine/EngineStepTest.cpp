/*
 * Checks the frame loop as a driver sees it: how a delta becomes scaled and unscaled time, where
 * services and updates fall within a step, and what shutdown reaches. Small components and a
 * service record what they see during the step, and the tests read those records afterwards. The
 * last two tests cover updates that sleep for some steps and the question of whether the update
 * pass has reached a component yet.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

using namespace Platform;

namespace {
class Frames : public TestSupport::EngineFixture {};

// Notes the clock as it stands when the service is called, which shows whether time had already
// advanced.
struct ClockReader : IFrameService {
    std::vector<int> frames;
    std::vector<float> times;
    void StepFrame() override {
        frames.push_back(Time::frameCount());
        times.push_back(Time::time());
    }
};

struct UpdateSeesService : Component {
    // Not owned, and read in Update, so it must be set before the first step.
    const ClockReader* service = nullptr;
    std::size_t seenAtUpdate = 0;
    void Update() override { seenAtUpdate = service->frames.size(); }
};
}  // namespace

TEST_F(Frames, TimeFollowsTheDriverAndTheTimeScale) {
    Step(3, 0.1f);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_NEAR(Time::time(), 0.3f, 1e-6f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);

    // A scale of 0 freezes game time and its delta while unscaled time runs on: 5 x 0.1 = 0.5 s
    // against 0.3 s.
    Time::timeScale = 0.0f;
    Step(2, 0.1f);
    EXPECT_NEAR(Time::time(), 0.3f, 1e-6f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_NEAR(Time::unscaledTime(), 0.5f, 1e-6f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.5f, 1e-6f);

    Time::timeScale = 2.0f;
    Step(1, 0.1f);
    // 0.3 + 2 x 0.1 = 0.5.
    EXPECT_NEAR(Time::time(), 0.5f, 1e-6f);
    Time::timeScale = -1.0f;  // counts as 0
    Step(1, -5.0f);           // a negative delta counts as 0
    EXPECT_NEAR(Time::time(), 0.5f, 1e-6f);
    // The step at scale 2 added its plain 0.1, and the negative delta added nothing.
    EXPECT_NEAR(Time::unscaledTime(), 0.6f, 1e-6f);
}

TEST_F(Frames, TickCountIsMillisecondsOfRealTimeAndWraps) {
    Step(1, 0.25f);
    EXPECT_EQ(Time::TickCount(), 250u);
    Time::SetTickCountOrigin(0xFFFFFF00u);
    Step(1, 0.5f);
    // 750 ms have passed since the start and the origin lies 256 below 2^32, so the count wraps to
    // 750 - 256 = 494.
    EXPECT_EQ(Time::TickCount(), 0xFFFFFF00u + 750u);  // wrapped past 2^32
    EXPECT_LT(Time::TickCount(), 1000u);
}

TEST_F(Frames, ServicesStepAfterTimeAdvancesAndBeforeUpdate) {
    ClockReader svc;
    Engine::AddService(&svc);
    Engine::AddService(&svc);  // once only
    auto* c = GameObject::Create("a")->AddComponent<UpdateSeesService>();
    c->service = &svc;
    Step(2, 0.5f);
    EXPECT_EQ(svc.frames, (std::vector<int>{1, 2}));
    // The first call already reads 0.5, so time moves before the services run.
    EXPECT_EQ(svc.times, (std::vector<float>{0.5f, 1.0f}));
    // At its second update the component sees two service calls, so the service ran earlier in
    // that same frame.
    EXPECT_EQ(c->seenAtUpdate, 2u);
    // The engine was given a pointer to a local, so it is taken off before the test ends.
    Engine::RemoveService(&svc);
    Step();
    EXPECT_EQ(svc.frames.size(), 2u);
}

namespace {
struct Quitter : Component {
    // Static, because the component is gone once Shutdown returns and the count is read after
    // that.
    static inline int quits = 0;
    void OnApplicationQuit() override { ++quits; }
};
}  // namespace

TEST_F(Frames, ShutdownTellsComponentsAndTearsDown) {
    Quitter::quits = 0;
    GameObject::Create("q")->AddComponent<Quitter>();
    int raised = 0;
    Engine::Quitting.Subscribe([&raised] { ++raised; });
    Engine::Shutdown();
    EXPECT_EQ(Quitter::quits, 1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Engine::LiveObjectCount(), 0u);
}

namespace {
// Sleeps the given number of updates after each update it has, and keeps the steps it had them at.
struct Sleeper : Component {
    std::uint16_t sleeps = 3;
    std::vector<std::uint32_t> updates;
    void Update() override {
        // Noted before sleeping, so the list holds the steps in which Update really ran.
        updates.push_back(StepNumber());
        SleepUpdates(sleeps);
    }
    // Lets another component ask about this one's turn.
    bool TurnTaken() const { return UpdateTurnTaken(); }
};
// Records, at its own turn, whether the sleeper's turn has passed in the same step.
struct TurnProbe : Component {
    const Sleeper* sleeper = nullptr;
    std::vector<bool> seen;
    void Update() override { seen.push_back(sleeper->TurnTaken()); }
};
}  // namespace

// A component's update sleeps for the steps it asks, and wakes early when the delta changes or it
// stops running; its other frame work and the other components' run as ever.
TEST_F(Frames, AnUpdateSleepsTheStepsItAsksAndWakesEarlyOnAChangeOfDeltaOrOfRunning) {
    auto* sleeper = GameObject::Create("Sleeper")->AddComponent<Sleeper>();
    Step(1);
    const std::uint32_t first = sleeper->updates.at(0);
    Step(8);
    EXPECT_EQ(sleeper->updates, (std::vector<std::uint32_t>{first, first + 4, first + 8})) << "three skipped after each";

    // The update at first + 8 asked to sleep through first + 11; the changed delta wakes it at
    // first + 9, and that update sends it to sleep again.
    Step(2, 0.05f);  // a new delta: woken at once, then asleep again
    EXPECT_EQ(sleeper->updates.back(), first + 9);
    sleeper->updates.clear();
    sleeper->GetGameObject()->SetActive(false);
    sleeper->GetGameObject()->SetActive(true);
    // Keeps the delta at 0.05, so the pause is the one thing that can wake it. Undisturbed, the
    // sleep from first + 9 would last until first + 13.
    Step(1, 0.05f);
    EXPECT_EQ(sleeper->updates, (std::vector<std::uint32_t>{first + 11})) << "a pause of its running ends the sleep";
}

TEST_F(Frames, AComponentKnowsWhetherTheUpdatePassHasReachedIt) {
    auto* before = GameObject::Create("Before")->AddComponent<TurnProbe>();
    auto* sleeper = GameObject::Create("Sleeper")->AddComponent<Sleeper>();
    auto* after = GameObject::Create("After")->AddComponent<TurnProbe>();
    before->sleeper = after->sleeper = sleeper;
    Step(1);
    EXPECT_TRUE(sleeper->TurnTaken()) << "between steps the pass is over";
    Step(3);  // asleep in two of them: its turn passes all the same
    // False in the later steps too, so the mark starts afresh with each step; the probe created
    // after the sleeper reads true even while the sleeper's Update is skipped.
    EXPECT_EQ(before->seen, (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(after->seen, (std::vector<bool>{true, true, true, true}));
}
