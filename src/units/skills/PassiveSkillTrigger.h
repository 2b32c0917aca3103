/*
 * Lists the moments at which a passive skill can act and converts them from and to JSON.
 * PassiveSkillInfo holds one as its Trigger, which PassiveSkillRuntime::InstanceOf hands on to the
 * unit rules' copy.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <array>

#include "core/collections/EnumCache.h"
#include "core/collections/EnumJson.h"

namespace Corvane::Units {

// When a passive skill acts; constant ones act on the attribute totals.
enum class PassiveSkillTrigger : int {
    // A PassiveSkillInfo starts with this trigger until another is assigned.
    Constant = 0,
    OnHit = 1,
    OnKill = 2,
    OnHealthBelow = 3,
    OnHealthAbove = 4,
    OnCurrentHealth = 5,
    OnHealthLost = 6,
    OnTakeDamage = 7,
    OnCastSkill = 8,
    OnEnterArea = 9,
    OnCastActiveSkill = 10,
};

// A twelfth trigger needs its entry here and a size of 12; the unnamed argument only picks the
// overload by its type.
constexpr std::array<Corvane::Utils::EnumMember<PassiveSkillTrigger>, 11> EnumMembers(PassiveSkillTrigger) {
    return {{{PassiveSkillTrigger::Constant, "Constant"},
             {PassiveSkillTrigger::OnHit, "OnHit"},
             {PassiveSkillTrigger::OnKill, "OnKill"},
             {PassiveSkillTrigger::OnHealthBelow, "OnHealthBelow"},
             {PassiveSkillTrigger::OnHealthAbove, "OnHealthAbove"},
             {PassiveSkillTrigger::OnCurrentHealth, "OnCurrentHealth"},
             {PassiveSkillTrigger::OnHealthLost, "OnHealthLost"},
             {PassiveSkillTrigger::OnTakeDamage, "OnTakeDamage"},
             {PassiveSkillTrigger::OnCastSkill, "OnCastSkill"},
             {PassiveSkillTrigger::OnEnterArea, "OnEnterArea"},
             {PassiveSkillTrigger::OnCastActiveSkill, "OnCastActiveSkill"}}};
}
inline void from_json(const nlohmann::json& j, PassiveSkillTrigger& value) { value = Corvane::Utils::ReadEnumValue<PassiveSkillTrigger>(j, "PassiveSkillTrigger"); }
// OnCastActiveSkill, for one, is written as 11, not by its name.
inline void to_json(nlohmann::json& j, PassiveSkillTrigger value) { j = static_cast<int>(value); }

}  // namespace Corvane::Units
