/*
 * Turns a time window into a running countdown text. The overloads narrow step by step: the config
 * one passes its stored window on, the references one picks a label or a 3D text, those two wrap
 * their target in a text callback, and the last one works out the seconds and starts the task. The
 * returned handle is what Stop needs to end a countdown early, which is why the config keeps it.
 */
#include "meta/ranking/TimerLabelUtil.h"

#include "core/loop/JobManager.h"
#include "core/util/TimeUtil.h"
#include "platform/log/LogSink.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/time/TimeSpan.h"

namespace Corvane::Ranking {

// Stops the old countdown first: two tasks would write to the same label, and overwriting the
// handle would leave the first one with no way to stop it through this config.
void TimerLabelUtil::StartEventTimer(TimerLabelConfig& config, std::function<void()> callback) {
    Stop(config);
    config.UpdateTimerTask = StartEventTimer(config.Start, config.End, config.References.TimerHolderWhen, config.References,
                                             std::move(callback));
}

Platform::TaskHandle TimerLabelUtil::StartEventTimer(Platform::DateTime start, Platform::DateTime end, TimerHolderWhen when,
                                                     const TimerLabelReferences& references, std::function<void()> callback) {
    if (Platform::GameObject* holder = references.LabelHolder.Get()) holder->SetActive(true);
    if (Platform::UI::Label* label = references.Label.Get()) return StartEventTimer(start, end, when, label, std::move(callback));
    if (Platform::TextMesh* text = references.Text3D.Get()) return StartEventTimer(start, end, when, text, std::move(callback));
    Platform::Debug::LogError("TimerLabelUtil: the timer's references hold neither a label nor a 3D text");
    return {};
}

Platform::TaskHandle TimerLabelUtil::StartEventTimer(Platform::DateTime start, Platform::DateTime end, TimerHolderWhen when,
                                                     Platform::UI::Label* label, std::function<void()> callback) {
    // The task can outlive the label, so the callback keeps a reference it looks up at each text
    // instead of the raw pointer.
    Platform::ObjectRef<Platform::UI::Label> target(label);
    return StartEventTimer(
        start, end, when,
        [target](const std::string& text) {
            if (Platform::UI::Label* shown = target.Get()) shown->SetText(text);
        },
        std::move(callback));
}

Platform::TaskHandle TimerLabelUtil::StartEventTimer(Platform::DateTime start, Platform::DateTime end, TimerHolderWhen when,
                                                     Platform::TextMesh* text, std::function<void()> callback) {
    Platform::ObjectRef<Platform::TextMesh> target(text);
    return StartEventTimer(
        start, end, when,
        [target](const std::string& shown) {
            if (Platform::TextMesh* mesh = target.Get()) mesh->SetText(shown);
        },
        std::move(callback));
}

Platform::TaskHandle TimerLabelUtil::StartEventTimer(Platform::DateTime start, Platform::DateTime end, TimerHolderWhen when,
                                                     TextCallback textCallback, std::function<void()> callback) {
    if (textCallback) textCallback(std::string());
    const Platform::DateTime now = Utils::TimeUtil::ServerNow();
    // A window already over gives an empty handle, and the callback is dropped without being
    // called.
    if (end < now) return {};
    const bool running = start <= now && now < end;
    std::int64_t seconds = 0;
    // Whole seconds, the fraction dropped toward zero: at the very end of a window a STARTS label
    // counts below 0 and ends at once, showing nothing.
    if (when == TimerHolderWhen::STARTS && !running) seconds = (start - now).Ticks() / Platform::TimeSpan::TicksPerSecond;
    // With an end at 11:00:00 and the clock at 10:59:30.5, 29.5 seconds are left and the count
    // starts at 29. An ENDS label before the opening, or a STARTS label inside the window, stays
    // at 0 seconds, yet its task still starts.
    if (when == TimerHolderWhen::ENDS && running) seconds = (end - now).Ticks() / Platform::TimeSpan::TicksPerSecond;
    return Platform::TaskScheduler::Start(
        Platform::TaskScheduler::PersistentHost,
        Jobs::JobManager::CountdownTimer(static_cast<float>(seconds), std::move(callback), std::move(textCallback), std::string()));
}

void TimerLabelUtil::Stop(TimerLabelConfig& config) {
    // The handle may name a task that has already ended, so it is checked before stopping.
    // Clearing it afterwards makes a second Stop do nothing.
    if (!config.UpdateTimerTask.IsNone() && Platform::TaskScheduler::IsRunning(config.UpdateTimerTask)) {
        Platform::TaskScheduler::Stop(config.UpdateTimerTask, Platform::TaskScheduler::PersistentHost);
    }
    config.UpdateTimerTask = {};
}

void TimerLabelUtil::StopAndHide(TimerLabelConfig& config) {
    Stop(config);
    Hide(config.References);
}

void TimerLabelUtil::Hide(const TimerLabelReferences& references) {
    if (Platform::GameObject* holder = references.LabelHolder.Get()) holder->SetActive(false);
}

}  // namespace Corvane::Ranking
