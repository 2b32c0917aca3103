#pragma once

#include <cstdint>

#include "core/collections/PooledIdentity.h"
#include "platform/engine/Component.h"

namespace Corvane::Multiplayer {

// The model of a player-against-player minion; keyed by its template's UniqueId.
class MultiplayerModelInfo : public Platform::Component, public Corvane::Gameplay::Utils::PooledIdentity {
public:
};

}  // namespace Corvane::Multiplayer
