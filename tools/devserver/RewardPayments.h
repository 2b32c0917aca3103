#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/records/player/PlayerModel.h"
#include "net/records/rewards/RewardInfo.h"

namespace DevServer {

// How this server's rewards reach a stored player, in one place for the won levels and the raids:
// the chests it pays (a booster holding a piece and a mineral), the pieces numbered after the
// player's own, and the bounds of the content (the inventory's slots, the experience cap of a rank).
class RewardPayments {
public:
    // The booster every won level pays.
    static constexpr std::int32_t LevelBoosterId = 1;

    // A chest of the booster id holding the first piece of the shipped equipment catalogue, under the
    // instance id given, and one of its first mineral.
    static std::shared_ptr<POCO::BoosterReward> Chest(std::int32_t boosterId, std::int32_t instanceId);
    // The highest instance id among the player's pieces, wherever they lie.
    static std::int32_t HighestInstanceId(const POCO::PlayerModel& player);
    // Whether every piece of the reward, loose and in its chests, finds a free slot of the inventory.
    static bool Fits(const POCO::RewardInfo& reward, const POCO::PlayerModel& player, const std::string& contentDir);
    // The same rewards again, the pieces numbered anew after the player's own.
    static POCO::RewardInfo Renumbered(POCO::RewardInfo reward, const POCO::PlayerModel& player);
    // Pays a reward into the stored player and the boss that earned it: currencies and experience
    // (stopping at the rank's cap; a boss whose level rose filled to its new cap of lucky charms, as
    // the client's level-up refill fills it), pieces (the overflow past the inventory's slots) and
    // minerals. False when an amount would leave its range: the caller refuses and stores nothing.
    [[nodiscard]] static bool Pay(POCO::PlayerModel& player, POCO::BossModel& boss, const POCO::RewardInfo& reward, const std::string& contentDir);
};

}  // namespace DevServer
