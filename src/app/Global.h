#pragma once

#include "level/presentation/GraphicsQuality.h"
#include "level/presentation/GraphicsQualitySetting.h"

namespace Corvane {

// Run-wide settings chosen at start-up.
class Global {
public:
    // The effects' own setting under another name: one value, set here or there.
    static inline Gameplay::Gfx::GraphicsQuality& GraphicsQuality = Gameplay::Gfx::GraphicsQualitySetting::Current;
};

}  // namespace Corvane
