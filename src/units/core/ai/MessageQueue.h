#pragma once

#include <deque>

#include "units/core/ai/BeingRaidedMessage.h"
#include "units/core/ai/NeedsHealingMessage.h"

namespace Corvane::Gameplay::Unit::AI {

// What a group's actors tell each other: one of them needs healing, the group is being raided.
struct MessageQueue {
    std::deque<NeedsHealingMessage> NeedsHeals;
    std::deque<BeingRaidedMessage> BeingRaided;
};

}  // namespace Corvane::Gameplay::Unit::AI
