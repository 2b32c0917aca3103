#pragma once

#include <functional>
#include <string>

#include "core/util/Country.h"

namespace Corvane::Guild {

// A guild's country as the guild screens choose it: the country popup titled "SelectACountryPopupTitle",
// with the entry for any country (id -1) for a search, without it for a guild's own location;
// `chosen` hears the country once the player picked one, nothing on a cancel.
class GuildCountryChoice {
public:
    static constexpr const char* TitleKey = "SelectACountryPopupTitle";
    static constexpr int AnyCountryId = -1;

    static void Open(bool addAnyCountry, std::function<void(const GeographicLocation::Country&)> chosen);
    // The configured country of that id in the player's language; empty for an id the list lacks.
    static std::string NameOf(int countryId);
    // The first configured country a guild may be located in (not the entry for any); 0 with none.
    static int FirstCountryId();
};

}  // namespace Corvane::Guild
