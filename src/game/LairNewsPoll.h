#pragma once

#include "platform/engine/Component.h"

namespace Corvane::Game {

// While the lair is shown the news poll runs at the network configuration's idle period; it stops when
// the lair goes. The first lair of the run also hears the game manager's maintenance for the poll.
class LairNewsPoll : public Platform::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Corvane::Game
