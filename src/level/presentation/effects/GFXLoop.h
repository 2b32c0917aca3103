#pragma once

#include "level/presentation/effects/GFXHandler.h"

namespace Corvane::Gameplay::Gfx {

// An effect object whose children loop; its stop fades every child out first.
class GFXLoop : public GFXHandler {
public:
    void Stop(bool immediate) override {
        FadeOutChildren();
        GFXHandler::Stop(immediate);
    }
};

}  // namespace Corvane::Gameplay::Gfx
