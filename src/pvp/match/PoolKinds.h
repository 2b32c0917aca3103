#pragma once

// How the scene pool treats the pooled objects of this folder; the composition root (src/game/)
// registers them.

#include "core/pools/scene/ScenePool.h"
#include "pvp/match/MultiplayerModelInfo.h"

namespace Corvane::Gameplay {

// Battle models are not baked with a level: they are pooled only while the battle scene plays.
template <>
struct Pool::Scene::ScenePoolKind<Corvane::Multiplayer::MultiplayerModelInfo> {
    static constexpr bool Baked = false;
};

}  // namespace Corvane::Gameplay
