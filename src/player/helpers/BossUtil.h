#pragma once

#include <string>
#include <vector>

#include "items/bosses/BossInformation.h"
#include "items/equipment/Equipments.h"
#include "net/records/base/WireTypes.h"
#include "net/records/config/BoostType.h"
#include "net/records/config/UnitType.h"
#include "platform/time/DateTime.h"

namespace POCO::VIP {
struct VipTierConfig;
}

namespace Corvane::Players {

// Boss rules that depend on the player or the server clock as well as on the boss. Stateless.
class BossUtil {
public:
    // The ten-digit text a boss record carries its unit type in: controller, race, class, specialisation and
    // special, two digits each; none for a field outside 0 to 99.
    static Wire::Text GetStringUnitType(const Units::UnitType& unitType);
    // The client's unit type of that text. A missing, short or non-numeric text is a decode error
    // (thrown) that the record's reader reports.
    static Units::UnitType GetUnitType(const Wire::Text& unitType);
    static POCO::UnitType GetPOCOUnitType(const Units::UnitType& type);
    // The timed boosts of a boss: each kind runs while the server clock is not later than its stored end.
    static bool HasBoostActive(const Units::Items::BossInformation& boss, POCO::Boss::BoostType type);
    // The end of the kind's boost; the zero date for a type with neither bit.
    static Platform::DateTime GetBoostEndDate(const Units::Items::BossInformation& boss, POCO::Boss::BoostType type);
    // A bought boost: each kind the type names runs `durationHours` longer, counted from the later of
    // the server clock and the running end.
    static void AddBoostToPlayer(Units::Items::BossInformation& boss, POCO::Boss::BoostType type, int durationHours);
    // The most lucky charms a boss of that level may hold: the level's base (the player-and-boss
    // configuration's curve) plus the VIP tier's cap. No tier adds nothing.
    static int CalculateMaxLuckyCharm(int bossLevel, const POCO::VIP::VipTierConfig* playerTier);
    // The bundles a boss of that kind wearing that set needs to play, in this order: "boss/" with its
    // class's name in lower case, its in-game bundle, the bundles of its worn pieces for its kind
    // (rings have none of their own; a weapon is looked up with its own specialisation; each name
    // once) and "sprites/bossavatars".
    static std::vector<std::string> GetBossGameplayBundles(const Units::UnitType& unitType, const Units::Items::Equipments& equips);
};

}  // namespace Corvane::Players
