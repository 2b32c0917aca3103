#pragma once

#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"

namespace Corvane::Gameplay::Gfx {

// One authored curve of a curve animation: the property it drives, its axes and its range.
struct CvCurveInfo {
    enum class CurveType : int {
        None = 0,
        Position = 1,
        Rotation = 2,
        Scale = 3,
        MaterialColor = 4,
        TextureUv = 5,
        MeshColor = 6,
        MaterialProperty = 7
    };

    bool Enabled = true;
    Platform::AnimationCurve AnimationCurve;
    CurveType AnimationType = CurveType::Position;
    float ValueScale = 1.0f;
    bool X = false;
    bool Y = false;
    bool Z = false;
    bool Local = false;
    bool Multiplier = false;
    Platform::Color FromColor = Platform::Color::white;
    Platform::Color ToColor = Platform::Color::white;
    bool Recursive = false;
    bool Initialized = false;
};

}  // namespace Corvane::Gameplay::Gfx
