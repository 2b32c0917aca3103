/*
 * Moves and toggles a grabbed set of lights through two parallel lists, where entry i of
 * transforms is the parent light i had at the grab. NewParent leaves transforms alone, which is
 * what lets OldParent undo it.
 */
#include "level/presentation/lighting/LightSwitch.h"

#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Lighting {

// Grabbing again after NewParent records this switch as the parent, and OldParent then has nothing
// older to go back to.
void LightSwitch::GrabLights() {
    lights.clear();
    transforms.clear();
    for (Platform::Light* light : Platform::Object::FindObjectsOfType<Platform::Light>()) {
        lights.emplace_back(light);
        transforms.emplace_back(light->GetTransform()->Parent());
    }
}

void LightSwitch::NewParent() {
    for (const auto& ref : lights) {
        if (Platform::Light* light = ref.Get()) light->GetTransform()->SetParent(GetTransform());
    }
}

void LightSwitch::OldParent() {
    for (std::size_t i = 0; i < lights.size(); ++i) {
        if (Platform::Light* light = lights[i].Get()) light->GetTransform()->SetParent(transforms[i].Get());
    }
}

void LightSwitch::TurnLightsOff() {
    for (const auto& ref : lights) {
        if (Platform::Light* light = ref.Get()) light->GetGameObject()->SetActive(false);
    }
}

void LightSwitch::TurnLightsOn() {
    for (const auto& ref : lights) {
        if (Platform::Light* light = ref.Get()) light->GetGameObject()->SetActive(true);
    }
}

}  // namespace Corvane::Gameplay::Lighting
