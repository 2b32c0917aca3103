#pragma once

#include "core/registry/ConfigAssetHolder.h"
#include "player/Country.h"

namespace Corvane::Players {

// The country of an id in the holder's geographic location; the empty country when there is none.
class CountryLookup {
public:
    // Cached by id on first use, once the geographic location is there.
    static Country GetCountryById(Utils::ConfigAssetHolder& holder, int id);
};

}  // namespace Corvane::Players
