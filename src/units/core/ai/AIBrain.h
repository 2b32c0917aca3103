#pragma once

#include "units/core/ai/AIContext.h"

namespace Corvane::Gameplay::Unit::AI {

// The scripting brain's step. No unit controller runs on it: the scripts' actions are not carried out,
// so a step walks the actors of every group and leaves the context as it was.
class AIBrain {
public:
    static AIContext CreateContext() { return AIContext{}; }
    static void Update(const AIContext& context);
};

}  // namespace Corvane::Gameplay::Unit::AI
