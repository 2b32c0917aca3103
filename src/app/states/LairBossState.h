#pragma once

#include "ui/CVUIState.h"

namespace Corvane::UI {

// The lair's boss screen: its second substate while the inventory is still locked by the tutorials,
// else its first.
class LairBossState : public CVUIState {
public:
    void EnterState(CVUIState* parentState) override;
};

}  // namespace Corvane::UI
