#pragma once

#include <memory>

#include "items/bosses/HiredBossInformation.h"
#include "net/records/social/BossForHire.h"

namespace Corvane::Players {

// Another player's boss record as the ally that joins the player's level: its kind (the specialisation of its
// equipped weapon, else its class's default), equipment and skins at its level, skills, experience
// and attributes. Builds a new boss and keeps nothing.
class BossForHireExtensionMethods {
public:
    static std::shared_ptr<Units::Items::HiredBossInformation> GetHiredBossInformation(const POCO::BossForHire& bossModel);
};

}  // namespace Corvane::Players
