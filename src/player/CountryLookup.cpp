/*
 * Looks a country up by id in a map kept in the holder and built from the location's list on the
 * first call that finds that asset.
 */
#include "player/CountryLookup.h"

#include "player/HolderAssetRows.h"

namespace Corvane::Players {

Country CountryLookup::GetCountryById(Utils::ConfigAssetHolder& holder, int id) {
    auto byId = holder.Get<Slots::CountryById>();
    if (!byId) {
        auto location = holder.Get<GeographicLocationAsset>();
        if (!location) return {};  // nothing to build from yet; try again next time
        auto& built = holder.Edit<Slots::CountryById>();
        built.reserve(location->Countries.size());
        // Two entries with one id leave the later one in the map.
        for (const auto& country : location->Countries) built[country.Id] = country;
        byId = holder.Get<Slots::CountryById>();
    }
    if (auto it = byId->find(id); it != byId->end()) return it->second;
    return {};
}

}  // namespace Corvane::Players
