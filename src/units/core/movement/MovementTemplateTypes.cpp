/*
 * Registers the root-motion transferer under its type name, with its Handle field, and does so
 * once: a later call finds the name and returns.
 */
#include "units/core/movement/MovementTemplateTypes.h"

#include "platform/assets/ComponentTypeRegistry.h"
#include "units/core/movement/RootMotionTransferer.h"

namespace Corvane::Gameplay::Unit::Movement {

void MovementTemplateTypes::Register() {
    if (Platform::ComponentTypeRegistry::Find("RootMotionTransferer") != nullptr) return;
    Platform::ComponentTypeRegistry::Register<RootMotionTransferer>("RootMotionTransferer").Field("Handle", &RootMotionTransferer::Handle);
}

}  // namespace Corvane::Gameplay::Unit::Movement
