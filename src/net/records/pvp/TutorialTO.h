#pragma once

#include "net/records/base/Record.h"
#include "net/records/pvp/Tutorial.h"

namespace TO::Multiplayer {

// A step of the mode's tutorial ("finish_tutorial", "get_tutorial_chest").
struct TutorialTO {
    Wire::Text PlayerId;
    POCO::Multiplayer::Tutorial Tutorial{};

    static constexpr auto WireKeys = Wire::Keys<TutorialTO>(
        Wire::Key<0>(&TutorialTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&TutorialTO::Tutorial, "Tutorial"));
};

using TutorialTOFormatter = Wire::Formatter<TutorialTO>;

}  // namespace TO::Multiplayer
