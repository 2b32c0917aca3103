/*
 * Reports a component's destruction to the current effect service, if there is one.
 */
#include "units/core/entities/ApplicableEffectComponent.h"

#include "units/core/rules/IApplicableEffectService.h"

namespace Corvane::Gameplay::Unit::Components {

ApplicableEffectComponent::~ApplicableEffectComponent() {
    // Members are destroyed only after this body, so the lists still exist during the call.
    if (IApplicableEffectService::Current != nullptr) IApplicableEffectService::Current->ForgetApplicableEffectComponent(*this);
}

}  // namespace Corvane::Gameplay::Unit::Components
