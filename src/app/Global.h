#pragma once

#include "level/presentation/GraphicsQuality.h"
#include "level/presentation/GraphicsQualitySetting.h"

namespace Corvane {

// Run-wide settings chosen at start-up.
class Global {
public:
    // The effects' own setting under another name: one value, set here or there.
    static inline Gameplay::Gfx::GraphicsQuality& GraphicsQuality = Gameplay::Gfx::GraphicsQualitySetting::Current;

    // Readers of the setting for the layers below, which the composition root hands them.
    static Gameplay::Gfx::GraphicsQuality CurrentQuality() { return GraphicsQuality; }
    static bool LowQuality() { return GraphicsQuality == Gameplay::Gfx::GraphicsQuality::Low; }
};

}  // namespace Corvane
