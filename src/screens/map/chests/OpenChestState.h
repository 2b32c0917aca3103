#pragma once

namespace Corvane::GUI::Panels {

// Where one chest of the opening popup stands; it decides what a tap does.
enum class OpenChestState { None = 0, Falling = 1, Idle = 2, Opening = 3, Open = 4, FastOpen = 5, Closing = 6 };

}  // namespace Corvane::GUI::Panels
