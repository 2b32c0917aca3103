#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/tasks/TaskRunner.h"
#include "platform/tasks/TaskScheduler.h"
#include "support/AllocationCounter.h"
#include "support/EngineFixture.h"

using namespace Platform;

namespace {
std::vector<std::string> journal;
int liveSchedulerFrames = 0;

struct SchedulerFrameProbe {
    SchedulerFrameProbe() { ++liveSchedulerFrames; }
    ~SchedulerFrameProbe() { --liveSchedulerFrames; }
    SchedulerFrameProbe(const SchedulerFrameProbe&) = delete;
    SchedulerFrameProbe& operator=(const SchedulerFrameProbe&) = delete;
};

// Notes the frame of every step until it ends.
Task Ticker(std::string tag, int steps) {
    SchedulerFrameProbe probe;
    for (int i = 0; i < steps; ++i) {
        journal.push_back(tag + "@" + std::to_string(Time::frameCount()));
        co_yield nullptr;
    }
    journal.push_back(tag + " end@" + std::to_string(Time::frameCount()));
}

Task WaitThenNote(std::string tag, TaskYield wait) {
    SchedulerFrameProbe probe;
    co_yield std::move(wait);
    journal.push_back(tag + "@" + std::to_string(Time::frameCount()));
}

// A hand-written step object: stays for n steps yielding nothing.
class CountDown : public IEnumerator {
public:
    explicit CountDown(int n) : left_(n) {}
    bool MoveNext() override { return left_-- > 0; }
    TaskYield& Current() override { return current_; }

private:
    int left_;
    TaskYield current_;
};

struct Host : Component {
    void LateUpdate() override { journal.push_back("late@" + std::to_string(Time::frameCount())); }
};

class Scheduling : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        journal.clear();
        liveSchedulerFrames = 0;
    }
    void TearDown() override {
        EngineFixture::TearDown();
        EXPECT_EQ(liveSchedulerFrames, 0) << "a coroutine frame outlived the engine";
    }
    TaskRunner& P() { return TaskRunner::Persistent(); }
};

using Lines = std::vector<std::string>;

// A short wait of the kind a camera shake or a panel's one-frame wait starts every few frames.
Task Frames(int frames) {
    SchedulerFrameProbe probe;
    for (int i = 0; i < frames; ++i) co_yield nullptr;
}
}  // namespace

TEST_F(Scheduling, FirstStepRunsAtStartThenOncePerFrame) {
    TaskHandle h = P().StartCoroutine(Ticker("t", 2));
    EXPECT_EQ(journal, (Lines{"t@0"}));
    EXPECT_TRUE(h.IsRunning());
    Step(3);
    EXPECT_EQ(journal, (Lines{"t@0", "t@1", "t end@2"}));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(liveSchedulerFrames, 0);
    EXPECT_FALSE(TaskHandle{}.IsRunning());
}

TEST_F(Scheduling, ScaledWaitsStopWithTheClockAndRealtimeWaitsDoNot) {
    Step();
    Time::timeScale = 0.0f;
    P().StartCoroutine(WaitThenNote("scaled", WaitForSeconds{1.0f}));
    P().StartCoroutine(WaitThenNote("real", WaitForSecondsRealtime{1.0f}));
    P().StartCoroutine(WaitThenNote("zero", WaitForSeconds{0.0f}));  // next frame even when paused
    Step(59, 1.0f / 60.0f);
    EXPECT_EQ(journal, (Lines{"zero@2"}));
    Step(1, 1.0f / 60.0f);
    EXPECT_EQ(journal, (Lines{"zero@2", "real@61"}));
    Step(100, 1.0f / 60.0f);
    EXPECT_EQ(journal.size(), 2u);  // paused game time never reaches the deadline
    Time::timeScale = 2.0f;
    Step(29, 1.0f / 60.0f);
    EXPECT_EQ(journal.size(), 2u);
    Step(1, 1.0f / 60.0f);
    EXPECT_EQ(journal.back(), "scaled@191");
}

TEST_F(Scheduling, ConditionWaitsAreCheckedFromTheNextFrame) {
    static bool open = false;
    open = true;
    P().StartCoroutine(WaitThenNote("until", WaitUntil{[] { return open; }}));
    P().StartCoroutine(WaitThenNote("while", WaitWhile{[] { return !open; }}));
    EXPECT_TRUE(journal.empty());
    Step();
    EXPECT_EQ(journal, (Lines{"until@1", "while@1"}));

    journal.clear();
    open = false;
    P().StartCoroutine(WaitThenNote("until", WaitUntil{[] { return open; }}));
    Step(3);
    EXPECT_TRUE(journal.empty());
    open = true;
    Step();
    EXPECT_EQ(journal, (Lines{"until@5"}));
}

TEST_F(Scheduling, EndOfFrameResumesAfterLateUpdate) {
    GameObject::Create("h")->AddComponent<Host>();
    P().StartCoroutine(WaitThenNote("eof", WaitForEndOfFrame{}));  // between frames: the next frame's end
    Step();
    EXPECT_EQ(journal, (Lines{"late@1", "eof@1"}));
}

TEST_F(Scheduling, NestedWorkRunsToItsEndBeforeTheOuterGoesOn) {
    auto outer = []() -> Task {
        journal.push_back("outer before@" + std::to_string(Time::frameCount()));
        co_yield Ticker("inner", 2);
        journal.push_back("outer after inner@" + std::to_string(Time::frameCount()));
        CountDown borrowed(1);
        co_yield borrowed;
        journal.push_back("after borrowed@" + std::to_string(Time::frameCount()));
        co_yield std::unique_ptr<IEnumerator>(new CountDown(2));
        journal.push_back("after owned@" + std::to_string(Time::frameCount()));
    };
    P().StartCoroutine(outer());
    Step(6);
    EXPECT_EQ(journal, (Lines{"outer before@0", "inner@0", "inner@1", "inner end@2", "outer after inner@2",
                             "after borrowed@3", "after owned@5"}));
}

TEST_F(Scheduling, YieldingAHandleWaitsForThatTask) {
    TaskHandle slow = P().StartCoroutine(Ticker("slow", 3));
    auto waiter = [](TaskHandle h) -> Task {
        co_yield h;
        journal.push_back("waited@" + std::to_string(Time::frameCount()));
    };
    P().StartCoroutine(waiter(slow));
    P().StartCoroutine(waiter(TaskHandle{}));  // nothing to wait for: next frame
    Step(4);
    EXPECT_EQ(journal, (Lines{"slow@0", "slow@1", "waited@1", "slow@2", "slow end@3", "waited@3"}));
}

TEST_F(Scheduling, HandStepWrapperPassesWaitsOnToTheRunner) {
    // A wrapper that owns an inner task and hands its yields on, as job-style helpers do.
    auto wrapper = [](Task inner) -> Task {
        while (inner.MoveNext()) co_yield std::move(inner.Current());
        journal.push_back("wrapped done@" + std::to_string(Time::frameCount()));
    };
    P().StartCoroutine(wrapper(WaitThenNote("inner", WaitForSeconds{0.5f})));
    Step(29, 1.0f / 60.0f);
    EXPECT_TRUE(journal.empty());
    Step(1, 1.0f / 60.0f);
    EXPECT_EQ(journal, (Lines{"inner@30", "wrapped done@30"}));
}

TEST_F(Scheduling, ComponentTasksStopWhenDisabledDeactivatedOrDestroyed) {
    auto* go = GameObject::Create("a");
    auto* host = go->AddComponent<Host>();
    TaskHandle byDisable = host->StartCoroutine(Ticker("d", 100));
    host->SetEnabled(false);
    EXPECT_FALSE(byDisable.IsRunning());
    EXPECT_EQ(liveSchedulerFrames, 0);  // freed at once
    EXPECT_TRUE(host->StartCoroutine(Ticker("refused", 1)).IsNone());
    EXPECT_TRUE(LogSink::Contains(LogLevel::Warning, "task not started"));
    host->SetEnabled(true);

    TaskHandle byInactive = host->StartCoroutine(Ticker("i", 100));
    go->SetActive(false);
    EXPECT_FALSE(byInactive.IsRunning());
    go->SetActive(true);

    TaskHandle byDestroy = host->StartCoroutine(Ticker("x", 100));
    Object::Destroy(go);
    Step();
    EXPECT_FALSE(byDestroy.IsRunning());
    EXPECT_EQ(liveSchedulerFrames, 0);
    journal.clear();
    Step(3);
    EXPECT_TRUE(journal.empty());  // none of them ever steps again
}

TEST_F(Scheduling, StopFromInsideItsOwnStepLetsTheStepFinish) {
    static TaskHandle self;
    auto selfStopping = []() -> Task {
        SchedulerFrameProbe probe;
        co_yield nullptr;
        TaskRunner::Persistent().StopCoroutine(self);
        journal.push_back(self.IsRunning() ? "still running" : "stopped");
        co_yield nullptr;
        journal.push_back("never");
    };
    self = P().StartCoroutine(selfStopping());
    Step(3);
    EXPECT_EQ(journal, (Lines{"stopped"}));
    EXPECT_EQ(liveSchedulerFrames, 0);
}

TEST_F(Scheduling, PersistentTasksSurviveSceneLoadsAndSceneTasksDoNot) {
    SceneManager::RegisterSceneBuilder("A", [](Scene&) { GameObject::Create("a")->AddComponent<Host>(); });
    SceneManager::RegisterSceneBuilder("B", [](Scene&) {});
    SceneManager::LoadScene("A");
    TaskHandle persistent = P().StartCoroutine(Ticker("p", 100));
    TaskHandle scene = Object::FindObjectOfType<Host>()->StartCoroutine(Ticker("s", 100));
    Step();
    SceneManager::LoadScene("B");
    EXPECT_TRUE(persistent.IsRunning());
    EXPECT_FALSE(scene.IsRunning());
    Step();
    EXPECT_TRUE(persistent.IsRunning());
    EXPECT_EQ(journal.back(), "p@2");
}

TEST_F(Scheduling, FailingTaskIsLoggedAndEnds) {
    auto bad = []() -> Task {
        SchedulerFrameProbe probe;
        co_yield nullptr;
        throw std::runtime_error("task blew up");
    };
    TaskHandle h = P().StartCoroutine(bad());
    Step();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "task blew up"));
    EXPECT_EQ(liveSchedulerFrames, 0);
}

TEST_F(Scheduling, ResetFreesEveryRunningTask) {
    for (int i = 0; i < 5; ++i) P().StartCoroutine(Ticker("r", 1000));
    GameObject::Create("h")->AddComponent<Host>()->StartCoroutine(Ticker("c", 1000));
    EXPECT_EQ(liveSchedulerFrames, 6);
    EXPECT_EQ(TaskScheduler::RunningCount(), 6u);
    Engine::Reset();
    EXPECT_EQ(liveSchedulerFrames, 0);
    EXPECT_EQ(TaskScheduler::RunningCount(), 0u);
}

// The question "does this host run anything?" is first answered by a count per bucket of host ids;
// hosts that share a bucket must never answer for one another.
TEST_F(Scheduling, HostsSharingABucketOfIdsStopAndAnswerAlone) {
    const int a = 5000;
    const int b = a + 1024;
    const int c = a + 2048;
    TaskScheduler::Start(a, Ticker("a", 1000));
    TaskScheduler::Start(b, Ticker("b", 1000));
    TaskScheduler::Start(b, Ticker("b2", 1000));
    EXPECT_TRUE(TaskScheduler::HasTasks(a));
    EXPECT_TRUE(TaskScheduler::HasTasks(b));
    EXPECT_FALSE(TaskScheduler::HasTasks(c));
    TaskScheduler::StopHost(c);  // shares the bucket, runs nothing: stops nothing
    EXPECT_EQ(TaskScheduler::RunningCount(), 3u);
    TaskScheduler::StopHost(a);
    EXPECT_FALSE(TaskScheduler::HasTasks(a));
    EXPECT_TRUE(TaskScheduler::HasTasks(b));
    EXPECT_EQ(TaskScheduler::RunningCount(), 2u);
    // A task that ends by itself leaves the count as a stop does.
    TaskScheduler::Start(a, Ticker("a short", 1));
    Engine::Step(0.02f);
    Engine::Step(0.02f);
    EXPECT_FALSE(TaskScheduler::HasTasks(a));
    TaskScheduler::StopHost(b);
    EXPECT_FALSE(TaskScheduler::HasTasks(b));
    EXPECT_EQ(TaskScheduler::RunningCount(), 0u);
    EXPECT_EQ(liveSchedulerFrames, 0);
    // After a reset the counts start again from nothing.
    TaskScheduler::Start(b, Ticker("b3", 1000));
    Engine::Reset();
    EXPECT_FALSE(TaskScheduler::HasTasks(b));
    TaskScheduler::Start(a, Ticker("a again", 1000));
    TaskScheduler::StopHost(a);
    EXPECT_EQ(TaskScheduler::RunningCount(), 0u);
}

// A host that starts a short task every few frames, once warm, asks the heap for nothing: neither
// the task's frame nor the host's entry; and hosts whose tasks have all ended, however many, still
// answer that they run none, and run again when given a task.
TEST_F(Scheduling, ATaskStartedAgainAndAgainOnceWarmAsksTheHeapForNothingAndIdleHostsAnswerAlone) {
    const int host = 7000;
    TaskScheduler::Start(host, Frames(2));
    for (int i = 0; i < 3; ++i) Engine::Step(0.02f);
    {
        const TestSupport::AllocationCounter counter;
        for (int round = 0; round < 50; ++round) {
            TaskScheduler::Start(host, Frames(2));
            EXPECT_TRUE(TaskScheduler::HasTasks(host));
            for (int i = 0; i < 3; ++i) Engine::Step(0.02f);
            EXPECT_FALSE(TaskScheduler::HasTasks(host));
        }
        if (TestSupport::AllocationCounter::Available()) {
            EXPECT_EQ(counter.Count(), 0u);
        }
    }
    // More idle hosts than the scheduler keeps entries for: each still answers for itself.
    for (int other = 0; other < 600; ++other) TaskScheduler::Start(host + 1 + other, Frames(1));
    for (int i = 0; i < 2; ++i) Engine::Step(0.02f);
    EXPECT_EQ(TaskScheduler::RunningCount(), 0u);
    for (int other = 0; other < 600; other += 97) EXPECT_FALSE(TaskScheduler::HasTasks(host + 1 + other));
    TaskScheduler::Start(host + 5, Frames(1000));
    TaskScheduler::Start(host, Frames(1000));
    EXPECT_TRUE(TaskScheduler::HasTasks(host + 5));
    EXPECT_TRUE(TaskScheduler::HasTasks(host));
    TaskScheduler::StopHost(host + 5);
    EXPECT_FALSE(TaskScheduler::HasTasks(host + 5));
    EXPECT_TRUE(TaskScheduler::HasTasks(host));
    EXPECT_EQ(TaskScheduler::RunningCount(), 1u);
    TaskScheduler::StopHost(host);
    EXPECT_EQ(liveSchedulerFrames, 0);
}

// Many more hosts than the idle ones the scheduler keeps a record of, each starting a short task in
// turn as a level's units and effects do: once a round of them is warm, the next rounds ask the heap
// for nothing, though each host's record was let go in between.
TEST_F(Scheduling, HostsPastTheIdleRecordsKeptStartAgainWithoutTheHeap) {
    if (!TestSupport::AllocationCounter::Available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    const int first = 9000;
    // Twice the 256 idle records kept and one more each time: a round lets them go at the same
    // moments as the round before, so the rounds after the first are a steady cycle.
    const int hosts = 2 * 257;
    const int perFrame = 25;
    const auto round = [&] {
        for (int start = 0; start < hosts; start += perFrame) {
            for (int host = start; host < std::min(start + perFrame, hosts); ++host) TaskScheduler::Start(first + host, Frames(1));
            Engine::Step(0.02f);
        }
        for (int i = 0; i < 2; ++i) Engine::Step(0.02f);
    };
    for (int warm = 0; warm < 2; ++warm) round();
    ASSERT_EQ(TaskScheduler::RunningCount(), 0u);
    std::size_t allocations = 0;
    {
        const TestSupport::AllocationCounter counter;
        for (int steady = 0; steady < 3; ++steady) round();
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(TaskScheduler::RunningCount(), 0u);
    for (int host = 0; host < hosts; host += 101) EXPECT_FALSE(TaskScheduler::HasTasks(first + host));
    TaskScheduler::Start(first + 3, Frames(1000));
    EXPECT_TRUE(TaskScheduler::HasTasks(first + 3));
    EXPECT_FALSE(TaskScheduler::HasTasks(first + 4));
    TaskScheduler::StopHost(first + 3);
    EXPECT_FALSE(TaskScheduler::HasTasks(first + 3));
}
