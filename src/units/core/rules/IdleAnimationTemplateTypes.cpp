/*
 * Registers the idle animation components by name, so that the registry can find them.
 */
#include "units/core/rules/IdleAnimationTemplateTypes.h"

#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/TemplateComponentType.h"
#include "units/core/rules/AnimationEventSupressor.h"
#include "units/core/rules/RandomAnimationSpeedController.h"
#include "units/core/rules/RareIdleController.h"

namespace Corvane::Gameplay::Unit {

void IdleAnimationTemplateTypes::Register() {
    // The first name stands for all three: once it is found, a repeated call registers nothing, so
    // it must stay registered together with the others.
    if (Platform::ComponentTypeRegistry::Find("RareIdleController") != nullptr) return;
    Platform::ComponentTypeRegistry::Register<RareIdleController>("RareIdleController");
    Platform::ComponentTypeRegistry::Register<RandomAnimationSpeedController>("RandomAnimationSpeedController")
        .Field("SpeedRange", &RandomAnimationSpeedController::SpeedRange);
    Platform::ComponentTypeRegistry::Register<AnimationEventSupressor>("AnimationEventSupressor");
}

}  // namespace Corvane::Gameplay::Unit
