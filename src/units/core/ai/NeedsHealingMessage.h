/*
 * Carries no data, so a queued message does not say who needs healing.
 */
#pragma once

namespace Corvane::Gameplay::Unit::AI {

struct NeedsHealingMessage {};

}  // namespace Corvane::Gameplay::Unit::AI
