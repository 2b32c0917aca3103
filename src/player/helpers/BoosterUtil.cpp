#include "player/helpers/BoosterUtil.h"

#include "platform/log/LogSink.h"

namespace Corvane::Players {

std::optional<POCO::BoosterType> BoosterUtil::GetTypeById(int id) {
    using POCO::BoosterType;
    if (id > 39999) return BoosterType::ShopStatic;
    if (id > 29999) return BoosterType::FreeChestDynamic;
    if (id > 19999) return BoosterType::GuildRaidTreasureDynamic;
    if (id > 9999) return BoosterType::GuildRaidDynamic;
    if (id > 1999) return BoosterType::LiveOpsDynamic;
    if (id > 999) return BoosterType::ShopDynamic;
    if (id > 199) return BoosterType::LiveOpsStatic;
    if (id > 0) return BoosterType::LevelStatic;
    Platform::Debug::LogError("Invalid booster type");
    return std::nullopt;
}

bool BoosterUtil::IsStatic(int id) {
    const auto type = GetTypeById(id);
    return type && static_cast<int>(*type) < 100;
}

}  // namespace Corvane::Players
