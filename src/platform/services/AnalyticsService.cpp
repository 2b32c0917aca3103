/*
 * Records analytics calls in one record shared by the whole process and hands them back for
 * reading. Each kind of event has its own list, so order is kept within a kind but not between
 * kinds. The two user ids are single values, and a count runs across the events and id changes
 * until Release clears everything.
 */
#include "platform/services/AnalyticsService.h"

#include <utility>

namespace Platform {
namespace {

struct AnalyticsRecord {
    std::vector<AnalyticsService::DesignEvent> Design;
    std::vector<AnalyticsService::ResourceEvent> Resource;
    std::vector<AnalyticsService::ProgressionEvent> Progression;
    std::vector<AnalyticsService::EngineEvent> Engine;
    std::string CustomUserId;
    std::string EngineUserId;
    std::vector<AnalyticsService::HookCall> Hooks;
    int Calls = 0;
};

// The record is built on first use, so a call made while other static objects are being
// initialised still finds it ready.
AnalyticsRecord& AnalyticsState() {
    static AnalyticsRecord record;
    return record;
}

}  // namespace

void AnalyticsService::AddDesignEvent(std::string id, std::optional<float> value) {
    ++AnalyticsState().Calls;
    // An event without a value stays distinct from one with the value 0, as the optional is stored
    // as given.
    AnalyticsState().Design.push_back({std::move(id), value});
}

void AnalyticsService::AddResourceEvent(Flow flow, std::string currency, float amount, std::string itemType,
                                        std::string itemId) {
    ++AnalyticsState().Calls;
    AnalyticsState().Resource.push_back({flow, std::move(currency), amount, std::move(itemType), std::move(itemId)});
}

void AnalyticsService::AddProgressionEvent(ProgressionStatus status, std::vector<std::string> names,
                                           std::optional<int> score) {
    ++AnalyticsState().Calls;
    AnalyticsState().Progression.push_back({status, std::move(names), score});
}

void AnalyticsService::SetCustomUserId(std::string id) {
    ++AnalyticsState().Calls;
    // Only the latest id is kept, though each call counts, even one that repeats the same id.
    AnalyticsState().CustomUserId = std::move(id);
}

void AnalyticsService::SendEngineEvent(std::string name, std::string parametersJson) {
    ++AnalyticsState().Calls;
    AnalyticsState().Engine.push_back({std::move(name), std::move(parametersJson)});
}

void AnalyticsService::SetEngineUserId(std::string id) {
    ++AnalyticsState().Calls;
    AnalyticsState().EngineUserId = std::move(id);
}

void AnalyticsService::RecordHook(std::string name, std::string arguments) {
    // The counter is left alone here: two design events, one user id and one hook leave Calls() at
    // 3.
    AnalyticsState().Hooks.push_back({std::move(name), std::move(arguments)});
}

// The getters return the live lists, not copies, so later events show up through a reference
// already taken. Adding one may move the elements, so a reference to a single event should not be
// held across calls.
const std::vector<AnalyticsService::HookCall>& AnalyticsService::Hooks() { return AnalyticsState().Hooks; }
const std::vector<AnalyticsService::DesignEvent>& AnalyticsService::DesignEvents() { return AnalyticsState().Design; }
const std::vector<AnalyticsService::ResourceEvent>& AnalyticsService::ResourceEvents() {
    return AnalyticsState().Resource;
}
const std::vector<AnalyticsService::ProgressionEvent>& AnalyticsService::ProgressionEvents() {
    return AnalyticsState().Progression;
}
const std::vector<AnalyticsService::EngineEvent>& AnalyticsService::EngineEvents() { return AnalyticsState().Engine; }
const std::string& AnalyticsService::CustomUserId() { return AnalyticsState().CustomUserId; }
const std::string& AnalyticsService::EngineUserId() { return AnalyticsState().EngineUserId; }
int AnalyticsService::Calls() { return AnalyticsState().Calls; }

// Assigning a fresh record empties the lists and ids and zeroes the count. The record object
// itself stays, so references to its lists remain valid while those to their elements do not.
void AnalyticsService::Release() { AnalyticsState() = AnalyticsRecord{}; }

}  // namespace Platform
