#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "items/bosses/BossInformation.h"
#include "level/flow/Level.h"
#include "meta/powerups/PowerUpAsset.h"
#include "net/records/social/BossForHire.h"
#include "platform/engine/Object.h"
#include "level/flow/PlaythroughIndex.h"

namespace Corvane::Players {
class Player;
}

namespace Corvane::GUI::Entry {

// The steps the world map's play road and the success screen's Next road share on their way into a
// level: whether the hire popups are open to the player, the bosses offered for hire, the hired boss
// taken along, the power-ups' analytics and the level opened on the server before its scene.
class LevelLaunch {
public:
    // The playthrough whose levels cost tickets.
    // The boss-for-hire feature opens once the campaign's fifth level is completed (its id in the
    // shipped campaign, 1105).
    static constexpr int BossForHireUnlockLevel = 5;

    static bool BossForHireUnlocked(const Players::Player& player);
    // The tickets a level of the ticket playthrough costs; -1 without the minigames' configuration.
    static int CrawlingDragonLevelCost(const Level::Level& level);

    // Asks the server for the bosses for hire and hands the offered ones (empty records dropped) to
    // `answered` while `owner` lives (the offline game's service answers none itself); without a
    // service, none at once.
    static void RetrieveBossesForHire(const Platform::Object* owner, const Players::Player& player,
                                      const Units::Items::BossInformation& boss,
                                      std::function<void(std::vector<std::shared_ptr<POCO::BossForHire>>)> answered);

    // Whatever the boss carried from an earlier road is forgotten first, so a cancelled road's choice
    // never joins a later level; hired null or not admitted leaves the boss with none. boss may be null.
    static void TakeHiredBoss(Units::Items::BossInformation* boss, const std::shared_ptr<POCO::BossForHire>& hired,
                              bool admitted);

    // The analytics of the power-ups a level starts with, in order. boss may be null.
    static void ReportUsedPowerUps(const Units::Items::BossInformation* boss,
                                   const std::vector<const PowerUps::PowerUpAsset*>& powerUps);

    // Sends "open_level" with the choices and, once the server has opened it, sets the level's
    // power-ups and opens the game scene; `stillWanted` (when given) may call the opening off.
    static void OpenLevel(const Level::Level& level, const Units::Items::BossInformation& boss,
                          const std::vector<const PowerUps::PowerUpAsset*>& powerUps, std::function<bool()> stillWanted);
};

}  // namespace Corvane::GUI::Entry
