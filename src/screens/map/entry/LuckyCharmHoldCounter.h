#pragma once

#include "meta/vip/LuckyCharmAmmountWidget.h"
#include "platform/engine/Component.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"

namespace Corvane::GUI::Entry {

// The press-and-hold counter of a lucky-charm chooser: one step at the press, the next after the
// first interval, each further wait 0.99 times the one before, until the step is refused or the
// button is released. One slot serves both directions: a new hold stops the one before it, and a
// refused step ends the hold instead of offering refused steps until release. The first interval,
// the running one and the task's slot are the owner's own fields.
//
// Lifetime: the task runs on the host component (the popup that owns the widget and the fields), so
// it stops with it and never outlives what it writes.
class LuckyCharmHoldCounter {
public:
    static constexpr float DefaultCounterInterval = 0.1f;

    struct Parts {
        float CounterInterval;
        float& RunningInterval;
        Platform::TaskHandle& Task;
    };

    static void Start(Platform::Component& host, const Parts& parts, VIP::LuckyCharmAmmountWidget& widget, bool increase);
    static void Stop(Platform::Component& host, Platform::TaskHandle& task);

private:
    static Platform::Task Run(VIP::LuckyCharmAmmountWidget* widget, bool increase, float first, float* interval);
};

}  // namespace Corvane::GUI::Entry
