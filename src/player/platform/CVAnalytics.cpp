/*
 * Fans one game event out to the analytics service, the engine's analytics and, when it is
 * initialised, the social network. Both CustomEvent overloads first check for the development
 * server, then send to each service in turn and finish, if asked, with CheckForAdditionalEvents,
 * which can call CustomEvent once more with a totals key. The float overload leaves the analytics
 * service to ServiceEvent, which picks the call by event type and cuts names and keys up with
 * Parts. Nothing is kept between calls, so the order of events matters only to the receiving
 * services.
 */
#include "player/platform/CVAnalytics.h"

#include <nlohmann/json.hpp>

#include "net/NetworkConfiguration.h"
#include "net/service/RequestHandler.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/SocialNetwork.h"
#include "player/platform/DDNAHelper.h"
#include "platform/text/Format.h"

namespace Corvane::Analytics {
namespace {

using Platform::AnalyticsService;

// Read anew for each event, so a switch of server counts from the next event on.
bool OnDevelopmentServer() { return Network::Service::RequestHandler::Configuration().UseDevelopmentServer; }

// Part `index` of `parts`, or none. A name with fewer parts than its kind of event needs is logged
// and its analytics-service event is left out; the other services still get the event.
const std::string* PartAt(const std::vector<std::string>& parts, std::size_t index) {
    return index < parts.size() ? &parts[index] : nullptr;
}

// Returns nothing so that ServiceEvent, itself void, can log and leave in a single return
// statement.
void TooFewParts(std::string_view eventName, std::string_view eventKey) {
    Platform::Debug::LogWarning("CVAnalytics: \"" + std::string(eventName) + "\" / \"" + std::string(eventKey) +
                                "\" has too few parts for its kind of event; the analytics service is not told");
}

// Tells the analytics service alone. A sink named "HardCurrency - Sink" with the key "Shop -
// Chest" and the value 50 becomes currency "HardCurrency", item type "Shop", item id "Chest",
// amount 50; the word "Sink" in the name is not read, since the flow comes from the type.
void ServiceEvent(std::string_view eventName, std::string_view eventKey, float value, CVAnalyticsEventType type) {
    const std::string name(eventName);
    const std::string key(eventKey);
    switch (type) {
    case CVAnalyticsEventType::Design:
        AnalyticsService::AddDesignEvent(name + ":" + key, value);
        Platform::Debug::Log("CVAnalytics: GA design " + name + ":" + key);
        return;
    case CVAnalyticsEventType::ResourceSink:
    case CVAnalyticsEventType::ResourceSource: {
        const auto nameParts = CVAnalytics::Parts(name);
        const auto keyParts = CVAnalytics::Parts(key);
        const std::string* currency = PartAt(nameParts, 0);
        const std::string* itemType = PartAt(keyParts, 0);
        const std::string* itemId = PartAt(keyParts, 1);
        // The pointers are null for missing parts and are dereferenced below, so this check has to
        // stay ahead of the call. A resource key therefore needs two parts, while the name needs
        // one.
        if (currency == nullptr || itemType == nullptr || itemId == nullptr) return TooFewParts(name, key);
        AnalyticsService::AddResourceEvent(
            type == CVAnalyticsEventType::ResourceSink ? AnalyticsService::Flow::Sink : AnalyticsService::Flow::Source,
            *currency, value, *itemType, *itemId);
        Platform::Debug::Log("CVAnalytics: GA resource " + *currency + " " + *itemType + " " + *itemId);
        return;
    }
    case CVAnalyticsEventType::ProgressionStart:
        AnalyticsService::AddProgressionEvent(AnalyticsService::ProgressionStatus::Start, {key}, std::nullopt);
        Platform::Debug::Log("CVAnalytics: GA progression start " + key);
        return;
    case CVAnalyticsEventType::ProgressionFailed:
    case CVAnalyticsEventType::ProgressionCompleted: {
        const auto nameParts = CVAnalytics::Parts(name);
        // The third part of the name, so "Level - Completed - Hard" gives "Hard", while a name of
        // two parts ends in the warning. The key goes first in the progression and is passed
        // whole, not split.
        const std::string* second = PartAt(nameParts, 2);
        if (second == nullptr) return TooFewParts(name, key);
        if (type == CVAnalyticsEventType::ProgressionFailed) {
            AnalyticsService::AddProgressionEvent(AnalyticsService::ProgressionStatus::Fail, {key, *second},
                                                  std::nullopt);
        } else {
            // The value is taken as a fraction and sent as a whole percentage: 0.75 becomes 75. A
            // failed progression carries no score.
            AnalyticsService::AddProgressionEvent(AnalyticsService::ProgressionStatus::Complete, {key, *second},
                                                  Platform::Mathf::RoundToInt(value * 100.0f));
        }
        Platform::Debug::Log("CVAnalytics: GA progression " + key + " " + *second);
        return;
    }
    // Types without a case are dropped for this service only; CustomEvent goes on to the others.
    default:
        return;
    }
}

}  // namespace

// Only a hyphen with a space on both sides separates, so "Account Link - General" gives two parts.
// An empty text gives an empty list, and "Tutorial - " gives just "Tutorial".
std::vector<std::string> CVAnalytics::Parts(std::string_view text) {
    static constexpr std::string_view separator = " - ";
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t at = text.find(separator, start);
        const std::size_t end = at == std::string_view::npos ? text.size() : at;
        // Empty parts are left out, which moves later ones down: in "A -  - B" the "B" stands at
        // index 1, not 2.
        if (end > start) parts.emplace_back(text.substr(start, end - start));
        if (at == std::string_view::npos) break;
        start = at + separator.size();
    }
    return parts;
}

void CVAnalytics::CustomEvent(std::string_view eventName, std::string_view eventKey, float eventParameter,
                              CVAnalyticsEventType eventType, bool checkForAdditionalEvents) {
    // Stands before everything else, so the follow-up totals event is held back along with the
    // first one.
    if (OnDevelopmentServer()) return;
    ServiceEvent(eventName, eventKey, eventParameter, eventType);
    // The double braces make an object with one member, the key mapped to the value. Names and
    // keys should be valid UTF-8, because dump() throws on other bytes by default.
    const nlohmann::json parameters = {{std::string(eventKey), eventParameter}};
    AnalyticsService::SendEngineEvent(std::string(eventName), parameters.dump());
    Platform::Debug::Log("CVAnalytics: engine " + std::string(eventName) + " " + parameters.dump());
    if (Platform::SocialNetwork::IsInitialized()) {
        Platform::SocialNetwork::LogAppEvent(std::string(eventName), eventParameter, std::string(eventKey),
                                             Platform::Format::Shortest(eventParameter));
    }
    if (checkForAdditionalEvents) {
        CheckForAdditionalEvents({std::string(eventName), std::string(eventKey), {}, eventParameter, eventType});
    }
}

void CVAnalytics::CustomEvent(std::string_view eventName, std::string_view eventKey, std::string_view eventParameter,
                              CVAnalyticsEventType eventType, bool checkForAdditionalEvents) {
    if (OnDevelopmentServer()) return;
    const std::string id = std::string(eventName) + ":" + std::string(eventKey) + ":" + std::string(eventParameter);
    // A text parameter is reported as a design event without a value, whatever eventType says; the
    // type is only handed on to the follow-up check.
    AnalyticsService::AddDesignEvent(id, std::nullopt);
    const nlohmann::json parameters = {{std::string(eventKey), std::string(eventParameter)}};
    AnalyticsService::SendEngineEvent(std::string(eventName), parameters.dump());
    Platform::Debug::Log("CVAnalytics: GA design " + id + "; engine " + parameters.dump());
    if (Platform::SocialNetwork::IsInitialized()) {
        Platform::SocialNetwork::LogAppEvent(std::string(eventName), std::nullopt, std::string(eventKey),
                                             std::string(eventParameter));
    }
    if (checkForAdditionalEvents) {
        // The follow-up reads the float parameter alone, so an event with a text parameter passes
        // 0 there.
        CheckForAdditionalEvents(
            {std::string(eventName), std::string(eventKey), std::string(eventParameter), 0.0f, eventType});
    }
}

// Goes to the engine's analytics alone, with no log line and no totals event.
void CVAnalytics::MultiplayerCustomEvent(std::string_view eventName, std::string_view eventKey,
                                         std::string_view eventParameter) {
    if (OnDevelopmentServer()) return;
    const nlohmann::json parameters = {{std::string(eventKey), std::string(eventParameter)}};
    AnalyticsService::SendEngineEvent(std::string(eventName), parameters.dump());
}

void CVAnalytics::SetUserId(std::string_view id) {
    // Comes before the server check, so this hook is recorded on the development server as well,
    // unlike the two user ids below.
    DDNAHelper::Init(std::string(id));
    Platform::Debug::Log("CVAnalytics: SetUserId to " + std::string(id));
    if (OnDevelopmentServer()) return;
    AnalyticsService::SetCustomUserId(std::string(id));
    AnalyticsService::SetEngineUserId(std::string(id));
}

// Repeats a currency event under a totals key, so that spending can be summed across all items: 50
// spent as "HardCurrency - Sink" is reported again under "Total - Hard" with the same amount and
// type. Names are compared whole, and others, such as "Energy - Sink", get no second event. The
// totals keys have two parts because a resource event needs an item type and an item id.
void CVAnalytics::CheckForAdditionalEvents(const CVAnalyticsEvent& event) {
    const std::string& name = event.eventName;
    const char* totals = nullptr;
    if (name == "HardCurrency - Sink" || name == "HardCurrency - Source") totals = "Total - Hard";
    if (name == "SoftCurrency - Sink" || name == "SoftCurrency - Source") totals = "Total - Soft";
    if (name == "VipPoints - Sink" || name == "VipPoints - Source") totals = "Total - VipPoints";
    if (totals == nullptr) return;
    // The false is what ends the chain: the name is unchanged and would match again, so true would
    // recurse without end.
    CustomEvent(name, totals, event.eventFloatParameter, event.eventType, false);
}

}  // namespace Corvane::Analytics
