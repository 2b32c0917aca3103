#include "platform/services/AnalyticsService.h"

#include <utility>

namespace Platform {
namespace {

struct Record {
    std::vector<AnalyticsService::DesignEvent> Design;
    std::vector<AnalyticsService::ResourceEvent> Resource;
    std::vector<AnalyticsService::ProgressionEvent> Progression;
    std::vector<AnalyticsService::EngineEvent> Engine;
    std::string CustomUserId;
    std::string EngineUserId;
    std::vector<AnalyticsService::HookCall> Hooks;
    int Calls = 0;
};

Record& State() {
    static Record record;
    return record;
}

}  // namespace

void AnalyticsService::AddDesignEvent(std::string id, std::optional<float> value) {
    ++State().Calls;
    State().Design.push_back({std::move(id), value});
}

void AnalyticsService::AddResourceEvent(Flow flow, std::string currency, float amount, std::string itemType,
                                        std::string itemId) {
    ++State().Calls;
    State().Resource.push_back({flow, std::move(currency), amount, std::move(itemType), std::move(itemId)});
}

void AnalyticsService::AddProgressionEvent(ProgressionStatus status, std::vector<std::string> names,
                                           std::optional<int> score) {
    ++State().Calls;
    State().Progression.push_back({status, std::move(names), score});
}

void AnalyticsService::SetCustomUserId(std::string id) {
    ++State().Calls;
    State().CustomUserId = std::move(id);
}

void AnalyticsService::SendEngineEvent(std::string name, std::string parametersJson) {
    ++State().Calls;
    State().Engine.push_back({std::move(name), std::move(parametersJson)});
}

void AnalyticsService::SetEngineUserId(std::string id) {
    ++State().Calls;
    State().EngineUserId = std::move(id);
}

void AnalyticsService::RecordHook(std::string name, std::string arguments) {
    State().Hooks.push_back({std::move(name), std::move(arguments)});
}

const std::vector<AnalyticsService::HookCall>& AnalyticsService::Hooks() { return State().Hooks; }
const std::vector<AnalyticsService::DesignEvent>& AnalyticsService::DesignEvents() { return State().Design; }
const std::vector<AnalyticsService::ResourceEvent>& AnalyticsService::ResourceEvents() { return State().Resource; }
const std::vector<AnalyticsService::ProgressionEvent>& AnalyticsService::ProgressionEvents() {
    return State().Progression;
}
const std::vector<AnalyticsService::EngineEvent>& AnalyticsService::EngineEvents() { return State().Engine; }
const std::string& AnalyticsService::CustomUserId() { return State().CustomUserId; }
const std::string& AnalyticsService::EngineUserId() { return State().EngineUserId; }
int AnalyticsService::Calls() { return State().Calls; }

void AnalyticsService::Release() { State() = Record{}; }

}  // namespace Platform
