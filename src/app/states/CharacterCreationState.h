#pragma once

#include "ui/CVUIState.h"

namespace Corvane::UI {

// Boss creation: a player without any boss starts at its second substate (the first boss's road),
// any other at its first.
class CharacterCreationState : public CVUIState {
public:
    void EnterState(CVUIState* parentState) override;
};

}  // namespace Corvane::UI
