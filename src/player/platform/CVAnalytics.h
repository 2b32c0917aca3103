#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/service/CVAnalyticsEventType.h"

namespace Corvane::Analytics {

using Network::Service::CVAnalyticsEventType;

// The one entry through which the game reports analytics. Each event goes to the analytics
// service, the engine's analytics and, while its SDK is initialised, the social network's app
// events; nothing is sent while the network configuration points at the development server.
// Names and keys are read in parts separated by " - ". Stateless; main thread only.
class CVAnalytics {
public:
    struct CVAnalyticsEvent {
        std::string eventName;
        std::string eventKey;
        std::string eventStringParameter;
        float eventFloatParameter = 0.0f;
        CVAnalyticsEventType eventType = CVAnalyticsEventType::Design;
    };

    static void CustomEvent(std::string_view eventName, std::string_view eventKey, float eventParameter,
                            CVAnalyticsEventType eventType, bool checkForAdditionalEvents);
    static void CustomEvent(std::string_view eventName, std::string_view eventKey, std::string_view eventParameter,
                            CVAnalyticsEventType eventType, bool checkForAdditionalEvents);
    static void MultiplayerCustomEvent(std::string_view eventName, std::string_view eventKey,
                                       std::string_view eventParameter);
    static void SetUserId(std::string_view id);
    static void CheckForAdditionalEvents(const CVAnalyticsEvent& event);

    // The non-empty parts of a text split at " - ".
    static std::vector<std::string> Parts(std::string_view text);
};

}  // namespace Corvane::Analytics
