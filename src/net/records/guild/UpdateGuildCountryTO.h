/*
 * Carries a guild's new country in a keyed record.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Guild::Update {

// Changes one guild setting; no service sends it.
struct UpdateGuildCountryTO {
    Wire::Text Id;
    Wire::Text PlayerId;
    // A number rather than a text code, of the same type as Country in SearchRecommendedTO and
    // UpdateGuildBasicInfoTO; a fresh record holds 0.
    std::int32_t Country = 0;

    static constexpr auto WireKeys = Wire::Keys<UpdateGuildCountryTO>(
        Wire::Key<0>(&UpdateGuildCountryTO::Id, "Id"),
        Wire::Key<1>(&UpdateGuildCountryTO::PlayerId, "PlayerId"),
        Wire::Key<2>(&UpdateGuildCountryTO::Country, "Country"));
};

using UpdateGuildCountryTOFormatter = Wire::Formatter<UpdateGuildCountryTO>;

}  // namespace TO::Guild::Update
