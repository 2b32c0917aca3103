#pragma once

#include "level/presentation/effects/CvUvAnimation.h"

namespace Corvane::Gameplay::Gfx {

// The texture scrolling of a trail renderer's materials.
class CvTrailUvAnimation : public CvUvAnimation {
private:
    Platform::Renderer* FindRenderer() const override;
};

}  // namespace Corvane::Gameplay::Gfx
