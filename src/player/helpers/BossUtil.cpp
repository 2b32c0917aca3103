#include "player/helpers/BossUtil.h"

#include <cstdint>

#include "core/util/TimeUtil.h"
#include "items/formulas/ValuesUtil.h"
#include "net/records/config/UnitTypeText.h"
#include "net/records/vip_offers/VipTierConfig.h"

namespace Corvane::Players {

Wire::Text BossUtil::GetStringUnitType(const Units::UnitType& unitType) {
    return POCO::UnitTypeText::Format(GetPOCOUnitType(unitType));
}

Units::UnitType BossUtil::GetUnitType(const Wire::Text& unitType) {
    const POCO::UnitType read = POCO::UnitTypeText::Parse(unitType);
    Units::UnitType type;
    type.Controller = static_cast<Units::UnitController>(read.Controller);
    type.Race = static_cast<Units::UnitRace>(read.Race);
    type.Class = static_cast<Units::UnitClassNew>(read.Class);
    type.Spec = static_cast<Units::UnitSpec>(read.Spec);
    type.Special = static_cast<Units::UnitSpecial>(read.Special);
    return type;
}

POCO::UnitType BossUtil::GetPOCOUnitType(const Units::UnitType& type) {
    POCO::UnitType record;
    record.Controller = static_cast<POCO::UnitController>(type.Controller);
    record.Race = static_cast<POCO::UnitRace>(type.Race);
    record.Class = static_cast<POCO::UnitClassNew>(type.Class);
    record.Spec = static_cast<POCO::UnitSpec>(type.Spec);
    record.Special = static_cast<POCO::UnitSpecial>(type.Special);
    return record;
}

namespace {

bool Has(POCO::Boss::BoostType type, POCO::Boss::BoostType bit) {
    return (static_cast<std::int32_t>(type) & static_cast<std::int32_t>(bit)) != 0;
}

}  // namespace

bool BossUtil::HasBoostActive(const Units::Items::BossInformation& boss, POCO::Boss::BoostType type) {
    const Platform::DateTime now = Utils::TimeUtil::ServerNow();
    if (Has(type, POCO::Boss::BoostType::XP) && !(now > boss.LastXpBoostDate)) return true;
    return Has(type, POCO::Boss::BoostType::LOOT) && !(now > boss.LastLootBoostDate);
}

Platform::DateTime BossUtil::GetBoostEndDate(const Units::Items::BossInformation& boss, POCO::Boss::BoostType type) {
    if (Has(type, POCO::Boss::BoostType::XP)) return boss.LastXpBoostDate;
    if (Has(type, POCO::Boss::BoostType::LOOT)) return boss.LastLootBoostDate;
    return Platform::DateTime::MinValue;
}

void BossUtil::AddBoostToPlayer(Units::Items::BossInformation& boss, POCO::Boss::BoostType type, int durationHours) {
    const Platform::DateTime now = Utils::TimeUtil::ServerNow();
    auto extend = [&](Platform::DateTime& end) {
        end = (end > now ? end : now).AddHours(static_cast<double>(durationHours));
    };
    if (Has(type, POCO::Boss::BoostType::XP)) extend(boss.LastXpBoostDate);
    if (Has(type, POCO::Boss::BoostType::LOOT)) extend(boss.LastLootBoostDate);
}

int BossUtil::CalculateMaxLuckyCharm(int bossLevel, const POCO::VIP::VipTierConfig* playerTier) {
    // The level curve is the one the lucky-charm ticks already use; only the tier's share is added here.
    const int base = Units::Items::ValuesUtil::CalculateMaxEnergy(bossLevel);
    return base + (playerTier != nullptr ? playerTier->LuckyCharmCap : 0);
}

}  // namespace Corvane::Players
