#pragma once

#include "core/collections/Callback.h"
#include "social/notifications/IGuildBadgeState.h"

namespace Corvane::Game {

// The guild badges' view of the guild client: the run's GuildManager read when asked; its request
// and chat announcements reach the badges through GuildBadgeRelay, which sits beside the client.
class GuildBadgeState final : public Notifications::IGuildBadgeState {
public:
    bool InGuild() override;
    bool IsOfficer() override;
    std::optional<std::size_t> PlayersRequests() override;
    int UnseenChatQuantity() override;
    Callback<>& RequestsChanged() override { return _requestsChanged; }
    Callback<>& ChatUnseenChanged() override { return _chatUnseenChanged; }

private:
    Callback<> _requestsChanged{1, false};
    Callback<> _chatUnseenChanged{1, false};
};

}  // namespace Corvane::Game
