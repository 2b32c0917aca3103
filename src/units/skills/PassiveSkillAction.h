/*
 * Lists the actions a catalogue passive skill can name and converts them from and to JSON.
 * PassiveSkillInfo holds one as its Action, which PassiveSkillRuntime::InstanceOf hands on to the
 * unit rules' copy. Reading goes through the shared enum reader; writing gives a number.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <array>

#include "core/collections/EnumCache.h"
#include "core/collections/EnumJson.h"

namespace Corvane::Units {

// What a passive skill does when it acts.
enum class PassiveSkillAction : int {
    // A PassiveSkillInfo holds this action until another is assigned.
    IncreaseAttribute = 0,
    DecreaseAttribute = 1,
    IncreaseAndDecreaseAttributes = 2,
    AttributeEffect = 3,
    RestoreHealth = 4,
    SubtractCooldown = 5,
    ApplyHot = 6,
    ApplyDot = 7,
    ApplySlow = 8,
    ApplyRoot = 9,
    ApplyStun = 10,
    ActiveSkillTrigger = 11,
    IncreaseEnemyAttribute = 12,
    MultipleAttributeEffects = 13,
    RemoveAttributeEffects = 14,
};

// Adding an action takes an enumerator above, an entry here and a larger size than 15, all in one
// change.
constexpr std::array<Corvane::Utils::EnumMember<PassiveSkillAction>, 15> EnumMembers(PassiveSkillAction) {
    return {{{PassiveSkillAction::IncreaseAttribute, "IncreaseAttribute"},
             {PassiveSkillAction::DecreaseAttribute, "DecreaseAttribute"},
             {PassiveSkillAction::IncreaseAndDecreaseAttributes, "IncreaseAndDecreaseAttributes"},
             {PassiveSkillAction::AttributeEffect, "AttributeEffect"},
             {PassiveSkillAction::RestoreHealth, "RestoreHealth"},
             {PassiveSkillAction::SubtractCooldown, "SubtractCooldown"},
             {PassiveSkillAction::ApplyHot, "ApplyHot"},
             {PassiveSkillAction::ApplyDot, "ApplyDot"},
             {PassiveSkillAction::ApplySlow, "ApplySlow"},
             {PassiveSkillAction::ApplyRoot, "ApplyRoot"},
             {PassiveSkillAction::ApplyStun, "ApplyStun"},
             {PassiveSkillAction::ActiveSkillTrigger, "ActiveSkillTrigger"},
             {PassiveSkillAction::IncreaseEnemyAttribute, "IncreaseEnemyAttribute"},
             {PassiveSkillAction::MultipleAttributeEffects, "MultipleAttributeEffects"},
             {PassiveSkillAction::RemoveAttributeEffects, "RemoveAttributeEffects"}}};
}
inline void from_json(const nlohmann::json& j, PassiveSkillAction& value) { value = Corvane::Utils::ReadEnumValue<PassiveSkillAction>(j, "PassiveSkillAction"); }
// Only the number is written, so ApplySlow becomes 8; renumbering an action would change the
// meaning of JSON already written.
inline void to_json(nlohmann::json& j, PassiveSkillAction value) { j = static_cast<int>(value); }

}  // namespace Corvane::Units
