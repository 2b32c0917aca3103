/*
 * Carries no data: its presence in a MessageQueue is the message.
 */
#pragma once

namespace Corvane::Gameplay::Unit::AI {

struct BeingRaidedMessage {};

}  // namespace Corvane::Gameplay::Unit::AI
