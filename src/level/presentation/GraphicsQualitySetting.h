#pragma once

#include "level/presentation/GraphicsQuality.h"

namespace Corvane::Gameplay::Gfx {

// The graphics quality of the run, a single flag. Start-up chooses it (Global.GraphicsQuality names
// this same value); effects read it here, below the layer that sets it.
class GraphicsQualitySetting {
public:
    static inline GraphicsQuality Current = GraphicsQuality::Low;
};

}  // namespace Corvane::Gameplay::Gfx
