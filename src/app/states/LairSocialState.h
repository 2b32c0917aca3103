#pragma once

#include "ui/CVUIState.h"

namespace Corvane::UI {

// The lair's social screen: with the guilds unlocked, the player's guild (substate 0) or, without a
// guild, the guild search (2); with them still locked, substate 3.
class LairSocialState : public CVUIState {
public:
    void EnterState(CVUIState* parentState) override;
};

}  // namespace Corvane::UI
