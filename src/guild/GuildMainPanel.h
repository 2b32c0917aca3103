#pragma once

namespace Corvane::Guild {

// The guild screen. Only its refresh mark exists so far: set when the guild's join requests changed,
// so that the screen reads its request list again when it opens.
class GuildMainPanel {
public:
    static inline bool UpdateRequest = false;
};

}  // namespace Corvane::Guild
