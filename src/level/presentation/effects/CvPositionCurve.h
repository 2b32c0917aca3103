#pragma once

#include "platform/math/AnimationCurve.h"

namespace Corvane::Gameplay::Gfx {

// One curve of a staged transform animation; every kind uses it.
struct CvPositionCurve {
    bool Enabled = true;
    Platform::AnimationCurve AnimationCurve;
    float ValueScale = 1.0f;
    bool X = false;
    bool Y = false;
    bool Z = false;
};

}  // namespace Corvane::Gameplay::Gfx
