#pragma once

#include <string>

#include "app/ElementalWeekTitleReferences.h"

namespace Corvane::Guild {

// The elemental week the guild raid's screens show: its title dressed on their widgets and the
// current week's element by name. The composition root installs it over the elemental weeks; with
// none the screens show no week.
class IGuildElementalWeek {
public:
    virtual ~IGuildElementalWeek() = default;
    virtual void SetElementalWeekInfo(const Events::ElementalWeekTitleReferences& references) = 0;
    // The current week's element, as its sprite names spell it ("Fire").
    virtual std::string CurrentWeekElementName() const = 0;

    static inline IGuildElementalWeek* Current = nullptr;
};

}  // namespace Corvane::Guild
