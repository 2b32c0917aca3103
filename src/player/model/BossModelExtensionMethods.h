#pragma once

#include <memory>

#include "items/bosses/BossInformation.h"
#include "net/records/config/BossModel.h"

namespace Corvane::Players {

// The server's boss record as the client's boss. Builds a new boss and keeps nothing.
class BossModelExtensionMethods {
public:
    static std::shared_ptr<Units::Items::BossInformation> GetBossInformation(const POCO::BossModel& bossModel,
                                                                             bool useLocalSkillSlots);
};

}  // namespace Corvane::Players
