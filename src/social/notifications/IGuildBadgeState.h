#pragma once

#include <cstddef>
#include <optional>

#include "core/collections/Callback.h"

namespace Corvane::Notifications {

// What the guild badges read of the guild client, a layer beside this one: whether the player is
// in a guild, whether the player leads it (owner or administrator), the guild's pending join
// requests (none while the guild's list is absent) and the unseen chat count, with the client's
// announcements. RequestsChanged is raised for a join request added, accepted or removed and for a
// member added; ChatUnseenChanged whenever the unseen count is set.
//
// Contract: the game installs the state in Current for the run. A badge leaves the state it joined,
// also once that state is no longer installed, so a state outlives the badges that joined it. With
// none installed the player is in no guild and nothing is announced.
class IGuildBadgeState {
public:
    virtual ~IGuildBadgeState() = default;
    virtual bool InGuild() = 0;
    virtual bool IsOfficer() = 0;
    virtual std::optional<std::size_t> PlayersRequests() = 0;
    virtual int UnseenChatQuantity() = 0;
    virtual Callback<>& RequestsChanged() = 0;
    virtual Callback<>& ChatUnseenChanged() = 0;

    static inline IGuildBadgeState* Current = nullptr;
};

}  // namespace Corvane::Notifications
