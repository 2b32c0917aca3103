/*
 * Passes both calls to ElementalWeekUtil and holds no state; the element's name is worked out at
 * each call, not cached here.
 */
#include "game/GuildElementalWeek.h"

#include "meta/events/ElementalWeekUtil.h"

namespace Corvane::Game {

void GuildElementalWeek::SetElementalWeekInfo(const Events::ElementalWeekTitleReferences& references) {
    Events::ElementalWeekUtil::SetElementalWeekInfo(references);
}

std::string GuildElementalWeek::CurrentWeekElementName() const {
    return Events::ElementalWeekUtil::ElementName(Events::ElementalWeekUtil::GetCurrentWeekElement());
}

}  // namespace Corvane::Game
