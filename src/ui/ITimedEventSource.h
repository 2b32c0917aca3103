#pragma once

#include <optional>

#include "core/collections/Callback.h"

namespace Corvane::UI {

// The timed events as the interface's popups read them (the events layer installs the source).
class ITimedEventSource {
public:
    struct EventView {
        int Id = 0;
        // The event's type as the server numbers it (soft currency: 2).
        int Type = 0;
    };
    static constexpr int SoftCurrencyType = 2;

    virtual ~ITimedEventSource() = default;
    // The running event, else the next one; none when there is neither.
    virtual std::optional<EventView> CurrentOrNextEvent() = 0;
    // Raised when the running event changes.
    virtual Callback<>& OnEventChange() = 0;

    static inline ITimedEventSource* Current = nullptr;
};

}  // namespace Corvane::UI
