#pragma once

#include <memory>
#include <vector>

#include "net/records/pvp/ChestContent.h"

namespace Corvane::GUI::Rewards {

// Which opened chests have had their minion drops reported. The drops of one answer are reported
// once, whichever grids draw its chests and however often (the raid rewards show the chests before
// every reward; a panel redraws on a language change). A chest is known by its record: an answer
// that is gone can never be drawn again, so what it leaves behind is forgotten at the next look.
class MinionDrops {
public:
    // True the first time the chest is drawn while it lives.
    static bool FirstDrawing(const std::shared_ptr<POCO::Multiplayer::ChestContent>& chest);
    // Forgets every chest (tests).
    static void Release() { _reported.clear(); }

private:
    static inline std::vector<std::weak_ptr<POCO::Multiplayer::ChestContent>> _reported;
};

}  // namespace Corvane::GUI::Rewards
