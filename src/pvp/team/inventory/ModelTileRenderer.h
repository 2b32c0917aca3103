#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Multiplayer {

// One formation position and the model loaded for it. Id is the minion whose model is loaded or on
// its way (0 none). Token counts the loads started for the position: a minion that leaves and comes
// back before its first model lands has the same Id twice, and only the newest load may place one.
struct ModelTileRenderer {
    Platform::ObjectRef<Platform::GameObject> Model;
    int Id = 0;
    int Token = 0;
};

}  // namespace Corvane::Multiplayer
