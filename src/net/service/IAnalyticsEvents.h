/*
 * Declares the single call for reporting an analytics event, as an abstract interface, so that its
 * callers depend on no particular analytics library.
 */
#pragma once

#include <string_view>

#include "net/service/CVAnalyticsEventType.h"

namespace Corvane::Network::Service {

// The analytics facade's custom event.
class IAnalyticsEvents {
public:
    virtual ~IAnalyticsEvents() = default;
    // The three texts are views: an implementation that keeps one beyond the call has to copy it.
    virtual void CustomEvent(std::string_view eventName, std::string_view eventKey, std::string_view eventParameter,
                             CVAnalyticsEventType eventType, bool checkForAdditionalEvents) = 0;
};

}  // namespace Corvane::Network::Service
