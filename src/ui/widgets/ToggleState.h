/*
 * The states a toggle can be in, with fixed numeric values.
 */
#pragma once

namespace Corvane::UI {

enum class ToggleState { DISABLED = 0, ACTIVATED = 1, LOCKED = 2 };

}  // namespace Corvane::UI
