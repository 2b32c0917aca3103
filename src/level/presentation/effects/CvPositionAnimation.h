#pragma once

#include "level/presentation/effects/CvStagedTransformAnimation.h"

namespace Corvane::Gameplay::Gfx {

// Moves its object through the stages, in local or world space.
class CvPositionAnimation : public CvStagedTransformAnimation {
public:
    bool Local = false;

    void ClearAnimation() override;

protected:
    Platform::Vector3 Read() const override;
    void Write(const Platform::Vector3& value) override;
    Platform::Vector3 CreationValue() const override;
};

}  // namespace Corvane::Gameplay::Gfx
