#pragma once

#include "core/registry/IServerClock.h"

namespace Corvane::App {

// The game manager as the rest of the game reads it: the server clock (what the core reads of it,
// declared in the core). The game manager is a singleton scene component that implements this.
class IGameManager : public Util::IServerClock {
public:
    ~IGameManager() override = default;
};

}  // namespace Corvane::App
