#pragma once

#include "level/flow/conditions/LevelCondition.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"

namespace Corvane::Gameplay::Level {

// A countdown of TimeToSurvive seconds of game time, counted only while the time scale is 1; it
// decides nothing by itself (its subclasses decide in SetConditionState). The countdown task belongs
// to the condition manager and stops when the condition stops listening.
class TimeCondition : public LevelCondition {
public:
    // The UI colour configuration's quest warning colour (installed by the interface).
    static constexpr Platform::Color QuestWarningColor{1.0f, 0.0f, 0.0f, 1.0f};

    int TimeToSurvive = 0;
    int WarningTime = 0;
    int TimeRemaining = 0;

    void Register() override;
    void Unregister() override;
    const std::string& FormattedText() override;
    LevelConditionPtr Clone() const override { return CloneAs(*this); }
    const char* TypeName() const override { return "TimeCondition"; }
    void ReadFields(LevelConditionFields& fields) override;

    virtual void SetConditionState() {}

    // "mm:ss" of a number of seconds, the minutes within the hour.
    static std::string FormatRemaining(int seconds);

protected:
    void StopCountdown();

private:
    static Platform::Task Countdown(std::weak_ptr<LevelCondition> self);
    void Tick();
    void TimeOut();

    Platform::TaskHandle _countingRoutine;
    bool _counting = false;
    bool _hasGuiExpanded = false;
};

}  // namespace Corvane::Gameplay::Level
