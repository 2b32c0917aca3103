/*
 * Registers AIController under its type name; the lookup first makes a repeated call leave the
 * existing registration as it is.
 */
#include "units/core/ai/AITemplateTypes.h"

#include "platform/assets/ComponentTypeRegistry.h"
#include "units/core/ai/AIController.h"

namespace Corvane::Gameplay::Unit::AI {

void AITemplateTypes::Register() {
    if (Platform::ComponentTypeRegistry::Find("AIController") != nullptr) return;
    Platform::ComponentTypeRegistry::Register<AIController>("AIController");
}

}  // namespace Corvane::Gameplay::Unit::AI
