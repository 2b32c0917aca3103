#pragma once

#include "guild/IGuildNews.h"

namespace Corvane::Game {

// The news poll's guild events and forced poll, as the guild client listens to them, and the poll's
// period while the guild screen is shown.
class GuildNewsEvents final : public Guild::IGuildNews {
public:
    Callback<>& GuildMessage() override;
    Callback<>& GuildFragmentRequest() override;
    Callback<>& GuildMessageOfTheDay() override;
    Callback<>& GuildKicked() override;
    Callback<>& GuildEntrance() override;
    Callback<>& GuildPlayerRequest() override;
    Callback<>& GuildInviteUpdatedGuild() override;
    Callback<>& GuildRaidChange() override;
    void ForceCall() override;
    void GuildScreenShown(bool shown) override;
};

}  // namespace Corvane::Game
