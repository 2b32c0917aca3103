#pragma once

#include "level/presentation/GraphicsQuality.h"
#include "platform/engine/Component.h"

namespace Corvane::Device {

// Keeps its object only at the graphics qualities it names: when created at another game-wide
// quality (Global::GraphicsQuality) the object is destroyed. A quality of 0 (not yet chosen) keeps
// every object.
class QualitySwitcher : public Platform::Component {
public:
    // The qualities at which the object exists.
    Gameplay::Gfx::GraphicsQuality PossibleQualities{};

protected:
    void Awake() override;
};

}  // namespace Corvane::Device
