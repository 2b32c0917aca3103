#pragma once

#include "core/collections/Callback.h"

namespace Corvane::Players {

// The news poll's guild events as the player handler listens to them: a changed guild invitation
// and a changed request to join a guild. The composition root installs the news poll's events in
// Current.
class IPlayerNewsEvents {
public:
    virtual ~IPlayerNewsEvents() = default;
    virtual Callback<>& GuildInviteUpdatedPlayer() = 0;
    virtual Callback<>& PlayerRequestToGuild() = 0;

    static inline IPlayerNewsEvents* Current = nullptr;
};

}  // namespace Corvane::Players
