#pragma once

#include "level/presentation/effects/CvPositionStage.h"
#include "level/presentation/effects/CvStagedTransformAnimation.h"

namespace Corvane::Gameplay::Gfx {

using CvScaleStage = CvPositionStage;

// Scales its object through the stages; with IsMultiplier the targets are factors of the scale the
// stage starts from.
class CvScaleAnimation : public CvStagedTransformAnimation {
public:
    bool IsMultiplier = false;

    void ClearAnimation() override;

protected:
    Platform::Vector3 Read() const override;
    void Write(const Platform::Vector3& value) override;
    Platform::Vector3 CreationValue() const override;
    float HeldTarget(float startValue) const override { return IsMultiplier ? 1.0f : startValue; }
    float Goal(float startValue, float target) const override { return IsMultiplier ? startValue * target : target; }
};

}  // namespace Corvane::Gameplay::Gfx
