#pragma once

#include "meta/ranking/TimerLabelReferences.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/time/DateTime.h"

namespace Corvane::Ranking {

// A window and the one countdown running over it (none when the handle is empty).
struct TimerLabelConfig {
    Platform::DateTime Start;
    Platform::DateTime End;
    Platform::TaskHandle UpdateTimerTask{};
    TimerLabelReferences References;
};

}  // namespace Corvane::Ranking
