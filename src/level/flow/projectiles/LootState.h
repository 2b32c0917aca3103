/*
 * Stages a chest passes in this order, never going back.
 */
#pragma once

namespace Corvane::Gameplay::Level {

enum class LootState { Idle = 0, Open = 1, Closed = 2 };

}  // namespace Corvane::Gameplay::Level
