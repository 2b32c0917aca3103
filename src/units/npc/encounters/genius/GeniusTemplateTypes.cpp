/*
 * Tells the template system how to fill a ring unit from scene data: the fields of a stationary
 * unit, a colour checked against the enum, and two linked effects kept as object references.
 */
#include "units/npc/encounters/genius/GeniusTemplateTypes.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "units/npc/archetypes/NpcUnitTemplateFields.h"
#include "units/npc/encounters/genius/GeniusRingUnit.h"

namespace Corvane::Gameplay::Unit::Encounters {

void GeniusTemplateTypes::Register() {
    using Json = nlohmann::json;
    using Platform::TemplateFieldError;
    using Platform::TemplateValues::Read;
    using T = GeniusRingUnit;
    Npc::NpcUnitTemplateFields::RegisterStationary<T, &T::Components>("GeniusRingUnit")
        .Custom("Type",
                [](T& u, const Json& v) {
                    int type = 0;
                    Read(v, type);
                    // The range is checked before the cast, because the enum has a fixed integer
                    // type and the cast would accept a number without a named colour. A value of 3
                    // passes as purple, while 4 throws.
                    if (type < static_cast<int>(GeniusRingType::BLUE) || type > static_cast<int>(GeniusRingType::PURPLE)) {
                        throw TemplateFieldError("Type: " + std::to_string(type) + " is no ring colour (0 to 3)");
                    }
                    u.Type = static_cast<GeniusRingType>(type);
                })
        .Link("FireGfx", [](T& u, Platform::Transform& t) { u.FireGfx = Platform::ObjectRef<Platform::GameObject>(t.GetGameObject()); })
        .Link("HitGfx", [](T& u, Platform::Transform& t) { u.HitGfx = Platform::ObjectRef<Platform::GameObject>(t.GetGameObject()); });
}

}  // namespace Corvane::Gameplay::Unit::Encounters
