/*
 * Ties a fake light's place in the shared registry to its enabled state, adding on enable and
 * removing on disable.
 */
#include "level/presentation/lighting/FakeLight.h"

#include "level/presentation/lighting/LightsSingleton.h"

namespace Corvane::Gameplay::Lighting {

void FakeLight::OnEnable() { LightsSingleton::Instance().RegisterFakeLight(this); }
void FakeLight::OnDisable() { LightsSingleton::Instance().UnregisterFakeLight(this); }

}  // namespace Corvane::Gameplay::Lighting
