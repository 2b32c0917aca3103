#pragma once

#include "platform/engine/Component.h"
#include "units/core/ai/AIContext.h"

namespace Corvane::Gameplay::Unit::AI {

// The scene object that runs the scripting brain once a frame over its own context.
class AIController : public Platform::Component {
public:
    void Awake() override;
    void Update() override;
    // A level gives the brain no actors yet.
    void FillContextWithLevel() {}
    const AIContext& Context() const { return _context; }
    AIContext& Context() { return _context; }

private:
    AIContext _context;
};

}  // namespace Corvane::Gameplay::Unit::AI
