#pragma once

#include "level/presentation/GraphicsQuality.h"

namespace Corvane {

// Run-wide settings chosen at start-up.
class Global {
public:
    static inline Gameplay::Gfx::GraphicsQuality GraphicsQuality = Gameplay::Gfx::GraphicsQuality::Low;

    // Readers of the setting for the layers below, which the composition root hands them.
    static Gameplay::Gfx::GraphicsQuality CurrentQuality() { return GraphicsQuality; }
    static bool LowQuality() { return GraphicsQuality == Gameplay::Gfx::GraphicsQuality::Low; }
};

}  // namespace Corvane
