/*
 * Runs small waiting coroutines on a component: one delay with a callback, a repeated call with a
 * wait between rounds, and a countdown in real time. The functions that take a host start their
 * coroutine there or, when it is null, on the manager, which is looked up or created on demand.
 * One CountdownTimer overload hands its task back unstarted instead. Each countdown round shows
 * the count, waits, advances it and reports the new value.
 */
#include "core/loop/JobManager.h"

#include "core/registry/Alias.h"
#include "core/util/TextTable.h"
#include "core/registry/ComponentEventUtil.h"
#include "core/util/TimeUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/log/LogSink.h"

#include <cmath>

namespace Corvane::Jobs {
namespace {

Platform::Task InnerWait(Platform::TaskYield interval, std::function<void()> callback) {
    co_yield std::move(interval);
    if (callback) callback();
}

Platform::Task InnerCallWhile(EngineWait interval, std::function<bool()> callIfTrue, std::function<void(int)> callbackTimes) {
    int counter = 0;
    // The condition is tested before each call, so one that is false at the start gives no
    // callback at all, and an empty function ends the routine at once.
    while (callIfTrue && callIfTrue()) {
        if (callbackTimes) callbackTimes(counter);
        ++counter;
        // Converted afresh each round: the yield takes a TaskYield of its own, while `interval`
        // stays intact for the next one.
        co_yield JobManager::ToYield(interval);
    }
}

Platform::Task WaitOneFrameTask(std::function<void()> onFinished) {
    co_yield Platform::WaitForEndOfFrame{};
    if (onFinished) onFinished();
}

Platform::Component* HostOr(Platform::Component* host) { return host != nullptr ? host : JobManager::Instance(); }

}  // namespace

JobManager* JobManager::Instance() {
    // The scene search and the creation below run only while the cached reference is empty; what
    // they find is cached for later calls.
    if (JobManager* cached = _instance.Get()) return cached;
    JobManager* found = Platform::Object::FindObjectOfType<JobManager>();
    if (found == nullptr) found = Platform::GameObject::Create("JobManager")->AddComponent<JobManager>();
    _instance = Platform::ObjectRef<JobManager>(found);
    return found;
}

void JobManager::OnApplicationQuit() { _instance.Reset(); }

Platform::TaskYield JobManager::ToYield(const EngineWait& wait) {
    return std::visit(
        [](const auto& w) -> Platform::TaskYield {
            // The empty alternative has no wait object to pass on, so it becomes an empty yield,
            // which waits one frame.
            if constexpr (std::is_same_v<std::decay_t<decltype(w)>, std::monostate>) {
                return Platform::TaskYield();
            } else {
                return Platform::TaskYield(w);
            }
        },
        wait);
}

Platform::TaskHandle JobManager::WaitForAndCallback(EngineWait intervalCondition, std::function<void()> callback,
                                                    Platform::Component* host) {
    return HostOr(host)->StartCoroutine(InnerWait(ToYield(intervalCondition), std::move(callback)));
}

Platform::TaskHandle JobManager::CallWhile(EngineWait intervalCondition, std::function<bool()> callIfTrue,
                                           std::function<void(int)> callbackTimes, Platform::Component* host) {
    return HostOr(host)->StartCoroutine(
        InnerCallWhile(std::move(intervalCondition), std::move(callIfTrue), std::move(callbackTimes)));
}

Platform::TaskHandle JobManager::CountdownTimer(Platform::Component* host, float secondsToCount, std::function<void()> callback,
                                                std::function<void(const std::string&)> setter, std::string formatKey,
                                                bool forward, std::function<void(int)> updateCallback) {
    return HostOr(host)->StartCoroutine(InnerCountdownTimer(
        secondsToCount, std::move(callback), std::move(setter), std::move(formatKey), forward, std::move(updateCallback)));
}

Platform::Task JobManager::CountdownTimer(float secondsToCount, std::function<void()> callback,
                                                      std::function<void(const std::string&)> setter, std::string formatKey,
                                                      bool forward, std::function<void(int)> updateCallback) {
    return InnerCountdownTimer(secondsToCount, std::move(callback), std::move(setter),
                                                           std::move(formatKey), forward, std::move(updateCallback));
}

void JobManager::WaitOneFrame(std::function<void()> onFinished) {
    Corvane::Util::ComponentEventUtil::Execute(WaitOneFrameTask(std::move(onFinished)));
}

Platform::Task JobManager::InnerCountdownTimer(float secondsToCount, std::function<void()> callback,
                                               std::function<void(const std::string&)> setter, std::string formatKey,
                                               bool forward, std::function<void(int)> updateCallback) {
    // Fractions are dropped downwards: 2.9 starts at 2, while -0.5 becomes -1 and goes straight to
    // `callback` with nothing shown.
    int count = Platform::Mathf::FloatToInt(std::floor(secondsToCount));
    const int step = forward ? 1 : -1;
    bool missingKeyReported = false;
    while (true) {
        // The only way out of the loop. A countdown from 2 shows 2, 1 and 0, and `updateCallback`
        // receives 1, 0 and -1 before `callback` runs. Counting up from 0 or more does not reach
        // this branch; it goes on until the routine is stopped.
        if (count < 0) {
            if (callback) callback();
            co_return;
        }
        Show(setter, count, formatKey, missingKeyReported);
        const double start = Platform::Time::RealtimeAsDouble();
        // Zero is shown but not waited on: the same resume goes on to -1 and finishes, so a
        // countdown from 2 takes about two seconds, not three.
        if (count > 0) {
            while (Platform::Time::RealtimeAsDouble() < start + 1.0) co_yield nullptr;
        }
        // A stall (the app in the background) is caught up in one advance.
        const double elapsed = std::trunc(Platform::Time::RealtimeAsDouble() - start);
        // At least one second is taken off, which moves the count on from 0, where no time was
        // spent. After a stall of 3.7 seconds the elapsed value is 3, so a count of 10 goes to 7
        // and may pass below 0 in a single advance.
        const int seconds = elapsed < 1.0 ? 1 : Platform::Mathf::FloatToInt(elapsed);
        // Counted in double so that a count near the int range saturates instead of overflowing.
        count = Platform::Mathf::FloatToInt(static_cast<double>(count) + step * static_cast<double>(seconds));
        // Called before the test for a negative count, so it also receives the value that ends the
        // countdown.
        if (updateCallback) updateCallback(count);
    }
}

std::string JobManager::FormatOf(const std::string& formatKey, bool& missingKeyReported) {
    // An empty key means that no format is wanted, so there is no table lookup and no error.
    if (formatKey.empty()) return {};
    const auto table = Corvane::Util::Alias::Get<Corvane::Util::TextTable>();
    if (table != nullptr) {
        if (auto it = table->Data.find(formatKey); it != table->Data.end()) return it->second;
    }
    // Without its format the countdown still shows the bare time; said once, not every second.
    if (!missingKeyReported) Platform::Debug::LogError("Localization key not found: " + formatKey);
    // The flag belongs to the running countdown, which passes it by reference each round, so
    // another countdown with the same missing key logs its own error.
    missingKeyReported = true;
    return {};
}

void JobManager::Show(const std::function<void(const std::string&)>& setter, int count, const std::string& formatKey,
                      bool& missingKeyReported) {
    // The text is built even without a setter, so a missing key is still reported.
    const std::string text = Utils::TimeUtil::GetTimeFormatted(count, FormatOf(formatKey, missingKeyReported), true);
    if (setter) setter(text);
}

}  // namespace Corvane::Jobs
