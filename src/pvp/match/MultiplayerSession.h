#pragma once

#include <memory>
#include <vector>

#include "net/records/pvp/Minion.h"
#include "pvp/match/GameType.h"
#include "pvp/match/GenericSingleton.h"

namespace Corvane::Multiplayer {

// The two teams and the kind of a match as one record of the run. The match flow keeps its own state
// in MultiplayerGameplayManager and does not read or write this one.
class MultiplayerSession final : public GenericSingleton<MultiplayerSession> {
public:
    std::vector<std::shared_ptr<POCO::Multiplayer::Minion>> BossParty;
    std::vector<std::shared_ptr<POCO::Multiplayer::Minion>> RivalParty;
    Multiplayer::GameType GameType = Multiplayer::GameType::QUICK_PLAY;
};

}  // namespace Corvane::Multiplayer
