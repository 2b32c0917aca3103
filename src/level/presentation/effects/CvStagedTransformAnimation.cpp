/*
 * Moves one vector property through stages of curves. Baking sums the curves' ValueScale into a
 * target per axis, NextStage records where the property stands when a stage begins, and
 * UpdateAnimation blends between the two and writes the result. The bake has to come first, since
 * the axis flags it sets decide which axes NextStage holds still.
 */
#include "level/presentation/effects/CvStagedTransformAnimation.h"

#include "platform/math/Mathf.h"

namespace Corvane::Gameplay::Gfx {

void CvStagedTransformAnimation::Awake() { _original = CreationValue(); }

void CvStagedTransformAnimation::InitAnimationBake() {
    CvEffectHandler::InitAnimationBake();
    for (CvPositionStage& stage : Stages) {
        // Cleared first because the loop below adds: two curves naming X with ValueScale 2 and 3
        // give a target x of 5, and a second bake gives 5 again, not 10.
        stage._targetPosition = Platform::Vector3();
        stage._hasPosAnimationX = stage._hasPosAnimationY = stage._hasPosAnimationZ = false;
        // Disabled curves count toward the target and the axes too; they are only never evaluated.
        for (const CvPositionCurve& curve : stage.CurveList) {
            if (curve.X) { stage._hasPosAnimationX = true; stage._targetPosition.x += curve.ValueScale; }
            if (curve.Y) { stage._hasPosAnimationY = true; stage._targetPosition.y += curve.ValueScale; }
            if (curve.Z) { stage._hasPosAnimationZ = true; stage._targetPosition.z += curve.ValueScale; }
        }
    }
}

CvPositionStage* CvStagedTransformAnimation::CurrentStageRecord() {
    if (_currentStage < 0 || _currentStage >= static_cast<int>(Stages.size())) return nullptr;
    return &Stages[static_cast<std::size_t>(_currentStage)];
}

Platform::Task CvStagedTransformAnimation::NextStage() {
    co_yield BaseNextStage();
    // A blocked change, or one past the timeline's end, takes no new start value and leaves
    // _changingStage as the base part set it.
    if (_stageBlocked || _currentStage >= StageCount()) co_return;
    _currentOriginal = Read();
    _currentTarget = _currentOriginal;
    if (CvPositionStage* stage = CurrentStageRecord()) {
        // An axis without a curve gets a target that leaves it where it is. The flag stays false,
        // so the value is worked out afresh each time the stage begins.
        if (!stage->_hasPosAnimationX) stage->_targetPosition.x = HeldTarget(_currentOriginal.x);
        if (!stage->_hasPosAnimationY) stage->_targetPosition.y = HeldTarget(_currentOriginal.y);
        if (!stage->_hasPosAnimationZ) stage->_targetPosition.z = HeldTarget(_currentOriginal.z);
    }
    _changingStage = false;
}

void CvStagedTransformAnimation::UpdateAnimation(float rate) {
    if (_currentStage == -1) return;
    CvPositionStage* stage = CurrentStageRecord();
    // The stage list may be shorter than the timeline; such a stage writes nothing.
    if (stage == nullptr) return;
    for (const CvPositionCurve& curve : stage->CurveList) {
        if (!curve.Enabled) continue;
        const float v = curve.AnimationCurve.Evaluate(rate);
        const Platform::Vector3& from = _currentOriginal;
        const Platform::Vector3& to = stage->_targetPosition;
        // From 1 toward a goal of 5, a curve value of 0.25 gives 2. The blend starts from the
        // stage's start value, not from the last frame's result, so nothing builds up over frames.
        if (curve.X) _currentTarget.x = Platform::Mathf::Lerp(from.x, Goal(from.x, to.x), v);
        if (curve.Y) _currentTarget.y = Platform::Mathf::Lerp(from.y, Goal(from.y, to.y), v);
        if (curve.Z) _currentTarget.z = Platform::Mathf::Lerp(from.z, Goal(from.z, to.z), v);
    }
    Write(_currentTarget);
}

}  // namespace Corvane::Gameplay::Gfx
