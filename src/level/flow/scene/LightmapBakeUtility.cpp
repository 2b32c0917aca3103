/*
 * GetLights fills Lights and two parallel colour lists, index for index; edits go to LightColors,
 * and OnSettingsChanged writes those to the lights.
 */
#include "level/flow/scene/LightmapBakeUtility.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Light.h"

namespace Corvane::Level {

void LightmapBakeUtility::GetLights() {
    Lights.clear();
    auto collect = [this](const Platform::GameObject* root) {
        if (root == nullptr) return;
        for (Platform::Light* light : root->GetComponentsInChildren<Platform::Light>(true)) Lights.emplace_back(light);
    };
    collect(GetGameObject());
    for (const auto& object : Objects) collect(object.Get());
    LightColors.clear();
    // A reference that yields no light still takes a default colour, so index i means the same
    // light in each list.
    for (const auto& light : Lights) LightColors.push_back(light.Get() != nullptr ? light->color : Platform::Color());
    OriginalColorLights = LightColors;
}

void LightmapBakeUtility::OnSettingsChanged() {
    for (std::size_t i = 0; i < LightColors.size() && i < Lights.size(); ++i) {
        if (Platform::Light* light = Lights[i].Get()) light->color = LightColors[i];
    }
}

}  // namespace Corvane::Level
