/*
 * Hands the component's colour to the shared lights object on waking and again each frame, so a
 * colour changed while running is picked up by the next Update.
 */
#include "level/presentation/lighting/AmbientLight.h"

#include "level/presentation/lighting/LightsSingleton.h"

namespace Corvane::Gameplay::Lighting {

void AmbientLight::Awake() { LightsSingleton::Instance().RegisterAmbientLight(Color); }
void AmbientLight::Update() { LightsSingleton::Instance().RegisterAmbientLight(Color); }

std::string AmbientLight::ToString() const {
    return "RGBA(" + std::to_string(Color.r) + ", " + std::to_string(Color.g) + ", " + std::to_string(Color.b) + ", " +
           std::to_string(Color.a) + ")";
}

}  // namespace Corvane::Gameplay::Lighting
