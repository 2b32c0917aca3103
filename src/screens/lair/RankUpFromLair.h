#pragma once

#include "ui/CVUIPanelType.h"

namespace Corvane::Lair {

// A rank-up confirmed in the lair continues in the boss-selection scene, after the scene change has
// destroyed the popup that started it. So the wait for the selection state is held here, outside
// any popup: at most one handler on the state machine's OnEnterStateEnd, registered at the confirm
// and removed at the answer of the confirmation that follows (yes or no).
class RankUpFromLair {
public:
    // The lair confirm: remember the boss's slot and wait for the selection state.
    static void Begin(int bossSlot);
    static bool Waiting() { return _waiting; }
    static int BossSlot() { return _bossSlot; }
    // The rank-up popup of the selection scene plays at once after opening (set by a yes).
    static bool PlayAnimation;
    // Tests and scene tear-downs.
    static void Reset();

    static void HandleEnterState(UI::CVUIPanelType state);

private:
    static void Answered(bool confirmed);
    static void Unregister();

    static inline bool _waiting = false;
    static inline bool _asking = false;
    static inline int _bossSlot = -1;
};

}  // namespace Corvane::Lair
