#pragma once

#include "platform/engine/Component.h"

namespace Platform::UI {

// A full-screen catcher of touches (the screen blocker, the loading overlay). While it is active
// and enabled, a finger on any object whose panel lies at or below the blocker's panel depth lands
// on the blocker instead, and reaches nothing. Objects under the blocker's own hierarchy are not
// blocked by it.
class InputBlocker : public Component {};

}  // namespace Platform::UI
