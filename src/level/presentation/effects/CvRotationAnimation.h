#pragma once

#include "level/presentation/effects/CvPositionStage.h"
#include "level/presentation/effects/CvStagedTransformAnimation.h"

namespace Corvane::Gameplay::Gfx {

using CvRotationStage = CvPositionStage;

// Turns its object's Euler angles through the stages, component by component without wrapping.
class CvRotationAnimation : public CvStagedTransformAnimation {
public:
    bool Local = false;

    void ClearAnimation() override;

protected:
    Platform::Vector3 Read() const override;
    void Write(const Platform::Vector3& value) override;
    Platform::Vector3 CreationValue() const override;
};

}  // namespace Corvane::Gameplay::Gfx
