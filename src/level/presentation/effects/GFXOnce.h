#pragma once

#include "level/presentation/effects/GFXHandler.h"

namespace Corvane::Gameplay::Gfx {

// An effect object that plays once; its stop fades every child out first.
class GFXOnce : public GFXHandler {
public:
    void Stop(bool immediate) override {
        FadeOutChildren();
        GFXHandler::Stop(immediate);
    }
};

}  // namespace Corvane::Gameplay::Gfx
