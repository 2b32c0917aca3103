#pragma once

#include "level/presentation/GraphicsQuality.h"

namespace Corvane {

// Run-wide settings chosen at start-up.
class Global {
public:
    static inline Gameplay::Gfx::GraphicsQuality GraphicsQuality = Gameplay::Gfx::GraphicsQuality::Low;
};

}  // namespace Corvane
