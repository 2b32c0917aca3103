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
    Platform::ComponentTypeRegistry::Register<T>("GeniusRingUnit")
        .Custom("UniqueId",
                [](T& u, const Json& v) {
                    int id = 0;
                    Read(v, id);
                    u.SetUniqueId(id);
                })
        .Custom("Flags",
                [](T& u, const Json& v) {
                    std::uint32_t flags = 0;
                    Read(v, flags);
                    u.SetFlags(flags);
                })
        .Custom("Team", [](T& u, const Json& v) { Read(v, u.Components.Unit.Team); })
        .Custom("Level", [](T& u, const Json& v) { Read(v, u.Components.Unit.Level); })
        .Custom("Health", [](T& u, const Json& v) { Npc::NpcUnitTemplateFields::ReadAttribute(v, u.Components.Alive.Health); })
        .Custom("HealthBarType", [](T& u, const Json& v) { Read(v, u.Components.Alive.HealthBar.HealthBarType); })
        .Custom("Diameter", [](T& u, const Json& v) { Read(v, u.Components.World.Diameter); })
        .Custom("Type",
                [](T& u, const Json& v) {
                    int type = 0;
                    Read(v, type);
                    if (type < static_cast<int>(GeniusRingType::BLUE) || type > static_cast<int>(GeniusRingType::PURPLE)) {
                        throw TemplateFieldError("Type: " + std::to_string(type) + " is no ring colour (0 to 3)");
                    }
                    u.Type = static_cast<GeniusRingType>(type);
                })
        .Link("FireGfx", [](T& u, Platform::Transform& t) { u.FireGfx = Platform::ObjectRef<Platform::GameObject>(t.GetGameObject()); })
        .Link("HitGfx", [](T& u, Platform::Transform& t) { u.HitGfx = Platform::ObjectRef<Platform::GameObject>(t.GetGameObject()); });
}

}  // namespace Corvane::Gameplay::Unit::Encounters
