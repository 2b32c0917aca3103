/*
 * Registers the "Boss" component type, so that values in a boss template are read from JSON into a
 * `Boss`. Each named field has its own reader, since the values lie in the boss's movement and
 * carrier components or behind a setter.
 */
#include "game/BossTemplateTypes.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/TemplateComponentType.h"
#include "units/boss/controllers/Boss.h"

namespace Corvane::Game {

void BossTemplateTypes::Register() {
    using Gameplay::Unit::Bosses::Boss;
    using Platform::TemplateValues::Read;
    // A repeated call leaves the existing registration as it is.
    if (Platform::ComponentTypeRegistry::Find("Boss") != nullptr) return;
    Platform::ComponentTypeRegistry::Register<Boss>("Boss")
        .Custom("Flags",
                [](Boss& boss, const nlohmann::json& v) {
                    // Flags go through `SetFlags`, so they are read into a local first, which
                    // starts at zero to hold a defined value.
                    std::uint32_t flags = 0;
                    Read(v, flags);
                    boss.SetFlags(flags);
                })
        .Custom("TurningSpeed", [](Boss& boss, const nlohmann::json& v) { Read(v, boss.MovementComponent.TurningSpeed); })
        .Custom("MinDistance", [](Boss& boss, const nlohmann::json& v) { Read(v, boss.MovementComponent.MinDistance); })
        .Custom("CarrierAnimationName", [](Boss& boss, const nlohmann::json& v) { Read(v, boss.CarrierComponent.CarrierAnimationName); })
        .Custom("CarrySkillId", [](Boss& boss, const nlohmann::json& v) { Read(v, boss.CarrierComponent.CarrySkillId); })
        .Custom("ThrowSkillId", [](Boss& boss, const nlohmann::json& v) { Read(v, boss.CarrierComponent.ThrowSkillId); });
}

}  // namespace Corvane::Game
