#pragma once

#include <string>
#include <vector>

#include "level/presentation/followers/DialogueAction.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Dialogue {

// One group of alternative chat lines for one combat action and one kind of unit.
struct DialogueCollection {
    float Chance = 0.0f;
    DialogueAction Action = DialogueAction::Attack;
    std::vector<std::string> Messages;
    UnitGroup Group = UnitGroup::None;
    // A unit's specific key; when not 0 only that kind of unit, and Group is not looked at.
    int Specific = 0;
};

// Every chat line collection of the game, in authored order.
struct DialogueScriptableObject {
    std::vector<DialogueCollection> Collections;
};

// Authored by number; a number that names no action or group is an error of the asset, not a unit
// that never speaks.
inline void from_json(const nlohmann::json& j, DialogueCollection& a) {
    Platform::Json::RequireObject(j, "DialogueCollection");
    Platform::Json::Read(j, "Chance", a.Chance);
    int action = static_cast<int>(a.Action);
    Platform::Json::Read(j, "Action", action);
    if (action < static_cast<int>(DialogueAction::Attack) || action > static_cast<int>(DialogueAction::Lag)) {
        throw nlohmann::json::type_error::create(302, "DialogueCollection: unknown Action " + std::to_string(action), &j);
    }
    a.Action = static_cast<DialogueAction>(action);
    Platform::Json::Read(j, "Messages", a.Messages);
    int group = static_cast<int>(a.Group);
    Platform::Json::Read(j, "Group", group);
    if (group < static_cast<int>(UnitGroup::None) || group > static_cast<int>(UnitGroup::Healers)) {
        throw nlohmann::json::type_error::create(302, "DialogueCollection: unknown Group " + std::to_string(group), &j);
    }
    a.Group = static_cast<UnitGroup>(group);
    Platform::Json::Read(j, "Specific", a.Specific);
}

inline void from_json(const nlohmann::json& j, DialogueScriptableObject& a) {
    Platform::Json::RequireObject(j, "DialogueScriptableObject");
    Platform::Json::Read(j, "Collections", a.Collections);
}

}  // namespace Corvane::Dialogue
