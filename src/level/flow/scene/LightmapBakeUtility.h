#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"

namespace Platform {
class Light;
class Transform;
}

namespace Corvane::Level {

// An authoring aid of level scenes: collects the lights under itself and under Objects, lets the
// author edit their colours before lighting is baked and go back to the collected ones.
class LightmapBakeUtility : public Platform::Component {
public:
    std::vector<Platform::ObjectRef<Platform::GameObject>> Objects;
    std::vector<Platform::ObjectRef<Platform::Light>> Lights;
    std::vector<Platform::Color> OriginalColorLights;
    std::vector<Platform::Color> LightColors;

    void GetLights();
    void BackToOriginal() { LightColors = OriginalColorLights; }
    // A setting was edited: every light that still exists takes the colour at its index.
    void OnSettingsChanged();
};

}  // namespace Corvane::Level
