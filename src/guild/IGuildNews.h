#pragma once

#include "core/collections/Callback.h"

namespace Corvane::Guild {

// The news poll as the guild client uses it: the poll's guild events, and a poll at once after each
// action that changed the guild. The news poll (or the game's adapter over it) installs itself in
// Current; with none installed the guild hears no news and forces no poll.
class IGuildNews {
public:
    virtual ~IGuildNews() = default;
    virtual Callback<>& GuildMessage() = 0;
    virtual Callback<>& GuildFragmentRequest() = 0;
    virtual Callback<>& GuildMessageOfTheDay() = 0;
    virtual Callback<>& GuildKicked() = 0;
    virtual Callback<>& GuildEntrance() = 0;
    virtual Callback<>& GuildPlayerRequest() = 0;
    virtual Callback<>& GuildInviteUpdatedGuild() = 0;
    virtual Callback<>& GuildRaidChange() = 0;
    // Polls now and restarts the heartbeat.
    virtual void ForceCall() = 0;
    // The guild screen came into view (the poll runs at the guild's period) or went (back to idle).
    virtual void GuildScreenShown(bool shown) { (void)shown; }

    static inline IGuildNews* Current = nullptr;
};

}  // namespace Corvane::Guild
