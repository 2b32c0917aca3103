/*
 * Keeps a player's progress, collections and counters together as plain members, and ties each of
 * them to a numbered key for Wire::Formatter. The record has no methods and keeps no rule between
 * its members, so code that changes one must update related ones itself. Opponent and ResetResult
 * both carry it through a shared pointer.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/Record.h"
#include "net/records/pvp/EquippedFormation.h"
#include "net/records/pvp/Formation.h"
#include "net/records/pvp/Minion.h"
#include "net/records/pvp/MinionSkin.h"
#include "net/records/pvp/TimedChest.h"
#include "net/records/pvp/Tutorial.h"
#include "net/records/pvp/UpgradeBox.h"
#include "net/records/shop/MultiplayerShopEvent.h"
#include "platform/time/DateTime.h"

namespace POCO::Multiplayer {

// One player's whole state in the mode.
struct MultiplayerData {
    std::int32_t Experience = 0;
    // UpgradeBox counts this league from 1, so 0 is the value of a record not yet filled.
    std::int32_t League = 0;
    // Soul stones, the mode's currency.
    std::int32_t Coins = 0;
    // Not the WinStreak of MultiplayerConfig: that one is a divisor and must be at least 1, while
    // this one starts at 0.
    std::int32_t WinStreak = 0;
    std::int32_t WinsToChest = 0;
    // Stored on its own, not computed from Chests; the struct does nothing to keep the two in
    // step.
    std::int32_t TimedChestCount = 0;
    std::int32_t CurrentFormationSlot = 0;
    // A chest carries its own SlotIndex, so its position in this list need not be its slot. The
    // elements are shared pointers: a copied element still refers to the same chest.
    Wire::List<std::shared_ptr<POCO::Multiplayer::TimedChest>> Chests;
    Wire::List<std::shared_ptr<POCO::Multiplayer::Minion>> Minions;
    Wire::List<std::shared_ptr<POCO::Multiplayer::Formation>> Formations;
    Wire::List<std::shared_ptr<POCO::Multiplayer::EquippedFormation>> EquippedFormations;
    Platform::DateTime LastFreeChestCollected;
    // Held by value, unlike the record lists. Tutorial gives FreeChest and Last the same number,
    // so an entry of 8 equals both.
    Wire::List<POCO::Multiplayer::Tutorial> Tutorials;
    Wire::List<POCO::Multiplayer::Tutorial> TutorialChestsCollected;
    Wire::List<Wire::Text> LastOpponents;
    Wire::List<Wire::Text> NextOpponents;
    std::int32_t SkipCount = 0;
    bool StartedQuickPlay = false;
    bool StartedChampionship = false;
    Platform::DateTime LastWatchedVideo;
    std::int32_t WatchedVideoCount = 0;
    Wire::List<std::shared_ptr<POCO::Multiplayer::MultiplayerShopEvent>> ShopEvents;
    Wire::List<std::shared_ptr<POCO::Multiplayer::MinionSkin>> MinionSkins;
    bool MinionSkinToCollect = false;
    Wire::List<std::shared_ptr<POCO::Multiplayer::UpgradeBox>> UpgradeBoxes;
    std::int32_t Prestige = 0;

    // The keys run from 0 to 25 without a gap, in the order of the members. Each name is a text
    // written apart from the member pointer, so renaming a member in C++ leaves the text as it
    // was.
    static constexpr auto WireKeys = Wire::Keys<MultiplayerData>(
        Wire::Key<0>(&MultiplayerData::Experience, "Experience"),
        Wire::Key<1>(&MultiplayerData::League, "League"),
        Wire::Key<2>(&MultiplayerData::Coins, "Coins"),
        Wire::Key<3>(&MultiplayerData::WinStreak, "WinStreak"),
        Wire::Key<4>(&MultiplayerData::WinsToChest, "WinsToChest"),
        Wire::Key<5>(&MultiplayerData::TimedChestCount, "TimedChestCount"),
        Wire::Key<6>(&MultiplayerData::CurrentFormationSlot, "CurrentFormationSlot"),
        Wire::Key<7>(&MultiplayerData::Chests, "Chests"),
        Wire::Key<8>(&MultiplayerData::Minions, "Minions"),
        Wire::Key<9>(&MultiplayerData::Formations, "Formations"),
        Wire::Key<10>(&MultiplayerData::EquippedFormations, "EquippedFormations"),
        Wire::Key<11>(&MultiplayerData::LastFreeChestCollected, "LastFreeChestCollected"),
        Wire::Key<12>(&MultiplayerData::Tutorials, "Tutorials"),
        Wire::Key<13>(&MultiplayerData::TutorialChestsCollected, "TutorialChestsCollected"),
        Wire::Key<14>(&MultiplayerData::LastOpponents, "LastOpponents"),
        Wire::Key<15>(&MultiplayerData::NextOpponents, "NextOpponents"),
        Wire::Key<16>(&MultiplayerData::SkipCount, "SkipCount"),
        Wire::Key<17>(&MultiplayerData::StartedQuickPlay, "StartedQuickPlay"),
        Wire::Key<18>(&MultiplayerData::StartedChampionship, "StartedChampionship"),
        Wire::Key<19>(&MultiplayerData::LastWatchedVideo, "LastWatchedVideo"),
        Wire::Key<20>(&MultiplayerData::WatchedVideoCount, "WatchedVideoCount"),
        Wire::Key<21>(&MultiplayerData::ShopEvents, "ShopEvents"),
        Wire::Key<22>(&MultiplayerData::MinionSkins, "MinionSkins"),
        Wire::Key<23>(&MultiplayerData::MinionSkinToCollect, "MinionSkinToCollect"),
        Wire::Key<24>(&MultiplayerData::UpgradeBoxes, "UpgradeBoxes"),
        Wire::Key<25>(&MultiplayerData::Prestige, "Prestige"));
};

using MultiplayerDataFormatter = Wire::Formatter<MultiplayerData>;

}  // namespace POCO::Multiplayer
