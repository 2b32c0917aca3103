#pragma once

#include <vector>

#include "level/presentation/effects/CvPositionCurve.h"
#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Gfx {

// The curves of one stage of a staged transform animation, and what baking derives from them: the
// target (each named axis the sum of the ValueScale of the curves naming it) and the animated axes.
// The rotation and scale kinds use the same record.
struct CvPositionStage {
    std::vector<CvPositionCurve> CurveList;
    Platform::Vector3 _targetPosition;
    bool _hasPosAnimationX = false;
    bool _hasPosAnimationY = false;
    bool _hasPosAnimationZ = false;

    void AddCurve() { CurveList.emplace_back(); }
    void RemoveAllCurves() { CurveList.clear(); }
    void RemoveCurve(int i) {
        if (i >= 0 && i < static_cast<int>(CurveList.size())) CurveList.erase(CurveList.begin() + i);
    }
};

}  // namespace Corvane::Gameplay::Gfx
