/*
 * Carries six guild settings in one record, along with the guild and player ids.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Guild::Update {

// Changes a guild's settings.
struct UpdateGuildBasicInfoTO {
    Wire::Text GuildId;
    Wire::Text PlayerId;
    // A setting that is not filled in goes out with its default, such as IsOpen false or MinLevel
    // 0, and the record has no mark that tells this from a chosen value.
    Wire::Text Name;
    Wire::Text Description;
    std::int32_t AvatarId = 0;
    bool IsOpen = false;
    std::int32_t MinLevel = 0;
    std::int32_t Country = 0;

    // AvatarId, MinLevel and Country share one integer type, so mixing up keys 4, 6 and 7 would
    // compile.
    static constexpr auto WireKeys = Wire::Keys<UpdateGuildBasicInfoTO>(
        Wire::Key<0>(&UpdateGuildBasicInfoTO::GuildId, "GuildId"),
        Wire::Key<1>(&UpdateGuildBasicInfoTO::PlayerId, "PlayerId"),
        Wire::Key<2>(&UpdateGuildBasicInfoTO::Name, "Name"),
        Wire::Key<3>(&UpdateGuildBasicInfoTO::Description, "Description"),
        Wire::Key<4>(&UpdateGuildBasicInfoTO::AvatarId, "AvatarId"),
        Wire::Key<5>(&UpdateGuildBasicInfoTO::IsOpen, "IsOpen"),
        Wire::Key<6>(&UpdateGuildBasicInfoTO::MinLevel, "MinLevel"),
        Wire::Key<7>(&UpdateGuildBasicInfoTO::Country, "Country"));
};

using UpdateGuildBasicInfoTOFormatter = Wire::Formatter<UpdateGuildBasicInfoTO>;

}  // namespace TO::Guild::Update
