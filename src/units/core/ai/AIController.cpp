/*
 * Awake starts with an empty context, and each Update passes that same context to the brain.
 */
#include "units/core/ai/AIController.h"

#include "units/core/ai/AIBrain.h"

namespace Corvane::Gameplay::Unit::AI {

void AIController::Awake() { _context = AIBrain::CreateContext(); }

void AIController::Update() { AIBrain::Update(_context); }

}  // namespace Corvane::Gameplay::Unit::AI
