#pragma once

#include "platform/engine/Component.h"

namespace Corvane::Gameplay::Gfx {

// An editing aid left on authored objects: it does nothing at run time, and is a type of its own so
// that the scene templates that carry it still load.
class AnimTimeRandom : public Platform::Component {};

}  // namespace Corvane::Gameplay::Gfx
