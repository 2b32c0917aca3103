/*
 * Runs a once-a-second countdown as a task on the condition manager and reports each counted
 * second to the interface. Register resets the time and starts the task, Tick counts, and TimeOut
 * hands the decision to SetConditionState. The _counting flag ties them together: once it is
 * false, the task returns at its next check.
 */
#include "level/flow/conditions/TimeCondition.h"

#include <cstdio>

#include "level/flow/conditions/LevelConditionManager.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/tasks/Task.h"

namespace Corvane::Gameplay::Level {

void TimeCondition::ReadFields(LevelConditionFields& fields) {
    fields.Int("TimeToSurvive", TimeToSurvive);
    fields.Int("WarningTime", WarningTime);
    fields.Int("TimeRemaining", TimeRemaining);
}

void TimeCondition::Register() {
    TimeRemaining = TimeToSurvive;
    _hasGuiExpanded = false;
    // The base step first: a countdown of 0 s ends at once, and must end a condition already in play.
    LevelCondition::Register();
    if (HasEnded()) return;
    // Set before the task starts, because Countdown returns as soon as it finds the flag false.
    _counting = true;
    _countingRoutine = LevelConditionManager::Instance()->StartTaskExternal(Countdown(weak_from_this()));
}

Platform::Task TimeCondition::Countdown(std::weak_ptr<LevelCondition> weak) {
    // The condition is looked up again after every wait: it may have been cleared meanwhile.
    auto current = [&weak]() -> TimeCondition* {
        auto held = weak.lock();
        auto* self = static_cast<TimeCondition*>(held.get());
        return self != nullptr && self->_counting ? self : nullptr;
    };
    for (;;) {
        TimeCondition* self = current();
        if (self == nullptr) co_return;
        if (self->TimeRemaining <= 0) {
            self->TimeOut();
            co_return;
        }
        co_yield Platform::WaitForSeconds{1.0f};
        self = current();
        if (self == nullptr) co_return;
        // A second that ends at another time scale is waited out but not counted.
        if (Platform::Mathf::Approximately(Platform::Time::timeScale, 1.0f)) self->Tick();
    }
}

void TimeCondition::Tick() {
    TimeRemaining -= 1;
    if (TimeRemaining > WarningTime) {
        CallOnStateChange(false);
    } else {
        // True is passed only on the first tick inside the warning time. With 10 s and a warning
        // at 5, the ticks to 9 through 6 pass false, 5 passes true, and 4 through 0 pass false.
        CallOnStateChange(!_hasGuiExpanded);
        _hasGuiExpanded = true;
    }
}

void TimeCondition::TimeOut() {
    _counting = false;
    OverrideGuiColor.reset();
    SetConditionState();
}

void TimeCondition::StopCountdown() {
    _counting = false;
    if (_countingRoutine.IsNone()) return;
    // The member is emptied before the stop, so a repeated call returns early.
    const Platform::TaskHandle handle = _countingRoutine;
    _countingRoutine = Platform::TaskHandle{};
    if (LevelConditionManager::HasInstance() && handle.IsRunning()) LevelConditionManager::Instance()->StopCoroutine(handle);
}

void TimeCondition::Unregister() {
    StopCountdown();
    LevelCondition::Unregister();
}

std::string TimeCondition::FormatRemaining(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[16];
    // 125 seconds give "02:05"; 3725 also give "02:05", as whole hours are dropped.
    std::snprintf(text, sizeof text, "%02d:%02d", (seconds / 60) % 60, seconds % 60);
    return text;
}

const std::string& TimeCondition::FormattedText() {
    if (Result == LevelConditionResult::OnGoing && TimeRemaining <= WarningTime) OverrideGuiColor = QuestWarningColor;
    return FormatShortText(FormatRemaining(TimeRemaining));
}

}  // namespace Corvane::Gameplay::Level
