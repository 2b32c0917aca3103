#pragma once

#include "platform/engine/Component.h"
#include "pvp/config/MinionGameData.h"

namespace Corvane::Multiplayer {

// A minion's catalogue row kept on a scene object, for content that describes a minion in place.
class MinionInfo final : public Platform::Component {
public:
    MinionGameData Info;
};

}  // namespace Corvane::Multiplayer
