#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/render/Light.h"

namespace Corvane::Gameplay::Lighting {

// Grabs the scene's engine lights and moves, restores, switches them off and on together; bound to
// scene events. Lights gone since the grab are skipped.
class LightSwitch : public Platform::Component {
public:
    std::vector<Platform::ObjectRef<Platform::Light>> lights;
    std::vector<Platform::ObjectRef<Platform::Transform>> transforms;

    void GrabLights();
    void NewParent();
    void OldParent();
    void TurnLightsOff();
    void TurnLightsOn();
};

}  // namespace Corvane::Gameplay::Lighting
