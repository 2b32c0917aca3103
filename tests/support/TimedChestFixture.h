/*
 * Builds the world the timed chest screens read: a clock, two configuration records and a player
 * with an empty chest list. The clock and the configurations are published through the alias
 * registry, the player through the player handler's instance. Tests then call AddChest, which
 * measures each chest's end from that same clock.
 */
#pragma once

#include <memory>

#include "core/registry/Alias.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/TimedChest.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "player/handler/PlayerHandler.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/config/TimedChestConfigAsset.h"
#include "pvp/team/chests/ChestGUIUtil.h"
#include "support/ServicePipelineFixture.h"

namespace TestSupport {

// The timed chests' screens on a scripted server: a standing server clock, the mode's chest prices
// (10 rubies an hour, 300 s a video, five videos a day, four slots), one rare chest that opens in 90
// minutes, and a player "p1" whose chests the test adds.
class TimedChestFixture : public ServicePipelineFixture {
protected:
    // The clock has to exist before the player's record is filled, since the last video time is
    // read from it.
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        Corvane::Multiplayer::ChestGUIUtil::Reset();
        clock = Platform::GameObject::Create("Clock")->AddComponent<FixedServerClock>();
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
        auto config = std::make_shared<Corvane::Multiplayer::MultiplayerConfiguration>();
        config->OpenChestHardCurrencyCost = 10;
        config->OpenChestMinutesTimeWindow = 60;
        // Five videos at 300 seconds come to 1500 seconds, well short of the rare chest's 90
        // minutes (5400 seconds).
        config->SecondsToReducePerVideo = 300;
        config->MaxDailyVideos = 5;
        config->MaxTimedChestSlots = 4;
        Corvane::Util::Alias::Set<Corvane::Multiplayer::MultiplayerConfiguration>(config);
        auto chests = std::make_shared<Corvane::Multiplayer::TimedChestConfigAsset>();
        Corvane::Multiplayer::TimedChestData rare;
        rare.Rarity = POCO::Multiplayer::Rarity::Rare;
        rare.MinutesToOpen = 90;
        rare.SmallIconName = "Chest-Rare-Small";
        rare.LargeIconName = "Chest-Rare";
        rare.NameKey = "TimedChestRare";
        chests->TimedChests.push_back(rare);
        Corvane::Util::Alias::Set<Corvane::Multiplayer::TimedChestConfigAsset>(chests);
        players = Platform::GameObject::Create("Players")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(players);
        players->Player->Id = "p1";
        players->Player->MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
        // Creates the empty list that AddChest appends to; without it there would be nothing to
        // dereference there.
        players->Player->MultiplayerData->Chests.emplace();
        players->Player->MultiplayerData->LastWatchedVideo = clock->Now;
    }
    // The aliases go last, after the base fixture has been torn down.
    void TearDown() override {
        Corvane::Multiplayer::ChestGUIUtil::Reset();
        Platform::Tweening::Tweens::Release();
        ServicePipelineFixture::TearDown();
        Corvane::Util::Alias::Release();
    }
    // A rare chest in the slot, its end `secondsLeft` after the server clock.
    std::shared_ptr<POCO::Multiplayer::TimedChest> AddChest(std::int32_t slot, bool opening = false, int secondsLeft = 0,
                                                            int crowns = 0) {
        auto chest = std::make_shared<POCO::Multiplayer::TimedChest>();
        chest->SlotIndex = slot;
        chest->Rarity = POCO::Multiplayer::Rarity::Rare;
        chest->OpeningStarted = opening;
        // With secondsLeft 0 the chest ends exactly at the clock's present time, 5400 puts the end
        // 90 minutes ahead, and a negative number puts it in the past. The end is set even when
        // opening is false.
        chest->EndDate = clock->Now.AddSeconds(secondsLeft);
        chest->Crowns = crowns;
        // The list and the caller share one chest, so a test can go on changing it through the
        // returned pointer.
        players->Player->MultiplayerData->Chests->push_back(chest);
        return chest;
    }

    FixedServerClock* clock = nullptr;
    Corvane::Players::PlayerHandler* players = nullptr;
};

}  // namespace TestSupport
