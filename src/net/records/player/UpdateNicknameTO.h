#pragma once

#include "net/records/base/Record.h"

namespace TO::BasicInformation {

// Changes the player's nickname.
struct UpdateNicknameTO {
    Wire::Text PlayerId;
    Wire::Text Nickname;

    static constexpr auto WireKeys = Wire::Keys<UpdateNicknameTO>(
        Wire::Key<0>(&UpdateNicknameTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&UpdateNicknameTO::Nickname, "Nickname"));
};

using UpdateNicknameTOFormatter = Wire::Formatter<UpdateNicknameTO>;

}  // namespace TO::BasicInformation
