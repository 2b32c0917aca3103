/*
 * Makes BallUnit loadable from JSON templates by binding each field name to a reader that fills
 * the matching member. The fields common to NPC units come from NpcUnitTemplateFields, and the
 * ball's own are chained onto that registration.
 */
#include "units/npc/encounters/soccer/SoccerTemplateTypes.h"

#include <nlohmann/json.hpp>

#include "platform/assets/ComponentTypeRegistry.h"
#include "units/npc/archetypes/NpcTemplateTypes.h"
#include "units/npc/archetypes/NpcUnitTemplateFields.h"
#include "units/npc/encounters/soccer/BallUnit.h"

namespace Corvane::Gameplay::Unit::Encounters {

void SoccerTemplateTypes::Register() {
    using Json = nlohmann::json;
    using Npc::NpcTemplateTypes;
    using Platform::TemplateValues::Read;
    // The strings are the keys looked up in the template data, so renaming one here means changing
    // the templates too.
    Npc::NpcUnitTemplateFields::Register<BallUnit>("BallUnit")
        .Custom("RollingBallAnimName", [](BallUnit& u, const Json& v) { Read(v, u.RollingBallAnimName); })
        .Custom("MaxBallJumps",
                [](BallUnit& u, const Json& v) {
                    // The value is read first and then checked, so -1 fails the load with an
                    // error. 0 is allowed: the ball lands once and does not bounce.
                    Read(v, u.MaxBallJumps);
                    if (u.MaxBallJumps < 0) throw Platform::TemplateFieldError("MaxBallJumps cannot be negative");
                })
        .Custom("SpawnGfx", [](BallUnit& u, const Json& v) { NpcTemplateTypes::ReadTemplateLink(v, u.SpawnGfx); })
        .Custom("ImpactGfx", [](BallUnit& u, const Json& v) { NpcTemplateTypes::ReadTemplateLink(v, u.ImpactGfx); })
        .Custom("ImpactKickGfx", [](BallUnit& u, const Json& v) { NpcTemplateTypes::ReadTemplateLink(v, u.ImpactKickGfx); })
        .Custom("GoalBossGfx", [](BallUnit& u, const Json& v) { NpcTemplateTypes::ReadTemplateLink(v, u.GoalBossGfx); })
        .Custom("GoalPlayersGfx", [](BallUnit& u, const Json& v) { NpcTemplateTypes::ReadTemplateLink(v, u.GoalPlayersGfx); })
        .Custom("VanishGfx", [](BallUnit& u, const Json& v) { NpcTemplateTypes::ReadTemplateLink(v, u.VanishGfx); });
}

}  // namespace Corvane::Gameplay::Unit::Encounters
