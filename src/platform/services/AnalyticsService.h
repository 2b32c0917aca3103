#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Platform {

// Stand-in for the outside analytics services (the analytics service with design, resource and
// progression events, and the engine's own analytics with named custom events). Nothing leaves the
// machine: every call is recorded, in order, so tests and the runner can read what the game sent.
class AnalyticsService {
public:
    enum class Flow { Sink, Source };
    enum class ProgressionStatus { Start, Fail, Complete };

    struct DesignEvent {
        std::string Id;
        std::optional<float> Value;
    };
    struct ResourceEvent {
        Flow FlowType = Flow::Source;
        std::string Currency;
        float Amount = 0.0f;
        std::string ItemType;
        std::string ItemId;
    };
    struct ProgressionEvent {
        ProgressionStatus Status = ProgressionStatus::Start;
        std::vector<std::string> Names;
        std::optional<int> Score;
    };
    // An engine analytics event: its name and its one parameter, as JSON text.
    struct EngineEvent {
        std::string Name;
        std::string Parameters;
    };

    static void AddDesignEvent(std::string id, std::optional<float> value);
    static void AddResourceEvent(Flow flow, std::string currency, float amount, std::string itemType,
                                 std::string itemId);
    static void AddProgressionEvent(ProgressionStatus status, std::vector<std::string> names, std::optional<int> score);
    static void SetCustomUserId(std::string id);
    static void SendEngineEvent(std::string name, std::string parametersJson);
    static void SetEngineUserId(std::string id);

    // A hook of the further analytics service, whose calls the game keeps but which sends nothing:
    // only kept here, in order, with its arguments as text; not counted among Calls().
    struct HookCall {
        std::string Name;
        std::string Arguments;
    };
    static void RecordHook(std::string name, std::string arguments);
    static const std::vector<HookCall>& Hooks();

    static const std::vector<DesignEvent>& DesignEvents();
    static const std::vector<ResourceEvent>& ResourceEvents();
    static const std::vector<ProgressionEvent>& ProgressionEvents();
    static const std::vector<EngineEvent>& EngineEvents();
    static const std::string& CustomUserId();
    static const std::string& EngineUserId();
    // Every call of any kind, counted.
    static int Calls();

    static void Release();
};

}  // namespace Platform
