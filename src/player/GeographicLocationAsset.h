/*
 * Reads the list of countries from a JSON object; CountryLookup indexes the filled list by id when
 * a country is first asked for.
 */
#pragma once

#include "platform/assets/AssetJson.h"
#include "player/Country.h"

#include <string>
#include <vector>

namespace Corvane::Players {

// The countries.
class GeographicLocationAsset {
public:
    std::vector<Country> Countries{};};

inline void from_json(const nlohmann::json& j, GeographicLocationAsset& a) {
    Platform::Json::RequireObject(j, "GeographicLocationAsset");
    Platform::Json::Read(j, "Countries", a.Countries);
}

}  // namespace Corvane::Players
