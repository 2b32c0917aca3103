#pragma once

#include "meta/vip/LuckyCharmAmmountWidget.h"
#include "platform/engine/Component.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"

namespace Corvane::GUI::Entry {

// The press-and-hold counter of a lucky-charm chooser: one step at the press, the next after the
// first interval, each further wait 0.99 times the one before, until the step is refused or the
// button is released. One slot serves both directions: a new hold stops the one before it, and a
// refused step ends the hold instead of offering refused steps until release.
//
// Lifetime: the task runs on the host component (the popup that owns the widget), so it stops with
// it and never outlives the widget.
class LuckyCharmHoldCounter {
public:
    float CounterInterval = 0.1f;

    void Start(Platform::Component& host, VIP::LuckyCharmAmmountWidget& widget, bool increase);
    void Stop(Platform::Component& host);
    bool Running() const { return _task.IsRunning(); }
    float CurrentInterval() const { return _counterInterval; }

private:
    Platform::Task Run(VIP::LuckyCharmAmmountWidget* widget, bool increase);

    Platform::TaskHandle _task{};
    float _counterInterval = 0.0f;
};

}  // namespace Corvane::GUI::Entry
