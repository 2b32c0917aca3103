/*
 * Ties the fields of a template's JSON to the members of Collectable through one setter for each
 * field. Register has to run before templates that use this type are read. Values that need more
 * than a plain read, the kind and the effect, are checked in their setters, and bad ones are
 * reported as TemplateFieldError.
 */
#include "units/npc/encounters/explosionbarrels/ExplosionBarrelsTemplateTypes.h"

#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "units/boss/skills/BossSkillAssetJson.h"
#include "units/npc/encounters/explosionbarrels/Collectable.h"

namespace Corvane::Gameplay::Unit::Encounters {

void ExplosionBarrelsTemplateTypes::Register() {
    using Json = nlohmann::json;
    using Platform::TemplateFieldError;
    using Platform::TemplateValues::Read;
    using T = Collectable;
    Platform::ComponentTypeRegistry::Register<T>("Collectable")
        .Custom("Type",
                [](T& c, const Json& v) {
                    // Read as a plain number and checked before the cast, because a cast alone
                    // would accept 0 or 3, and SlotOf would turn these into a slot outside the
                    // two-element array.
                    int type = 0;
                    Read(v, type);
                    if (type != static_cast<int>(CollectableType::VOUCHER) && type != static_cast<int>(CollectableType::POWER_UP_SPEED)) {
                        throw TemplateFieldError("Type: " + std::to_string(type) + " is no collectable kind (1 or 2)");
                    }
                    c.Type = static_cast<CollectableType>(type);
                })
        .Custom("DelayToSpawn", [](T& c, const Json& v) { Read(v, c.DelayToSpawn); })
        .Link("CollectGfx", [](T& c, Platform::Transform& t) { c.CollectGfx = Platform::ObjectRef<Platform::GameObject>(t.GetGameObject()); })
        .Custom("Effect",
                [](T& c, const Json& v) {
                    if (!v.is_object()) throw TemplateFieldError("Effect expects an attribute effect");
                    try {
                        BossSkills::BossSkillAssetJson::Read(v, c.Effect);
                    } catch (const std::exception& error) {
                        // Rethrown as a field error, so that a failure inside the effect names the
                        // field it came from.
                        throw TemplateFieldError(std::string("Effect: ") + error.what());
                    }
                })
        .Custom("TriggerRadius", [](T& c, const Json& v) { Read(v, c.TriggerRadius); })
        .Custom("TriggerCheckIntervalFrame", [](T& c, const Json& v) {
            std::uint32_t frames = 0;
            Read(v, frames);
            c.TriggerCheckIntervalFrame = frames;
        });
}

}  // namespace Corvane::Gameplay::Unit::Encounters
