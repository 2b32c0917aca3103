#pragma once

#include "game/SeamPlaceholder.h"
#include "ui/ITimedEventSource.h"

namespace Corvane::Game {

// Until the timed events are built no event runs or comes, and none ever changes.
class TimedEventPlaceholder final : public UI::ITimedEventSource, public SeamPlaceholder {
public:
    TimedEventPlaceholder() : SeamPlaceholder("ITimedEventSource", "timed events") {}
    std::optional<EventView> CurrentOrNextEvent() override {
        Asked();
        return std::nullopt;
    }
    Callback<>& OnEventChange() override {
        Asked();
        return _onEventChange;
    }

private:
    Callback<> _onEventChange;
};

}  // namespace Corvane::Game
