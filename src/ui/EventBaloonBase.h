#pragma once

#include "core/collections/Callback.h"
#include "platform/engine/Component.h"

namespace Corvane::UI {

// The balloon that tells a running timed event's multiplier; the events layer derives the real one.
// Setup shows the event (by id) and counts down to its end, raising OnTimerEnded; Fadeout hides it.
class EventBaloonBase : public Platform::Component {
public:
    Callback<> OnTimerEnded{1, false};

    virtual void Setup(int eventId) {
        _shownEvent = eventId;
        _shown = true;
    }
    virtual void Fadeout() { _shown = false; }

    bool IsShown() const { return _shown; }
    int ShownEvent() const { return _shownEvent; }

private:
    bool _shown = false;
    int _shownEvent = 0;
};

}  // namespace Corvane::UI
