/*
 * Runs the countdown label: enabling picks an event and starts the timer, and the timer's end
 * callback starts it again after a short wait.
 */
#include "meta/events/EventsButton.h"

#include "core/loop/JobManager.h"
#include "meta/events/TimedEventUtil.h"
#include "platform/engine/CloneMap.h"

namespace Corvane::GUI::Panels::Events {

void EventsButton::OnEnable() {
    Event = Corvane::Events::TimedEventUtil::GetCurrentOrNextEvent();
    // Stops the earlier run's tasks first, so that enabling again does not leave two timers
    // writing the label.
    StopAllCoroutines();
    StartTimer();
}

void EventsButton::StartTimer() {
    if (!Event) Event = Corvane::Events::TimedEventUtil::GetCurrentOrNextEvent();
    // The callbacks may run after the button is destroyed, so they hold it weakly and check it at
    // each step.
    Platform::ObjectRef<EventsButton> self(this);
    Corvane::Events::TimedEventUtil::StartEventTimer(
        Event, LabelEventDate.Get(),
        [self] {
            EventsButton* button = self.Get();
            if (button == nullptr) return;
            Jobs::JobManager::WaitForAndCallback(
                Platform::WaitForSeconds{RestartAfterEndSeconds},
                [self] {
                    if (EventsButton* again = self.Get()) again->StartTimer();
                },
                button);
        },
        this);
}

void EventsButton::RemapReferences(const Platform::CloneMap& map) { LabelEventDate = map.Map(LabelEventDate); }

}  // namespace Corvane::GUI::Panels::Events
