/*
 * Describes one friend as the server answers it, with names, avatar, bosses and unlocked titles,
 * and offers a text form of part of that data.
 */
#pragma once

#include <cstdint>
#include <string>
#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/config/BossModel.h"

namespace POCO {

// One friend of the player.
struct FriendModel : Misc::ReturnPackage {
    Wire::Text Id;
    // Travels at key 1 but is left out of the text that ToString returns.
    std::int32_t Experience = 0;
    Wire::Text FacebookId;
    std::int32_t AvatarId = 0;
    Wire::Text Name;
    Wire::Text Nickname;
    // An absent list differs from an empty one: ToString prints a kind name for a list that is
    // present and nothing for one that is absent.
    Wire::List<std::shared_ptr<BossModel>> Bosses;
    Wire::List<std::int32_t> UnlockedTitles;
    // Its text form (RecordTexts writes it).
    std::string ToString() const;

    static constexpr auto WireKeys = Wire::Keys<FriendModel>(
        Wire::Key<0>(&FriendModel::Id, "Id"),
        Wire::Key<1>(&FriendModel::Experience, "Experience"),
        Wire::Key<2>(&FriendModel::FacebookId, "FacebookId"),
        Wire::Key<3>(&FriendModel::AvatarId, "AvatarId"),
        Wire::Key<4>(&FriendModel::Name, "Name"),
        Wire::Key<5>(&FriendModel::Nickname, "Nickname"),
        Wire::Key<6>(&FriendModel::Bosses, "Bosses"),
        Wire::Key<7>(&FriendModel::UnlockedTitles, "UnlockedTitles"));
};

using FriendModelFormatter = Wire::Formatter<FriendModel>;

}  // namespace POCO
