/*
 * Ties the field names of a scene template to the members of OutpostTowerBossUnit, on top of the
 * fields NpcUnitTemplateFields registers for the type. The readers write straight into the unit,
 * and a negative jump number or a seeker attack field that is no list is refused with a
 * TemplateFieldError.
 */
#include "units/npc/encounters/outposttower/OutpostTowerBossTemplateTypes.h"

#include <nlohmann/json.hpp>

#include "platform/assets/ComponentTypeRegistry.h"
#include "units/npc/archetypes/NpcTemplateTypes.h"
#include "units/npc/archetypes/NpcUnitTemplateFields.h"
#include "units/npc/encounters/outposttower/OutpostTowerBossUnit.h"

namespace Corvane::Gameplay::Unit::Encounters {

void OutpostTowerBossTemplateTypes::Register() {
    using T = OutpostTowerBossUnit;
    using Json = nlohmann::json;
    using Npc::NpcTemplateTypes;
    using Platform::TemplateFieldError;
    using Platform::TemplateValues::Read;
    Npc::NpcUnitTemplateFields::Register<T>("OutpostTowerBossUnit")
        .Custom("DeathGfx", [](T& u, const Json& v) { NpcTemplateTypes::ReadTemplateLink(v, u.BasicComponents.Alive.DeathGfx); })
        .Custom("JumpDownRange",
                [](T& u, const Json& v) {
                    Read(v, u.JumpDownRange);
                    if (u.JumpDownRange < 0.0f) throw TemplateFieldError("JumpDownRange cannot be negative");
                })
        .Custom("TransitionAnimation", [](T& u, const Json& v) { Read(v, u.TransitionAnimation); })
        .Custom("TransitionTime",
                [](T& u, const Json& v) {
                    Read(v, u.TransitionTime);
                    // Zero is allowed and makes the boss land on the first update of its jump.
                    if (u.TransitionTime < 0.0f) throw TemplateFieldError("TransitionTime cannot be negative");
                })
        .Custom("ExplosiveAoE", [](T& u, const Json& v) { NpcTemplateTypes::ReadExplosiveAoEAttack(v, u.ExplosiveAoE); })
        .Custom("SeekerAttack",
                [](T& u, const Json& v) {
                    if (!v.is_array()) throw TemplateFieldError("SeekerAttack expects a list");
                    // Emptied first, so that the field replaces what the list held: two entries
                    // give two attacks, however often they are read.
                    u.SeekerAttack.clear();
                    // Each entry is read in place into the element just added.
                    for (const Json& a : v) NpcTemplateTypes::ReadSeekerAttack(a, u.SeekerAttack.emplace_back());
                })
        .Custom("WaypointComponent", [](T& u, const Json& v) { NpcTemplateTypes::ReadWaypoints(v, u.WaypointComponent); });
}

}  // namespace Corvane::Gameplay::Unit::Encounters
