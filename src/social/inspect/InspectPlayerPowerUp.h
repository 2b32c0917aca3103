#pragma once

#include "platform/engine/Component.h"

namespace Corvane::Social {

// A marker of the inspection popup's boss view where an inspected player's power-ups would stand;
// it has no behaviour of its own and nothing reads it.
class InspectPlayerPowerUp : public Platform::Component {};

}  // namespace Corvane::Social
