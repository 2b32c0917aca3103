#pragma once

#include <vector>

#include "core/collections/Callback.h"
#include "guild/IGuildNews.h"

namespace TestSupport {

// The news poll as the guild client sees it: its guild events, which a test raises, the polls
// the client forces, counted, and the guild screen's comings and goings, in order.
class RecordingGuildNews final : public Corvane::Guild::IGuildNews {
public:
    Callback<> Message, FragmentRequest, MessageOfTheDay, Kicked, Entrance, PlayerRequest, InviteUpdated, RaidChange;
    int Forced = 0;
    std::vector<bool> ScreenShown;
    Callback<>& GuildMessage() override { return Message; }
    Callback<>& GuildFragmentRequest() override { return FragmentRequest; }
    Callback<>& GuildMessageOfTheDay() override { return MessageOfTheDay; }
    Callback<>& GuildKicked() override { return Kicked; }
    Callback<>& GuildEntrance() override { return Entrance; }
    Callback<>& GuildPlayerRequest() override { return PlayerRequest; }
    Callback<>& GuildInviteUpdatedGuild() override { return InviteUpdated; }
    Callback<>& GuildRaidChange() override { return RaidChange; }
    void ForceCall() override { ++Forced; }
    void GuildScreenShown(bool shown) override { ScreenShown.push_back(shown); }
};

}  // namespace TestSupport
