/*
 * Drives jobs, delayed kills, countdowns and wait helpers through simulated frames with Step, then
 * checks what ran after each stretch of time. Small coroutines count or log every resume, so a
 * test can tell how often a job stepped its task. The countdown tests gather texts, updates and
 * callbacks in one struct that the callbacks fill by reference. Localization sits in globals that
 * SetUp fills before each test and TearDown clears again.
 */
#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationUtil.h"
#include "core/loop/Job.h"
#include "core/loop/JobManager.h"
#include "core/registry/Alias.h"
#include "core/util/TextTable.h"
#include "core/util/TimeUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Corvane::Jobs::Job;
using Corvane::Jobs::JobManager;
using Corvane::Util::Alias;
using Platform::Task;

// Increments before each yield, so the task needs one more resume after its last increment to
// reach its end: Count(counter, 2) counts on resumes 1 and 2 and finishes on the third. The shared
// pointer is copied into the coroutine frame, which keeps the number alive as long as the task.
Task Count(std::shared_ptr<int> counter, int steps) {
    for (int i = 0; i < steps; ++i) {
        ++*counter;
        co_yield nullptr;
    }
}

// Takes its arguments by value because the coroutine outlives the call expression; a reference to
// a temporary name would dangle at the first resume.
Task Record(std::shared_ptr<std::vector<std::string>> log, std::string name, int frames) {
    for (int i = 0; i < frames; ++i) {
        log->push_back(name);
        co_yield nullptr;
    }
}

class JobTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto table = std::make_shared<Corvane::Localization::LocalizationManager>();
        table->Data = {{"TimeSecondSuffixKey", "s"}, {"TimeMinuteSuffixKey", "m"}, {"EventEnds", "Ends in {0}"}};
        // The same table is published in two places, as the localization main table and under the
        // TextTable alias, and TearDown has to drop both.
        Corvane::Localization::LocalizationUtil::Main = table;
        Alias::Set<Corvane::Util::TextTable>(table);
    }
    void TearDown() override {
        Alias::Release();
        Corvane::Localization::LocalizationUtil::Main.reset();
        // A test below sets the time scale to 0; left that way, scaled time would stand still for
        // whatever runs next.
        Platform::Time::timeScale = 1.0f;
        GameFixture::TearDown();
    }

    std::shared_ptr<int> counter = std::make_shared<int>(0);
};

TEST_F(JobTest, AJobNotStartedDoesNothingAndAStartedOneStepsItsTaskFromTheNextFrame) {
    Job job(Count(counter, 100), false);
    Step(3);
    EXPECT_EQ(*counter, 0);
    EXPECT_FALSE(job.Running());

    job.Start();
    EXPECT_TRUE(job.Running());
    // Start alone does not resume the task; the first increment comes with the next Step.
    EXPECT_EQ(*counter, 0);
    Step();
    EXPECT_EQ(*counter, 1);
    Step(2);
    EXPECT_EQ(*counter, 3);

    job.Pause();
    Step(3);
    EXPECT_EQ(*counter, 3);
    EXPECT_TRUE(job.Paused());
    job.Unpause();
    // The count goes from 3 to 4, so the three paused frames are not made up afterwards.
    Step();
    EXPECT_EQ(*counter, 4);
}

TEST_F(JobTest, AJobEndsWithItsTask) {
    Job job = Job::Make(Count(counter, 2));
    // Both increments are done after two steps, but the task still stands at its second yield.
    // Only the third step finds its end and stops the job.
    Step(2);
    EXPECT_TRUE(job.Running());
    Step();
    EXPECT_FALSE(job.Running());
    EXPECT_EQ(*counter, 2);
}

Task WaitThenCount(std::shared_ptr<int> counter) {
    ++*counter;
    co_yield Platform::WaitForSeconds{2.0f};
    // Reached only if the task is resumed after the wait, so a count of 2 would show that a killed
    // job was stepped again.
    ++*counter;
    co_yield nullptr;
}

TEST_F(JobTest, AKillDuringAnEngineWaitEndsTheJobAfterTheWaitWithoutSteppingItsTaskAgain) {
    Job job = Job::Make(WaitThenCount(counter));
    Step();
    ASSERT_EQ(*counter, 1);
    job.Kill();
    EXPECT_FALSE(job.Running());
    Step(180);  // well past the wait
    EXPECT_EQ(*counter, 1);
}

TEST_F(JobTest, ChildJobsRunAfterTheParentLastAddedFirst) {
    auto log = std::make_shared<std::vector<std::string>>();
    // Created unstarted so that the children are in place before the parent's task begins.
    Job parent(Record(log, "parent", 1), false);
    Job first = parent.CreateAndAddChildJob(Record(log, "first", 2));
    Job second = parent.CreateAndAddChildJob(Record(log, "second", 1));
    Job removed = parent.CreateAndAddChildJob(Record(log, "removed", 1));
    parent.RemoveChildJob(removed);
    EXPECT_EQ(parent.ChildJobCount(), 2u);
    EXPECT_FALSE(first.Running());

    parent.Start();
    Step(20);
    // The parent logs once, then "second", added last among the remaining children, runs to its
    // end before "first" logs its two frames.
    EXPECT_EQ(*log, (std::vector<std::string>{"parent", "second", "first", "first"}));
    EXPECT_FALSE(parent.Running());
    EXPECT_FALSE(first.Running());
    EXPECT_FALSE(removed.Running());
}

TEST_F(JobTest, StartAsTaskWaitsForTheWholeJob) {
    auto log = std::make_shared<std::vector<std::string>>();
    Job job(Record(log, "job", 3), false);
    auto done = std::make_shared<bool>(false);
    // Job and flag are parameters rather than captures: parameters are copied into the coroutine
    // frame, while captures stay in the closure object. The job is started through the copy j, yet
    // the original reports Running, so copies share their state.
    auto waiter = [](Job j, std::shared_ptr<bool> flag) -> Task {
        co_yield j.StartAsTask();
        *flag = true;
    };
    JobManager::Instance()->StartCoroutine(waiter(job, done));
    EXPECT_TRUE(job.Running());
    Step(3);
    EXPECT_FALSE(*done);
    Step(3);
    EXPECT_TRUE(*done);
    EXPECT_EQ(log->size(), 3u);
}

TEST_F(JobTest, ADelayedKillRunsOnTheMainThreadAfterThatMuchRealTime) {
    Platform::Time::timeScale = 0.0f;  // real time, not game time
    Job job = Job::Make(Count(counter, 1000));
    job.Kill(0.5f);
    // Four steps make 0.4 s, short of the 0.5 s delay; two more make 0.6 s, so the result does not
    // hang on how 0.1f sums up to exactly 0.5.
    Step(4, 0.1f);
    EXPECT_TRUE(job.Running());
    Step(2, 0.1f);
    EXPECT_FALSE(job.Running());
    const int stopped = *counter;
    Step(5, 0.1f);
    EXPECT_EQ(*counter, stopped);
}

TEST_F(JobTest, ADelayedKillStillLandsWhenASceneChangeDestroysTheManager) {
    Job job = Job::Make(Count(counter, 1000));
    job.Kill(0.5f);
    Platform::Object::Destroy(JobManager::Instance()->GetGameObject());
    Step(8, 0.1f);
    EXPECT_FALSE(job.Running());
}

TEST_F(JobTest, ADelayedKillBeyondTheIntRangeWaitsTheLongestAndNaNKillsAtOnce) {
    Job forever = Job::Make(Count(counter, 1000));
    // Converting a float outside the int range, or NaN, to int is undefined behaviour in C++, so
    // both delays need handling before any such conversion.
    forever.Kill(1e30f);
    Job now = Job::Make(Count(std::make_shared<int>(0), 1000));
    now.Kill(std::nanf(""));
    Step(3, 0.5f);
    EXPECT_TRUE(forever.Running());
    EXPECT_FALSE(now.Running());
}

struct Countdown {
    std::vector<std::string> texts;
    std::vector<int> updates;
    int callbacks = 0;
    // Stays -1 until the callback runs, which tells "not called" apart from "called before any
    // text".
    int textsAtCallback = -1;
};

// The callbacks hold c by reference, so the Countdown must outlive every Step in which its timer
// can still run.
Platform::TaskHandle StartCountdown(Countdown& c, float seconds, bool forward = false, std::string key = {}) {
    return JobManager::CountdownTimer(
        JobManager::Instance(), seconds,
        [&c] {
            ++c.callbacks;
            c.textsAtCallback = static_cast<int>(c.texts.size());
        },
        [&c](const std::string& text) { c.texts.push_back(text); }, std::move(key), forward,
        [&c](int count) { c.updates.push_back(count); });
}

TEST_F(JobTest, CountdownShowsWholeSecondsAndCallsBackWhenItShowsZero) {
    Countdown c;
    StartCountdown(c, 2.7f);
    // 2.7 is cut to 2, and the first text appears during the start call, before any Step.
    EXPECT_EQ(c.texts, (std::vector<std::string>{"2s"}));
    Step(3, 0.25f);
    EXPECT_EQ(c.texts.size(), 1u);
    Step(1, 0.25f);
    EXPECT_EQ(c.texts, (std::vector<std::string>{"2s", "1s"}));
    Step(4, 0.25f);
    EXPECT_EQ(c.texts, (std::vector<std::string>{"2s", "1s", "0s"}));
    EXPECT_EQ(c.callbacks, 1);
    EXPECT_EQ(c.textsAtCallback, 3);  // in the frame that showed 0
    // Each update is one below the count shown: texts 2, 1, 0 go with updates 1, 0, -1.
    EXPECT_EQ(c.updates, (std::vector<int>{1, 0, -1}));
    Step(8, 0.25f);
    EXPECT_EQ(c.callbacks, 1);
}

TEST_F(JobTest, CountdownEdgeCases) {
    Countdown negative;
    StartCountdown(negative, -1.0f);
    // A negative duration calls back at once and shows no text, unlike zero or NaN, which show
    // "0s" first.
    EXPECT_EQ(negative.callbacks, 1);
    EXPECT_TRUE(negative.texts.empty());

    Countdown forward;
    StartCountdown(forward, 0.0f, true);
    EXPECT_EQ(forward.texts, (std::vector<std::string>{"0s", "1s"}));  // 0 and 1 in the same frame
    Step(5, 0.25f);
    EXPECT_EQ(forward.texts.back(), "2s");
    EXPECT_EQ(forward.callbacks, 0);

    Countdown stalled;
    StartCountdown(stalled, 10.0f, false, "EventEnds");
    Step(1, 5.4f);  // the application was in the background
    // One frame of 5.4 s covers five whole seconds, so the text jumps from 10 to 5 without showing
    // the counts between.
    EXPECT_EQ(stalled.texts, (std::vector<std::string>{"Ends in 10s", "Ends in 5s"}));

    Countdown unknownFormat;
    Platform::LogSink::Clear();
    StartCountdown(unknownFormat, 3.0f, false, "NoSuchKey");
    Step(16, 0.25f);
    // With an unknown format key the countdown falls back to the bare time.
    EXPECT_EQ(unknownFormat.texts, (std::vector<std::string>{"3s", "2s", "1s", "0s"}));
    // The missing key is reported once for the countdown, not once a second.
    EXPECT_EQ(Platform::LogSink::Count(Platform::LogLevel::Error), 1u);
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "Localization key not found: NoSuchKey"));

    // Seconds beyond the int range start from the largest count; NaN counts as zero.
    Countdown huge;
    StartCountdown(huge, 1e20f);
    ASSERT_EQ(huge.texts.size(), 1u);
    EXPECT_EQ(huge.texts.front(), Corvane::Utils::TimeUtil::GetTimeFormatted(2147483647, "", true));
    EXPECT_EQ(huge.callbacks, 0);
    Countdown hugeForward;
    StartCountdown(hugeForward, 1e20f, true);  // counts up from the largest count without overflowing
    Step(2, 1.0f);
    // Adding one to 2147483647 would overflow a signed int, so the count has to stay there.
    EXPECT_EQ(hugeForward.updates.back(), 2147483647);
    Countdown notANumber;
    StartCountdown(notANumber, std::nanf(""));
    EXPECT_EQ(notANumber.texts, (std::vector<std::string>{"0s"}));
    EXPECT_EQ(notANumber.callbacks, 1);
}

TEST_F(JobTest, AHostlessCountdownIsNotStartedUntilSomeoneStepsIt) {
    Countdown c;
    Task task = JobManager::CountdownTimer(0.0f, [&c] { ++c.callbacks; },
                                           [&c](const std::string& text) { c.texts.push_back(text); }, "", false, {});
    Step(3);
    EXPECT_TRUE(c.texts.empty());
    // Without a host nothing resumes the task but this call. A countdown from 0 finishes in a
    // single resume, hence false.
    EXPECT_FALSE(task.MoveNext());
    EXPECT_EQ(c.texts, (std::vector<std::string>{"0s"}));
    EXPECT_EQ(c.callbacks, 1);
}

TEST_F(JobTest, CallWhileRepeatsWhileItsConditionHolds) {
    int calls = 0;
    JobManager::CallWhile({}, [] { return false; }, [&calls](int) { ++calls; });
    Step(3);
    EXPECT_EQ(calls, 0);

    std::vector<int> ticks;
    JobManager::CallWhile(Platform::WaitForSeconds{1.0f}, [&ticks] { return ticks.size() < 3; },
                          [&ticks](int n) { ticks.push_back(n); });
    EXPECT_EQ(ticks, (std::vector<int>{0}));
    Step(30, 0.05f);
    // The first call comes before any wait. After 1.5 s one wait has passed; by 3.5 s the third
    // call has been made and the condition, size below 3, has ended the loop.
    EXPECT_EQ(ticks, (std::vector<int>{0, 1}));
    Step(40, 0.05f);
    EXPECT_EQ(ticks, (std::vector<int>{0, 1, 2}));
}

TEST_F(JobTest, WaitForAndCallbackWaitsOnceAndStopsWithItsHost) {
    int calls = 0;
    JobManager::WaitForAndCallback(Platform::WaitForSeconds{1.0f}, [&calls] { ++calls; });
    JobManager::WaitForAndCallback({}, nullptr);  // no callback: waits and ends
    Step(10, 0.05f);
    EXPECT_EQ(calls, 0);
    Step(15, 0.05f);
    EXPECT_EQ(calls, 1);

    auto* host = Platform::GameObject::Create("Popup")->AddComponent<JobManager>();
    int hosted = 0;
    JobManager::WaitForAndCallback(Platform::WaitForSeconds{0.5f}, [&hosted] { ++hosted; }, host);
    // The host goes before its 0.5 s wait is over, and the 1.5 s that follow must not bring the
    // callback.
    Platform::Object::Destroy(host->GetGameObject());
    Step(30, 0.05f);
    EXPECT_EQ(hosted, 0);
}

class LateRecorder : public Platform::Component {
public:
    // Must be set before the first Step, since LateUpdate dereferences it unchecked.
    std::vector<std::string>* log = nullptr;
    void LateUpdate() override { log->push_back("late"); }
};

TEST_F(JobTest, WaitOneFrameRunsAtTheEndOfTheFrame) {
    std::vector<std::string> log;
    Platform::GameObject::Create("Recorder")->AddComponent<LateRecorder>()->log = &log;
    Step();
    // Drops the entry from the warm-up frame, so the final comparison covers exactly one frame.
    log.clear();
    JobManager::WaitOneFrame([&log] { log.push_back("finished"); });
    EXPECT_TRUE(log.empty());
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"late", "finished"}));
}

TEST_F(JobTest, TheManagerIsFoundOrCreatedOnce) {
    JobManager* created = JobManager::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetGameObject()->Name(), "JobManager");
    EXPECT_EQ(JobManager::Instance(), created);
    Platform::Engine::Reset();
    // After the reset a manager already placed in the scene must be found, under whatever object
    // name, instead of a new one being created.
    auto* placed = Platform::GameObject::Create("Services")->AddComponent<JobManager>();
    EXPECT_EQ(JobManager::Instance(), placed);
}

}  // namespace
