#pragma once

#include "guild/IGuildElementalWeek.h"

namespace Corvane::Game {

// The guild raid's screens show the elemental week the meta-game's weeks say is running.
class GuildElementalWeek final : public Guild::IGuildElementalWeek {
public:
    void SetElementalWeekInfo(const Events::ElementalWeekTitleReferences& references) override;
    std::string CurrentWeekElementName() const override;
};

}  // namespace Corvane::Game
