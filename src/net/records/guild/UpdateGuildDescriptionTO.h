/*
 * Carries a guild's new description in a keyed record.
 */
#pragma once

#include "net/records/base/Record.h"

namespace TO::Guild::Update {

// Changes one guild setting; no service sends it.
struct UpdateGuildDescriptionTO {
    Wire::Text Id;
    Wire::Text PlayerId;
    Wire::Text NewDescription;

    // The text is named NewDescription and has key 2 here, while UpdateGuildBasicInfoTO names it
    // Description at key 3, so the two key lists cannot be exchanged.
    static constexpr auto WireKeys = Wire::Keys<UpdateGuildDescriptionTO>(
        Wire::Key<0>(&UpdateGuildDescriptionTO::Id, "Id"),
        Wire::Key<1>(&UpdateGuildDescriptionTO::PlayerId, "PlayerId"),
        Wire::Key<2>(&UpdateGuildDescriptionTO::NewDescription, "NewDescription"));
};

using UpdateGuildDescriptionTOFormatter = Wire::Formatter<UpdateGuildDescriptionTO>;

}  // namespace TO::Guild::Update
