#pragma once

#include "units/core/ai/Group.h"
#include "units/core/ai/MessageQueue.h"

namespace Corvane::Gameplay::Unit::AI {

class MessageUtil {
public:
    static MessageQueue CreateMessageQueue() { return MessageQueue{}; }
    static bool SomeoneNeedsHeal(const MessageQueue& queue) { return !queue.NeedsHeals.empty(); }
    // Groups keep no queue yet: there is nothing to give one.
    static void AddMessageQueue(Group& group) { (void)group; }
};

}  // namespace Corvane::Gameplay::Unit::AI
