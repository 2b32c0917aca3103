#pragma once

#include "platform/math/Color.h"

namespace Corvane::Gameplay::Level {

// The colour spawn points of one unit kind show while a level is edited.
struct SpawnPointColor {
    int Specific = 0;
    Platform::Color Color;
};

}  // namespace Corvane::Gameplay::Level
