#pragma once

#include "level/presentation/effects/CvEffect.h"

namespace Corvane::Gameplay::Gfx {

// A plain object in an effect: it shows while active and ends at once when faded out.
class CvEffectObject : public CvEffect {
public:
    void FadeOut() override;
};

}  // namespace Corvane::Gameplay::Gfx
